/*
 * Builds the slot table for a controller type and checks program names. The table holds one type
 * at a time, so it must be refilled when the type changes.
 */
#include "programslottable.h"

#include <QRegularExpression>

QMap<QString, ProgramSlot> programSlotTable;

const char kProgramNamePattern[] = "[a-zA-Z0-9]{0,6}";

namespace {

// Slot counts per type; every other type has type 2's three slots.
const QMap<int, int> kSlotCounts = {{16, 2}, {19, 6}};
constexpr int kDefaultSlotCount = 3;

} // namespace

void fillProgramSlotTable(int p_type)
{
    programSlotTable.clear();
    const int count = kSlotCounts.value(p_type, kDefaultSlotCount);
    // Type 16 gives P1 with APP_1 and P2 with APP_2.
    for (int slot = 1; slot <= count; ++slot) {
        const QString key = QStringLiteral("P%1").arg(slot);
        programSlotTable.insert(key, ProgramSlot{key, QStringLiteral("APP_%1").arg(slot), slot});
    }
}

bool usesProgramSlots(int p_type)
{
    return p_type == 2 || p_type == 16 || p_type == 19;
}

bool isAllowedProgramName(const QString &p_name)
{
    // Anchoring is essential: unanchored, the pattern would find an empty match in any text.
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(QLatin1String(kProgramNamePattern)));
    return rule.match(p_name).hasMatch();
}
