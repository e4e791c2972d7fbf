/*
 * Builds a block of the stacked style from its spec text, lays out its row of parts and arranges
 * the blocks that hang under it or in its mouths. A spec is split into words once and kept in a
 * shared table; each block then makes its own labels, slots and icons from that entry.
 * Construction runs from create through init to setSpec, which fills in the defaults and normally
 * ends with a layout. Layout has three directions: fixArgLayout works on one row, fixStackLayout
 * goes down the chain and into the mouths, and fixLayoutUpward carries a change of size from a
 * nested reporter out to the block around it.
 */
#include "zvblock.h"

#include "arglinkage.h"
#include "blockarg.h"
#include "blockcatalog.h"
#include "blockcopier.h"
#include "blocklabel.h"
#include "blocklabels.h"
#include "editcommandfactory.h"
#include "scriptcanvashooks.h"
#include "rawcode.h"
#include "scenehelpers.h"
#include "specword.h"
#include "trtext.h"
#include "zvblockshape.h"

#include <QHash>
#include <QVarLengthArray>
#include <QVector>

#include <cmath>

namespace {

// One row of the type table: the type letters as the catalogue writes them, with the outline and
// flags they bring. init copies the flags into the block and gives the outline kind to the shape.
struct TypeRow
{
    const char *letters;
    int outlineKind;
    bool isHat;
    bool isReporter;
    bool isCap;
};

// Type letters of the catalogue: outline kind and flags.
const TypeRow kTypeRows[] = {
    {" ", ZVBlockShapeBase::Command, false, false, false},
    {"w", ZVBlockShapeBase::Command, false, false, false},
    {"", ZVBlockShapeBase::Command, false, false, false},
    {"b", ZVBlockShapeBase::Boolean, false, true, false},
    {"r", ZVBlockShapeBase::Reporter, false, true, false},
    {"R", ZVBlockShapeBase::Reporter, false, true, false},
    {"h", ZVBlockShapeBase::Hat, true, false, false},
    {"H", ZVBlockShapeBase::Hat, true, false, false},
    {"c", ZVBlockShapeBase::CBlock, false, false, false},
    {"cf", ZVBlockShapeBase::CCap, false, false, true},
    {"e", ZVBlockShapeBase::IfElse, false, false, false},
    {"f", ZVBlockShapeBase::Cap, false, false, true},
    {"o", ZVBlockShapeBase::Prototype, false, false, false},
    {"p", ZVBlockShapeBase::ProcHat, true, false, false},
};
// Used when no row matches. Its letters are null, so it stays out of the table that is compared
// letter by letter.
const TypeRow kOtherType = {nullptr, ZVBlockShapeBase::RoundedRect, false, false, false};

// Takes the first row whose letters match. An unknown type is no error: it gets the rounded
// outline and no flags.
const TypeRow &typeRow(const QString &p_type)
{
    for (const TypeRow &row : kTypeRows)
        if (isLetters(p_type, row.letters))
            return row;
    return kOtherType;
}

bool isOneOf(const QString &p_text, std::initializer_list<const char *> p_values)
{
    for (const char *value : p_values)
        if (isLetters(p_text, value))
            return true;
    return false;
}

// A definition's parts as the block makes them, worked out once per definition: a
// program repeats a few hundred definitions thousands of times.
struct DefinitionPart
{
    enum Kind { Label, Slot, Icon };
    Kind kind = Label;
    // The word; a label's text as shown, a slot's kind letter and menu name.
    QString token;
    QString text;
    QString slotKind;
    QString menuName;
    bool editable = false;
};

// What a spec yields before a block exists. Both lists have one entry per word, so index i means
// the same word in each.
struct Definition
{
    QVector<DefinitionPart> parts;
    // The block's part kinds, in the order of its parts (m_partKinds).
    QStringList kinds;
};

// Only a label's word goes through TRText, and its shown text is stored in the part. That is why
// definitionOf has to drop its entries when the texts change.
DefinitionPart definitionPart(const QString &p_token)
{
    DefinitionPart part;
    part.token = p_token;
    const SpecWord word = classifySpecWord(p_token);
    switch (word.kind) {
    case SpecWord::Slot:
        part.kind = DefinitionPart::Slot;
        part.slotKind = word.slotKind;
        part.editable = word.editable;
        part.menuName = word.menuName;
        break;
    case SpecWord::Icon:
        part.kind = DefinitionPart::Icon;
        break;
    case SpecWord::Label:
        part.text = TRText::instance()->text(p_token);
        break;
    }
    return part;
}

// Splits at white space, with runs of it counting as one. A slot's kind is its whole word, for
// example %b, while labels and icons get a fixed name. createPrototype reads the slot types back
// from these words, and removeBlock can make a lost slot anew from them.
Definition parseDefinition(const QString &p_spec)
{
    Definition definition;
    const QStringList tokens = p_spec.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        const DefinitionPart part = definitionPart(token);
        definition.parts << part;
        switch (part.kind) {
        case DefinitionPart::Slot:
            definition.kinds << token;
            break;
        case DefinitionPart::Icon:
            definition.kinds << QStringLiteral("icon");
            break;
        case DefinitionPart::Label:
            definition.kinds << QStringLiteral("label");
            break;
        }
    }
    return definition;
}

