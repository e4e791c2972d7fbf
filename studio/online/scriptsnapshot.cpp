/*
 * Turns a loaded program into the ScriptProgram that an online run executes. build() picks scripts
 * by their top block and hands each chain to a Copier. For each block the Copier works out a
 * BlockShape, cuts its label into slots, fills them from the file's elements, settles menus and
 * defaults, and adds the result as literals or reporters. Nested reporters and inner stacks go
 * through the same steps recursively. Sole writers are marked last, since that step needs the tops
 * in place.
 */
#include "scriptsnapshot.h"

#include "blockcatalog.h"
#include "blockids.h"
#include "commonhelper.h"
#include "program.h"
#include "scriptprogram.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QLocale>

namespace {

// One slot of a block's label line, as the canvas makes it from a "%" token.
struct SlotSpec
{
    // The whole word from the label, such as "%m.var"; in an icon block it equals the kind.
    QString token;
    QString kind;
    // Empty for kinds without a menu; settle() may replace it after an earlier slot's choice.
    QString menuName;
};

// What the canvas shows for one block of the program: its opcode, label line,
// type letter and whether the file's elements after the id fill its specSlots.
struct BlockShape
{
    // Can differ from the file's opcode, because shapeOf() may put the catalogue's opcode or an
    // old variable block's inner one here.
    QString opcode;
    QString spec;
    QString type;
    int argStart = 0;      // first element that fills a slot
    // When false, slots found in the label keep fresh values and no inner stacks are copied.
    bool takesArgs = true;
};

const QString kUnknownLabel = QStringLiteral("undefined");

// The slots of an icon block: standard slots of its body row, then its argument
// row, in the order the block makes them; each is named by its kind.
QVector<SlotSpec> iconSlotsOf(const QString &p_spec)
{
    // Text that is not valid JSON parses to an empty object, so the block simply gets no slots.
    QVector<SlotSpec> specSlots;
    const QJsonObject spec = QJsonDocument::fromJson(p_spec.toUtf8()).object();
    static const QSet<QString> bodyKinds = {"b", "c", "d", "m", "n", "s", "l"};
    static const QSet<QString> bodyMenuKinds = {"c", "d", "m"};
    for (const QJsonValue &value : spec.value(QStringLiteral("body")).toArray()) {
        const QJsonObject element = value.toObject();
        // Icons and texts take no element of the file; making slots for them would shift the
        // arguments that follow.
        if (element.contains(QStringLiteral("icon")) || element.contains(QStringLiteral("text")))
            continue;
        const QString kind = element.value(QStringLiteral("type")).toString();
        if (!bodyKinds.contains(kind))
            continue;
        const QString menu = bodyMenuKinds.contains(kind) ? element.value(QStringLiteral("menuId")).toString() : QString();
        specSlots.append({kind, kind, menu});
    }
    static const QSet<QString> argMenuKinds = {"b", "c", "d", "m", "idd", "tdd"};
    // Unlike the body row, this row makes a slot for any kind, because elements are matched to
    // slots by position.
    for (const QJsonValue &value : spec.value(QStringLiteral("args")).toArray()) {
        const QJsonObject description = value.toObject();
        const QString kind = description.value(QStringLiteral("type")).toString();
        const QString menu = argMenuKinds.contains(kind) ? description.value(QStringLiteral("menuId")).toString() : QString();
        specSlots.append({kind, kind, menu});
    }
    return specSlots;
}

// Splits a label into slots in label order, which is the order in which the file's elements fill
// them. The label "turn %m.port by %n" gives two: token "%m.port" with kind "m" and menu "port",
// then "%n" with kind "n" and no menu.
QVector<SlotSpec> slotsOf(const QString &p_spec)
{
    // Icon definitions make slots only as icon blocks; stacked blocks read no tokens in them.
    if (p_spec.startsWith(QLatin1Char('{')) && CommonHelper::instance()->m_blockStyle != 1)
        return iconSlotsOf(p_spec);
    QVector<SlotSpec> specSlots;
    const QStringList tokens = p_spec.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        // A lone "%" is too short to be a token and stays a plain word of the label.
        if (token.length() < 2 || !token.startsWith(QLatin1Char('%')))
            continue;
        // This letter alone decides the kind; a token with a letter not listed below makes no slot
        // and so uses up no element.
        const QChar letter = token.at(1);
        if (letter == QLatin1Char('b') || letter == QLatin1Char('n') || letter == QLatin1Char('s'))
            specSlots.append({token, QString(letter), QString()});
        else if (letter == QLatin1Char('d') || letter == QLatin1Char('m') || letter == QLatin1Char('c')
                 || letter == QLatin1Char('l'))
            specSlots.append({token, QString(letter), token.mid(3)});
    }
    return specSlots;
}

