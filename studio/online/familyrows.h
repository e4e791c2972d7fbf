#pragma once

#include "primitivetable.h"

#include <QVector>

namespace primitives {

// One row of a family's table: the routine's name, the block ids it serves
// and the entry stored under each of them.
struct FamilyRow
{
    const char *routine;
    QVector<int> ids;
    PrimitiveFn function;
};

inline void registerRows(const QVector<FamilyRow> &p_rows)
{
    for (const FamilyRow &row : p_rows) {
        for (int id : row.ids)
            PrimitiveTable.insert(id, row.function);
    }
}

}  // namespace primitives
