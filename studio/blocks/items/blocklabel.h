#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QString>

#include <optional>

// A text part of a block: white text in the font the application had when the label
// was made, measured and painted through the shared tables of QGraphicsLabel.
//
// A program holds thousands of these, and most are never items of the scene (their
// block paints them, see BlockLabels), so a label is a plain item: it carries no pen,
// brush or layout of its own.
class BlockLabel : public QGraphicsItem
{
public:
    enum { Type = UserType + 4 };

    explicit BlockLabel(const QString &p_text = QString());

    QString text() const { return m_text; }
    void setText(const QString &p_text);

    int type() const override { return Type; }
    // Its shape is its bounds (QGraphicsItem's own), and it hides nothing behind it.
    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

private:
    QString m_text;
    QFont m_font;
    // Measured on the first call: a layout asks for the bounds several times per label.
    mutable std::optional<QRectF> m_rect;
};
