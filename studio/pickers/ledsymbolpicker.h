#pragma once

#include "basepicker.h"
#include "picktarget.h"

#include <QPointer>

class BlockArgBase;
class LedSymbolItem;
class ZVBlockBase;

// The pop-up listing the built-in symbols for a "symbol" LED argument; only one is open at a time.
class LedSymbolPicker : public BasePicker
{
    Q_OBJECT
public:
    // Null when a symbol picker is already open: that one moves under the argument.
    static LedSymbolPicker *open(ZVBlockBase *p_block, BlockArgBase *p_argument);
    static void closeAll();
    static bool closeIfOutside(const QPointF &p_scenePos);
    static QList<QPointer<LedSymbolPicker>> &openPickers();

    void buildItems() override;
    void activateItem(QObject *p_item) override;

    PickTarget m_target;

public slots:
    void onItemClicked(LedSymbolItem *p_item);

signals:
    void itemClicked();

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;

private:
    LedSymbolPicker(ZVBlockBase *p_block, BlockArgBase *p_argument);
};
