/*
 * Makes the small functions from which the block rules are composed, and the table that holds
 * them. An ArgMap turns a block's slots into one argument; call runs a list of them and hands the
 * result to genCall, which writes it in the generator's language. The factories copy their texts
 * into the returned functions, so the char pointers need not outlive the call. The table is built
 * once and then only read.
 */
#include "ruletable.h"

#include "blockcatalog.h"

#include <QVarLengthArray>

namespace code_gen {

// The index must lie below the rule's slot count, which call checks before it runs a map; with
// kAnyCount nothing guards it.
ArgMap arg(int p_index)
{
    return [p_index](CodeGen &, const CodeArgs &p_args) { return p_args.at(p_index); };
}

// Works on the slot's text, so it suits menu items; for a slot that may hold a block, arg keeps
// the block.
ArgMap mapped(TextMap p_helper, int p_index)
{
    return [p_helper, p_index](CodeGen &, const CodeArgs &p_args) {
        return CodeValue(p_helper(CodeGen::argText(p_args, p_index)));
    };
}

ArgMap port(int p_index)
{
    return mapped(&CodeGen::portName, p_index);
}

ArgMap servo(int p_index)
{
    return mapped(&CodeGen::servoName, p_index);
}

ArgMap constant(const char *p_text)
{
    const CodeValue value(QString::fromLatin1(p_text));
    return [value](CodeGen &, const CodeArgs &) { return value; };
}

// An item at index 2 gives the text 3.
ArgMap menuPlace(const char *p_menu, int p_index)
{
    const QString menu = QString::fromLatin1(p_menu);
    return [menu, p_index](CodeGen &, const CodeArgs &p_args) {
        return CodeValue(CodeText::number(CodeGen::menuIndex(menu, CodeGen::argText(p_args, p_index)) + 1));
    };
}

// A position of 2 with an offset of 5 gives the text 7.
ArgMap menuOffset(const char *p_menu, int p_index, int p_offset)
{
    const QString menu = QString::fromLatin1(p_menu);
    return [menu, p_index, p_offset](CodeGen &, const CodeArgs &p_args) {
        return CodeValue(CodeText::number(
                CodeGen::menuPosition(menu, CodeGen::argText(p_args, p_index)) + p_offset));
    };
}

ArgMap allOr(int p_index, const char *p_all)
{
    const CodeValue all(QString::fromLatin1(p_all));
    return [p_index, all](CodeGen &, const CodeArgs &p_args) {
        // The string test comes first so that a nested block is never compared as text.
        const CodeValue value = p_args.at(p_index);
        return value.isString() && value.toString() == QLatin1String("k_all") ? all : value;
    };
}

// The number of slots and the number of arguments are independent: p_count is what the block must
// bring, p_args what the call receives. A rule can therefore drop or reorder slots.
CodeGen::BlockRule call(const char *p_name, int p_count, std::vector<ArgMap> p_args, Form p_form)
{
    const QString name = QString::fromLatin1(p_name);
    const bool statement = p_form == Form::Statement;
    return [name, p_count, maps = std::move(p_args), statement](CodeGen &p_gen, const CodeArgs &p_in) {
        // Must come before the maps, which index into the slots.
        if (p_count != kAnyCount && p_in.size() != p_count)
            return QString();
        // Up to eight arguments stay on the stack; more still work, on the heap.
        QVarLengthArray<CodeValue, 8> values;
        for (const ArgMap &map : maps)
            values.append(map(p_gen, p_in));
        return p_gen.genCall(name, CodeArgs(values.constData(), values.size()), statement);
    };
}

CodeGen::BlockRule callAll(const char *p_name, int p_count, Form p_form)
{
    const QString name = QString::fromLatin1(p_name);
    const bool statement = p_form == Form::Statement;
    return [name, p_count, statement](CodeGen &p_gen, const CodeArgs &p_in) {
        if (p_count != kAnyCount && p_in.size() != p_count)
            return QString();
        return p_gen.genCall(name, p_in, statement);
    };
}

// No ending is added, so a statement given here must carry its own.
CodeGen::BlockRule literal(const char *p_text, int p_count)
{
    const QString text = QString::fromLatin1(p_text);
    return [text, p_count](CodeGen &, const CodeArgs &p_in) {
        return p_in.size() == p_count ? text : QString();
    };
}

CodeGen::BlockRule statementLiteral(const char *p_text, int p_count)
{
    const QString text = QString::fromLatin1(p_text);
    return [text, p_count](CodeGen &p_gen, const CodeArgs &p_in) {
        return p_in.size() == p_count ? text + p_gen.statementEnd() : QString();
    };
}

// Takes a member of CodeGen; those inherited from SharedStatements convert to that type by
// themselves. The slot count is left to the helper.
CodeGen::BlockRule helper(QString (CodeGen::*p_helper)(const CodeArgs &))
{
    return [p_helper](CodeGen &p_gen, const CodeArgs &p_in) { return (p_gen.*p_helper)(p_in); };
}

void add(CodeGen::RuleTable &p_table, std::initializer_list<int> p_ids, const CodeGen::BlockRule &p_rule)
{
    for (int id : p_ids)
        p_table.insert(id, p_rule);
}

// Both ends are included; a last id below the first adds nothing.
void addRange(CodeGen::RuleTable &p_table, int p_first, int p_last, const CodeGen::BlockRule &p_rule)
{
    for (int id = p_first; id <= p_last; ++id)
        p_table.insert(id, p_rule);
}

const CodeGen::RuleTable &sharedRules()
{
    // Initialised on the first call, which C++ makes thread-safe. No id occurs in two of the
    // builders, so their order doesn't matter; a new id must keep it so.
    static const CodeGen::RuleTable table = [] {
        CodeGen::RuleTable t;
        addMotionRules(t);
        addPatrolRules(t);
        addSensorRules(t);
        addDisplayRules(t);
        addRecognitionRules(t);
        addDataRules(t);
        return t;
    }();
    return table;
}

} // namespace code_gen
