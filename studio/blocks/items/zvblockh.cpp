/*
 * Builds and lays out blocks that are strung together left to right. A JSON spec is turned into
 * labels, icons and argument slots, and these parts are measured to size the block's outline.
 * Creation runs from create through init, which makes the outline, to setSpec, which fills the
 * parts and ends in fixArgLayout. Layout then works on two levels: fixArgLayout sizes one block
 * from its parts, and fixStackLayout sizes the nested stacks first and then positions the
 * neighbours. The two call each other, with a flag that stops the recursion. Part items and their
 * kinds are kept in parallel lists, and the outline's sockets follow the slots under the block.
 */
#include "zvblockh.h"

#include "arglinkage.h"
#include "blockarg.h"
#include "blockargh.h"
#include "blockcatalog.h"
#include "blockcopier.h"
#include "blocklabel.h"
#include "blocklabels.h"
#include "scenehelpers.h"
#include "svgitem.h"
#include "zvblockshapeh.h"

#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPixmap>
#include <QScreen>

#include <cmath>

namespace {

struct TypeRow
{
    const char *letters;
    int outlineKind;
};

// Outline kinds by type letter; the flags and paddings follow in init.
const TypeRow kTypeRows[] = {
    {" ", ZVBlockShapeBase::Command}, {"", ZVBlockShapeBase::Command},  {"w", ZVBlockShapeBase::Command},
    {"b", ZVBlockShapeBase::Boolean}, {"r", ZVBlockShapeBase::Reporter}, {"R", ZVBlockShapeBase::Reporter},
    {"h", ZVBlockShapeBase::Hat},     {"H", ZVBlockShapeBase::Hat},      {"c", ZVBlockShapeBase::CBlock},
    {"cf", ZVBlockShapeBase::CCap},   {"e", ZVBlockShapeBase::IfElse},   {"f", ZVBlockShapeBase::Cap},
    {"o", ZVBlockShapeBase::Prototype}, {"p", ZVBlockShapeBase::ProcHat},
};

// Compares the letters exactly, so case matters: "r" and "R" have rows of their own. A type
// without a row gets the rounded rectangle.
int outlineKindOf(const QString &p_type)
{
    for (const TypeRow &row : kTypeRows)
        if (p_type == QLatin1String(row.letters))
            return row.outlineKind;
    return ZVBlockShapeBase::RoundedRect;
}

bool isOneOf(const QString &p_text, std::initializer_list<const char *> p_values)
{
    for (const char *value : p_values)
        if (p_text == QLatin1String(value))
            return true;
    return false;
}

// Cuts the fraction off, so 72.9 becomes 72. Row positions and heights use this, while stack
// widths go through widthOf, which rounds.
int truncated(qreal p_value)
{
    return int(p_value);
}

// Rounds to the nearest whole unit, so a width of 80.6 counts as 81 where truncated would give 80.
int widthOf(const QGraphicsItem *p_item)
{
    return int(std::lround(p_item->boundingRect().width()));
}

// Accepts blocks as well as slots, so a block among the parts is laid out in the argument row just
// as a BlockArgH is.
bool isArgRowItem(QGraphicsItem *p_item)
{
    return dynamic_cast<ZVBlockH *>(p_item) || dynamic_cast<BlockArgH *>(p_item);
}

// Space between neighbours in a row. The row sums add it after the last part too, which is why
// fixArgLayout subtracts it once.
constexpr int kGap = 8;
// Floor for the content height of non-tile blocks and for the total height.
constexpr int kSmallestHeight = 72;
// Height a C-shaped block gets on top of its tallest nested stack.
constexpr int kCExtra = 15;
// Mouth size along the row when no stack is nested.
constexpr int kLeastMouth = 24;
// Additional shift of the contents past the mouth in a do-while block.
constexpr int kDoWhileMouth = 16;

}  // namespace

// Keeps the order of the parts, so an index into the result counts argument tokens and not parts.
// The kinds "label" and "icon" are dropped because they lack the percent sign.
QStringList specArgTokens(const ZVBlockBase *p_block)
{
    QStringList tokens;
    for (const QString &kind : p_block->partKinds())
        if (kind.startsWith(QLatin1Char('%')))
            tokens << kind;
    return tokens;
}