// A slot no file value reached holds what a fresh slot of its kind holds.
QVariant freshValue(const QString &p_kind)
{
    if (p_kind == QLatin1String("b"))
        return false;
    if (p_kind == QLatin1String("n"))
        return 0;
    // These kinds have no default, so addLiteral() is given an invalid QVariant for them.
    if (p_kind == QLatin1String("c") || p_kind == QLatin1String("l"))
        return QVariant();
    return QString();
}

// A file value as a slot holds it: numbers as the text a user would have typed.
QVariant slotValue(const ProgramValue &p_value)
{
    switch (p_value.type()) {
    case QJsonValue::Bool:
        return p_value.toBool();
    case QJsonValue::String:
        return p_value.toString();
    case QJsonValue::Double:
        // The shortest text that reads back as the same double: 0.1 becomes "0.1" and 10 becomes
        // "10", without a decimal point.
        return QString::number(p_value.toDouble(), 'g', QLocale::FloatingPointShortest);
    // Null, arrays and objects count as not given, and settle() then decides what the slot holds.
    default:
        return QVariant();
    }
}

// A position past the end reads as empty text, so shapeOf() can ask for elements without checking
// the count first.
QString textAt(const ProgramBlock &p_block, int p_index)
{
    return p_index < int(p_block.elements.size()) ? p_block.elements[size_t(p_index)].value.toString() : QString();
}

// Menus whose choice names the menu of a later slot of the same block.
int linkedSlotOf(const QString &p_menuName)
{
    // The numbers are slot positions counted from 0; a menu outside the table gives -1, meaning no
    // link.
    static const QHash<QString, int> table = {
        {QStringLiteral("soundType"), 1},   {QStringLiteral("soundType_d4"), 1},
        {QStringLiteral("soundType_pro"), 1}, {QStringLiteral("buzzer"), 1},
        {QStringLiteral("images_type"), 2},
    };
    return table.value(p_menuName, -1);
}

// The crosswalk block's distance slot turns into an empty menu while "k_crosswalk_1" is chosen.
constexpr int kCrosswalkId = 2503;
constexpr int kCrosswalkDistanceSlot = 2;

