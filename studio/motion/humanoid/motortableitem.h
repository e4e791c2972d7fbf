#pragma once

#include <QTableWidgetItem>

// An angle cell of the servo table; it keeps the angle in hundredths of a degree under Qt::UserRole.
class motorTableItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
};
