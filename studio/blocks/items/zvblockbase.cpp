#include "zvblockbase.h"

#include "argvalidator.h"
#include "blockanimetion.h"
#include "blockarg.h"
#include "blockcatalog.h"
#include "commonhelper.h"
#include "editcommandfactory.h"
#include "canvasscene.h"
#include "qgraphicslabel.h"
#include "rawcode.h"
#include "scenehelpers.h"
#include "scriptcanvashooks.h"
#include "specword.h"
#include "svgitem.h"
#include "tesseracomment.h"
#include "trtext.h"
#include "zvblockshapebase.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHash>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStyleOptionGraphicsItem>
#include <QUuid>
#include <QtDebug>

namespace {

QHash<QString, ZVBlockBase *> &registry()
{
    static QHash<QString, ZVBlockBase *> map;
    return map;
}

// Scenes whose blocks wait to be deleted on idle turns: a handful at most.
QList<const QGraphicsScene *> &retiredScenes()
{
    static QList<const QGraphicsScene *> scenes;
    return scenes;
}

QString &nextBlockId()
{
    static QString id;
    return id;
}

bool &nextLayoutDeferred()
{
    static bool deferred = false;
    return deferred;
}

QString uiText(const QString &p_key)
{
    return TRText::instance()->text(p_key);
}

// Takes a slot out of the item tree and the scene while something else stands in its place.
void stash(QGraphicsItem *p_item)
{
    p_item->setParentItem(nullptr);
    if (p_item->scene())
        p_item->scene()->removeItem(p_item);
    p_item->hide();
}

} // namespace

ZVBlockBase::ZVBlockBase(const QString &, const QString &, const QColor &, const QString &, const QStringList &,
                         QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent)
{
    QString &given = nextBlockId();
    if (given.isEmpty()) {
        m_id = newBlockId();
    } else {
        m_id.swap(given);
        given.clear();
    }
    registry().insert(m_id, this);
    m_layoutDeferred = nextLayoutDeferred();
    nextLayoutDeferred() = false;
}

ZVBlockBase::~ZVBlockBase()
{
    // Another block may hold the same id by now; only our own entry goes.
    if (!m_id.isEmpty()) {
        auto it = registry().find(m_id);
        if (it != registry().end() && it.value() == this)
            registry().erase(it);
    }
    emit blockDestroyed(this);
    // A hidden slot placed elsewhere outlives the block: it reports to it no more.
    for (QGraphicsItem *slot : qAsConst(m_hiddenSlots)) {
        if (!slot->parentItem())
            delete slot;
        else if (slot->type() == BlockArgBase::Type && static_cast<BlockArgBase *>(slot)->m_reportTo == this)
            static_cast<BlockArgBase *>(slot)->m_reportTo = nullptr;
    }
    m_hiddenSlots.clear();
    // Labels painted by the block are not its children: they go with it here.
    for (QGraphicsItem *part : qAsConst(m_parts))
        if (isPaintedLabel(part))
            delete part;
    if (m_elseLabel && isPaintedLabel(m_elseLabel))
        delete m_elseLabel;
    if (m_outline && m_outline->paintedBy() == this && !m_outline->parentItem()) {
        delete m_outline;
        m_outline = nullptr;
    }
    deleteBlocksBelow();
}

void ZVBlockBase::deleteBlocksBelow()
{
    // Each block of a stack is a child of the one above: the item tree would delete
    // them nested one call deep per block, each looking up all the blocks above it.
    // They go one at a time instead, each loosed from the one above it first.
    // Only a block still among the children is taken: the link may name one gone already.
    ZVBlockBase *below = m_nextBlock;
    m_nextBlock = nullptr;
    if (!below || !childItems().contains(below))
        return;
    while (below) {
        ZVBlockBase *next = below->m_nextBlock;
        below->m_nextBlock = nullptr;
        if (next && below->childItems().contains(next))
            next->setParentItem(nullptr);
        else
            next = nullptr;
        delete below;
        below = next;
    }
}

bool ZVBlockBase::isPaintedLabel(const QGraphicsItem *p_part)
{
    return p_part && p_part->type() == QGraphicsSimpleTextItem::Type && !p_part->parentItem();
}

QString ZVBlockBase::newBlockId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

void ZVBlockBase::giveNextBlockId(const QString &p_id)
{
    nextBlockId() = p_id;
}

void ZVBlockBase::deferNextLayout(bool p_defer)
{
    nextLayoutDeferred() = p_defer;
}

