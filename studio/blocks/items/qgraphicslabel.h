#pragma once

#include <QFont>
#include <QGraphicsSimpleTextItem>

#include <optional>

// The fixed white text of block labels, menu items and pickers.
//
// Programs show thousands of labels with a few hundred distinct texts, so a
// label measures its text once per text and font and paints through a shared
// item, instead of laying its text out when it is set. Set and read the text
// through this class; text set through the base class is honoured as well.
class QGraphicsLabel : public QGraphicsSimpleTextItem
{
public:
    explicit QGraphicsLabel(const QString &p_text = QString());
    ~QGraphicsLabel() override;

    void setText(const QString &p_text);
    QString text() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF &p_point) const override;
    QPainterPath opaqueArea() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    // A text's bounds in p_font as the base class lays it out, measured once per text and font.
    static QRectF textBounds(const QFont &p_font, const QString &p_text);
    // Paints p_text at the origin in p_font, filled with p_brush and without an outline,
    // as the base class paints it.
    static void paintText(QPainter *p_painter, const QFont &p_font, const QString &p_text, const QBrush &p_brush);

private:
    // True when someone set the text through the base class.
    bool baseHasText() const { return !QGraphicsSimpleTextItem::text().isEmpty(); }

    QString m_text;
    // The text's bounds in the font they were measured in: a layout asks for them
    // several times per label.
    mutable QRectF m_rect;
    mutable std::optional<QFont> m_rectFont;
};
