/*
 * Declares the cells of a dropdown: a base with the fill, the mark and the mouse handling, and
 * derived kinds that supply an entry and something to show. entry() ties a cell to its menu, since
 * its text becomes the argument's new value.
 */
#pragma once

#include "itembase.h"

class Dropdown;
class SvgItem;

// One 50 x 50 cell of a dropdown.
class DropdownItem : public items::ItemBase
{
public:
    explicit DropdownItem(Dropdown *p_dropdown);

    // The menu entry the cell stands for.
    virtual QString entry() const = 0;
    // Not virtual in QGraphicsItem: a call through a pointer of that type changes the scene's
    // selection and not this mark.
    void setSelected(bool p_selected);
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

protected:
    QColor m_fill{0, 0, 0, 0};
    Dropdown *m_dropdown;
    // While set, hover events leave the fill alone.
    bool m_selected = false;

    void hoverEnterEvent(QGraphicsSceneHoverEvent *p_event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *p_event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;
};

class DropdownColorItem : public DropdownItem
{
public:
    DropdownColorItem(Dropdown *p_dropdown, const QString &p_name);
    QString entry() const override { return m_name; }
    void setSize(const QSize &p_size) override;

private:
    QString m_name;
    items::ColorItem *m_swatch;
};

class DropdownImageItem : public DropdownItem
{
public:
    DropdownImageItem(Dropdown *p_dropdown, const QString &p_value);
    QString entry() const override { return m_value; }
    void setSize(const QSize &p_size) override;

private:
    SvgItem *m_picture;
    QString m_value;
};

class DropdownTextItem : public DropdownItem
{
public:
    DropdownTextItem(Dropdown *p_dropdown, const QString &p_text, const QString &p_background);
    // Read back from the label, so the text shown and the value recorded are one.
    QString entry() const override { return m_label->text(); }
    void setSize(const QSize &p_size) override;

private:
    items::TextItem *m_label;
    items::ImageItem *m_background;
};