ZVBlockH::ZVBlockH(const QString &p_spec, const QString &p_type, const QColor &p_color, const QString &p_opcode,
                   const QStringList &p_defaults, QGraphicsItem *p_parent)
    : ZVBlockBase(p_spec, p_type, p_color, p_opcode, p_defaults, p_parent)
{
}

// The decorations are never put into m_parts or given a parent in makeArgSlot, so this list has to
// free them.
ZVBlockH::~ZVBlockH()
{
    qDeleteAll(m_argDecorations);
}

// Stores the value source before init runs, because init already builds the parts through setSpec.
// The block comes back fully laid out when the colour is valid; without a parent item it belongs
// to the caller.
ZVBlockH *ZVBlockH::create(const QString &p_spec, const QString &p_type, const QColor &p_color,
                           const QString &p_opcode, const QStringList &p_defaults, QGraphicsItem *p_parent,
                           const SlotValueSource *p_values)
{
    auto *block = new ZVBlockH(p_spec, p_type, p_color, p_opcode, p_defaults, p_parent);
    block->m_slotValues = p_values;
    block->init(p_spec, p_type, p_color, p_opcode, p_defaults);
    return block;
}

// Null until init has made the outline, and it stays null for a block made with an invalid colour,
// so callers check it.
ZVBlockShapeH *ZVBlockH::outlineH() const
{
    return dynamic_cast<ZVBlockShapeH *>(m_outline);
}

void ZVBlockH::init(const QString &p_spec, const QString &p_type, const QColor &p_color, const QString &p_opcode,
                    const QStringList &p_defaults)
{
    m_spec = p_spec;
    m_type = p_type;
    m_opcode = p_opcode;
    // An invalid colour asks for a data-only block: spec, type and opcode are kept, but there is
    // no outline and no part. duplicate relies on this.
    if (!p_color.isValid())
        return;

    const int kind = outlineKindOf(p_type);
    if (p_type == QLatin1String("b")) {
        m_isReporter = true;
        m_isRReporter = m_variant;
        m_padLeft = 9;
        m_padRight = 7;
    } else if (p_type == QLatin1String("r") || p_type == QLatin1String("R")) {
        // "R" is folded into "r", so later type tests need only one letter; the difference
        // survives in m_isRReporter.
        m_type = QStringLiteral("r");
        m_isReporter = true;
        m_isRReporter = p_type == QLatin1String("R") || m_variant;
        m_padLeft = 8;
        m_padRight = 4;
    } else if (p_type == QLatin1String("h") || p_type == QLatin1String("H")) {
        m_isHat = true;
        m_isHHat = p_type == QLatin1String("H") || m_variant;
    } else if (p_type == QLatin1String("cf") || p_type == QLatin1String("f")) {
        m_isCap = true;
    } else if (p_type == QLatin1String("p")) {
        m_isHat = true;
    } else if (p_type == QLatin1String("e")) {
        // The else label is a child of the block but not one of m_parts. It therefore survives a
        // new spec and is positioned by placeElseLabel instead of the row layout.
        m_elseLabel = makeLabel(QStringLiteral("k_else"));
        m_elseLabel->setParentItem(this);
        m_elseLabel->setZValue(2);
    }

    // The outline must exist before setSpec, which takes the part colour from it and whose layout
    // returns early without one.
    auto *outline = new ZVBlockShapeH(kind, p_color);
    outline->setBorderColor(scaleLightness(p_color, 0.9));
    outline->setPaintedBy(this);
    m_outline = outline;

    setSpec(p_spec, p_defaults);
    // Comes after setSpec because the linkages hang on the slots that the spec creates.
    applyArgLinkages(1);
}