// Kept until the texts are taken anew (another language).
Definition definitionOf(const QString &p_spec)
{
    // Bounds the table: with 1024 specs kept, the next new one empties it and starts again.
    constexpr int kMostSpecs = 1024;
    static QHash<QString, Definition> definitions;
    static int generation = -1;
    const int current = TRText::instance()->generation();
    if (generation != current) {
        definitions.clear();
        generation = current;
    }
    // The result is returned by value, so a caller's definition stays valid when the table is
    // cleared later.
    auto it = definitions.constFind(p_spec);
    if (it != definitions.constEnd())
        return it.value();
    if (definitions.size() >= kMostSpecs)
        definitions.clear();
    return definitions.insert(p_spec, parseDefinition(p_spec)).value();
}

// Rounds the rectangle to whole pixels before taking its height, so that stack heights add up in
// integers.
int integerHeight(const QGraphicsItem *p_item)
{
    return p_item->boundingRect().toRect().height();
}

} // namespace

// Passes everything to the base and builds nothing itself: outline and parts come from init, which
// create calls once the object is complete.
ZVBlock::ZVBlock(const QString &p_spec, const QString &p_type, const QColor &p_color, const QString &p_opcode,
                 const QStringList &p_defaults, QGraphicsItem *p_parent)
    : ZVBlockBase(p_spec, p_type, p_color, p_opcode, p_defaults, p_parent)
{
}

// The value source is set before init because init already applies the default values to the
// slots.
ZVBlock *ZVBlock::create(const QString &p_spec, const QString &p_type, const QColor &p_color,
                         const QString &p_opcode, const QStringList &p_defaults, QGraphicsItem *p_parent,
                         const SlotValueSource *p_values)
{
    auto *block = new ZVBlock(p_spec, p_type, p_color, p_opcode, p_defaults, p_parent);
    block->m_slotValues = p_values;
    block->init(p_spec, p_type, p_color, p_opcode, p_defaults);
    return block;
}

// A catalogue entry holds spec, type, category and opcode in that order, and from index 4 on the
// default values. Returns null for an opcode whose entry is empty.
ZVBlock *ZVBlock::createByOpcode(const QString &p_opcode)
{
    const BlockSpec def = BlockCatalog::specOf(p_opcode);
    if (def.isEmpty())
        return nullptr;
    return create(def.value(0), def.value(1), BlockCatalog::categoryColor(def.value(2)), def.value(3), def.mid(4),
                  nullptr);
}

// The spec is empty because setSpec chooses the code editor by the opcode proc_code, not by the
// text.
ZVBlock *ZVBlock::createRawCodeBlock()
{
    ZVBlock *block = create(QString(), QStringLiteral(" "), QColor::fromRgba(BlockCatalog::kCodeBlockRgb),
                            QStringLiteral("proc_code"), QStringList(), nullptr);
    block->fixArgLayout();
    return block;
}

