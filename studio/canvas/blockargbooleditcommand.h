/*
 * Declares an undo step that switches one boolean slot between two stored values and keeps the
 * block's id instead of a pointer.
 */
#pragma once

#include "baseundocommand.h"

class BlockArgBoolEditCommand : public BaseUndoCommand
{
public:
    BlockArgBoolEditCommand(ScriptsPane *p_canvas, const QString &p_blockId, int p_argIndex, bool p_newValue,
                            bool p_oldValue, QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(bool p_value) const;

    QString m_blockId;
    int m_argIndex;
    bool m_newValue;
    bool m_oldValue;
};