// Replaces the parts according to the opcode, then fills in the defaults and lays the block out
// last, so that the slots are measured with their values. For proc_code the existing parts are
// kept and merely attached again.
void ZVBlockH::setSpec(const QString &p_spec, const QStringList &p_defaults)
{
    for (QGraphicsItem *part : qAsConst(m_parts))
        if (part->parentItem())
            part->setParentItem(nullptr);
    m_spec = p_spec;

    // A definition consists of the "define" label and a nested prototype block. The prototype is
    // recorded as a label, so specArgTokens finds no argument in the definition itself.
    if (m_opcode == QLatin1String("procDef")) {
        m_padTop = 20;
        m_padBottom = 5;
        m_padLeft = 5;
        m_padRight = 5;
        qDeleteAll(m_parts);
        m_parts = {makeLabel(QStringLiteral("k_define")), createPrototype()};
        m_partKinds = QStringList{QStringLiteral("label"), QStringLiteral("label")};
    } else if (m_opcode == QLatin1String("proc_code")) {
    } else if (m_opcode == QLatin1String("readVariable") || m_opcode == QLatin1String("contentsOfList:")) {
        qDeleteAll(m_parts);
        m_parts = {makeLabel(p_spec)};
        m_partKinds = QStringList{QStringLiteral("label")};
    } else {
        wireArgs(p_spec, m_outline ? m_outline->baseColor() : QColor());
    }

    for (QGraphicsItem *part : qAsConst(m_parts))
        part->setParentItem(this);
    if (!p_defaults.isEmpty())
        setArgValues(p_defaults);
    fixArgLayout(true);
}

// Reads the spec's "body" first and its "args" second, so the argument slots follow the body items
// in m_parts. Text that isn't valid JSON logs a warning and leaves an empty object, which gives a
// block without parts.
void ZVBlockH::parseSpec(const QString &p_spec, const QColor &p_color)
{
    qDeleteAll(m_parts);
    m_parts.clear();
    m_partKinds.clear();
    qDeleteAll(m_argDecorations);
    m_argDecorations.clear();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(p_spec.toUtf8(), &error);
    QJsonObject spec;
    if (error.error != QJsonParseError::NoError)
        qWarning() << "block spec fialed: " << this << p_spec << error.errorString();
    else
        spec = document.object();

    ZVBlockShapeH *outline = outlineH();
    // The presence of the key decides, not its value.
    if (spec.contains(QStringLiteral("dowhile")) && outline)
        outline->setDoWhile(true);

    // Each accepted element adds one entry to m_parts and one to m_partKinds, which keeps the
    // indexes of both lists equal. Elements that makeBodyItem doesn't know are skipped in both.
    for (const QJsonValue &value : spec.value(QStringLiteral("body")).toArray()) {
        const QJsonObject element = value.toObject();
        QGraphicsItem *item = makeBodyItem(element, p_color);
        if (!item)
            continue;
        m_parts << item;
        item->setParentItem(this);
        if (auto *slot = dynamic_cast<BlockArg *>(item))
            m_partKinds << slot->m_kind;
        else if (item->type() == BlockLabel::Type)
            m_partKinds << QStringLiteral("label");
        else
            m_partKinds << QStringLiteral("icon");
    }

    // Without the key the sockets stay as they are, whereas an empty array removes them all.
    if (!spec.contains(QStringLiteral("args")))
        return;
    const QJsonArray args = spec.value(QStringLiteral("args")).toArray();
    if (outline) {
        // Grows or shrinks the sockets to one per argument, so that the index used in the loop
        // below is in range.
        while (outline->sockets().size() < args.size())
            outline->sockets().append(ArgShapeInfo());
        while (outline->sockets().size() > args.size())
            outline->sockets().removeLast();
    }
    for (int i = 0; i < args.size(); ++i) {
        const QJsonObject description = args.at(i).toObject();
        const QString type = description.value(QStringLiteral("type")).toString();
        makeArgSlot(description, p_color);
        if (outline) {
            ArgShapeInfo &socket = outline->sockets()[i];
            socket.kind = type == QLatin1String("b") ? 2 : 3;
            // Starting values; fixArgLayout overwrites offset and half width with measured ones.
            socket.offset = 20;
            socket.halfWidth2 = 20;
        }
        // The slot just made is the last part, so the linkage for argument i lands on it.
        if (ArgLinkage *linkage = ArgLinkage::create(m_opcode, i))
            if (auto *slot = dynamic_cast<BlockArgBase *>(m_parts.last()))
                slot->setLinkage(linkage);
    }
    if (outline)
        outline->socketsChanged();
}