ZVBlockBase *ZVBlockBase::blockById(const QString &p_id)
{
    ZVBlockBase *block = registry().value(p_id, nullptr);
    if (block && !retiredScenes().isEmpty() && retiredScenes().contains(block->scene()))
        return nullptr;
    return block;
}

void ZVBlockBase::setSceneRetired(const QGraphicsScene *p_scene, bool p_retired)
{
    if (!p_scene)
        return;
    retiredScenes().removeAll(p_scene);
    if (p_retired)
        retiredScenes().append(p_scene);
}

void ZVBlockBase::setBlockId(const QString &p_id)
{
    if (p_id == m_id)
        return;
    if (!m_id.isEmpty()) {
        auto it = registry().find(m_id);
        if (it != registry().end() && it.value() == this)
            registry().erase(it);
    }
    m_id = p_id;
    registry().insert(m_id, this);
}

const QMap<QString, int> &ZVBlockBase::linkedMenuRegistry()
{
    static const QMap<QString, int> table = {
        {QStringLiteral("soundType"), 1},
        {QStringLiteral("soundType_d4"), 1},
        {QStringLiteral("soundType_pro"), 1},
        {QStringLiteral("buzzer"), 1},
        {QStringLiteral("images_type"), 2},
    };
    return table;
}

void ZVBlockBase::setSubStackHeight(int p_height)
{
    if (!m_outline)
        return;
    m_outline->setMouth1Height(p_height);
    m_outline->refresh();
    placeElseLabelDefault();
    if (m_nextBlock)
        m_nextBlock->setPos(m_nextBlock->x(), m_outline->nextBlockY());
}

void ZVBlockBase::placeElseLabelDefault()
{
    if (!m_elseLabel || !m_outline)
        return;
    const int h = m_elseLabel->boundingRect().toRect().height();
    m_elseLabel->setPos(4, m_outline->elseMouthTop() - h / 2 - 9);
}

QGraphicsItem *ZVBlockBase::makeParts(const QString &p_token, const QColor &p_color)
{
    const SpecWord word = classifySpecWord(p_token);
    if (word.kind == SpecWord::Slot)
        return new BlockArg(word.slotKind, p_color, word.editable, word.menuName);
    if (word.kind == SpecWord::Icon) {
        const QString &name = word.iconName;
        const QString path = BlockIconTable::path(name);
        if (path.endsWith(QLatin1String(".svg"))) {
            auto *svg = new SvgItem(path);
            svg->setSize(QSize(20, 20));
            return svg;
        }
        QPixmap pixmap(path);
        if (QScreen *screen = QGuiApplication::primaryScreen())
            pixmap.setDevicePixelRatio(screen->devicePixelRatio());
        const QSize scaled(int(pixmap.width() * (1 + 0.25)), int(pixmap.height() * (1 + 0.25)));
        if (!pixmap.isNull())
            pixmap = pixmap.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        qDebug() << "icon name:" << name << "size:" << scaled << "pixmap size" << pixmap.size();
        return new QGraphicsPixmapItem(pixmap);
    }
    return makeLabel(p_token);
}

QGraphicsSimpleTextItem *ZVBlockBase::makeLabel(const QString &p_key)
{
    return new QGraphicsLabel(uiText(p_key));
}

void ZVBlockBase::wireArgs(const QString &p_spec, const QColor &p_color)
{
    parseSpec(p_spec, p_color);
    updateArgList();
    if (const QMap<int, QString> *hints = ArgHintTable::hintsOf(m_opcode)) {
        for (int i = 0; i < m_argItems.size(); ++i) {
            const QString hint = hints->value(i);
            if (!hint.isEmpty())
                m_argItems[i]->setToolTip(hint);
            if (ArgValidator *validator = ArgValidator::get(m_opcode, i))
                if (auto *slot = dynamic_cast<BlockArgBase *>(m_argItems[i]))
                    slot->m_validator = validator;
        }
    }
    for (QGraphicsItem *item : qAsConst(m_argItems)) {
        if (item->type() != BlockArgBase::Type)
            continue;
        auto *slot = static_cast<BlockArgBase *>(item);
        slot->m_reportTo = this;
        slot->m_reportsEdits = true;
    }
}

void ZVBlockBase::argTextEdited(BlockArgBase *p_slot, const QString &p_originValue, int p_oldPos,
                                const QString &p_newValue, int p_newPos)
{
    const int index = m_argItems.indexOf(p_slot);
    if (index < 0)
        return;
    const QString id = m_id;
    ScriptCanvasHooks::push(this, [&](EditCommandFactory &f) {
        return f.argTextEdit(id, index, p_newValue, p_newPos, p_originValue, p_oldPos);
    });
}

