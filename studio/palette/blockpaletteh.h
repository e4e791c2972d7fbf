#pragma once

#include "paletteview.h"
#include "programqueries.h"

#include <QMap>

class QTimer;
class ScriptsPane;
class ZVBlockBase;
class zvToolTipBox;

// The icon-block palette: one category at a time, laid out left to right in a
// strip 200 px high, from which copies are dragged onto the script canvas.
class BlockPaletteH : public PaletteView
{
    Q_OBJECT
public:
    explicit BlockPaletteH(QWidget *p_parent = nullptr);
    ~BlockPaletteH() override;

    void setScriptsPane(ScriptsPane *p_canvas) { setCanvas(p_canvas); }
    void setCategory(int p_index);
    int currentCategory() const { return m_currentCategory; }
    // The procedures the open program defines, for the page of own blocks.
    QVector<ProgramQueries::Procedure> procedures() const;
    zvToolTipBox *toolTipBox() const { return m_toolTipBox; }
    // The tip shown for an opcode; empty when it has none.
    QString toolTipOf(const QString &p_opcode) const { return m_toolTips.value(p_opcode); }

signals:
    void catagoryChanged(int p_index);

public slots:
    void onLongPressTimeout() override;
    void onValueChanged(int p_value);

protected:
    void resizeEvent(QResizeEvent *p_event) override;
    void showPageAgain() override;
    void pointerMoved() override;
    void dragMoved() override;
    void releaseStarted() override;
    // A click shows the block's tip a second later, so a release leaves the timer running.
    bool releaseEndsLongPress() const override { return false; }

private:
    void initTooltips();
    void layOutBlocks(const QStringList &p_items, qreal &p_x, qreal p_y);
    qreal addButton(const QString &p_text, const QSize &p_size, const QString &p_normal, const QString &p_pressed,
                    void (BlockPaletteH::*p_slot)(), qreal p_x, qreal p_y);
    void addOwnBlocksPage(qreal &p_x, qreal &p_y);
    void addVariablesPage(qreal &p_x, qreal &p_y);
    void fitSceneRect(qreal p_contentRight);

    QList<QGraphicsItem *> m_categoryAnchors;
    int m_currentCategory = -1;
    zvToolTipBox *m_toolTipBox = nullptr;
    QMap<QString, QString> m_toolTips;
};
