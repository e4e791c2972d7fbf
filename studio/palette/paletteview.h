#pragma once

#include <QGraphicsView>

class QTimer;
class ScriptsPane;
class ZVBlockBase;

// What both block palettes share: a press starts the long-press timer, the first
// move with the left button drags a copy of the block under the press out to the
// script canvas, whose gesture engine then runs the drag; the release drops it.
// Also the buttons that make a new block, variable or task.
class PaletteView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit PaletteView(QWidget *p_parent = nullptr);

    void setCanvas(ScriptsPane *p_canvas) { m_canvas = p_canvas; }
    ScriptsPane *canvas() const { return m_canvas; }
    bool isLongPressActive() const;
    ZVBlockBase *draggedBlock() const { return m_draggedBlock; }

public slots:
    virtual void onLongPressTimeout() = 0;
    void onNewBlockBtnClicked();
    void onNewVariableBtnClicked();
    void onNewSubtaskClicked();

protected:
    void mousePressEvent(QMouseEvent *p_event) override;
    void mouseMoveEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;

    // Hooks of the palettes: any move of the pointer; a move of a running drag;
    // the start of a release; whether a release ends the long press.
    virtual void pointerMoved() {}
    virtual void dragMoved() {}
    virtual void releaseStarted() {}
    virtual bool releaseEndsLongPress() const { return true; }
    // Shows the current page again, after a new block or variable.
    virtual void showPageAgain() = 0;

    // The variable menu for the variable reporter under a view position, if any.
    void openVariableMenuAt(const QPoint &p_viewPos);

    ScriptsPane *m_canvas = nullptr;
    QTimer *m_longPressTimer = nullptr;
    bool m_longPressFired = false;

private:
    void startDragOut(QMouseEvent *p_event);
    void endHandScroll(QMouseEvent *p_event);
    QMouseEvent canvasEvent(const QMouseEvent *p_event) const;

    ZVBlockBase *m_draggedBlock = nullptr;
    bool m_dragging = false;
    bool m_released = false;
    bool m_dragStarted = false;
    bool m_rightButton = false;
    QPoint m_pressGlobalPos;
};
