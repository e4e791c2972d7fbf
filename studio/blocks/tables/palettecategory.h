#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Stands in a type group for every controller type that no other group of the
// category names (ids outside 1..21 included).
constexpr int kOtherTypes = -1;

// The controller types that share one block list of a palette category.
struct TypeGroup
{
    QVector<int> types;
    QStringList blocks;
    // Name key for these types when it differs from the category's.
    const char *nameKey = nullptr;
};

// One category of a palette as the palette lists write it. A category is left out
// for the types in leftOutFor and for a type that none of its groups covers.
struct PaletteCategory
{
    int id;
    const char *nameKey;
    const char *englishName; // shown instead of the key's text in the English UI
    const char *pressedIcon;
    const char *normalIcon;
    int rgb;
    QVector<int> leftOutFor;
    QVector<TypeGroup> groups;

    // The group that serves p_type, or nullptr when the category is left out for it.
    const TypeGroup *groupFor(int p_type) const;

    // The lists of the stacked-block style and of the icon-block style, in palette order.
    static QVector<PaletteCategory> verticalLists();
    static QVector<PaletteCategory> iconBlockLists();
};