// Sets up type, flags and paddings, then the outline, then the parts. The outline must exist
// before setSpec, which takes the slots' colour from it and gives it its size. An invalid colour
// ends the work early and leaves a block with neither outline nor parts; duplicate uses this for
// bare copies.
void ZVBlock::init(const QString &p_spec, const QString &p_type, const QColor &p_color, const QString &p_opcode,
                   const QStringList &p_defaults)
{
    // Only the layout at the end of the construction waits for the maker
    // (BlockRegistry::deferNextLayout).
    const bool deferLayout = m_layoutDeferred;
    // Cleared at once so that the early return below does not leave the block with its layouts
    // switched off.
    m_layoutDeferred = false;
    m_spec = p_spec;
    m_type = p_type;
    m_opcode = p_opcode;
    if (!p_color.isValid())
        return;

    // Looked up with the type as passed in; m_type may be rewritten below.
    const TypeRow &row = typeRow(p_type);
    m_isHat = row.isHat;
    m_isReporter = row.isReporter;
    m_isCap = row.isCap;
    if (isLetters(p_type, "b")) {
        m_padLeft = 9;
        m_padRight = 7;
    } else if (isLetters(p_type, "r") || isLetters(p_type, "R")) {
        // Both letters become r, so later checks such as edgeInset need to test only one.
        m_type = QStringLiteral("r");
        m_padLeft = 8;
        m_padRight = 4;
    } else if (isLetters(p_type, "h") || isLetters(p_type, "H")) {
        m_padTop = 12;
    } else if (isLetters(p_type, "e")) {
        // Painted by the block above its outline (see BlockLabels), not an item of its own.
        m_elseLabel = makeLabel(QStringLiteral("k_else"));
    }

    // The block paints the outline itself, and it has no parent item here. The base destructor
    // therefore deletes it.
    auto *outline = new ZVBlockShape(row.outlineKind, p_color);
    outline->setBorderColor(scaleLightness(p_color, 0.9));
    outline->setPaintedBy(this);
    m_outline = outline;

    // The deferral holds for setSpec alone: slots are made without their first layout and the
    // final one is skipped. It is lifted right after, so later calls lay out as usual. The
    // linkages run last, when the slots have their default values.
    m_layoutDeferred = deferLayout;
    setSpec(p_spec, p_defaults);
    m_layoutDeferred = false;
    applyArgLinkages(1);
}

// Replaces all parts according to the opcode or, for ordinary blocks, the spec. The old parts
// still in m_parts are deleted, so a caller who wants to keep some must empty the list first, as
// updateSpec does.
void ZVBlock::setSpec(const QString &p_spec, const QStringList &p_defaults)
{
    for (QGraphicsItem *part : qAsConst(m_parts))
        hangItem(part, nullptr);
    m_spec = p_spec;

    // A definition is a label followed by the prototype block. createPrototype reads m_spec, which
    // is why that was set above. The prototype's kind is also "label", so fixArgLayout does not
    // push it out to the least x of a second part.
    if (isLetters(m_opcode, "procDef")) {
        m_padTop = 20;
        m_padBottom = 5;
        m_padLeft = 5;
        m_padRight = 5;
        qDeleteAll(m_parts);
        m_parts = {makeLabel(QStringLiteral("k_define")), createPrototype()};
        m_partKinds = QStringList{QStringLiteral("label"), QStringLiteral("label")};
    } else if (isLetters(m_opcode, "proc_code")) {
        qDeleteAll(m_parts);
        auto *code = new RawCode(QString(), this);
        m_parts = {code};
        m_partKinds = QStringList{QStringLiteral("label")};
        connect(code, &RawCode::textChanged, this,
                [this](const QString &p_oldText, int p_oldPos, const QString &p_newText, int p_newPos) {
                    // The commands name the block by its id, not by a pointer to it.
                    const QString id = m_id;
                    ScriptCanvasHooks::push(this, [&](EditCommandFactory &f) {
                        return f.codeEdit(id, p_oldText, p_oldPos, p_newText, p_newPos);
                    });
                });
        connect(code, &RawCode::resized, this, [this](const QSizeF &p_old, const QSizeF &p_new) {
            const QString id = m_id;
            ScriptCanvasHooks::push(this, [&](EditCommandFactory &f) { return f.codeResize(id, p_old, p_new); });
        });
        connect(code, &RawCode::undo, this, &ZVBlockBase::onArgUndo);
        connect(code, &RawCode::redo, this, &ZVBlockBase::onArgRedo);
    } else if (isLetters(m_opcode, "readVariable") || isLetters(m_opcode, "contentsOfList:")) {
        // The whole spec becomes one label. It is not split, so a name of several words stays a
        // single part.
        qDeleteAll(m_parts);
        m_parts = {makeLabel(p_spec)};
        m_partKinds = QStringList{QStringLiteral("label")};
    } else {
        wireArgs(p_spec, m_outline ? m_outline->baseColor() : QColor());
    }

    // Labels stay out of the item tree: the block paints them.
    for (QGraphicsItem *part : qAsConst(m_parts))
        if (part->type() != BlockLabel::Type)
            hangItem(part, this);
    if (!p_defaults.isEmpty()) {
        // Each value may make its slot ask for an upward layout. While the count is above zero
        // such requests only set m_upwardPending, so that three defaults cost one layout below
        // instead of three.
        ++m_suspendUpward;
        setArgValues(p_defaults);
        --m_suspendUpward;
    }
    if (m_layoutDeferred) {
        // The maker lays the block out once its values are in (BlockRegistry::deferNextLayout).
        m_upwardPending = false;
    } else if (m_upwardPending) {
        // Cleared before the call, because fixLayoutUpward sets it again if someone outside still
        // holds the layout.
        m_upwardPending = false;
        fixLayoutUpward();
    } else {
        fixArgLayout();
    }
}

