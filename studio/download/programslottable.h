#pragma once

#include <QMap>
#include <QString>

// One program slot of the controller: the key the user picks, the target name the
// build tree links and the slot the image is stored in.
struct ProgramSlot
{
    QString key;
    QString targetName;
    int slot = 0;
};

// The process-wide slot table, filled by the program-name editor for the
// controller type current when it is created.
extern QMap<QString, ProgramSlot> programSlotTable;

// Replaces the table with the rows of a controller type.
void fillProgramSlotTable(int p_type);
// Types whose builds consult the table.
bool usesProgramSlots(int p_type);

// The rule of a free program name, the name field's validator: at most six ASCII letters
// and digits, empty allowed.
extern const char kProgramNamePattern[];
// Whether a name keeps that rule; only such a name (or a slot's target name) reaches make.
bool isAllowedProgramName(const QString &p_name);
