#include "actionprimis.h"
#include "d4primis.h"
#include "eventprimis.h"
#include "horiprimis.h"
#include "patrolprimis.h"
#include "primitivetable.h"
#include "proceduceprimis.h"
#include "r3primis.h"
#include "r9primis.h"
#include "sensorprimis.h"
#include "tn4primis.h"
#include "tn7primis.h"

namespace primitives {

// Construction and registration order: a later family's entry replaces an
// earlier one under the same id. The icon-block family joins it after the procedures.
const QVector<FamilyFactory> &familyFactories()
{
    static const QVector<FamilyFactory> factories = {
        [] { return new SensorPrimis(nullptr); },
        [] { return new ActionPrimis(nullptr); },
        [] { return new d4Primis(nullptr); },
        [] { return new EventPrimis(nullptr); },
        [] { return new PatrolPrimis(nullptr); },
        [] { return new tn4Primis(nullptr); },
        [] { return new tn7Primis(nullptr); },
        [] { return new ProceducePrimis(nullptr); },
        [] { return new HoriPrimis(nullptr); },
        [] { return new r3Primis(nullptr); },
        [] { return new r9Primis(nullptr); },
    };
    return factories;
}

}  // namespace primitives