// Deletes the old parts and makes new ones from the definition. m_argItems still points to the old
// ones afterwards, so updateArgList has to follow before anything uses it; wireArgs does this.
void ZVBlock::parseSpec(const QString &p_spec, const QColor &p_color)
{
    const Definition definition = definitionOf(p_spec);
    qDeleteAll(m_parts);
    m_parts.clear();
    m_parts.reserve(definition.parts.size());
    // Counts slots only. For word, slot, icon, slot the linkages are asked for with numbers 0 and
    // 1.
    int argNumber = 0;
    for (const DefinitionPart &each : definition.parts) {
        switch (each.kind) {
        case DefinitionPart::Slot: {
            // A block its maker lays out gets its values first: its slots wait for them too.
            auto *slot = new BlockArg(each.slotKind, p_color, each.editable, each.menuName, nullptr,
                                      m_layoutDeferred ? BlockArg::FirstLayout::Later : BlockArg::FirstLayout::Now);
            if (ArgLinkage *linkage = ArgLinkage::create(m_opcode, argNumber))
                slot->setLinkage(linkage);
            ++argNumber;
            m_parts << slot;
            break;
        }
        case DefinitionPart::Label:
            m_parts << new BlockLabel(each.text);
            break;
        case DefinitionPart::Icon:
            m_parts << makeParts(each.token, p_color);
            break;
        }
    }
    m_partKinds = definition.kinds;
}

// How far a part at either end moves into the padding when its shape matches the block's own. A
// boolean block pads 9 on the left; with a boolean part first, the row starts at 9 - 4 = 5.
int ZVBlock::edgeInset(QGraphicsItem *p_part) const
{
    QString kind;
    const int type = p_part->type();
    if (type == ZVBlockBase::Type)
        kind = static_cast<ZVBlockBase *>(p_part)->m_type;
    else if (type == BlockArgBase::Type)
        kind = static_cast<BlockArgBase *>(p_part)->m_kind;
    if (isLetters(m_type, "b") && isLetters(kind, "b"))
        return 4;
    if (isLetters(m_type, "r") && isOneOf(kind, {"r", "d", "n"}))
        return 4;
    return 0;
}

