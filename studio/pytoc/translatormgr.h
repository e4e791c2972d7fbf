#pragma once

#include <QMap>
#include <QObject>

class TranslatorBase;

// The translators by id: 1 the line-based one, 2 the one through the embedded
// interpreter (the Python editor uses 2).
class TranslatorMgr : public QObject
{
    Q_OBJECT

public:
    explicit TranslatorMgr(QObject *p_parent = nullptr);
    ~TranslatorMgr() override;

    void translate(const QString &p_code, int p_id);
    QString errorText() const;
    QString result() const;
    TranslatorBase *translator(int p_id) const { return m_translators.value(p_id); }

signals:
    void endSignal(int exitcode);

private:
    int m_currentId = 1;
    QMap<int, TranslatorBase *> m_translators;
};