void ZVBlockBase::updateArgList()
{
    m_argItems.clear();
    for (QGraphicsItem *part : qAsConst(m_parts)) {
        const int type = part->type();
        if (type == BlockArgBase::Type || type == ZVBlockBase::Type)
            m_argItems << part;
    }
}

BlockArgBase *ZVBlockBase::argAt(int p_index) const
{
    if (p_index < 0 || p_index >= m_argItems.size())
        return nullptr;
    QGraphicsItem *item = m_argItems[p_index];
    return item->type() == BlockArgBase::Type ? static_cast<BlockArgBase *>(item) : nullptr;
}

QString ZVBlockBase::argValueText(int p_index) const
{
    if (p_index < 0 || p_index >= m_argItems.size())
        return QString();
    return partKindOf(m_argItems[p_index]);
}

QString ZVBlockBase::partKindOf(QGraphicsItem *p_item) const
{
    const int index = m_parts.indexOf(p_item);
    return index >= 0 ? m_partKinds.value(index) : QString();
}

void ZVBlockBase::setArgValue(int p_index, const QVariant &p_value)
{
    updateArgList();
    if (p_index < 0 || p_index >= m_argItems.size())
        return;
    if (BlockArgBase *slot = argAt(p_index))
        applyArgValue(slot, p_value);
}

void ZVBlockBase::setArgValues(const QStringList &p_values)
{
    for (int i = 0; i < p_values.size(); ++i)
        setArgValue(i, p_values[i]);
    m_defaultArgs = p_values;
}

void ZVBlockBase::applyArgValue(BlockArgBase *p_slot, const QVariant &p_value)
{
    const QString kind = p_slot->m_kind;
    const QString text = p_value.toString();
    if (kind == QLatin1String("m")) {
        const auto linked = linkedMenuRegistry().constFind(p_slot->m_menuName);
        if (linked != linkedMenuRegistry().constEnd()) {
            p_slot->setValue(p_value, uiText(text));
            setArgMenu(text, linked.value());
            return;
        }
        QVariant value = p_value;
        if (p_slot->m_menuName == QLatin1String("var") && text.isEmpty()) {
            const QStringList variables = slotValues().variableNames();
            if (!variables.isEmpty())
                value = variables.first();
        }
        p_slot->setValue(value, uiText(value.toString()));
        return;
    }
    if (kind == QLatin1String("c")) {
        if (!p_value.isNull() && !text.isEmpty() && p_slot->m_outline) {
            const QColor color = p_slot->m_menuName == QLatin1String("led_color")
                                     ? LedColorTable::color(text)
                                     : CommonHelper::colorFromHex(text);
            p_slot->m_outline->setColor(color);
        }
        p_slot->setValue(p_value, QString());
        return;
    }
    if (kind == QLatin1String("l") && p_slot->m_menuName == QLatin1String(BlockCatalog::kLedSymbol)) {
        p_slot->setValue(p_value, slotValues().ledSymbolRows(text));
        return;
    }
    p_slot->setValue(p_value, QString());
}

const SlotValueSource &ZVBlockBase::slotValues() const
{
    for (const QGraphicsItem *item = this; item; item = item->parentItem())
        if (item->type() == Type)
            if (const SlotValueSource *source = static_cast<const ZVBlockBase *>(item)->m_slotValues)
                return *source;
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this))
        return canvas->slotValues();
    return SlotValueSource::builtIn();
}

void ZVBlockBase::setArgMenu(const QString &p_menu, int p_index)
{
    if (p_index < 0 || p_index >= m_argItems.size())
        return;
    BlockArgBase *slot = argAt(p_index);
    if (!slot)
        return;
    slot->m_menuName = p_menu;
    if (BlockMenuTable::has(p_menu)) {
        const QStringList keys = BlockMenuTable::entries(p_menu);
        if (!keys.isEmpty())
            slot->setValue(keys.first(), uiText(keys.first()));
    }
}

void ZVBlockBase::applyArgLinkages(int p_stage)
{
    for (QGraphicsItem *item : QList<QGraphicsItem *>(m_argItems))
        if (auto *slot = dynamic_cast<BlockArgBase *>(item))
            slot->applyLinkage(p_stage);
}

void ZVBlockBase::appendPart(QGraphicsItem *p_part, const QString &p_kind)
{
    m_parts.append(p_part);
    m_partKinds.append(p_kind);
}

