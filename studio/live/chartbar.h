#pragma once

#include "blockkeyview.h"
#include "monitorpanel.h"
#include "zvdialog.h"

#include <QMap>
#include <QPoint>

class ChartView;
class QScrollArea;
class QVBoxLayout;
class zvButton;

// The floating panel of chart entries, one per chart block on the canvas. Each
// entry is a wide button that opens and closes the block's own chart window.
class ChartBar : public zvDialog, public MonitorPanel, public BlockKeyView
{
    Q_OBJECT
public:
    struct Item
    {
        ZVBlockBase *block = nullptr;
        ChartView *view = nullptr;
        zvButton *button = nullptr;
        QString name;
    };

    static constexpr int kRowHeight = 50;

    explicit ChartBar(QWidget *p_parent);
    ~ChartBar() override;

    // The most recently built chart bar; null before the first one and after it goes.
    static ChartBar *current();

    void setItemName(ZVBlockBase *p_block, const QString &p_name) override;
    void appendValue(ZVBlockBase *p_block, float p_value);
    bool contains(const ZVBlockBase *p_block) const override;
    void removeItem(ZVBlockBase *p_block) override;
    bool hasName(const QString &p_name, const ZVBlockBase *p_block) const override;
    QPoint itemGlobalPos(QWidget *p_view) const;

    void adjustContentSize() override;

    // MonitorPanel
    QWidget *widget() override { return this; }
    void addValue(ZVBlockBase *p_block, const QVariant &p_value) override;
    QList<ZVBlockBase *> blocks() const override { return m_items.keys(); }
    bool wasShown() const override { return zvDialog::wasShown(); }
    void showFirstTime() override;
    // BlockKeyView
    bool hasKeyOfOtherBlock(const QString &p_key, ZVBlockBase *p_block) const override;

    const QMap<ZVBlockBase *, Item> &items() const { return m_items; }
    ChartView *chartOf(const ZVBlockBase *p_block) const;
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QWidget *contents() const { return m_contents; }

public slots:
    void onButtonClocked();
    void onRunStatusChanged(bool p_isRunning);
    void onAnimationShowFinished();

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    Item &createItem(ZVBlockBase *p_block);
    int canvasHeight() const;

    QMap<ZVBlockBase *, Item> m_items;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_contents = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QPoint m_pressPos = kUnsetPoint;
    int m_pressScrollValue = 0;
    bool m_moved = false;
};
