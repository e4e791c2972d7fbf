/*
 * Declares a popup of two cells, held in one map by their bool value, that edits a slot it does
 * not own. Each cell keeps a plain pointer back to its editor, and the editor can reach into the
 * cell as a friend, so the two classes have to be changed together.
 */
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QVariant>

class BlockArgBase;

// The chooser between two pictures (false, true) for truth-value slots, one per
// menu name. The slot is held weakly; when an undo deletes it the chooser hides.
class BoolEditor : public QGraphicsObject
{
public:
    class Item : public QGraphicsItem
    {
    public:
        Item(BoolEditor *p_editor, const QVariant &p_value, const QString &p_svg);

        QRectF boundingRect() const override;
        void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    protected:
        void hoverEnterEvent(QGraphicsSceneHoverEvent *p_event) override;
        void hoverLeaveEvent(QGraphicsSceneHoverEvent *p_event) override;
        void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
        void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;

    private:
        // The cell's fill, mark and value have no accessors; this is how the editor gets at them.
        friend class BoolEditor;

        QSize m_size{50, 50};
        QColor m_fill;
        BoolEditor *m_editor;
        bool m_selected = false;
        QVariant m_value;
    };

    BoolEditor(BlockArgBase *p_slot, const QString &p_menuName, const QColor &p_color,
               QGraphicsItem *p_parent = nullptr);
    ~BoolEditor() override;

    static BoolEditor *popup(BlockArgBase *p_slot, const QString &p_menuName, const QColor &p_color,
                             QGraphicsItem *p_parent);
    static void clearAll();

    void choose(Item *p_item);

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    Item *current() const { return m_current; }
    // The two choices, by value.
    const QMap<bool, Item *> &items() const { return m_items; }

private:
    // Turns null by itself when the slot is destroyed, so test it before each use.
    QPointer<BlockArgBase> m_target;
    QColor m_color;
    // Null at first, so callers of current() must allow for no choice yet.
    Item *m_current = nullptr;
    QMap<bool, Item *> m_items;

    void watch(BlockArgBase *p_slot);
    void select(Item *p_item);
};
