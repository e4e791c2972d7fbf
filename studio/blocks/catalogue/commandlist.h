#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The palette of the current controller: its categories in order, each with the
// opcodes (and "separator=N" gap markers) of its page. Rebuilt whole by setType.
class CommandList : public QObject
{
    Q_OBJECT

public:
    struct Category {
        QString pressedIcon;
        QString normalIcon;
        int id = 0;
        QString name;
        QColor color;
        QStringList blocks;
    };

    static CommandList *instance();

    // The one empty category returned for an id the palette does not have;
    // callers recognise it by its address.
    static const Category &emptyCategory();

    // Rebuilds the categories for a controller type (the palette lists).
    void setType(int p_type);

    const Category &category(int p_id) const;
    const QList<Category> &categories() const { return m_categories; }
    int type() const { return m_type; }

private:
    explicit CommandList(QObject *p_parent = nullptr);

    // Palette-list builders, defined with the lists; each appends to m_categories.
    void buildVerticalLists(int p_type);  // block style 1
    void buildIconBlockLists(int p_type); // block style 2 (general, type 13, types 15 and 21)

    QList<Category> m_categories;
    int m_type = 1;
};
