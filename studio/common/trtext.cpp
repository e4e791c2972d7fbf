/*
 * Builds a map from key to display text out of a static entry table on first use and answers
 * lookups from it.
 */
#include "trtext.h"

#include <QCoreApplication>

namespace {
TRText *s_instance = nullptr;
}

TRText::~TRText() = default;

TRText *TRText::instance()
{
    if (!s_instance) {
        auto *table = new TRText;
        table->init();
        // Set only after init(), so the shared pointer leads to a filled table.
        s_instance = table;
    }
    return s_instance;
}

void TRText::init()
{
    for (int i = 0; i < s_entryCount; ++i) {
        const Entry &entry = s_entries[i];
        const QString text = entry.kind == Plain
                ? QString::fromUtf8(entry.text)
                : QCoreApplication::translate("TRText", entry.text, nullptr, -1);
        // For a key that occurs twice the later entry wins; a repeated init() replaces the texts
        // in place.
        m_texts.insert(QString::fromUtf8(entry.key), text);
    }
    ++m_generation;
}

QString TRText::text(const QString &p_key) const
{
    if (p_key.isEmpty())
        return QString();
    // constFind on a const map: no insertion and no detach, safe for concurrent readers.
    const auto it = m_texts.constFind(p_key);
    return it != m_texts.constEnd() ? it.value() : p_key;
}

bool TRText::contains(const QString &p_key) const
{
    return m_texts.contains(p_key);
}

int TRText::count() const
{
    return m_texts.size();
}
