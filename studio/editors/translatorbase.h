#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// One way of turning a Python program into the C of the build. A translation ends
// with exactly one endSignal: 0 success, 1 failure (errorText says why).
class TranslatorBase : public QObject
{
    Q_OBJECT

public:
    explicit TranslatorBase(QObject *p_parent = nullptr)
        : QObject(p_parent)
    {
    }

    virtual void translate() = 0;
    virtual QString errorText() const { return QString::fromUtf8(m_error); }
    virtual QString result() const { return m_code; }

    void setCode(const QString &p_code) { m_code = p_code; }

signals:
    void endSignal(int exitcode);

protected:
    QString m_code;
    // UTF-8: the messages hold Chinese text and paths.
    QByteArray m_error;
};
