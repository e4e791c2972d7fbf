/*
 * Describes a picker pop-up tied to one block argument. The constructor is private, so code
 * outside the class reaches these pop-ups through the static functions.
 */
#pragma once

#include "basepicker.h"
#include "picktarget.h"

#include <QPointer>

class BlockArgBase;
class LedEmotionItem;
class ZVBlockBase;

// The pop-up listing the built-in emoticons for an "emoticon" LED argument.
class LedEmotionPicker : public BasePicker
{
    Q_OBJECT
public:
    static LedEmotionPicker *open(ZVBlockBase *p_block, BlockArgBase *p_argument);
    static void closeAll();
    static bool closeIfOutside(const QPointF &p_scenePos);
    static QList<QPointer<LedEmotionPicker>> &openPickers();

    void buildItems() override;
    void activateItem(QObject *p_item) override;

    // Finds the argument again by block id and position, so the pop-up may outlive the block.
    PickTarget m_target;

public slots:
    void onEmoticonItemClicked(LedEmotionItem *p_item);

signals:
    void itemClicked();

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;

private:
    LedEmotionPicker(ZVBlockBase *p_block, BlockArgBase *p_argument);
};
