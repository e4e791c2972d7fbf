#pragma once

#include <QString>

#include "dragorigin.h"
#include "hiddenslots.h"
#include "procedureinfo.h"

class SlotValueSource;

// What a block keeps beside its items: the id the registry knows it by, its procedure
// data, the slots hidden behind reporters, where a drag took it from, and the value
// source it was given (see SlotValueWriter::sourceOf).
class BlockRecords
{
public:
    const QString &id() const { return m_id; }

    // Procedures: a definition's parameter names and flag; a parameter reporter's index.
    const ProcedureInfo &procedure() const { return m_procedure; }
    ProcedureInfo &procedure() { return m_procedure; }
    // Slots hidden by a reporter, by argument index.
    const HiddenSlots &hiddenSlots() const { return m_hiddenSlots; }
    HiddenSlots &hiddenSlots() { return m_hiddenSlots; }
    // Where a drag took the block from (see saveDragOrigin).
    const DragOrigin &dragOrigin() const { return m_dragOrigin; }
    DragOrigin &dragOrigin() { return m_dragOrigin; }

    // Given by whoever built the block off a canvas; null: its canvas's, or the built-in one.
    void setSlotValues(const SlotValueSource *p_source) { m_slotValues = p_source; }
    const SlotValueSource *givenSlotValues() const { return m_slotValues; }

protected:
    QString m_id;
    ProcedureInfo m_procedure;
    HiddenSlots m_hiddenSlots;
    DragOrigin m_dragOrigin;
    const SlotValueSource *m_slotValues = nullptr;
};
