#pragma once

#include <QList>
#include <QObject>

class BlockArgBase;
class QGraphicsItem;
class ScriptsPane;
class ZVBlockBase;

// Tab and Shift+Tab through every number and text slot of a canvas's program.
class FocusManager : public QObject
{
    Q_OBJECT
public:
    static FocusManager *instance();

    // The slots in focus order, as the last request built them.
    const QList<BlockArgBase *> &chain() const { return m_chain; }
    void rebuild(ScriptsPane *p_canvas);

    void nextFocusN(ScriptsPane *p_canvas, QGraphicsItem *p_item);
    void prevFocusN(ScriptsPane *p_canvas, QGraphicsItem *p_item);

private:
    FocusManager() = default;
    void collectStack(ZVBlockBase *p_top);
    void collectSlots(ZVBlockBase *p_block);
    void moveFocus(ScriptsPane *p_canvas, QGraphicsItem *p_item, int p_step);

    QList<BlockArgBase *> m_chain;
};
