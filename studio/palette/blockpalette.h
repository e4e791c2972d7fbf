/*
 * Declares a panel that shows one category at a time and keeps the index, id and width of the page
 * last built, so that refresh() and showPageAgain() can build it anew.
 */
#pragma once

#include "paletteview.h"

#include <QSet>

class QTimer;
class ScriptsPane;
class ZVBlockBase;

// The pop-out panel of one palette category from which blocks are dragged onto
// the script canvas; it hands each drag-out to the canvas's gesture engine.
class BlockPalette : public PaletteView
{
    Q_OBJECT
public:
    explicit BlockPalette(QWidget *p_parent = nullptr);
    ~BlockPalette() override;

    void setCategory(int p_index);
    // Does nothing unless the id of the current page is in refreshSet().
    void refresh();
    int categoryIndex() const { return m_categoryIndex; }
    int categoryId() const { return m_categoryId; }
    int pageWidth() const { return m_pageWidth; }

    static const QSet<int> &refreshSet();

signals:
    void catagoryChanged(int p_index);

public slots:
    void onLongPressTimeout() override;
    void onValueChanged(int value);

protected:
    void resizeEvent(QResizeEvent *p_event) override;
    void showPageAgain() override;
    void dragMoved() override;
    void releaseStarted() override;

private:
    qreal addBlockList(const QStringList &p_items, qreal p_y);
    qreal addOwnBlocksPage(qreal p_y);
    qreal addVariablesPage(qreal p_y);
    qreal addFreeCodePage(qreal p_y, qreal p_titleHeight);
    qreal addButton(const QString &p_text, const QSize &p_size, const QString &p_normal, const QString &p_pressed,
                    void (BlockPalette::*p_slot)(), qreal p_y);
    qreal addPaletteBlock(ZVBlockBase *p_block, qreal p_y, bool p_widthByBounds);

    int m_pageWidth = 400;
    // Position in the command list, -1 until a page has been built; the id below is what selects
    // the page builder.
    int m_categoryIndex = -1;
    int m_categoryId = 0;
    // True between the drag that hid the panel and the release that shows it again.
    bool m_hiddenDuringDrag = false;
};
