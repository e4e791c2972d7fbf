#include "qgraphicslabel.h"

#include <QBrush>
#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QPen>
#include <QHash>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

namespace {

// The item that measures and paints label texts on behalf of every label.
QGraphicsSimpleTextItem &sharedItem()
{
    static QGraphicsSimpleTextItem *item = new QGraphicsSimpleTextItem();
    return *item;
}

QGraphicsSimpleTextItem &sharedItemFor(const QFont &p_font, const QString &p_text)
{
    QGraphicsSimpleTextItem &item = sharedItem();
    if (item.font() != p_font)
        item.setFont(p_font);
    if (item.text() != p_text)
        item.setText(p_text);
    return item;
}

// The glyphs of a text as QGraphicsSimpleTextItem lays them out to paint it, kept per
// text of the last font painted: painting them draws the same pixels without laying
// the text out again.
const QList<QGlyphRun> &glyphRunsFor(const QFont &p_font, const QString &p_text)
{
    constexpr int kMostTexts = 256;
    static auto *runs = new QHash<QString, QList<QGlyphRun>>();
    static QFont runsFont;
    static QList<QGlyphRun> uncached;
    if (p_font != runsFont) {
        runs->clear();
        runsFont = p_font;
    }
    auto it = runs->constFind(p_text);
    if (it != runs->constEnd())
        return it.value();
    QString text = p_text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, p_font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    qreal y = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    if (runs->size() >= kMostTexts) {
        uncached = layout.glyphRuns();
        return uncached;
    }
    return *runs->insert(p_text, layout.glyphRuns());
}

} // namespace

QRectF QGraphicsLabel::textBounds(const QFont &p_font, const QString &p_text)
{
    // Texts by font key; the table of the last font asked for is at hand.
    static QHash<QString, QHash<QString, QRectF>> byFont;
    static QFont lastFont;
    static QHash<QString, QRectF> *rects = &byFont[lastFont.key()];
    if (p_font != lastFont) {
        lastFont = p_font;
        rects = &byFont[p_font.key()];
    }
    auto it = rects->constFind(p_text);
    if (it != rects->constEnd())
        return it.value();
    const QRectF rect = sharedItemFor(p_font, p_text).boundingRect();
    rects->insert(p_text, rect);
    return rect;
}

void QGraphicsLabel::paintText(QPainter *p_painter, const QFont &p_font, const QString &p_text, const QBrush &p_brush)
{
    p_painter->setFont(p_font);
    QPen textPen;
    textPen.setBrush(p_brush);
    p_painter->setPen(textPen);
    p_painter->setBrush(Qt::NoBrush);
    for (const QGlyphRun &run : glyphRunsFor(p_font, p_text))
        p_painter->drawGlyphRun(QPointF(0, 0), run);
}

QGraphicsLabel::QGraphicsLabel(const QString &p_text)
    : m_text(p_text)
{
    // One brush shared by every label: a program makes thousands of them.
    static const QBrush white(Qt::white, Qt::SolidPattern);
    setBrush(white);
}

QGraphicsLabel::~QGraphicsLabel() = default;

void QGraphicsLabel::setText(const QString &p_text)
{
    if (baseHasText()) {
        QGraphicsSimpleTextItem::setText(p_text);
        return;
    }
    if (p_text == m_text)
        return;
    prepareGeometryChange();
    m_text = p_text;
    m_rectFont.reset();
    update();
}

QString QGraphicsLabel::text() const
{
    return baseHasText() ? QGraphicsSimpleTextItem::text() : m_text;
}

QRectF QGraphicsLabel::boundingRect() const
{
    if (baseHasText())
        return QGraphicsSimpleTextItem::boundingRect();
    const QFont current = font();
    if (!m_rectFont || current != *m_rectFont) {
        m_rect = textBounds(current, m_text);
        m_rectFont = current;
    }
    return m_rect;
}

QPainterPath QGraphicsLabel::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool QGraphicsLabel::contains(const QPointF &p_point) const
{
    return boundingRect().contains(p_point);
}

QPainterPath QGraphicsLabel::opaqueArea() const
{
    return QPainterPath();
}

void QGraphicsLabel::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget)
{
    if (baseHasText()) {
        QGraphicsSimpleTextItem::paint(p_painter, p_option, p_widget);
        return;
    }
    const QFont current = font();
    const bool highlighted = p_option && (p_option->state & (QStyle::State_Selected | QStyle::State_HasFocus));
    if (pen().style() == Qt::NoPen && brush().style() == Qt::SolidPattern && !highlighted) {
        // As the base class paints a text without an outline.
        paintText(p_painter, current, m_text, brush());
        return;
    }
    // Outlined or highlighted labels are rare: they lay their text out as they paint,
    // through an item of their own (the measuring item keeps no pen).
    static auto *outlined = new QGraphicsSimpleTextItem();
    QGraphicsSimpleTextItem &item = *outlined;
    if (item.font() != current)
        item.setFont(current);
    if (item.text() != m_text)
        item.setText(m_text);
    item.setBrush(brush());
    item.setPen(pen());
    item.paint(p_painter, p_option, p_widget);
}