// Tests the keys in the order icon, text, type, and the first one present wins. The result has no
// parent yet; null means that the element yields no part.
QGraphicsItem *ZVBlockH::makeBodyItem(const QJsonObject &p_element, const QColor &p_color)
{
    if (p_element.contains(QStringLiteral("icon"))) {
        const QString path = BlockIconTable::path(p_element.value(QStringLiteral("icon")).toString());
        if (path.endsWith(QLatin1String(".svg"))) {
            auto *svg = new SvgItem(path);
            svg->setSize(QSize(50, 50));
            return svg;
        }
        QPixmap pixmap(path);
        if (QScreen *screen = QGuiApplication::primaryScreen())
            pixmap.setDevicePixelRatio(screen->devicePixelRatio());
        // Enlarges by a quarter in device pixels: a 40 pixel wide image becomes 50.
        pixmap = pixmap.scaled(int(pixmap.width() * 1.25), int(pixmap.height() * 1.25), Qt::IgnoreAspectRatio,
                               Qt::FastTransformation);
        return new QGraphicsPixmapItem(pixmap);
    }
    if (p_element.contains(QStringLiteral("text")))
        return makeLabel(p_element.value(QStringLiteral("text")).toString());
    if (p_element.contains(QStringLiteral("type"))) {
        const QString kind = p_element.value(QStringLiteral("type")).toString();
        const QString menu = p_element.value(QStringLiteral("menuId")).toString();
        struct KindRow
        {
            const char *kind;
            bool editable;
            bool menu;
        };
        static const KindRow rows[] = {{"b", false, false}, {"c", false, true}, {"d", true, true}, {"m", false, true},
                                       {"n", true, false},  {"s", true, false}, {"l", false, false}};
        // The menu id is handed on only for kinds whose row allows a menu, here "c", "d" and "m";
        // the others get an empty name.
        for (const KindRow &row : rows) {
            if (kind != QLatin1String(row.kind))
                continue;
            auto *slot = new BlockArg(kind, p_color, row.editable, row.menu ? menu : QString());
            if (slot->m_outline)
                slot->m_outline->hide();
            return slot;
        }
    }
    return nullptr;
}

// Appends slot and kind together, as parseSpec does for body items. The optional decoration isn't
// a part: it is kept aside, and fixArgLayout uses its height to make room. An icon whose path
// isn't an SVG gives no decoration.
void ZVBlockH::makeArgSlot(const QJsonObject &p_description, const QColor &p_color)
{
    const QString type = p_description.value(QStringLiteral("type")).toString();
    const QString menu = p_description.value(QStringLiteral("menuId")).toString();
    auto *slot = new BlockArgH(type, p_color, false, menu, p_description);
    m_parts << slot;
    slot->setParentItem(this);
    m_partKinds << type;

    QGraphicsItem *decoration = nullptr;
    if (p_description.contains(QStringLiteral("icon"))) {
        const QString path = BlockIconTable::path(p_description.value(QStringLiteral("icon")).toString());
        if (path.endsWith(QLatin1String(".svg"))) {
            auto *svg = new SvgItem(path);
            svg->setSize(QSize(20, 20));
            decoration = svg;
        }
    } else if (p_description.contains(QStringLiteral("name"))) {
        decoration = makeLabel(p_description.value(QStringLiteral("name")).toString());
    }
    if (decoration)
        m_argDecorations << decoration;
}

ZVBlockBase *ZVBlockH::duplicate(bool p_dataOnly, bool p_stage)
{
    QString spec = m_spec;
    if (m_opcode == QLatin1String("whenClicked"))
        spec = p_stage ? QStringLiteral("when Stage clicked") : QStringLiteral("when this sprite clicked");
    // An invalid colour makes init stop early, so a data-only copy, or a copy of a block without
    // an outline, has no parts.
    const QColor color = (p_dataOnly || !m_outline) ? QColor() : m_outline->baseColor();
    ZVBlockH *copy = create(spec, m_type, color, m_opcode, QStringList(), nullptr);
    // Set after creation because m_type holds "r" even for a block made as "R", so init alone
    // couldn't restore the flag.
    copy->m_isRReporter = m_isRReporter;
    copy->m_variant = m_variant;
    BlockCopier::finish(this, copy, p_dataOnly, p_stage);
    return copy;
}

// The size runs along the row, since the blocks follow each other horizontally. A wider mouth
// pushes the next block in x and leaves its y alone.
void ZVBlockH::setSubStackHeight(int p_size)
{
    ZVBlockShapeH *outline = outlineH();
    if (!outline)
        return;
    outline->setMouth1Height(p_size);
    outline->refresh();
    placeElseLabel();
    if (m_nextBlock)
        m_nextBlock->setX(outline->nextBlockY());
}