// Chooses label, type and first argument by opcode; the first case that matches wins. The special
// forms come before the catalogue lookup because their labels are built from the block's own
// elements or fixed here. p_unknownType is used only when the catalogue has no record: copyBlock()
// passes "r" for a block inside a slot, while a block in a stack gets an empty type.
BlockShape shapeOf(const ProgramBlock &p_block, const QString &p_unknownType)
{
    BlockShape shape;
    const QString &op = p_block.opcode;
    if (op.isEmpty() && p_block.elements.empty()) {
        shape.spec = kUnknownLabel;
        shape.type = QStringLiteral(" ");
        shape.takesArgs = false;
        return shape;
    }
    shape.opcode = op;
    // Element 0 is the name to show, not an argument, so it becomes the label and filling is
    // turned off.
    if (op == QLatin1String("readVariable") || op == QLatin1String("contentsOfList:")) {
        shape.spec = textAt(p_block, 0);
        shape.type = QStringLiteral("r");
        shape.takesArgs = false;
        return shape;
    }
    if (op == QLatin1String("getParam")) {
        shape.spec = textAt(p_block, 0);
        // A file that holds only the parameter's name gives an ordinary reporter.
        shape.type = p_block.elements.size() >= 2 ? textAt(p_block, 1) : QStringLiteral("r");
        shape.takesArgs = false;
        return shape;
    }
    if (op == QLatin1String("procDef") || op == QLatin1String("proc_code")) {
        // Tokens in a definition's label still make slots, but with fresh values; the parameter
        // names are read in copyBlock().
        shape.spec = op == QLatin1String("procDef") ? textAt(p_block, 0) : QString();
        shape.type = op == QLatin1String("procDef") ? QStringLiteral("p") : QStringLiteral(" ");
        shape.takesArgs = false;
        return shape;
    }
    if (op == QLatin1String("arg_block")) {
        shape.spec = BlockCatalog::horiArgJson(textAt(p_block, 0), textAt(p_block, 1));
        shape.type = textAt(p_block, 0) == QLatin1String("b") ? QStringLiteral("b") : QStringLiteral("r");
        // Elements 0 and 1 went into the label above, so arguments begin after them.
        shape.argStart = 2;
        return shape;
    }
    if (op == QLatin1String("changeVariable")) {
        // Any other text in element 1 falls through to the catalogue lookup below with the opcode
        // unchanged.
        const QString which = textAt(p_block, 1);
        if (which == QLatin1String("setVar:to:") || which == QLatin1String("changeVar:by:")) {
            // The older form runs as the block it is saved as: the catalogue's, whose value slot is a number.
            shape.opcode = which;
            // Without a record the opcode itself is the label; it holds no token, so the block
            // gets no slots.
            const BlockSpec record = BlockCatalog::specOf(which);
            shape.spec = record.isEmpty() ? which : record.value(spec_field::Label);
            shape.type = QStringLiteral(" ");
            return shape;
        }
    }
    // Element 0 is the label of the called procedure. With "walk %n %n", elements 1 and 2 fill the
    // two slots.
    if (op == QLatin1String("call")) {
        shape.spec = textAt(p_block, 0);
        shape.argStart = 1;
        return shape;
    }
    // An opcode saved as two backslashes is looked up as "%"; the record's own opcode then
    // replaces it.
    const QString lookup = op == QLatin1String("\\\\") ? QStringLiteral("%") : op;
    const BlockSpec record = BlockCatalog::specOf(lookup);
    if (!record.isEmpty()) {
        shape.spec = record.value(spec_field::Label);
        shape.type = record.value(spec_field::Type);
        shape.opcode = record.value(spec_field::Opcode);
        return shape;
    }
    shape.spec = kUnknownLabel;
    // One number slot per element gives the file's arguments a place although the block is
    // unknown: two elements give "undefined %n %n".
    for (size_t i = 0; i < p_block.elements.size(); ++i)
        shape.spec += QStringLiteral(" %n");
    shape.type = p_unknownType;
    return shape;
}

// Creates blocks inside the given program, which owns them and must outlive the copier. Nothing is
// remembered from one script to the next, so one copier serves the whole build.
class Copier
{
public:
    // p_firstVariable replaces an empty choice in a "var" menu; passing an empty string turns that
    // off.
    Copier(ScriptProgram &p_program, const QString &p_firstVariable)
        : m_program(p_program), m_firstVariable(p_firstVariable)
    {
    }

    // A stack of blocks; the chain is walked without recursion.
    const ScriptBlock *copyStack(const ProgramStack &p_stack)
    {
        // Stays null for an empty stack, so an empty mouth ends up as a null pointer.
        const ScriptBlock *head = nullptr;
        ScriptBlock *previous = nullptr;
        for (const ProgramBlock &item : p_stack) {
            ScriptBlock *block = copyBlock(item, QString());
            if (previous)
                previous->next = block;
            else
                head = block;
            previous = block;
        }
        return head;
    }

private:
    // One slot while its content is worked out. Once reporter is set, value is no longer used.
    struct Arg
    {
        SlotSpec slot;
        // Points into the Program being copied, so it is good only while that stays unchanged.
        const ProgramBlock *reporter = nullptr;
        QVariant value; // invalid: the file gave none
    };

