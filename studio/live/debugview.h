/*
 * Puts one window behind two interfaces: the canvas drives it as a MonitorPanel, and key lookups
 * arrive through BlockKeyView. Both are forwarded inline to the view's own key and value methods,
 * so a panel name and a row key are the same string. Rows are found by block pointer in a map,
 * with a separate list beside it for their order. zvDialog stands first among the bases because
 * moc expects the QObject base there.
 */
#pragma once

#include "blockkeyview.h"
#include "monitorpanel.h"
#include "zvdialog.h"

#include <QList>
#include <QMap>
#include <QPoint>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// The floating list of show-value blocks: one row per block, its key on the
// left and the last value it showed on the right.
class DebugView : public zvDialog, public MonitorPanel, public BlockKeyView
{
    Q_OBJECT
public:
    // Has no Q_OBJECT, so it cannot declare signals or slots of its own.
    class ItemView : public QWidget
    {
    public:
        ItemView(ZVBlockBase *p_block, const QString &p_key, const QString &p_value, QWidget *p_parent);
        void refresh();

        ZVBlockBase *block = nullptr;
        QString key;
        QString value;
        QLabel *keyLabel = nullptr;
        QLabel *valueLabel = nullptr;
    };

    // Static but not const: a new value counts for all debug views at once.
    static int rowHeight;
    static int rowWidth;

    explicit DebugView(QWidget *p_parent);

    // The most recently built debug view; null before the first one and after it goes.
    static DebugView *current();

    void setValue(ZVBlockBase *p_block, const QString &p_text);
    void setItemKey(ZVBlockBase *p_block, const QString &p_key);
    void removeItem(ZVBlockBase *p_block) override;
    bool hasKey(const QString &p_key, const ZVBlockBase *p_block) const;
    bool contains(const ZVBlockBase *p_block) const override;

    void adjustContentSize() override;

    // MonitorPanel
    QWidget *widget() override { return this; }
    bool hasName(const QString &p_name, const ZVBlockBase *p_block) const override { return hasKey(p_name, p_block); }
    void setItemName(ZVBlockBase *p_block, const QString &p_name) override { setItemKey(p_block, p_name); }
    // A variant that has no text form arrives as an empty string.
    void addValue(ZVBlockBase *p_block, const QVariant &p_value) override { setValue(p_block, p_value.toString()); }
    // Sorted by pointer address, as the map's keys are; rowOrder() returns the separate list.
    QList<ZVBlockBase *> blocks() const override { return m_rows.keys(); }
    // The qualified call reaches the dialog's own flag; without it this override would call
    // itself.
    bool wasShown() const override { return zvDialog::wasShown(); }
    void showFirstTime() override;
    // BlockKeyView
    bool hasKeyOfOtherBlock(const QString &p_key, ZVBlockBase *p_block) const override
    {
        return hasKey(p_key, p_block);
    }

    ItemView *rowOf(const ZVBlockBase *p_block) const;
    // A reference to the live list: copy it before a loop that may change the rows.
    const QList<ZVBlockBase *> &rowOrder() const { return m_order; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QWidget *contents() const { return m_contents; }

public slots:
    void onAnimationShowFinished();

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    QMap<ZVBlockBase *, ItemView *> m_rows;
    QList<ZVBlockBase *> m_order;
    QVBoxLayout *m_rowsLayout = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_contents = nullptr;
    QPoint m_pressPos = kUnsetPoint;
    int m_pressScrollValue = 0;
};
