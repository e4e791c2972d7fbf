#pragma once

#include <QList>
#include <QMap>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class bleCommThread;
struct ScriptBlock;

namespace primitives {
class Primitives;
}

// A block's behaviour online: (block, thread) -> the block's value, 0 for commands.
using PrimitiveFn = std::function<double(const ScriptBlock *, bleCommThread *)>;

// Filled once on the GUI thread before any script runs, read without lock afterwards.
// Entries may be added or replaced between runs, never removed: script threads keep
// pointers to the entries they have used.
extern QMap<int, PrimitiveFn> PrimitiveTable;
// The families whose entries fill the table; released at shut-down or at exit.
extern std::vector<std::unique_ptr<primitives::Primitives>> PrimitiveFamilies;

namespace primitives {

using FamilyFactory = std::function<Primitives *()>;

// The families in construction and registration order (familytable.cpp).
const QVector<FamilyFactory> &familyFactories();

void initPrimitives();
void releasePrimitives();
double dispatch(const ScriptBlock *p_block, bleCommThread *p_thread);
// The table's entry for the block id, null when there is none.
const PrimitiveFn *findPrimitive(int p_id);
double showValue(const ScriptBlock *p_block, bleCommThread *p_thread);
double chartValue(const ScriptBlock *p_block, bleCommThread *p_thread);

}  // namespace primitives