void ZVBlockBase::linkBelow(ZVBlockBase *p_block)
{
    m_nextBlock = p_block;
    p_block->setParentItem(this);
}

void ZVBlockBase::linkFreshStack(const std::vector<ZVBlockBase *> &p_blocks)
{
    if (p_blocks.empty())
        return;
    for (size_t i = 1; i < p_blocks.size(); ++i)
        p_blocks[i - 1]->m_nextBlock = p_blocks[i];
    // Laid out before the blocks hang under each other: a block's repaint and every
    // block put under another look at each block above it.
    p_blocks.front()->fixStackLayout();
    bool freeCode = false;
    for (size_t i = p_blocks.size() - 1; i > 0; --i)
        p_blocks[i]->setParentItem(p_blocks[i - 1]);
    for (ZVBlockBase *block : p_blocks) {
        if (block->m_opcode != QLatin1String("proc_code"))
            continue;
        // A free-code block's function head follows the blocks above and below it.
        if (auto *code = dynamic_cast<RawCode *>(block->m_parts.value(0)))
            code->updateHeader();
        freeCode = true;
    }
    if (freeCode)
        p_blocks.front()->fixStackLayout();
}

void ZVBlockBase::setNextBlock(ZVBlockBase *p_block)
{
    ZVBlockBase *old = m_nextBlock;
    if (old)
        old->setParentItem(nullptr);
    m_nextBlock = p_block;
    if (p_block) {
        p_block->setParentItem(this);
        if (old)
            p_block->appendToStack(old);
        if (p_block->m_opcode == QLatin1String("proc_code"))
            if (auto *code = dynamic_cast<RawCode *>(p_block->m_parts.value(0)))
                code->updateHeader();
    }
    if (m_opcode == QLatin1String("proc_code"))
        if (auto *code = dynamic_cast<RawCode *>(m_parts.value(0)))
            code->updateHeader();
    topBlock()->fixStackLayout();
}

void ZVBlockBase::appendToStack(ZVBlockBase *p_stack)
{
    if (m_outline && m_outline->isCShape() && !m_subStack1) {
        setSubStack1(p_stack);
        return;
    }
    ZVBlockBase *bottom = bottomBlock();
    p_stack->setParentItem(bottom);
    bottom->m_nextBlock = p_stack;
}

void ZVBlockBase::setSubStack1(ZVBlockBase *p_block)
{
    ZVBlockBase *old = m_subStack1;
    if (old)
        old->setParentItem(nullptr);
    m_subStack1 = p_block;
    if (p_block) {
        p_block->setParentItem(this);
        if (old)
            p_block->appendToStack(old);
    }
    topBlock()->fixStackLayout();
}

void ZVBlockBase::setSubStack2(ZVBlockBase *p_block)
{
    ZVBlockBase *old = m_subStack2;
    if (old)
        old->setParentItem(nullptr);
    m_subStack2 = p_block;
    if (p_block) {
        p_block->setParentItem(this);
        if (old)
            p_block->appendToStack(old);
    }
    topBlock()->fixStackLayout();
}

void ZVBlockBase::putAbove(ZVBlockBase *p_stackTop)
{
    QGraphicsItem *holder = parentItem();
    const QPointF here = pos();
    const qreal h = p_stackTop->boundingRect().height();
    p_stackTop->setPos(here.x(), here.y() - h + 5);
    p_stackTop->setParentItem(holder);
    p_stackTop->bottomBlock()->setNextBlock(this);
    // The joined layout decides where this block sits (whole-pixel heights, the rest of a
    // longer stack); shift the stack so this block stays where the drop indicator showed it.
    const QPointF now = holder ? holder->mapFromItem(this, QPointF()) : mapToScene(QPointF());
    p_stackTop->setPos(p_stackTop->pos() + here - now);
}

void ZVBlockBase::wrapIn(ZVBlockBase *p_cBlock)
{
    const QPointF here = pos();
    const int mouthTop = p_cBlock->m_outline ? p_cBlock->m_outline->mouthTop() : 0;
    p_cBlock->setPos(here.x() - 15, here.y() - mouthTop);
    p_cBlock->setParentItem(parentItem());
    setParentItem(p_cBlock);
    p_cBlock->m_subStack1 = this;
    p_cBlock->fixStackLayout();
}

