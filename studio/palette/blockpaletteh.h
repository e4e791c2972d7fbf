#pragma once

#include <QGraphicsView>
#include <QMap>

class QTimer;
class ScriptsPane;
class ZVBlockBase;
class zvToolTipBox;

// The icon-block palette: one category at a time, laid out left to right in a
// strip 200 px high, from which copies are dragged onto the script canvas.
class BlockPaletteH : public QGraphicsView
{
    Q_OBJECT
public:
    explicit BlockPaletteH(QWidget *p_parent = nullptr);
    ~BlockPaletteH() override;

    void setScriptsPane(ScriptsPane *p_canvas) { m_canvas = p_canvas; }
    void setCategory(int p_index);
    int currentCategory() const { return m_currentCategory; }
    QList<ZVBlockBase *> procedureDefinitions() const;
    zvToolTipBox *toolTipBox() const { return m_toolTipBox; }
    // The tip shown for an opcode; empty when it has none.
    QString toolTipOf(const QString &p_opcode) const { return m_toolTips.value(p_opcode); }

signals:
    void catagoryChanged(int p_index);

public slots:
    void onLongPressTimeout();
    void onNewBlockBtnClicked();
    void onNewVariableBtnClicked();
    void onNewSubtaskClicked();
    void onValueChanged(int p_value);

protected:
    void mousePressEvent(QMouseEvent *p_event) override;
    void mouseMoveEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;

private:
    void initTooltips();
    void layOutBlocks(const QStringList &p_items, qreal &p_x, qreal p_y);
    qreal addButton(const QString &p_text, const QSize &p_size, const QString &p_normal, const QString &p_pressed,
                    void (BlockPaletteH::*p_slot)(), qreal p_x, qreal p_y);
    void addOwnBlocksPage(qreal &p_x, qreal &p_y);
    void addVariablesPage(qreal &p_x, qreal &p_y);
    void startDrag(QMouseEvent *p_event);
    void openVariableMenu(ZVBlockBase *p_block, const QPoint &p_viewPos);
    QMouseEvent canvasEvent(const QMouseEvent *p_event) const;
    void fitSceneRect(qreal p_contentRight);

    QList<QGraphicsItem *> m_categoryAnchors;
    ScriptsPane *m_canvas = nullptr;
    ZVBlockBase *m_draggedBlock = nullptr;
    QTimer *m_longPressTimer = nullptr;
    bool m_longPressFired = false;
    int m_currentCategory = -1;
    bool m_dragging = false;
    bool m_released = false;
    bool m_dragStarted = false;
    bool m_rightButton = false;
    zvToolTipBox *m_toolTipBox = nullptr;
    QMap<QString, QString> m_toolTips;
    QPoint m_pressGlobalPos;
};
