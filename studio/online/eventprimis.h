/*
 * Declares the family that registers the start and event hat routines.
 */
#pragma once

#include "primitives.h"

namespace primitives {

class EventPrimis : public Primitives
{
    Q_OBJECT
public:
    explicit EventPrimis(QObject *p_parent = nullptr);

    void registerPrimitives() override;
};

}  // namespace primitives