    // Recursion depth follows the nesting of reporters and mouths, not the length of a stack,
    // which copyStack() walks in a loop.
    ScriptBlock *copyBlock(const ProgramBlock &p_item, const QString &p_unknownType)
    {
        const BlockShape shape = shapeOf(p_item, p_unknownType);
        ScriptBlock *block = m_program.newBlock(shape.opcode, ScriptProgram::kIdFromOpcode, shape.spec);
        block->source = p_item.id;
        // Element 1 of a definition lists its parameter names; without it no names are added.
        if (p_item.opcode == QLatin1String("procDef"))
            for (const QJsonValue &name : p_item.elements.size() > 1 ? p_item.elements[1].value.toArray()
                                                                     : QJsonArray())
                block->paramNames.append(name.toString());

        QVector<Arg> args = argsOf(p_item, shape);
        for (const Arg &arg : qAsConst(args)) {
            if (arg.reporter)
                m_program.addReporter(block, copyBlock(*arg.reporter, QStringLiteral("r")), arg.slot.token);
            else
                m_program.addLiteral(block, arg.slot.kind, arg.value, arg.slot.menuName, arg.slot.token);
        }
        copyMouths(block, p_item, shape, args.size());
        return block;
    }

    // Makes one Arg per label slot, fills them from the file, then settles them from first to
    // last. Slots beyond the file's last element stay invalid until settle() reaches them.
    QVector<Arg> argsOf(const ProgramBlock &p_item, const BlockShape &p_shape) const
    {
        QVector<Arg> args;
        const QVector<SlotSpec> specSlots = slotsOf(p_shape.spec);
        args.reserve(specSlots.size());
        for (const SlotSpec &slot : specSlots) {
            Arg arg;
            arg.slot = slot;
            args.append(arg);
        }
        // The opcodes differ when shapeOf() took the inner one from element 1, which must then be
        // skipped as an argument.
        const bool variableForm = p_item.opcode == QLatin1String("changeVariable") && p_shape.opcode != p_item.opcode;
        if (p_shape.takesArgs && variableForm) {
            // [variable, which, value]
            if (args.size() == 2) {
                // For "x", "setVar:to:", 5 slot 0 gets "x" and slot 1 gets "5".
                args[0].value = textAt(p_item, 0);
                if (p_item.elements.size() > 2)
                    fill(args[1], p_item.elements[2]);
            }
        } else if (p_shape.takesArgs) {
            for (int i = 0; i < args.size(); ++i) {
                const size_t at = size_t(p_shape.argStart + i);
                if (at < p_item.elements.size())
                    fill(args[i], p_item.elements[at]);
            }
        }
        // Settling starts only after all slots are filled, because a linked slot takes its menu's
        // first entry only if the file gave it nothing.
        for (int i = 0; i < args.size(); ++i)
            settle(args, i, p_shape.opcode);
        return args;
    }

    // An element that is neither a nested block nor a plain value leaves the slot as not given.
    static void fill(Arg &p_arg, const ProgramElement &p_element)
    {
        if (const ProgramBlock *reporter = p_element.reporter())
            p_arg.reporter = reporter;
        else if (p_element.kind == ProgramElement::Value)
            p_arg.value = slotValue(p_element.value);
    }

