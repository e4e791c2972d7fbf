/*
 * Builds the snapshot of a program's scripts that the interpreter threads read. newBlock() creates
 * the blocks, the add functions append their arguments in order, and addTop() records where each
 * script starts. Literal values, menu positions, variable slots and evaluation kinds are worked
 * out while building, so that running a script need not repeat it. markSoleWriters() comes last,
 * because it counts over the recorded scripts and their finished arguments.
 */
#include "scriptprogram.h"

#include "blecommthread.h"
#include "blockcatalog.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace {

constexpr int kReadVariableId = 800;
constexpr int kSetVariableId = 801;
constexpr int kChangeVariableId = 802;

// The evaluation kind of an argument, from its reporter or slot.
void classify(ScriptArg &p_arg)
{
    // Needs block and isSlot to be set already, and the reporter's id and variable too, so a
    // reporter must be complete before it is added as an argument.
    const ScriptBlock *block = p_arg.block;
    if (!block) {
        p_arg.eval = p_arg.isSlot ? ArgEval::Literal : ArgEval::Nothing;
    } else if (block->id >= bleCommThread::kFirstOperatorId && block->id <= bleCommThread::kLastOperatorId) {
        p_arg.eval = ArgEval::Operator;
    } else if (block->id == kReadVariableId && block->variable) {
        // A variable reporter without a resolved slot does not match here and goes on to the later
        // tests, so source is never null for ArgEval::Variable.
        p_arg.eval = ArgEval::Variable;
        p_arg.source = block->variable;
    } else if (block->id == bleCommThread::kParameterId) {
        p_arg.eval = ArgEval::Parameter;
    } else {
        p_arg.eval = ArgEval::Reporter;
    }
}

}  // namespace

ScriptProgram::ScriptProgram(MenuLookup p_menus) : m_menus(std::move(p_menus))
{
    // An empty lookup is replaced by the built-in menu table, so menuOptions() can call m_menus
    // without testing it.
    if (!m_menus)
        m_menus = [](const QString &p_name) { return BlockMenuTable::entries(p_name); };
}

ScriptBlock *ScriptProgram::newBlock(const QString &p_opcode, int p_id, const QString &p_spec)
{
    m_blocks.emplace_back();
    // Callers keep this pointer in arguments, links and m_tops, so m_blocks has to be a container
    // that does not move its elements when it grows.
    ScriptBlock *block = &m_blocks.back();
    block->opcode = p_opcode;
    block->id = p_id == kIdFromOpcode ? blockId(p_opcode) : p_id;
    block->spec = p_spec;
    // The reporter's label is the variable's name.
    if (block->id == kReadVariableId)
        block->variable = VariableStore::shared().slot(p_spec);
    return block;
}

void ScriptProgram::addLiteral(ScriptBlock *p_block, const QString &p_kind, const QVariant &p_value,
                               const QString &p_menuName, const QString &p_token)
{
    ScriptArg arg;
    arg.isSlot = true;
    arg.kind = p_kind;
    arg.value = p_value;
    arg.menuName = p_menuName;
    // Without a token of its own the slot gets one from its kind: "n" becomes "%n".
    arg.token = p_token.isEmpty() ? QStringLiteral("%") + p_kind : p_token;
    const QStringList options = menuOptions(p_menuName);
    arg.literal = literalValue(p_kind, p_value, options);
    arg.menuIndex = menuPosition(p_menuName, p_value, options);
    const bool storesVariable = p_block->id == kSetVariableId || p_block->id == kChangeVariableId;
    // The argument is appended further down, so an empty list means this is argument 0, the one
    // that names the variable of a set or change block.
    if (storesVariable && p_block->args.isEmpty())
        arg.variable = VariableStore::shared().slot(p_value.toString());
    classify(arg);
    p_block->args.append(arg);
}

void ScriptProgram::addReporter(ScriptBlock *p_block, const ScriptBlock *p_reporter, const QString &p_token)
{
    ScriptArg arg;
    arg.block = p_reporter;
    arg.token = p_token;
    classify(arg);
    p_block->args.append(arg);
}

// Holds the position of an argument that has neither reporter nor slot, so the ones after it keep
// their index. It evaluates to 0.
void ScriptProgram::addEmptyArg(ScriptBlock *p_block)
{
    ScriptArg arg;
    classify(arg);
    p_block->args.append(arg);
}

