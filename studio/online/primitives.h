#pragma once

#include <QObject>

namespace primitives {

// The base of every primitive family: a family stores one entry per block id
// in the primitive table when asked to register.
class Primitives : public QObject
{
    Q_OBJECT
public:
    explicit Primitives(QObject *p_parent = nullptr);

    virtual void registerPrimitives();
};

}  // namespace primitives
