#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QPointer>
#include <QSize>
#include <QVariant>

class BlockArgBase;

// The on-canvas keypad for number slots. Its keys never write the slot: each
// key records an argument edit on the canvas undo stack. The slot is held
// weakly; when an undo deletes it the keypad hides.
class NumberEditor : public QGraphicsObject
{
public:
    class Item : public QGraphicsItem
    {
    public:
        Item(NumberEditor *p_editor, const QString &p_name, const QVariant &p_text, const QString &p_svg);

        QRectF boundingRect() const override;
        void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

        // The key's name ("del", "ok", …) and the text it shows.
        const QString &name() const { return m_name; }
        const QVariant &text() const { return m_text; }

    protected:
        void hoverEnterEvent(QGraphicsSceneHoverEvent *p_event) override;
        void hoverLeaveEvent(QGraphicsSceneHoverEvent *p_event) override;
        void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
        void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;

    private:
        friend class NumberEditor;

        QString m_name;
        QSize m_size{50, 50};
        QColor m_fill;
        NumberEditor *m_editor;
        QVariant m_text;
        QFont m_font;
    };

    NumberEditor(BlockArgBase *p_target, const QColor &p_color, QGraphicsItem *p_parent = nullptr);

    void showForArg(BlockArgBase *p_slot);
    void closeEditor();
    // What a key does to the slot's text; the result is recorded as an edit.
    void pressKey(const QString &p_name, const QString &p_digit);
    static QString applyKey(const QString &p_text, bool p_replacing, const QString &p_name, const QString &p_digit);

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    // The slot the keypad edits; null once it is gone.
    BlockArgBase *target() const;
    QColor color() const { return m_color; }

private:
    QPointer<BlockArgBase> m_target;
    QColor m_color;

    void watch(BlockArgBase *p_slot);
};
