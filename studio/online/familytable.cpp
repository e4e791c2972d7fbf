#include "eventprimis.h"
#include "horiprimis.h"
#include "patrolprimis.h"
#include "primitivetable.h"
#include "proceduceprimis.h"
#include "sensorprimis.h"

namespace primitives {

// Construction and registration order: a later family's entry replaces an
// earlier one under the same id. The model families join this list in order.
const QVector<FamilyFactory> &familyFactories()
{
    static const QVector<FamilyFactory> factories = {
        [] { return new SensorPrimis(nullptr); },
        [] { return new EventPrimis(nullptr); },
        [] { return new PatrolPrimis(nullptr); },
        [] { return new ProceducePrimis(nullptr); },
        [] { return new HoriPrimis(nullptr); },
    };
    return factories;
}

}  // namespace primitives
