#include "blockids.h"

#include "blockidrows.h"

#include <QDebug>
#include <QHash>
#include <QMap>

#include <atomic>

namespace {

std::atomic<bool> s_sealed{false};

// Both directions of the table. An opcode maps to the smallest id carrying it,
// which is what an in-order search of the id map would find.
struct IdTable {
    QMap<int, QString> opcodes;
    QHash<QString, int> ids;

    void insert(int p_id, const QString &p_opcode)
    {
        opcodes.insert(p_id, p_opcode);
        const auto it = ids.find(p_opcode);
        if (it == ids.end())
            ids.insert(p_opcode, p_id);
        else if (p_id < it.value())
            it.value() = p_id;
    }
};

IdTable &idTable()
{
    // Built on first use, which the static initialiser below makes happen before main().
    static IdTable s_table = [] {
        IdTable table;
        for (int i = 0; i < kBlockIdRowCount; ++i)
            table.insert(kBlockIdRows[i].id, QString::fromUtf8(kBlockIdRows[i].opcode));
        return table;
    }();
    return s_table;
}

[[maybe_unused]] const bool s_builtBeforeMain = (idTable(), true);

} // namespace

QString blockOpcode(int p_id)
{
    const QMap<int, QString> &table = idTable().opcodes;
    const auto it = table.constFind(p_id);
    if (it != table.constEnd())
        return it.value();
    // Other threads read the table without a lock once start-up is over.
    if (s_sealed.load(std::memory_order_acquire)) {
        qWarning() << "blockOpcode: no block id" << p_id;
        return QString();
    }
    idTable().insert(p_id, QString());
    return QString();
}

int blockId(const QString &p_opcode)
{
    return idTable().ids.value(p_opcode, -1);
}

int blockIdCount()
{
    return idTable().opcodes.size();
}

void sealBlockIds()
{
    s_sealed.store(true, std::memory_order_release);
}

bool blockIdsSealed()
{
    return s_sealed.load(std::memory_order_acquire);
}
