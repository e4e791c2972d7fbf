#pragma once

#include "programvariable.h"

#include <QJsonArray>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QGraphicsItem;
class QUndoCommand;
class QGraphicsView;
class QWidget;
class ZVBlockBase;
struct Program;

// What the canvas uses of the palette, the category column, the variables, the
// parallel tasks, the custom-block editor, the code generator and the main
// window. Their owners fill these slots at start-up; an empty slot makes the
// call do nothing (or yield nothing), so the canvas works on its own in tests.
struct CanvasServices
{
    // Main window and application.
    std::function<void(bool)> showBlockPalette;
    std::function<QWidget *()> dialogParent;
    std::function<void(const QString &)> showToast;
    // A critical message box under the main window; (title, text).
    std::function<void(const QString &, const QString &)> showCritical;
    std::function<QString(const Program &, const QVector<ProgramVariable> &)> generateCCode;

    // The single drag picture of the palette.
    std::function<void(QGraphicsItem *)> showDragImage;
    std::function<void(const QPoint &)> moveDragImage;
    std::function<void()> hideDragImage;
    std::function<QRect()> dragImageGlobalRect;
    // The category column (its trash shows during a drag).
    std::function<QRect()> paletteGlobalRect;
    std::function<void(bool)> showTrash;
    std::function<void()> hideTrash;

    // The palette's variable dialog and the blocks that use a variable.
    std::function<void(const QString &)> renameVariableDialog;
    // Adds to a variable-delete group the commands that remove the variable's blocks.
    std::function<void(const QString &, QUndoCommand *)> addVariableBlockRemovals;
    // Adds to a paste group the variables the pasted blocks use and the program lacks.
    std::function<void(const QList<ZVBlockBase *> &, QUndoCommand *)> addMissingVariables;

    // Parallel tasks and custom blocks.
    std::function<bool(const ZVBlockBase *)> isSubtaskHat;
    std::function<void(ZVBlockBase *)> editProcedure;

    // The LED pickers open on the canvas.
    std::function<void()> closeEmotionPickers;
    std::function<void()> closeSymbolPickers;
    // Every mouse release on the canvas, with the scene point of its press: pickers that
    // point lies outside of close.
    std::function<void(const QPointF &)> closePickersOnRelease;
    // The canvas is about to clear its scene: close and forget every open picker.
    std::function<void()> closeAllPickers;

    static CanvasServices &instance();
};

// Runs the callable later on the GUI thread, after the current event.
void postToMainThread(const std::function<void()> &p_call);
