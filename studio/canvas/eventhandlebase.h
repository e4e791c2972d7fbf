#pragma once

#include "mouseevent.h"

#include <QJsonObject>
#include <QObject>
#include <QPointF>

class BlockArgBase;
class BoolEditor;
class Dropdown;
class NumberEditor;
class QTimer;
class ScriptsPane;
class TesseraComment;
class ZVBlockBase;

namespace eventhandle {

// The canvas's mouse state machine: pick up, drag, look for a target, drop as
// one undo step. What depends on the block layout is left to six virtuals.
class EventHandleBase : public QObject
{
    Q_OBJECT
public:
    enum State { Idle = 1, PressedOnItem = 4, PressedOnNothing = 5, RightPress = 6, Dragging = 7 };

    explicit EventHandleBase(ScriptsPane *p_canvas);

    virtual void createIndicator() {}
    virtual void placeIndicator(ZVBlockBase *) {}
    virtual void collectTargets(ZVBlockBase *) {}
    virtual AttachTarget nearestTarget(ZVBlockBase *, const QList<AttachTarget> &) { return {}; }
    virtual QGraphicsItem *pickItem(const MouseEvent &) { return nullptr; }
    virtual void clickArgument(BlockArgBase *) {}

    void press(MouseEvent &p_event);
    void move(MouseEvent &p_event);
    void release(MouseEvent &p_event);

    void setupCanvas();
    void resetForClear();
    void attachToCanvas(QGraphicsItem *p_item);
    void hideIndicator();
    bool canAttach(ZVBlockBase *p_dragged, ZVBlockBase *p_target) const;
    // Whether a dragged block may go to the target; only reporters are choosy.
    bool argAcceptsReporter(ZVBlockBase *p_dragged, QGraphicsItem *p_target, int p_kind) const;
    // Every block and slot of a stack, as places for a dragged reporter.
    void collectAttachPoints(ZVBlockBase *p_block);
    bool isOverPalette(ZVBlockBase *p_block) const;
    void updateTarget(ZVBlockBase *p_block);

    int state() const { return m_state; }
    QGraphicsItem *draggedItem() const { return m_dragged; }
    ZVBlockBase *indicator() const { return m_indicator; }
    AttachTarget target() const { return m_target; }
    const QList<AttachTarget> &candidates() const { return m_candidates; }

    int m_state = Idle;
    ZVBlockBase *m_indicator = nullptr;
    QPointF m_dragOffset;
    QGraphicsItem *m_dragged = nullptr;
    QGraphicsItem *m_originParent = nullptr;
    QPointF m_originPos;
    QGraphicsItem *m_pressedItem = nullptr;
    QPointF m_pressScenePos;
    AttachTarget m_target;
    QList<AttachTarget> m_candidates;
    QTimer *m_longPressTimer = nullptr;
    bool m_longPressFired = false;
    ScriptsPane *m_view;
    BoolEditor *m_boolEditor = nullptr;
    NumberEditor *m_numberEditor = nullptr;
    Dropdown *m_dropdown = nullptr;

public slots:
    void onLongPressTimeout();

protected:
    void pickUp(QGraphicsItem *p_item, MouseEvent &p_event);
    void drop(MouseEvent &p_event);
    void endDrag();
    void openContextMenu(const QPointF &p_scenePos);
    void closePopupsOutside(const QPointF &p_scenePos);
    void moveDragImage(const MouseEvent &p_event);
    ZVBlockBase *blockUnderComment(TesseraComment *p_comment) const;

    void pushDeleteCommands(ZVBlockBase *p_block);
    void pushCreateCommands(ZVBlockBase *p_block);
    void pushMoveCommands(ZVBlockBase *p_block);
};

// The key's value as an int, 0 when the key is missing.
int argSpecInt(const QJsonObject &p_object, const QString &p_key);

} // namespace eventhandle
