/*
 * Turns the constant row data into two lookup tables held in this unit, one for emoticons and one
 * for LED symbols. The two init functions resolve the display texts through TRText, build a local
 * list and then assign it to the shared table. The lookup functions search these tables and return
 * copies, while the list functions hand out references to the tables themselves. UI texts must be
 * loaded before the init functions run, and the init functions before the first lookup.
 */
#include "ledtables.h"

#include "trtext.h"

namespace {

// Filled by initLedEmoticons alone. Until that has run the list is empty and a lookup returns a
// default entry.
QList<LedEmoticon> s_emoticons;
// Filled by initLedSymbols alone, independently of the emoticons, so each init function has to be
// called.
QList<LedSymbolEntry> s_symbols;

} // namespace

// Folds the flat frame rows into one entry per emoticon. A row with a name opens a new entry, and
// the rows after it with a null name add their frames to that entry. A named row followed by two
// null-named rows therefore gives one emoticon with three frames, the third being the still image.
// Row order carries meaning: moving a null-named row gives its frame to another emoticon.
void initLedEmoticons()
{
    QList<LedEmoticon> built;
    for (int i = 0; i < kLedEmoticonRowCount; ++i) {
        const LedEmoticonFrameRow &row = kLedEmoticonRows[i];
        if (row.name) {
            const QString name = QString::fromUtf8(row.name);
            // The display text is fixed here. A later change of the UI language shows up only
            // after the table is built again, while the name stays the same key in all languages.
            built.append({name, TRText::instance()->text(name), {}});
        }
        // A named row also reaches this point, because it carries the first frame of its own
        // entry. The check covers a table that begins with a null-named row: last() must not be
        // called on an empty list, so such a frame is dropped.
        if (!built.isEmpty())
            built.last().frames.append({QString::fromUtf8(row.left), QString::fromUtf8(row.right)});
    }
    // One assignment: a rebuild never leaves a half-filled table for the readers.
    s_emoticons = built;
}

// Makes one entry per row, in row order, with no folding of rows as for the emoticons.
void initLedSymbols()
{
    QList<LedSymbolEntry> built;
    for (int i = 0; i < kLedSymbolRowCount; ++i) {
        const LedSymbolRow &row = kLedSymbolRows[i];
        const QString character = QString::fromUtf8(row.character);
        // Only rows flagged as translated go through TRText, with their character field used as
        // the text key. The others show that field unchanged, so a plain character is never looked
        // up as a key.
        built.append({QString::fromUtf8(row.id), row.translated ? TRText::instance()->text(character) : character,
                      QString::fromUtf8(row.rows)});
    }
    // Published in one step, as for the emoticons, once each row has been converted.
    s_symbols = built;
}

// Searches from the front by exact, case-sensitive name and returns a copy, so the result stays
// valid whatever happens to the table. If two entries had the same name, the first would be found.
LedEmoticon ledEmoticonEntry(const QString &p_name)
{
    for (const LedEmoticon &entry : s_emoticons)
        if (entry.name == p_name)
            return entry;
    // An unknown name is no error: the caller gets an entry without a name and without frames, and
    // has to test for that before taking the last frame.
    return LedEmoticon();
}

// Compares ids as text and not as numbers, so "1" matches but "01" does not. The first match is
// returned as a copy.
LedSymbolEntry ledSymbolEntry(const QString &p_id)
{
    for (const LedSymbolEntry &entry : s_symbols)
        if (entry.id == p_id)
            return entry;
    // An unknown id gives an entry whose id, character and rows are all unset.
    return LedSymbolEntry();
}

// Returns the live table and not a copy. Building the table again changes what the reference shows
// and invalidates iterators and element references taken from it before.
const QList<LedEmoticon> &ledEmoticons()
{
    return s_emoticons;
}

// Refers to the live symbol table, with the same limits on held iterators and element references
// as ledEmoticons.
const QList<LedSymbolEntry> &ledSymbols()
{
    return s_symbols;
}