void ZVBlockBase::insertReporter(int p_index, ZVBlockBase *p_reporter)
{
    updateArgList();
    BlockArgBase *slot = argAt(p_index);
    if (!slot)
        return;
    const int part = m_parts.indexOf(slot);
    m_parts[part] = p_reporter;
    m_argItems[p_index] = p_reporter;
    stash(slot);
    m_hiddenSlots.insert(p_index, slot);
    p_reporter->setParentItem(this);
}

void ZVBlockBase::replaceArgItem(int p_index, QGraphicsObject *p_item)
{
    updateArgList();
    BlockArgBase *slot = argAt(p_index);
    if (!slot || slot == p_item)
        return;
    for (auto it = m_hiddenSlots.begin(); it != m_hiddenSlots.end();) {
        if (it.value() == p_item)
            it = m_hiddenSlots.erase(it);
        else
            ++it;
    }
    const int part = m_parts.indexOf(slot);
    m_parts[part] = p_item;
    m_argItems[p_index] = p_item;
    stash(slot);
    m_hiddenSlots.insert(p_index, slot);
    p_item->setParentItem(this);
    p_item->show();
}

void ZVBlockBase::placeBeside(ZVBlockBase *p_beside, ZVBlockBase *p_loose, QGraphicsView *p_canvas)
{
    const QRectF besideRect = p_beside->boundingRect();
    const QRectF looseRect = p_loose->boundingRect();
    const QPointF scenePoint = p_beside->mapToScene(
        QPointF(besideRect.width() + 5, (besideRect.height() - looseRect.height()) / 2));
    p_loose->setParentItem(nullptr);
    if (p_canvas && p_canvas->scene() && p_loose->scene() != p_canvas->scene())
        p_canvas->scene()->addItem(p_loose);
    p_loose->setPos(scenePoint);
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(p_loose))
        canvas->attachItem(p_loose);
}

void ZVBlockBase::detachReporter(QGraphicsItem *p_oldItem, QGraphicsObject *p_newItem, QGraphicsView *p_canvas)
{
    const int part = m_parts.indexOf(p_oldItem);
    if (part < 0)
        return;
    const int arg = m_argItems.indexOf(p_oldItem);
    for (auto it = m_hiddenSlots.begin(); it != m_hiddenSlots.end();) {
        if (it.value() == p_newItem)
            it = m_hiddenSlots.erase(it);
        else
            ++it;
    }
    p_oldItem->setParentItem(nullptr);
    m_parts[part] = p_newItem;
    if (arg >= 0)
        m_argItems[arg] = p_newItem;
    p_newItem->setParentItem(this);
    p_newItem->show();
    fixLayoutUpward();
    if (auto *oldBlock = dynamic_cast<ZVBlockBase *>(p_oldItem)) {
        placeBeside(enclosingBlock(), oldBlock, p_canvas);
    } else {
        stash(p_oldItem);
        m_hiddenSlots.insert(arg, p_oldItem);
    }
    topBlock()->fixStackLayout();
}

void ZVBlockBase::removeBlock(ZVBlockBase *p_child)
{
    if (p_child->parentItem() == this)
        p_child->setParentItem(nullptr);
    if (m_nextBlock == p_child)
        m_nextBlock = nullptr;
    if (m_subStack1 == p_child)
        m_subStack1 = nullptr;
    if (m_subStack2 == p_child)
        m_subStack2 = nullptr;
    if (p_child->m_isReporter) {
        const int part = m_parts.indexOf(p_child);
        if (part < 0)
            return;
        const int arg = m_argItems.indexOf(p_child);
        QGraphicsItem *slot = m_hiddenSlots.take(arg);
        if (!slot)
            slot = slotForPart(part, arg);
        m_parts[part] = slot;
        if (arg >= 0)
            m_argItems[arg] = slot;
        slot->setParentItem(this);
        slot->show();
        fixLayoutUpward();
    }
    topBlock()->fixStackLayout();
}

QGraphicsItem *ZVBlockBase::slotForPart(int p_partIndex, int)
{
    const QColor color = m_outline ? m_outline->baseColor() : QColor();
    QGraphicsItem *item = makeParts(m_partKinds.value(p_partIndex), color);
    if (auto *slot = dynamic_cast<BlockArgBase *>(item))
        slot->m_reportTo = this;
    return item;
}

int ZVBlockBase::argIndexOfPart(int p_partIndex) const
{
    return m_argItems.indexOf(m_parts.value(p_partIndex));
}