// Puts the other block to the left with an overlap of 5 and level bottom edges. With this block at
// x 200 and the other 80 wide, the other goes to 125. Its last block is then linked to this one.
void ZVBlockH::putAbove(ZVBlockBase *p_other)
{
    p_other->setPos(x() - p_other->boundingRect().width() + 5,
                    y() + boundingRect().height() - p_other->boundingRect().height());
    // Changing the parent keeps the position numbers, so coordinates computed from this block stay
    // right once both share a parent.
    p_other->setParentItem(parentItem());
    p_other->bottomBlock()->setNextBlock(this);
}

// The C block is shifted left by its mouth offset, so this stack stays about where it was on
// screen. It takes over this block's parent before this block becomes its child; the closing
// fixStackLayout then sets the final place inside the mouth.
void ZVBlockH::wrapIn(ZVBlockBase *p_cBlock)
{
    const int mouth = p_cBlock->m_outline ? p_cBlock->m_outline->mouthTop() : 0;
    p_cBlock->setPos(x() - mouth, y() - 15);
    p_cBlock->setParentItem(parentItem());
    setParentItem(p_cBlock);
    p_cBlock->m_subStack1 = this;
    p_cBlock->fixStackLayout();
}

// Uses the parameter names that m_procedure holds at the time of the call, so they must be set
// before setSpec runs for the reporters to appear. The prototype has another opcode than the
// definition, which keeps setSpec from nesting a further prototype.
ZVBlockH *ZVBlockH::createPrototype()
{
    ZVBlockH *proto = create(m_spec, QStringLiteral("o"), QColor(0x31, 0x70, 0xF0), QStringLiteral("proc_declaration"),
                             QStringList(), nullptr);
    const QStringList tokens = specArgTokens(proto);
    for (int i = 0; i < m_procedure.paramNames().size(); ++i) {
        // With the tokens "%n" and "%b", parameter 0 becomes "r" and parameter 1 "b". A parameter
        // beyond the tokens is treated as "r".
        const QString type = i < tokens.size() && tokens.at(i) == QLatin1String("%b") ? QStringLiteral("b")
                                                                                         : QStringLiteral("r");
        ZVBlockH *reporter = create(m_procedure.paramNames().at(i), type, QColor(0x09, 0xAC, 0xF2), QStringLiteral("getParam"),
                                    QStringList(), nullptr);
        reporter->m_procedure.setParamIndex(i);
        // A reporter the prototype has no slot for belongs to nothing: it goes.
        if (i >= proto->m_argItems.size()) {
            delete reporter;
            continue;
        }
        proto->insertReporter(i, reporter);
    }
    proto->fixArgLayout(true);
    return proto;
}

void ZVBlockH::placeElseLabel()
{
    BlockLabels::placeElseLabel(m_elseLabel, m_outline);
}

// Adds up the widths less the overlaps: 2 off the first block, 5 off each later one. Blocks 100
// and 80 wide give 98 + 75 = 173. The block must not be null.
int ZVBlockH::stackWidth(ZVBlockBase *p_block)
{
    int width = widthOf(p_block) - 2;
    for (ZVBlockBase *b = p_block->m_nextBlock; b; b = b->m_nextBlock)
        width += widthOf(b) - 5;
    return width;
}

// Blocks stand side by side, so the tallest one counts rather than the sum. Null gives 0.
int ZVBlockH::stackHeight(ZVBlockBase *p_block)
{
    int height = 0;
    for (ZVBlockBase *b = p_block; b; b = b->m_nextBlock)
        height = qMax(height, truncated(b->boundingRect().height()));
    return height;
}

// Returns the right half first and the left half second. A "b" or "r" block with exactly two
// arguments uses their widths, so the socket's centre falls between them; other items are split
// evenly, with 41 giving 20 and 20.
QPair<int, int> ZVBlockH::argSocketHalves(QGraphicsItem *p_item)
{
    if (auto *block = dynamic_cast<ZVBlockBase *>(p_item)) {
        if ((block->m_type == QLatin1String("b") || block->m_type == QLatin1String("r"))
            && block->m_argItems.size() == 2)
            return {truncated(block->m_argItems.at(1)->boundingRect().width()),
                    truncated(block->m_argItems.at(0)->boundingRect().width())};
    }
    const int half = truncated(p_item->boundingRect().width()) / 2;
    return {half, half};
}

