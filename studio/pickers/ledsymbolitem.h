/*
 * Declares a symbol item that keeps the table entry it shows, so whoever handles a click can read
 * the symbol's id from it.
 */
#pragma once

#include "ledtables.h"

#include <QColor>
#include <QGraphicsObject>

class LedMatrixItem;
class QGraphicsSimpleTextItem;

// One symbol in the picker: the glyph with its character below it.
class LedSymbolItem : public QGraphicsObject
{
    Q_OBJECT
public:
    LedSymbolItem(const QColor &p_color, const QColor &p_selectedColor, QGraphicsItem *p_parent = nullptr);

    void setEntry(const LedSymbolEntry &p_entry);

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    LedMatrixItem *m_glyph = nullptr;
    QGraphicsSimpleTextItem *m_label = nullptr;
    LedSymbolEntry m_entry;
    // Height reserved below the glyph; it is fixed and not measured from the label's text.
    int m_labelBand = 15;
    QColor m_color;
    QColor m_selectedColor;

signals:
    void itemClicked(LedSymbolItem *p_item);
};