void ScriptProgram::addTop(const ScriptBlock *p_top)
{
    if (p_top)
        m_tops.append(p_top);
}

namespace {

// Every block of a stack, its nested reporters and its mouths.
void forEachBlock(const ScriptBlock *p_first, const std::function<void(const ScriptBlock *)> &p_visit)
{
    // Following next in a loop keeps the recursion as deep as the nesting, not as long as the
    // stack. A null start, such as an empty mouth, ends at once.
    for (const ScriptBlock *block = p_first; block; block = block->next) {
        p_visit(block);
        for (const ScriptArg &arg : block->args)
            if (arg.block)
                forEachBlock(arg.block, p_visit);
        forEachBlock(block->subStack1, p_visit);
        forEachBlock(block->subStack2, p_visit);
    }
}

bool writesVariable(const ScriptBlock *p_block)
{
    // If argument 0 is a reporter, its variable stays null and the block does not count as a
    // writer.
    return (p_block->id == kSetVariableId || p_block->id == kChangeVariableId) && !p_block->args.isEmpty()
           && p_block->args.first().variable;
}

}  // namespace

void ScriptProgram::markSoleWriters()
{
    // Writers per variable: each script counts once, a procedure as many.
    QHash<const VariableStore::Slot *, int> writers;
    for (const ScriptBlock *top : qAsConst(m_tops)) {
        // A procedure can be run from several scripts at once, so its weight of 2 alone already
        // rules out a sole writer.
        const int weight = top->opcode == QLatin1String("procDef") ? 2 : 1;
        // A set, so that two blocks in one script writing the same variable count as 1, while two
        // scripts writing it add up to 2.
        QSet<const VariableStore::Slot *> written;
        forEachBlock(top, [&](const ScriptBlock *p_block) {
            if (writesVariable(p_block))
                written.insert(p_block->args.first().variable);
        });
        for (const VariableStore::Slot *slot : qAsConst(written))
            writers[slot] += weight;
    }
    // Covers every block created. A writer that hangs under no recorded top finds a count of 0 if
    // nothing else writes its variable, and is not marked.
    for (ScriptBlock &block : m_blocks)
        if (writesVariable(&block))
            block.args.first().soleWriter = writers.value(block.args.first().variable) == 1;
}

QList<const ScriptBlock *> ScriptProgram::procedures() const
{
    QList<const ScriptBlock *> result;
    for (const ScriptBlock *top : m_tops) {
        if (top->opcode == QLatin1String("procDef"))
            result.append(top);
    }
    return result;
}

QStringList ScriptProgram::menuOptions(const QString &p_menuName) const
{
    if (p_menuName.isEmpty() || p_menuName == QLatin1String(BlockCatalog::kNullMenu))
        return QStringList();
    return m_menus(p_menuName);
}

float ScriptProgram::literalValue(const QString &p_kind, const QVariant &p_value, const QStringList &p_options)
{
    // Counts from 1, with 0 for a value that is not an option, whereas menuPosition() counts from
    // 0 with -1. For options A, B, C the value B gives 2 here and 1 there.
    if (p_kind == QLatin1String("m"))
        return float(p_options.indexOf(p_value.toString()) + 1);
    if (p_kind == QLatin1String("n")) {
        bool ok = false;
        const float value = p_value.toString().toFloat(&ok);
        return ok ? value : 0.0f;
    }
    if (p_kind == QLatin1String("b"))
        return p_value.toBool() ? 1.0f : 0.0f;
    if (p_kind == QLatin1String("l")) {
        bool ok = false;
        // Accepts whole numbers only: "12" gives 12, while "1.5" fails to convert and gives 0.
        const int value = p_value.toString().toInt(&ok, 10);
        return ok ? float(value) : 0.0f;
    }
    return 0.0f;
}

int ScriptProgram::menuPosition(const QString &p_menuName, const QVariant &p_value, const QStringList &p_options)
{
    // The null menu has no options to search, so it gets position 0 where a failed search would
    // give -1.
    if (p_menuName == QLatin1String(BlockCatalog::kNullMenu))
        return 0;
    return p_options.indexOf(p_value.toString());
}