    // The value a slot shows once set, and what its choice does to later specSlots.
    void settle(QVector<Arg> &p_args, int p_index, const QString &p_opcode) const
    {
        Arg &arg = p_args[p_index];
        if (arg.reporter)
            return;
        const bool given = arg.value.isValid();
        // A slot without a value stops here, so it never steers another slot, even if its menu is
        // a linking one.
        if (!given) {
            arg.value = freshValue(arg.slot.kind);
            return;
        }
        if (arg.slot.kind != QLatin1String("m"))
            return;
        const QString text = arg.value.toString();
        const int linked = linkedSlotOf(arg.slot.menuName);
        if (linked >= 0) {
            if (linked < p_args.size() && !p_args[linked].reporter) {
                // The chosen text is itself a menu name. If slot 0 has the "buzzer" menu and holds
                // "a", slot 1 switches to menu "a" and, when the file gave it no value, takes that
                // menu's first entry.
                p_args[linked].slot.menuName = text;
                const QStringList keys = BlockMenuTable::entries(text);
                if (!p_args[linked].value.isValid() && !keys.isEmpty())
                    p_args[linked].value = keys.first();
            }
            return;
        }
        // Only an empty saved choice is replaced. A name that is not among the program's variables
        // is kept, and an absent value has already left above.
        if (arg.slot.menuName == QLatin1String("var") && text.isEmpty() && !m_firstVariable.isEmpty())
            arg.value = m_firstVariable;
        if (p_index == 0 && blockId(p_opcode) == kCrosswalkId && text == QLatin1String("k_crosswalk_1")
            && kCrosswalkDistanceSlot < p_args.size() && !p_args[kCrosswalkDistanceSlot].reporter) {
            // The token stays the label's own; only the slot behind it changes.
            Arg &distance = p_args[kCrosswalkDistanceSlot];
            distance.slot.kind = QStringLiteral("m");
            distance.slot.menuName = QLatin1String(BlockCatalog::kNullMenu);
            // A distance read from the file is kept even though its slot now has the empty menu.
            if (!distance.value.isValid())
                distance.value = QString();
        }
    }

    void copyMouths(ScriptBlock *p_block, const ProgramBlock &p_item, const BlockShape &p_shape, int p_argCount)
    {
        if (!p_shape.takesArgs)
            return;
        // Types "c" and "cf" have one mouth, "e" has two.
        const bool cShape = p_shape.type == QLatin1String("c") || p_shape.type == QLatin1String("cf")
                            || p_shape.type == QLatin1String("e");
        if (!cShape)
            return;
        // Mouths follow the arguments: an "e" block with one slot and argStart 0 has its argument
        // in element 0, its first stack in element 1 and its second in element 2. The slot count
        // must therefore match the file, or the stacks are looked for in the wrong place.
        const size_t first = size_t(p_shape.argStart + p_argCount);
        if (first < p_item.elements.size() && p_item.elements[first].kind == ProgramElement::Stack)
            p_block->subStack1 = copyStack(p_item.elements[first].blocks);
        // The second mouth has a fixed place, so it is copied even if the element before it was
        // not a stack.
        if (p_shape.type == QLatin1String("e") && first + 1 < p_item.elements.size()
            && p_item.elements[first + 1].kind == ProgramElement::Stack)
            p_block->subStack2 = copyStack(p_item.elements[first + 1].blocks);
    }

    ScriptProgram &m_program;
    QString m_firstVariable;
};

} // namespace

// Empty scripts and stacks under any other top are left out. Definitions are kept whatever
// p_hatIds holds, because a started script may call them.
std::shared_ptr<const ScriptProgram> ScriptSnapshot::build(const Program &p_program, const QSet<int> &p_hatIds)
{
    // Writable only while it is filled here; the return converts it to a pointer to const for
    // sharing.
    auto program = std::make_shared<ScriptProgram>();
    Copier copier(*program, p_program.variables.isEmpty() ? QString() : p_program.variables.first().toString());
    for (const ProgramScript &script : p_program.scripts) {
        if (script.blocks.empty())
            continue;
        const ProgramBlock &top = script.blocks.front();
        const bool wanted = top.opcode == QLatin1String("procDef") || p_hatIds.contains(blockId(top.opcode));
        if (wanted)
            program->addTop(copier.copyStack(script.blocks));
    }
    program->markSoleWriters();
    return program;
}
