#include "blockids.h"

#include "blockidrows.h"

#include <QDebug>
#include <QMap>

#include <atomic>

namespace {

std::atomic<bool> s_sealed{false};

QMap<int, QString> &idTable()
{
    // Built on first use, which the static initialiser below makes happen before main().
    static QMap<int, QString> s_table = [] {
        QMap<int, QString> table;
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
    const QMap<int, QString> &table = idTable();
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
    const QMap<int, QString> &table = idTable();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value() == p_opcode)
            return it.key();
    }
    return -1;
}

int blockIdCount()
{
    return idTable().size();
}

void sealBlockIds()
{
    s_sealed.store(true, std::memory_order_release);
}

bool blockIdsSealed()
{
    return s_sealed.load(std::memory_order_acquire);
}
