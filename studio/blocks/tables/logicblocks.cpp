/*
 * Adds the loop, condition and logic blocks to the caller's list. Nearly all rows are fixed
 * patterns with text keys in braces; the negation row is the exception, as its label is put
 * together at run time by notBlockSpec. addLogicBlocks therefore reads the current language and
 * the UI texts when it is called, so both must be ready by then. Separator rows carry the category
 * of the blocks around them and mark the groups within it.
 */
#include "blockcatalog.h"
#include "blockrow.h"
#include "language.h"
#include "trtext.h"

// Label of the negation block: English reads "not %b", every other language
// puts the argument first.
QString BlockCatalog::notBlockSpec()
{
    // The word is fetched as finished text and not left as a key, because its place relative to
    // the argument depends on the language.
    const QString word = TRText::instance()->text(QStringLiteral("k_logic_not"));
    // Only the order changes; the result has exactly one %b in either case. If the word is "not"
    // and the language is English the label is "not %b", and for a word "nicht" in another
    // language it is "%b nicht".
    if (Language::instance()->languageId() == Language::English)
        return word + QStringLiteral(" %b");
    return QStringLiteral("%b ") + word;
}

// Loop blocks (category 15).
void BlockCatalog::addLoopBlocks(QList<BlockSpec> &p_specs)
{
    // The type tells the rows that hold other blocks, "c", from the plain steps, " ". Only 301 and
    // 305 pass defaults, 10 repeats and 2 seconds. The %b slots of 302, 308 and 307 get none, so
    // their default lists stay empty although the labels have a placeholder.
    BlockRow::append(p_specs, {
        {303, "c", 15, "{k_repeat_forever}", {}},
        {301, "c", 15, "{k_repeat_ex} %n {k_times}", {"10"}},
        {302, "c", 15, "{k_if_true} %b {k_repeat_ex}", {}},
        {308, "c", 15, "{k_until} %b", {}},
        {304, " ", 15, "{k_interruption_cycle}", {}},
        BlockRow::separator(15),
        {305, " ", 15, "{k_wait} %n {k_second}", {"2"}},
        {307, " ", 15, "{k_wait_until} %b", {}},
    });
}

// Conditions and logic (category 14); the negation label follows the language.
void BlockCatalog::addLogicBlocks(QList<BlockSpec> &p_specs)
{
    // Rows 300 and 306 have the same label and differ in the type alone, "c" against "e", so that
    // letter is what separates the if block from the one with an else part. The label of 514 goes
    // through BlockRow::literal because it is already translated text and not a pattern with a
    // key. It is computed once per call, so after a language change the rows must be built again
    // for the word order to follow. The labels of 515 and 516 are plain words without keys.
    BlockRow::append(p_specs, {
        {300, "c", 14, "{k_if} %b {k_then}", {}},
        {306, "e", 14, "{k_if} %b {k_then}", {}},
        BlockRow::separator(14),
        {508, "b", 14, "%n < %n", {"", ""}},
        {509, "b", 14, "%n > %n", {"", ""}},
        {510, "b", 14, "%n = %n", {"", ""}},
        {511, "b", 14, "%n {!=} %n", {"", ""}},
        BlockRow::separator(14),
        {512, "b", 14, "%b {k_logic_and} %b", {}},
        {513, "b", 14, "%b {k_logic_or} %b", {}},
        {514, "b", 14, BlockRow::literal(notBlockSpec()), {}},
        {515, "b", 14, "true", {}},
        {516, "b", 14, "false", {}},
    });
}
