/*
 * Offers the LED emoticons in a scrolling two-column panel and hands the chosen name to the block
 * argument. The open method constructs the picker, has BasePicker build and place it, then adds it
 * to the shared list. A release without a drag finds the tile under the press and ends in
 * onEmoticonItemClicked, as does activateItem.
 */
#include "ledemotionpicker.h"

#include "blockargbase.h"
#include "ledemotionitem.h"
#include "ledtables.h"
#include "openpickerlist.h"
#include "scriptcanvashooks.h"
#include "zvblockbase.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>

namespace {

OpenPickerList<LedEmotionPicker> &openList()
{
    static OpenPickerList<LedEmotionPicker> list;
    return list;
}

} // namespace

LedEmotionPicker::LedEmotionPicker(ZVBlockBase *p_block, BlockArgBase *p_argument)
    : BasePicker(QColor(255, 221, 199)), m_target(p_block, p_argument)
{
    m_visibleRows = 4;
    m_columns = 2;
    m_pickerSize = QSize(277, 327);
}

LedEmotionPicker *LedEmotionPicker::open(ZVBlockBase *p_block, BlockArgBase *p_argument)
{
    if (!p_block || !p_argument)
        return nullptr;
    auto *picker = new LedEmotionPicker(p_block, p_argument);
    // Runs on the finished object, since buildItems is virtual and this class supplies it.
    picker->build(tr("表情选择"), p_argument->scenePos(), p_argument->boundingRect().width(),
                  p_block->boundingRect().height(), ScriptCanvasHooks::viewOf(p_argument));
    openList().append(picker);
    return picker;
}

void LedEmotionPicker::closeAll()
{
    openList().closeAll();
}

bool LedEmotionPicker::closeIfOutside(const QPointF &p_scenePos)
{
    return openList().closeIfOutside(p_scenePos);
}

QList<QPointer<LedEmotionPicker>> &LedEmotionPicker::openPickers()
{
    return openList().entries();
}

void LedEmotionPicker::buildItems()
{
    // The table is filled on demand, and this must happen before the loop reads its size.
    if (ledEmoticons().isEmpty())
        initLedEmoticons();
    const QList<LedEmoticon> &table = ledEmoticons();
    for (int i = 0; i < table.size(); ++i) {
        auto *item = new LedEmotionItem(m_content);
        item->setEmoticon(table[i]);
        placeItem(item, i, item->boundingRect().size());
        connect(item, &LedEmotionItem::emoticonItemClicked, this, &LedEmotionPicker::onEmoticonItemClicked);
        m_items.append(item);
    }
}

void LedEmotionPicker::activateItem(QObject *p_item)
{
    // A null pointer or an object of another type gives null here and is ignored.
    if (auto *item = qobject_cast<LedEmotionItem *>(p_item))
        onEmoticonItemClicked(item);
}

void LedEmotionPicker::onEmoticonItemClicked(LedEmotionItem *p_item)
{
    qDebug() << "onEmoticonItemClicked" << p_item->m_emoticon.name;
    // The block may have gone while the picker was open: then only close.
    if (!m_target.pick(p_item->m_emoticon.name)) {
        closeAll();
        return;
    }
    // Reached after a successful pick; this method itself does not close the picker then.
    emit itemClicked();
}

void LedEmotionPicker::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event)
{
    // Picking on release rather than press lets a drag scroll the list without selecting anything.
    for (QGraphicsItem *item : itemsUnderPress(p_event->pos())) {
        // The hit may be an eye or the caption, so climb to the tile that holds it.
        for (QGraphicsItem *up = item; up; up = up->parentItem()) {
            if (auto *emoticon = dynamic_cast<LedEmotionItem *>(up)) {
                onEmoticonItemClicked(emoticon);
                // One pick per release; the pick may also have closed the picker that owns the
                // remaining items.
                return;
            }
        }
    }
}
