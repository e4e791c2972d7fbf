#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

class ZVBlockBase;

// Rebuilds block items from block arrays. Version 3 arrays carry the block id
// at index 1; older ones do not, so everything after the opcode moves one left.
class BlockJsonReader
{
public:
    BlockJsonReader(int p_version, bool p_keepIds) : m_version(p_version), m_keepIds(p_keepIds) {}

    ZVBlockBase *readStack(const QJsonArray &p_stack) const;
    ZVBlockBase *readBlock(const QJsonArray &p_array, const QString &p_unknownType) const;
    QStringList specFor(const QString &p_opcode, const QJsonArray &p_array, const QString &p_unknownType) const;

    bool hasIds() const { return m_version >= 3; }
    // Index of the first element after the opcode (and the id).
    int firstIndex() const { return hasIds() ? 2 : 1; }
    void takeId(ZVBlockBase *p_block, const QJsonArray &p_array) const;

    // A slot value as the block holds it: booleans stay booleans, every other
    // scalar becomes text (a number as its decimal text); null for no value.
    static QVariant slotValue(const QJsonValue &p_value);

private:
    int m_version;
    bool m_keepIds;
};
