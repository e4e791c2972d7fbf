#pragma once

#include <QGraphicsView>
#include <QSet>

class QTimer;
class ScriptsPane;
class ZVBlockBase;

// The pop-out panel of one palette category from which blocks are dragged onto
// the script canvas; it hands each drag-out to the canvas's gesture engine.
class BlockPalette : public QGraphicsView
{
    Q_OBJECT
public:
    explicit BlockPalette(QWidget *p_parent = nullptr);
    ~BlockPalette() override;

    // The one palette of the main window, for the category column.
    static BlockPalette *instance();

    void setCategory(int p_index);
    void refresh();
    void setCanvas(ScriptsPane *p_canvas) { m_canvas = p_canvas; }
    ScriptsPane *canvas() const { return m_canvas; }

    int categoryIndex() const { return m_categoryIndex; }
    int categoryId() const { return m_categoryId; }
    int pageWidth() const { return m_pageWidth; }
    bool isLongPressActive() const;
    ZVBlockBase *draggedBlock() const { return m_draggedBlock; }

    static const QSet<int> &refreshSet();

signals:
    void catagoryChanged(int p_index);

public slots:
    void onNewBlockBtnClicked();
    void onNewVariableBtnClicked();
    void onNewSubtaskClicked();
    void onLongPressTimeout();
    void onValueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *p_event) override;
    void mouseMoveEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;

private:
    qreal addBlockList(const QStringList &p_items, qreal p_y);
    qreal addOwnBlocksPage(qreal p_y);
    qreal addVariablesPage(qreal p_y);
    qreal addFreeCodePage(qreal p_y, qreal p_titleHeight);
    qreal addButton(const QString &p_text, const QSize &p_size, const QString &p_normal, const QString &p_pressed,
                    void (BlockPalette::*p_slot)(), qreal p_y);
    qreal addPaletteBlock(ZVBlockBase *p_block, qreal p_y, bool p_widthByBounds);
    void startDragOut(QMouseEvent *p_event);
    void endHandScroll(QMouseEvent *p_event);
    void openVariableMenuAt(const QPoint &p_viewPos);
    QMouseEvent canvasEvent(const QMouseEvent *p_event) const;

    ScriptsPane *m_canvas = nullptr;
    ZVBlockBase *m_draggedBlock = nullptr;
    QTimer *m_longPressTimer = nullptr;
    bool m_longPressFired = false;
    int m_pageWidth = 400;
    int m_categoryIndex = -1;
    int m_categoryId = 0;
    bool m_dragging = false;
    bool m_released = false;
    bool m_dragStarted = false;
    bool m_rightButton = false;
    bool m_hiddenDuringDrag = false;
    QPoint m_pressGlobalPos;
};