// Measures the parts, places them in x, updates the sockets, then derives the height and places
// the parts in y. Pass false from within fixStackLayout, since with true a "c" or "e" block calls
// fixStackLayout itself and the two would never end.
void ZVBlockH::fixArgLayout(bool p_alsoStack)
{
    qDebug() << "ZVBlockH fixArgLayout begin";
    ZVBlockShapeH *outline = outlineH();
    if (m_layoutLocked || m_parts.isEmpty() || !outline)
        return;

    // Boolean and reporter blocks put all parts in a single row. Other blocks split them: labels,
    // icons and body slots inside, argument items along the bottom edge.
    const bool tile = outline->kind() == ZVBlockShapeBase::Boolean || outline->kind() == ZVBlockShapeBase::Reporter;
    QList<QGraphicsItem *> iconRow;
    QList<QGraphicsItem *> argRow;
    for (QGraphicsItem *part : qAsConst(m_parts))
        (!tile && isArgRowItem(part) ? argRow : iconRow) << part;

    int h = tile ? 20 : kSmallestHeight;
    int a = 0;
    for (QGraphicsItem *item : qAsConst(iconRow))
        a = qMax(a, truncated(item->boundingRect().height()));
    int d = 0;
    for (QGraphicsItem *item : qAsConst(m_argDecorations))
        d = qMax(d, truncated(item->boundingRect().height()));
    // Decorations need their own band beside the row: a 60 high icon and a 20 high decoration ask
    // for 80.
    h = qMax(h, a + d);

    if (isOneOf(m_type, {" ", "", "o"}))
        h = tile ? qMax(h, 20) : qMax(h, m_minCommandHeight);
    else if (isOneOf(m_type, {"c", "cf", "e"}))
        h = qMax(h, m_minCHeight);
    else if (m_type == QLatin1String("h")) {
        h = qMax(h, m_minHatHeight);
        // The left padding of a hat grows with its height, for instance (5 + 5 + 72) * 0.5 = 41.
        // It has to be set before x0 reads it.
        m_padLeft = truncated((m_padTop + m_padBottom + h) * 0.5);
    }

    const int x0 = m_padLeft;
    int endA = x0;
    for (QGraphicsItem *item : qAsConst(iconRow))
        endA = truncated(endA + item->boundingRect().width() + kGap);
    int endB = x0;
    for (QGraphicsItem *item : qAsConst(argRow))
        endB = truncated(endB + item->boundingRect().width() + kGap);
    int contentRight = qMax(endA - kGap, endB - kGap);
    int xA = x0;
    int xB = x0;
    // Centres the upper row over a longer argument row. With x0 at 10 and the ends at 50 and 90,
    // the upper row starts at 30.
    if (endA < endB)
        xA = truncated((endB - endA) * 0.5 + x0);

    // Here the mouth lies before the contents, so both rows move past it. An empty mouth shifts
    // them by 24 - 5 + 16 = 35. The width formula must match the one in fixStackLayout.
    if (outline->doWhile()) {
        int m = kLeastMouth;
        if (m_subStack1)
            m = stackWidth(m_subStack1) + 2 + (m_subStack1->bottomBlock()->m_isCap ? 5 : 0);
        xA = xA - 5 + m + kDoWhileMouth;
        xB = x0 - 5 + m + kDoWhileMouth;
    }

    int x = xA;
    for (QGraphicsItem *item : qAsConst(iconRow)) {
        item->setX(x);
        x = truncated(x + item->boundingRect().width() + kGap);
    }
    x = xB;
    for (int i = 0; i < argRow.size(); ++i) {
        QGraphicsItem *item = argRow.at(i);
        const qreal previousY = item->y();
        item->setX(x);
        x = truncated(x + item->boundingRect().width() + kGap);
        if (i < outline->sockets().size()) {
            const QPair<int, int> halves = argSocketHalves(item);
            ArgShapeInfo &socket = outline->sockets()[i];
            socket.offset = halves.second;
            socket.halfWidth2 = halves.first;
            socket.x = item->x();
            socket.y = previousY;
        }
    }
    outline->socketsChanged();

    int m = kSmallestHeight;
    // The block must enclose its tallest nested stack: stacks 90 and 80 high need 90 + 15 = 105.
    if (outline->isCShape()) {
        if (m_subStack1)
            m = qMax(m, stackHeight(m_subStack1));
        if (m_subStack2)
            m = qMax(m, stackHeight(m_subStack2));
        m += kCExtra;
    }
    const int total = qMax(m_padTop + h + m_padBottom, m);

    for (QGraphicsItem *part : qAsConst(m_parts)) {
        // Argument items start 4 above the bottom edge and hang out below. Other parts are centred
        // in the content band: with total 90, h 72 and bottom padding 5, a 50 high part gets y 13
        // + 11 = 24.
        if (isArgRowItem(part))
            part->setY(total - 5 + 1);
        else
            part->setY((total - h - m_padBottom) + (h - part->boundingRect().height()) * 0.5);
    }

    // Widens the block where the else label needs more room than the rows.
    if (m_elseLabel)
        contentRight = truncated(qMax(m_elseLabel->boundingRect().width() + m_padLeft + 2, qreal(contentRight)));
    outline->setSize(m_padRight + contentRight, total);

    if (p_alsoStack && (m_type == QLatin1String("c") || m_type == QLatin1String("e")))
        fixStackLayout();
    outline->refresh();
    placeElseLabel();
    // Refreshes the argument list from the current parts, which createPrototype depends on when it
    // checks m_argItems after creation.
    updateArgList();
}

