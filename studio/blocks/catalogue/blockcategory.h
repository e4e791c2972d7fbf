#pragma once

#include <QColor>
#include <QString>

// One row of the category table: the look of a palette category.
struct BlockCategory {
    QString pressedIcon;
    QString normalIcon;
    int id = 0;
    QString name;
    QColor color;
};
