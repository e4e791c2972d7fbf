/*
 * Declares the class that registers the sensor blocks' primitives by id.
 */
#pragma once

#include "primitives.h"

namespace primitives {

class SensorPrimis : public Primitives
{
    Q_OBJECT
public:
    explicit SensorPrimis(QObject *p_parent = nullptr);

    void registerPrimitives() override;
};

}  // namespace primitives