// Measures the parts from left to right, then centres each in the tallest height, which is at
// least 20. Take a plain command with a label 30 x 14 and a slot 40 x 24. The label goes to x 8
// and the slot to 8 + 30 + 8 = 46, and the row ends at 94. The label's y is 4 + (24 - 14) / 2 = 9,
// the slot's is 4. The outline becomes 94 + 4 = 98 wide and 4 + 4 + 24 = 32 high.
void ZVBlock::fixArgLayout()
{
    if (m_parts.isEmpty())
        return;
    int x = m_padLeft - edgeInset(m_parts.first());
    int rowHeight = 20;
    // Each part's place and height, measured once; the part is moved once, in the second pass.
    QVarLengthArray<qreal, 16> heights(m_parts.size());
    QVarLengthArray<int, 16> xs(m_parts.size());
    for (int i = 0; i < m_parts.size(); ++i) {
        QGraphicsItem *part = m_parts[i];
        // A second part that is not a label starts at 30 or further right. After a label 10 wide
        // it would start at 8 + 10 + 8 = 26 and is moved to 30.
        if (i == 1 && (m_partKinds.size() < 2 || !isLetters(m_partKinds.at(1), "label")))
            x = qMax(x, 30);
        xs[i] = x;
        const QRectF rect = part->boundingRect();
        heights[i] = rect.height();
        if (rect.height() > rowHeight)
            rowHeight = int(rect.height());
        x = int(rect.width() + 8 + x);
        if (i < m_partKinds.size() && isLetters(m_partKinds.at(i), "icon"))
            x += 5;
    }
    x -= edgeInset(m_parts.last());
    for (int i = 0; i < m_parts.size(); ++i)
        m_parts[i]->setPos(xs[i], m_padTop + (rowHeight - heights[i]) / 2);

    // The least width depends on the type; types without a branch here, such as b and r, stay as
    // wide as their row.
    int width = x;
    if (isOneOf(m_type, {" ", "o", ""}))
        width = qMax(width, m_minWidth);
    else if (isOneOf(m_type, {"c", "cf", "e"}))
        width = qMax(width, m_minCWidth);
    else if (isLetters(m_type, "h"))
        width = qMax(width, m_minHatWidth);
    // The else label is not in m_parts, so the row above did not count its width.
    if (m_elseLabel)
        width = int(qMax(qreal(width), m_elseLabel->boundingRect().width() + m_padLeft + 2));

    // A block without an outline has no size to set; its parts are placed all the same.
    if (!m_outline)
        return;
    m_outline->setSize(width + m_padRight, m_padTop + m_padBottom + rowHeight);
    if (isLetters(m_type, "c") || isLetters(m_type, "e"))
        fixStackLayout();
    m_outline->refresh();
    placeElseLabel();
    updateArgList();
}

void ZVBlock::placeElseLabel()
{
    BlockLabels::placeElseLabel(m_elseLabel, m_outline);
}

// Height of a stack inside a mouth. The first block counts 2 less than its height and each
// following one 5 less. Two blocks of 28 give 26 + 23 = 49.
int ZVBlock::mouthContentHeight(ZVBlockBase *p_stackTop)
{
    int height = integerHeight(p_stackTop) - 2;
    for (ZVBlockBase *b = p_stackTop->m_nextBlock; b; b = b->m_nextBlock)
        height += integerHeight(b) - 5;
    return height;
}

// Goes down the chain from this block; each stack in a mouth is laid out before it is measured, so
// inner C blocks have their final height first. With the content height 49 the mouth gets 51, or
// 56 if the stack ends in a cap. An empty mouth gets the least height. The first mouth's height is
// set before elseMouthTop is read, as the second mouth lies below it.
void ZVBlock::fixStackLayout()
{
    for (ZVBlockBase *p = this; p; p = p->m_nextBlock) {
        ZVBlockShapeBase *outline = p->m_outline;
        // Without an outline there is nothing to place the following blocks by, so the walk ends.
        if (!outline)
            break;
        if (outline->isCShape()) {
            int mouth1 = ZVBlockShapeBase::kLeastMouth;
            if (ZVBlockBase *sub = p->m_subStack1) {
                sub->fixStackLayout();
                sub->setPos(ZVBlockShape::kArmX, outline->mouthTop());
                mouth1 = mouthContentHeight(sub) + (sub->bottomBlock()->m_isCap ? 5 : 0) + 2;
            }
            outline->setMouth1Height(mouth1);
            int mouth2 = ZVBlockShapeBase::kLeastMouth;
            if (ZVBlockBase *sub = p->m_subStack2) {
                sub->fixStackLayout();
                sub->setPos(ZVBlockShape::kArmX, outline->elseMouthTop());
                mouth2 = mouthContentHeight(sub) + (sub->bottomBlock()->m_isCap ? 5 : 0) + 2;
            }
            // The mouths repaint the block when they change. A repaint reaches every
            // block above this one: unasked for each C block, a long stack's layout
            // would cost its length squared.
            outline->setMouth2Height(mouth2);
            if (auto *block = dynamic_cast<ZVBlock *>(p))
                block->placeElseLabel();
        }
        if (!p->m_nextBlock)
            break;
        // The next block is a child of this one, so its place is relative to it. It is asked for
        // after the mouths are set, as their heights move it down.
        p->m_nextBlock->setPos(0, outline->nextBlockY());
    }
}

