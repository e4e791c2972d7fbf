/*
 * Declares the primitive set whose registerPrimitives() override adds the procedure call and
 * parameter routines.
 */
#pragma once

#include "primitives.h"

namespace primitives {

class ProceducePrimis : public Primitives
{
    Q_OBJECT
public:
    explicit ProceducePrimis(QObject *p_parent = nullptr);

    void registerPrimitives() override;
};

}  // namespace primitives
