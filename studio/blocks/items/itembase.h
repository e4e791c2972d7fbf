/*
 * Gives the items of a dropdown cell a common size and a bounding box that starts at their own
 * origin. Callers resize a cell part through the virtual setSize, and a part that shows its
 * content through child items overrides it to resize them too.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QSize>
#include <QString>

class QGraphicsPixmapItem;
class SvgItem;

// Small drawing items the dropdown cells are built from.
namespace items {

class ItemBase : public QGraphicsItem
{
public:
    explicit ItemBase(QGraphicsItem *p_parent = nullptr);

    virtual void setSize(const QSize &p_size);
    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

protected:
    // Stays 10 x 10 until setSize is called, so an item has an area from the start.
    QSize m_size{10, 10};
};

class ColorItem : public ItemBase
{
public:
    explicit ColorItem(const QColor &p_color, QGraphicsItem *p_parent = nullptr);
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

private:
    QColor m_color;
};

class ImageItem : public ItemBase
{
public:
    explicit ImageItem(const QString &p_path, QGraphicsItem *p_parent = nullptr);
    void load(const QString &p_path);
    void setSize(const QSize &p_size) override;

private:
    void rescalePixmap();

    QString m_path;
    // At most one of m_svg and m_pixmap is set, by the ending of the last loaded path. Both are
    // child items, so the item tree deletes them with this item.
    SvgItem *m_svg = nullptr;
    QGraphicsPixmapItem *m_pixmap = nullptr;
};

class TextItem : public ItemBase
{
public:
    explicit TextItem(const QString &p_text, QGraphicsItem *p_parent = nullptr);
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;
    const QString &text() const { return m_text; }
    void setColor(const QColor &p_color) { m_color = p_color; }

private:
    QString m_text;
    QFont m_font;
    QColor m_color;
};

} // namespace items
