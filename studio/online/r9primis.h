#pragma once

#include "familyrows.h"
#include "primitives.h"

namespace primitives {

class r9Primis : public Primitives
{
    Q_OBJECT
public:
    explicit r9Primis(QObject *p_parent = nullptr);

    void registerPrimitives() override;
    // The family's table: routine names, block ids and entries.
    static const QVector<FamilyRow> &rows();
};

}  // namespace primitives
