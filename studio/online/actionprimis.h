#pragma once

#include "familyrows.h"
#include "primitives.h"

namespace primitives {

class ActionPrimis : public Primitives
{
    Q_OBJECT
public:
    explicit ActionPrimis(QObject *p_parent = nullptr);

    void registerPrimitives() override;
    // The family's table: routine names, block ids and entries.
    static const QVector<FamilyRow> &rows();
};

}  // namespace primitives
