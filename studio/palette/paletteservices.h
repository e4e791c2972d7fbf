#pragma once

#include "canvaspalette.h"

#include <QList>
#include <QPointer>

class DragWidget;
class QUndoCommand;
class ScriptsPane;
class ZVBlockBase;
class ZVBlockWidget;

// The palette as a canvas uses it: the drag picture, the category column's trash, the
// variables, the parallel tasks and the custom-block editor. Whoever builds the canvas
// gives it one made for it, with the window's drag picture and category column (either
// may be null: the icon-block style has no column, and a missing picture shows nothing).
class PaletteServices : public CanvasPalette
{
public:
    PaletteServices(ScriptsPane *p_canvas, DragWidget *p_dragPicture, ZVBlockWidget *p_categoryColumn);

    bool hasDragImage() const override { return true; }
    void showDragImage(QGraphicsItem *p_item) override;
    void moveDragImage(const QPoint &p_global) override;
    void hideDragImage() override;
    QRect dragImageGlobalRect() override;
    QRect paletteGlobalRect() override;
    void showTrash(bool p_open) override;
    void hideTrash() override;
    void renameVariableDialog(const QString &p_name) override;
    void addVariableBlockRemovals(const QString &p_name, QUndoCommand *p_group) override;
    void addMissingVariables(const QList<ZVBlockBase *> &p_blocks, QUndoCommand *p_group) override;
    bool isSubtaskHat(const ZVBlockBase *p_block) override;
    void editProcedure(ZVBlockBase *p_block) override;

private:
    QPointer<ScriptsPane> m_canvas;
    QPointer<DragWidget> m_dragPicture;
    QPointer<ZVBlockWidget> m_categoryColumn;
};

// Opens the custom-block editor of the canvas on a definition or a call block.
void editProcedureDefinition(ScriptsPane *p_canvas, ZVBlockBase *p_block);
// Opens the rename dialog for a variable; true when it renamed.
bool renameVariableDialog(const QString &p_name);
// Adds, inside a paste's undo step, the variables the pasted blocks use and the project lacks.
void addMissingVariables(const QList<ZVBlockBase *> &p_blocks, QUndoCommand *p_group);
// Adds, inside a variable delete's undo step, the removal of the canvas's blocks that use it.
void addVariableBlockRemovals(ScriptsPane *p_canvas, const QString &p_name, QUndoCommand *p_group);
