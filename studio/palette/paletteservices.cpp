/*
 * Connects a canvas to the drag picture, the trash, the variables, the subtasks and the procedure
 * editor. The constructor hands the canvas to the Variables and SubtaskMgr singletons, so a newer
 * service redirects both to its own canvas. Trash and palette area go to the current BlockToolBox
 * if there is one, and otherwise to the category column. The drag picture and the column are held
 * weakly, so once they are gone their calls do nothing or give an empty rect. Dialog and undo work
 * is done in free functions, to which the methods forward.
 */
#include "paletteservices.h"

#include "blocktoolbox.h"

#include "paletteresources.h"

#include "blockpalette.h"
#include "posttomainthread.h"
#include "dragwidget.h"
#include "makevariable.h"
#include "procedurespeceditor.h"
#include "programqueries.h"
#include "scriptspane.h"
#include "subtaskmgr.h"
#include "varblocksremovecommand.h"
#include "varcreatecommand.h"
#include "variables.h"
#include "zvblockbase.h"
#include "zvblockwidget.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

namespace {

QRect globalRect(QWidget *p_widget)
{
    return p_widget ? QRect(p_widget->mapToGlobal(QPoint(0, 0)), p_widget->size()) : QRect();
}

} // namespace

void editProcedureDefinition(ScriptsPane *p_canvas, ZVBlockBase *p_block)
{
    ProcedureSpecEditor::setEditedBlock(p_block);
    // The canvas may be destroyed before the posted call runs; the QPointer is then null and the
    // call ends early.
    QPointer<ScriptsPane> open = p_canvas;
    postToMainThread([open] {
        ZVBlockBase *block = ProcedureSpecEditor::editedBlock();
        ScriptsPane *canvas = open;
        if (!block || !canvas)
            return;
        // The definition as the program holds it: the block itself, or the one its call names.
        const bool isCall = block->opcode() == QLatin1String("call");
        const QVector<ProgramQueries::Procedure> procedures = ProgramQueries::procedures(canvas->document()->program());
        // A call block has an id of its own, so it finds its definition by spec; a definition
        // block is matched by id. The iterator points into the local procedures vector, which must
        // outlive its use below.
        const auto definition = std::find_if(procedures.cbegin(), procedures.cend(),
                                             [&](const ProgramQueries::Procedure &p_procedure) {
                                                 return isCall ? p_procedure.spec == block->spec()
                                                               : p_procedure.id == block->id();
                                             });
        // A call whose definition is no longer in the program opens no editor.
        if (definition == procedures.cend())
            return;
        ProcedureSpecEditor editor(definition->spec, definition->paramNames, nullptr);
        editor.setCanvas(canvas);
        editor.setWindowTitle(ProcedureSpecEditor::tr("编辑函数"));
        editor.setTakenNames(canvas->procedureNames());
        editor.setEditMode(true);
        editor.exec();
    });
}

bool renameVariableDialog(const QString &p_name)
{
    MakeVariable dialog(nullptr);
    dialog.setWindowTitle(MakeVariable::tr("变量重命名"));
    dialog.setRenameName(p_name);
    // MakeVariable renames before it accepts, so Accepted means the rename has succeeded.
    return dialog.exec() == QDialog::Accepted;
}

void addMissingVariables(const QList<ZVBlockBase *> &p_blocks, QUndoCommand *p_group)
{
    Variables *variables = Variables::instance();
    // Keeps a name from being handled twice: blocks using a, a and b, with b already known, give
    // one command, for a. A name that addVariable refuses is not tried again either.
    QSet<QString> seen;
    for (ZVBlockBase *block : p_blocks) {
        const QString name = Variables::variableOf(block);
        if (name.isEmpty() || seen.contains(name) || variables->contains(name))
            continue;
        seen.insert(name);
        // Added now, as the new-variable dialog does; the command's first redo then finds it present.
        if (variables->addVariable(name))
            new VarCreateCommand(Variables::document(), name, p_group);
    }
}

// The new command lives as a child of p_group, so a null group would leave it without an owner.
void addVariableBlockRemovals(ScriptsPane *p_canvas, const QString &p_name, QUndoCommand *p_group)
{
    new VarBlocksRemoveCommand(p_canvas, p_name, p_group);
}

PaletteServices::PaletteServices(ScriptsPane *p_canvas, DragWidget *p_dragPicture, ZVBlockWidget *p_categoryColumn)
    : m_canvas(p_canvas), m_dragPicture(p_dragPicture), m_categoryColumn(p_categoryColumn)
{
    initPaletteResources();
    Variables::instance()->setCanvas(p_canvas);
    SubtaskMgr::instance()->setCanvas(p_canvas);
}

void PaletteServices::showDragImage(QGraphicsItem *p_item)
{
    if (m_dragPicture)
        m_dragPicture->showFor(p_item);
}

void PaletteServices::moveDragImage(const QPoint &p_global)
{
    if (m_dragPicture)
        m_dragPicture->moveTo(p_global);
}

void PaletteServices::hideDragImage()
{
    if (m_dragPicture)
        m_dragPicture->hideDrag();
}

QRect PaletteServices::dragImageGlobalRect()
{
    return m_dragPicture ? m_dragPicture->globalRect() : QRect();
}

// The icon-block style's palette strip stands in for the category column.
QRect PaletteServices::paletteGlobalRect()
{
    // A live toolbox wins even when a category column exists as well.
    if (BlockToolBox *box = BlockToolBox::current())
        return globalRect(box);
    return globalRect(m_categoryColumn);
}

void PaletteServices::showTrash(bool p_open)
{
    if (BlockToolBox *box = BlockToolBox::current())
        box->showTrash(p_open);
    else if (m_categoryColumn)
        m_categoryColumn->showTrash(p_open);
}

// Chooses between toolbox and column just as showTrash does, so the trash that was shown is the
// one hidden as long as the current toolbox stays the same.
void PaletteServices::hideTrash()
{
    if (BlockToolBox *box = BlockToolBox::current())
        box->hideTrash();
    else if (m_categoryColumn)
        m_categoryColumn->hideTrash();
}

// The leading :: in the body is essential: without it the name would find this method again and
// recurse without end. The dialog's result is dropped.
void PaletteServices::renameVariableDialog(const QString &p_name)
{
    ::renameVariableDialog(p_name);
}

void PaletteServices::addVariableBlockRemovals(const QString &p_name, QUndoCommand *p_group)
{
    ::addVariableBlockRemovals(m_canvas, p_name, p_group);
}

void PaletteServices::addMissingVariables(const QList<ZVBlockBase *> &p_blocks, QUndoCommand *p_group)
{
    ::addMissingVariables(p_blocks, p_group);
}

bool PaletteServices::isSubtaskHat(const ZVBlockBase *p_block)
{
    // A null block counts as no subtask hat.
    return p_block && SubtaskMgr::instance()->isSubtaskHat(p_block->opcode());
}

// The editor runs from a posted call, so the caller must not expect the edit to be finished on
// return.
void PaletteServices::editProcedure(ZVBlockBase *p_block)
{
    editProcedureDefinition(m_canvas, p_block);
}