// Works in two passes over the stack. The first sizes nested stacks before the blocks around them,
// because a C block's height depends on its contents; the second can then position everything from
// final sizes. Both stop at the first block that is of another class or has no outline.
void ZVBlockH::fixStackLayout()
{
    for (ZVBlockBase *b = this; b; b = b->m_nextBlock) {
        auto *block = dynamic_cast<ZVBlockH *>(b);
        if (!block || !block->m_outline)
            break;
        if (block->m_outline->isCShape()) {
            if (block->m_subStack1)
                block->m_subStack1->fixStackLayout();
            if (block->m_subStack2)
                block->m_subStack2->fixStackLayout();
        }
        block->fixArgLayout(false);
    }
    for (ZVBlockBase *b = this; b; b = b->m_nextBlock) {
        auto *block = dynamic_cast<ZVBlockH *>(b);
        if (!block || !block->m_outline)
            break;
        ZVBlockShapeBase *outline = block->m_outline;
        const int height = truncated(block->boundingRect().height());
        if (outline->isCShape()) {
            int p = kLeastMouth;
            if (ZVBlockBase *s = block->m_subStack1) {
                // Aligns the nested stack's bottom edge with that of the enclosing block: heights
                // 105 and 72 give y 33.
                s->setPos(outline->mouthTop(), height - s->boundingRect().height());
                // A last block that is a cap needs 5 more. A stack of width 173 gives a mouth of
                // 175, or 180 with a cap at its end.
                p = stackWidth(s) + 2 + (s->bottomBlock()->m_isCap ? 5 : 0);
            }
            outline->setMouth1Height(p);
            int q = kLeastMouth;
            if (ZVBlockBase *t = block->m_subStack2) {
                t->setPos(outline->elseMouthTop(), height - t->boundingRect().height());
                q = stackWidth(t) + 2 + (t->bottomBlock()->m_isCap ? 5 : 0);
            }
            outline->setMouth2Height(q);
            outline->refresh();
            block->placeElseLabel();
        }
        // Read after the mouths are set and the outline refreshed, so that the next block clears
        // the widened shape.
        if (ZVBlockBase *n = block->m_nextBlock)
            n->setPos(outline->nextBlockY(), height - n->boundingRect().height());
        qDebug() << "fixStackLayout " << block->m_nextBlock << block;
    }
}

// Climbs from a reporter through the blocks that hold it, since each one's width depends on the
// one inside. A reporter whose parent isn't a ZVBlockH ends the climb. Otherwise the first
// non-reporter is laid out, and then the whole stack from its top block.
void ZVBlockH::fixLayoutUpward()
{
    ZVBlockH *b = this;
    while (b->m_isReporter) {
        b->fixArgLayout(true);
        auto *parent = dynamic_cast<ZVBlockH *>(b->parentItem());
        if (!parent)
            return;
        b = parent;
    }
    b->fixArgLayout(true);
    if (auto *top = dynamic_cast<ZVBlockH *>(b->topBlock()))
        top->fixStackLayout();
}
