#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "programblock.h"

class SlotValueSource;
class ZVBlockBase;

// Rebuilds block items from block arrays. Version 3 arrays carry the block id
// at index 1; older ones do not, so everything after the opcode moves one left.
class BlockJsonReader
{
public:
    // p_values: where the blocks read look up variables and LED pictures (null: their canvas's).
    BlockJsonReader(int p_version, bool p_keepIds, const SlotValueSource *p_values = nullptr)
        : m_version(p_version), m_keepIds(p_keepIds), m_values(p_values)
    {
    }

    ZVBlockBase *readStack(const QJsonArray &p_stack) const;
    ZVBlockBase *readBlock(const QJsonArray &p_array, const QString &p_unknownType) const;
    // The same from a program's blocks, as from their version-3 arrays, without
    // making the arrays of the common blocks.
    ZVBlockBase *readStack(const ProgramStack &p_stack) const;
    // The same, the blocks linked and laid out but not hung under each other
    // (BlockChain::linkFreshStack): for a canvas that hangs them in its scene.
    ZVBlockBase *readLooseStack(const ProgramStack &p_stack) const;
    ZVBlockBase *readBlock(const ProgramBlock &p_block, const QString &p_unknownType) const;
    QStringList specFor(const QString &p_opcode, const QJsonArray &p_array, const QString &p_unknownType) const;
    QStringList specFor(const QString &p_opcode, int p_elementCount, const QString &p_unknownType) const;

    bool hasIds() const { return m_version >= 3; }
    // Index of the first element after the opcode (and the id).
    int firstIndex() const { return hasIds() ? 2 : 1; }
    void takeId(ZVBlockBase *p_block, const QJsonArray &p_array) const;

    // A slot value as the block holds it: booleans stay booleans, every other
    // scalar becomes text (a number as its decimal text); null for no value.
    static QVariant slotValue(const QJsonValue &p_value);

    // The elements after the opcode and the id, from an array or a program block.
    class Elements;

private:
    ZVBlockBase *readElements(const QString &p_opcode, const QString &p_id, const Elements &p_elements,
                              const QString &p_unknownType) const;
    template<typename Stack>
    ZVBlockBase *linkStack(const Stack &p_stack, bool p_hang = true) const;
    ZVBlockBase *readStackElement(const QJsonValue &p_element) const;
    ZVBlockBase *readStackElement(const ProgramBlock &p_block) const;

    int m_version;
    bool m_keepIds;
    const SlotValueSource *m_values;
};
