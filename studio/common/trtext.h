#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// The process-wide table of UI texts: key -> text in the UI language of this process.
// Filled once at start-up after the translator is installed; afterwards only read,
// also from the online interpreter threads, so lookups never modify the table.
class TRText : public QObject
{
    Q_OBJECT
public:
    ~TRText() override;

    static TRText *instance();

    // Resolves every entry through the installed translator and stores it under its key.
    void init();

    // The text of p_key; an empty key gives an empty text, an unknown key itself.
    QString text(const QString &p_key) const;

    bool contains(const QString &p_key) const;
    int count() const;
    // Counts the calls of init(): texts taken before the last one may be stale.
    int generation() const { return m_generation; }

private:
    enum EntryKind { Translated, Plain };
    struct Entry
    {
        const char *key;
        const char *text;
        EntryKind kind;
    };
    static const Entry s_entries[];
    static const int s_entryCount;

    TRText() = default;

    QMap<QString, QString> m_texts;
    int m_generation = 0;
};
