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

    // Longer programs are refused before they are translated: the translation runs on the
    // GUI thread, and a pupil's program is far shorter.
    static constexpr int kMaxCodeSize = 64 * 1024;

    virtual void translate() = 0;
    virtual QString errorText() const { return QString::fromUtf8(m_error); }
    virtual QString result() const { return m_code; }

    void setCode(const QString &p_code) { m_code = p_code; }

signals:
    void endSignal(int exitcode);

protected:
    // False, with the message and endSignal(1), for a program past the limit.
    bool acceptsCodeSize()
    {
        if (m_code.toUtf8().size() <= kMaxCodeSize)
            return true;
        m_error = tr("程序太长,无法转换 (最多 %1 KB)").arg(kMaxCodeSize / 1024).toUtf8();
        emit endSignal(1);
        return false;
    }

    QString m_code;
    // UTF-8: the messages hold Chinese text and paths.
    QByteArray m_error;
};
