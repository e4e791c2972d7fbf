#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QGraphicsItem;
class QUndoCommand;
class ZVBlockBase;

// What the canvas uses of the palette: its drag picture, the category column's trash,
// the variable dialog, the parallel tasks and the custom-block editor. The palette
// implements it; the canvas's own default does nothing (and yields nothing).
class CanvasPalette
{
public:
    virtual ~CanvasPalette() = default;

    // The single drag picture of the palette; without one a drag measures the item itself.
    virtual bool hasDragImage() const { return false; }
    virtual void showDragImage(QGraphicsItem *) {}
    virtual void moveDragImage(const QPoint &) {}
    virtual void hideDragImage() {}
    virtual QRect dragImageGlobalRect() { return QRect(); }
    // The category column (its trash shows during a drag).
    virtual QRect paletteGlobalRect() { return QRect(); }
    virtual void showTrash(bool) {}
    virtual void hideTrash() {}

    virtual void renameVariableDialog(const QString &) {}
    // Adds to a variable-delete group the commands that remove the variable's blocks.
    virtual void addVariableBlockRemovals(const QString &, QUndoCommand *) {}
    // Adds to a paste group the variables the pasted blocks use and the program lacks.
    virtual void addMissingVariables(const QList<ZVBlockBase *> &, QUndoCommand *) {}

    virtual bool isSubtaskHat(const ZVBlockBase *) { return false; }
    virtual void editProcedure(ZVBlockBase *) {}
};