// Needs one call for each holdUpwardLayout. The last release drops a waiting request without
// carrying it out, since the holder does that layout itself.
void ZVBlock::releaseUpwardLayout()
{
    if (--m_suspendUpward == 0)
        m_upwardPending = false;
}

// Lays out from the inside out, because each block measures the parts within it. For a reporter in
// a reporter in a command, that is three calls of fixArgLayout, ending with the command. Blocks
// under an ordinary command are not moved here; callers follow with fixStackLayout of the top
// block.
void ZVBlock::fixLayoutUpward()
{
    if (m_suspendUpward) {
        m_upwardPending = true;
        return;
    }
    ZVBlockBase *current = this;
    while (current->m_isReporter) {
        current->fixArgLayout();
        QGraphicsItem *parent = current->parentItem();
        // A reporter lying free, or in something other than a block, is the outermost one and has
        // just been laid out.
        if (!parent || parent->type() != ZVBlockBase::Type)
            return;
        current = static_cast<ZVBlockBase *>(parent);
    }
    current->fixArgLayout();
}

// A bare copy gets an invalid colour, which makes init stop before outline and parts. The copy is
// created without defaults, and BlockCopier does the rest.
ZVBlockBase *ZVBlock::duplicate(bool p_bare, bool p_passOn)
{
    const QColor color = (p_bare || !m_outline) ? QColor() : m_outline->baseColor();
    ZVBlock *copy = create(m_spec, m_type, color, m_opcode, QStringList(), nullptr);
    BlockCopier::finish(this, copy, p_bare, p_passOn);
    return copy;
}

// Makes the declaration shown inside a definition: the same spec as a block of type o, with a
// parameter reporter in place of each slot that has a name.
ZVBlock *ZVBlock::createPrototype()
{
    ZVBlock *proto = create(m_spec, QStringLiteral("o"), QColor::fromRgba(BlockCatalog::kProcedureRgb),
                            QStringLiteral("proc_declaration"), QStringList(), nullptr);
    QStringList tokens;
    // Keeps the slot words only, so that entry i belongs to slot i. With the words %n and %b,
    // parameter 0 becomes an r reporter and parameter 1 a b reporter.
    for (const QString &kind : qAsConst(proto->m_partKinds))
        if (kind.startsWith(QLatin1Char('%')))
            tokens << kind;
    for (int i = 0; i < m_procedure.paramNames().size(); ++i) {
        // A name the prototype has no slot for (a file with more names than its text
        // has places) gets no reporter: nothing would own it.
        if (i >= proto->m_argItems.size())
            break;
        const QString type = tokens.value(i) == QLatin1String("%b") ? QStringLiteral("b") : QStringLiteral("r");
        ZVBlock *reporter = create(m_procedure.paramNames()[i], type, QColor::fromRgba(BlockCatalog::kParamReporterRgb),
                                   QStringLiteral("getParam"), QStringList(), nullptr);
        reporter->m_procedure.setParamIndex(i);
        // The reporter takes the slot's place in the argument list, so the numbers of the later
        // slots do not shift. insertReporter does no layout; the one after the loop covers all.
        proto->insertReporter(i, reporter);
    }
    proto->fixArgLayout();
    return proto;
}
