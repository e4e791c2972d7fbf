/*
 * Gives families a base whose registration step adds nothing by default.
 */
#include "primitives.h"

namespace primitives {

Primitives::Primitives(QObject *p_parent) : QObject(p_parent) {}

void Primitives::registerPrimitives() {}

}  // namespace primitives
