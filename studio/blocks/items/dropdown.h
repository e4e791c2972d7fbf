#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QMap>
#include <QPointer>
#include <QString>

class BlockArgBase;
class DropdownItem;

// A grid of 50 x 50 cells under a slot, one per entry of a catalogue menu; one
// dropdown per menu name, reused. Choosing a cell records an argument edit. The
// slot is held weakly; when an undo deletes it the dropdown hides.
class Dropdown : public QGraphicsObject
{
public:
    Dropdown(BlockArgBase *p_slot, const QColor &p_color, int p_columns, QGraphicsItem *p_parent);
    ~Dropdown() override;

    virtual void select(DropdownItem *p_cell);
    virtual DropdownItem *createItem(const QString &p_entry, Dropdown *p_dropdown);

    void loadMenu(const QString &p_menuName);
    void showForArg(BlockArgBase *p_slot);
    void hidePopup();

    // The dropdown cache, shared by all kinds: one per menu name.
    static Dropdown *cached(const QString &p_menuName);
    static void cache(const QString &p_menuName, Dropdown *p_dropdown);
    static void clearAll();

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    // The slot the dropdown edits; null once it is gone.
    BlockArgBase *target() const;
    QColor color() const { return m_color; }
    DropdownItem *current() const { return m_current; }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    // The cells, by entry.
    const QMap<QString, DropdownItem *> &items() const { return m_items; }

protected:
    QPointer<BlockArgBase> m_target;
    QColor m_color;
    DropdownItem *m_current = nullptr;
    int m_rows = 0;
    int m_columns;
    QMap<QString, DropdownItem *> m_items;

    // The shared part of select(): marks the cell and records the edit.
    void selectCell(DropdownItem *p_cell);
    void watch(BlockArgBase *p_slot);
    void takeBlockColor(BlockArgBase *p_slot);
};

class ColorDropdown : public Dropdown
{
public:
    using Dropdown::Dropdown;
    static ColorDropdown *create(BlockArgBase *p_slot, const QString &p_menuName, const QColor &p_color,
                                 int p_columns, QGraphicsItem *p_parent);
    void select(DropdownItem *p_cell) override;
    DropdownItem *createItem(const QString &p_entry, Dropdown *p_dropdown) override;
};

class ImageDropdown : public Dropdown
{
public:
    using Dropdown::Dropdown;
    static ImageDropdown *create(BlockArgBase *p_slot, const QString &p_menuName, const QColor &p_color,
                                 int p_columns, QGraphicsItem *p_parent);
    void select(DropdownItem *p_cell) override;
    DropdownItem *createItem(const QString &p_entry, Dropdown *p_dropdown) override;
};

class TextDropdown : public Dropdown
{
public:
    using Dropdown::Dropdown;
    static TextDropdown *create(BlockArgBase *p_slot, const QString &p_menuName, const QColor &p_color,
                                int p_columns, QGraphicsItem *p_parent);
    void select(DropdownItem *p_cell) override;
    DropdownItem *createItem(const QString &p_entry, Dropdown *p_dropdown) override;
};
