#pragma once

#include <QString>

// The one table that maps block ids to opcodes and back. It is complete before
// main() runs and is read without locks by the interpreter threads of online mode.

// Opcode of a block id. An id without a row yields an empty string; until the
// table is sealed such a miss also leaves the row (id, "") behind.
QString blockOpcode(int p_id);

// Block id of an opcode (exact, case-sensitive), or -1. Never changes the table.
int blockId(const QString &p_opcode);

// Number of rows, for checks and tests.
int blockIdCount();

// Ends start-up for the table: from now on a miss of blockOpcode inserts nothing,
// so readers on other threads never see the map change.
void sealBlockIds();
bool blockIdsSealed();
