#pragma once

#include <QList>

class QUndoCommand;
class ZVBlockBase;

// Fills the canvas's service slots with the palette, the drag picture, the
// category column, the variables, the parallel tasks and the custom-block editor.
void installPaletteServices();

// Opens the custom-block editor on a definition or a call block.
void editProcedureDefinition(ZVBlockBase *p_block);
// Opens the rename dialog for a variable; true when it renamed.
bool renameVariableDialog(const QString &p_name);
// Adds, inside a paste's undo step, the variables the pasted blocks use and the project lacks.
void addMissingVariables(const QList<ZVBlockBase *> &p_blocks, QUndoCommand *p_group);
// Adds, inside a variable delete's undo step, the removal of the blocks that use it.
void addVariableBlockRemovals(const QString &p_name, QUndoCommand *p_group);