void ZVBlockBase::updateSpec(const QString &p_spec, const QStringList &p_defaults)
{
    const QList<QGraphicsItem *> old = m_argItems;
    for (QGraphicsItem *part : qAsConst(m_parts))
        if (!old.contains(part))
            delete part;
    m_parts.clear();
    for (QGraphicsItem *slot : qAsConst(m_hiddenSlots))
        delete slot;
    m_hiddenSlots.clear();
    setSpec(p_spec, p_defaults);
    for (int i = 0; i < old.size(); ++i) {
        if (auto *slot = dynamic_cast<BlockArgBase *>(old[i])) {
            const QVariant value = slot->m_value;
            updateArgList();
            if (i < m_argItems.size())
                if (BlockArgBase *fresh = argAt(i))
                    applyArgValue(fresh, value);
            delete slot;
        } else if (auto *reporter = dynamic_cast<ZVBlockBase *>(old[i])) {
            updateArgList();
            if (i < m_argItems.size()) {
                insertReporter(i, reporter);
            } else {
                ZVBlockBase *beside = m_isReporter ? reporter->enclosingBlock() : this;
                placeBeside(beside, reporter, ScriptCanvasHooks::viewOf(this));
            }
        }
    }
    fixArgLayout();
    topBlock()->fixStackLayout();
}

void ZVBlockBase::renameVariable(const QString &p_name)
{
    const int id = blockId(m_opcode);
    if (id == 800) {
        m_spec = p_name;
        if (auto *label = dynamic_cast<QGraphicsLabel *>(m_parts.value(0)))
            label->setText(p_name);
        else if (auto *plain = dynamic_cast<QGraphicsSimpleTextItem *>(m_parts.value(0)))
            plain->setText(p_name);
    } else if ((id == 801 || id == 802) && m_parts.size() > 1) {
        setArgValue(0, p_name);
    } else {
        return;
    }
    fixLayoutUpward();
}

void ZVBlockBase::cloneArgValuesFrom(const QList<QGraphicsItem *> &p_source)
{
    updateArgList();
    for (int i = 0; i < p_source.size() && i < m_argItems.size(); ++i) {
        if (auto *source = dynamic_cast<BlockArgBase *>(p_source[i])) {
            auto *target = dynamic_cast<BlockArgBase *>(m_argItems[i]);
            if (!target)
                continue;
            if (source->m_kind == QLatin1String("c") && source->m_outline && target->m_outline)
                target->m_outline->setColor(source->m_outline->baseColor());
            target->setValue(source->m_value, source->fieldText());
        } else if (auto *sourceBlock = dynamic_cast<ZVBlockBase *>(p_source[i])) {
            ZVBlockBase *copy = sourceBlock->duplicate(false, false);
            QGraphicsItem *replaced = m_argItems[i];
            const int part = m_parts.indexOf(replaced);
            if (part >= 0)
                m_parts[part] = copy;
            m_argItems[i] = copy;
            copy->setParentItem(this);
            copy->setPos(replaced->pos());
            delete replaced;
        }
    }
}

void ZVBlockBase::cloneArgSlotsFrom(const QList<QGraphicsItem *> &p_source)
{
    m_argItems.clear();
    for (QGraphicsItem *item : p_source) {
        if (auto *source = dynamic_cast<BlockArgBase *>(item)) {
            auto *slot = new BlockArg(source->m_kind, QColor(), false, QString(), this);
            slot->m_value = source->m_value;
            m_argItems << slot;
        } else if (auto *sourceBlock = dynamic_cast<ZVBlockBase *>(item)) {
            ZVBlockBase *copy = sourceBlock->duplicate(true, false);
            copy->setParentItem(this);
            m_argItems << copy;
        }
    }
}

ZVBlockBase *ZVBlockBase::bottomBlock()
{
    ZVBlockBase *block = this;
    while (block->m_nextBlock)
        block = block->m_nextBlock;
    return block;
}

ZVBlockBase *ZVBlockBase::topBlock()
{
    ZVBlockBase *block = this;
    while (auto *parent = dynamic_cast<ZVBlockBase *>(block->parentItem()))
        block = parent;
    return block;
}

ZVBlockBase *ZVBlockBase::enclosingBlock()
{
    ZVBlockBase *block = this;
    while (auto *parent = dynamic_cast<ZVBlockBase *>(block->parentItem())) {
        block = parent;
        if (!block->m_isReporter)
            return block;
    }
    return block;
}

QRectF ZVBlockBase::stackSceneRect() const
{
    QRectF rect = sceneBoundingRect();
    for (QGraphicsItem *item : m_argItems)
        rect |= item->sceneBoundingRect();
    for (ZVBlockBase *child : {m_subStack1, m_subStack2, m_nextBlock})
        if (child)
            rect |= child->stackSceneRect();
    return rect;
}

QRectF ZVBlockBase::stackRect() const
{
    QRectF rect(QPointF(0, 0), boundingRect().size());
    for (QGraphicsItem *item : m_argItems)
        rect |= QRectF(item->pos(), item->boundingRect().size());
    for (ZVBlockBase *child : {m_subStack1, m_subStack2, m_nextBlock})
        if (child)
            rect |= child->stackRect();
    return QRectF(pos(), rect.size());
}

void ZVBlockBase::collectBlocks(ZVBlockBase *p_block, const std::function<void(ZVBlockBase *)> &p_f)
{
    if (!p_block)
        return;
    p_f(p_block);
    for (QGraphicsItem *item : qAsConst(p_block->m_argItems))
        if (item->type() == ZVBlockBase::Type)
            collectBlocks(static_cast<ZVBlockBase *>(item), p_f);
    collectBlocks(p_block->m_subStack1, p_f);
    collectBlocks(p_block->m_subStack2, p_f);
    collectBlocks(p_block->m_nextBlock, p_f);
}

namespace {

// collectBlocks into a list, in the same order.
void appendBlocks(ZVBlockBase *p_block, QList<ZVBlockBase *> &p_blocks)
{
    for (; p_block; p_block = p_block->nextBlock()) {
        p_blocks << p_block;
        for (QGraphicsItem *item : p_block->args())
            if (item->type() == ZVBlockBase::Type)
                appendBlocks(static_cast<ZVBlockBase *>(item), p_blocks);
        appendBlocks(p_block->subStack1(), p_blocks);
        appendBlocks(p_block->subStack2(), p_blocks);
    }
}

} // namespace

QList<ZVBlockBase *> ZVBlockBase::collectAllBlocks(const QList<ZVBlockBase *> &p_tops)
{
    QList<ZVBlockBase *> blocks;
    for (ZVBlockBase *top : p_tops)
        appendBlocks(top, blocks);
    return blocks;
}

void ZVBlockBase::saveDragOrigin()
{
    m_originParent = parentItem();
    if (!m_originParent) {
        m_originKind = 0;
        m_originScenePos = QPointF(0, 0);
        return;
    }
    auto *parent = dynamic_cast<ZVBlockBase *>(m_originParent);
    if (!parent) {
        m_originKind = 1;
    } else if (m_isReporter) {
        m_originKind = 2;
        m_originArgIndex = parent->m_argItems.indexOf(this);
    } else if (parent->m_nextBlock == this) {
        m_originKind = 3;
    } else if (parent->m_subStack1 == this) {
        m_originKind = 4;
    } else if (parent->m_subStack2 == this) {
        m_originKind = 5;
    }
    m_originScenePos = mapToScene(QPointF(0, 0));
}

ZVBlockBase *ZVBlockBase::blockToDrag()
{
    if (m_opcode == QLatin1String("proc_declaration"))
        if (auto *parent = dynamic_cast<ZVBlockBase *>(parentItem()))
            return parent;
    if (isDeclarationParam()) {
        ZVBlockBase *copy = duplicate(false, false);
        copy->m_isFreshCopy = true;
        return copy;
    }
    return this;
}

bool ZVBlockBase::isInProcDef() const
{
    auto *parent = dynamic_cast<ZVBlockBase *>(parentItem());
    return parent && parent->m_opcode == QLatin1String("procDef");
}

bool ZVBlockBase::isDeclarationParam() const
{
    auto *parent = dynamic_cast<ZVBlockBase *>(parentItem());
    return m_opcode == QLatin1String("getParam") && parent
           && parent->m_opcode == QLatin1String("proc_declaration");
}

void ZVBlockBase::setRawCodeSize(const QSizeF &p_size)
{
    if (auto *code = dynamic_cast<RawCode *>(m_parts.value(0)))
        code->setSize(p_size.width(), p_size.height());
}

void ZVBlockBase::setRawCodeText(const QString &p_text, int p_cursor)
{
    if (auto *code = dynamic_cast<RawCode *>(m_parts.value(0)))
        code->setContentText(p_text, p_cursor);
}

void ZVBlockBase::setRawCodeEnabled(bool p_enabled)
{
    for (QGraphicsItem *part : qAsConst(m_parts))
        if (auto *code = dynamic_cast<RawCode *>(part))
            code->setEnabled(p_enabled);
}

QList<TesseraComment *> ZVBlockBase::attachedComments() const
{
    QList<TesseraComment *> comments;
    for (QGraphicsItem *child : childItems())
        if (child->type() == TesseraComment::Type)
            comments << static_cast<TesseraComment *>(child);
    return comments;
}

void ZVBlockBase::setMovable(bool p_movable)
{
    setFlag(QGraphicsItem::ItemIsMovable, p_movable);
}

void ZVBlockBase::startAnimation()
{
    if (!m_animation)
        m_animation = new BlockAnimetion(this);
    m_animation->start();
}

void ZVBlockBase::stopAnimation()
{
    if (!m_animation)
        return;
    m_animation->stop();
    setScale(1);
}

QVariant ZVBlockBase::itemChange(GraphicsItemChange p_change, const QVariant &p_value)
{
    return itemChangeAnswer(p_change, p_value);
}

QRectF ZVBlockBase::boundingRect() const
{
    return m_outline ? m_outline->boundingRect() : QRectF();
}

void ZVBlockBase::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget)
{
    // The outline, then the labels over it, below every child item.
    if (!m_outline || m_outline->paintedBy() != this || !m_outline->isVisible())
        return;
    m_outline->paintIn(this, p_painter, p_option, p_widget);
    paintLabels(p_painter, p_widget);
}

void ZVBlockBase::paintLabels(QPainter *p_painter, QWidget *p_widget) const
{
    // A label item is never selected nor focused: it paints with an empty state.
    static const QStyleOptionGraphicsItem option;
    auto paintOne = [&](QGraphicsItem *p_label) {
        if (!isPaintedLabel(p_label) || !p_label->isVisible())
            return;
        const QPointF at = p_label->pos();
        p_painter->translate(at);
        p_label->paint(p_painter, &option, p_widget);
        p_painter->translate(-at);
    };
    for (QGraphicsItem *part : m_parts)
        paintOne(part);
    if (m_elseLabel)
        paintOne(m_elseLabel);
}

void ZVBlockBase::onArgChanged()
{
    argTextChanged(qobject_cast<BlockArgBase *>(sender()));
}

void ZVBlockBase::argTextChanged(BlockArgBase *p_slot)
{
    emit argChanged(p_slot, m_argItems.indexOf(p_slot));
}

void ZVBlockBase::onArgUndo()
{
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this))
        canvas->undo();
}

void ZVBlockBase::onArgRedo()
{
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this))
        canvas->redo();
}

void ZVBlockBase::mousePressEvent(QGraphicsSceneMouseEvent *p_event)
{
    QGraphicsObject::mousePressEvent(p_event);
}

void ZVBlockBase::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event)
{
    QGraphicsObject::mouseReleaseEvent(p_event);
}

void openBlockMenu(const QPointF &p_pos, ZVBlockBase *p_block, BlockArgBase *p_arg, const QString &p_menu,
                   QGraphicsView *p_canvas)
{
    ScriptCanvasHooks *canvas = nullptr;
    if (auto *scene = p_canvas ? qobject_cast<CanvasScene *>(p_canvas->scene()) : nullptr)
        canvas = scene->canvas();
    if (!canvas)
        canvas = p_arg ? ScriptCanvasHooks::of(p_arg) : ScriptCanvasHooks::of(p_block);
    if (canvas)
        canvas->showBlockMenu(p_pos, p_block, p_arg, p_menu, p_canvas);
}

void ZVBlockBase::finishDuplicate(ZVBlockBase *p_copy, bool p_bare, bool p_passOn) const
{
    p_copy->m_paramNames = m_paramNames;
    p_copy->m_defaultArgs = m_defaultArgs;
    p_copy->m_slotValues = m_slotValues;
    p_copy->m_procedureFlag = m_procedureFlag;
    if (p_bare)
        p_copy->cloneArgSlotsFrom(m_argItems);
    else
        p_copy->cloneArgValuesFrom(m_argItems);
    auto copyChild = [&](ZVBlockBase *p_child) -> ZVBlockBase * {
        if (!p_child)
            return nullptr;
        ZVBlockBase *child = p_child->duplicate(p_bare, p_passOn);
        child->setParentItem(p_copy);
        return child;
    };
    p_copy->m_nextBlock = copyChild(m_nextBlock);
    p_copy->m_subStack1 = copyChild(m_subStack1);
    p_copy->m_subStack2 = copyChild(m_subStack2);
    if (!p_bare) {
        p_copy->setPos(pos());
        p_copy->fixLayoutUpward();
        p_copy->fixStackLayout();
    }
}
