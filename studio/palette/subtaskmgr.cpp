/*
 * Finds the parallel-task hats among a program's scripts, counts its tasks and starts new task
 * scripts on the canvas. The scripts are read from the canvas's document and reduced to the opcode
 * of each first block, and TaskRules decides what those opcodes mean. Live blocks are looked up by
 * id only where an item is needed. setCanvas() has to come first: without a canvas the opcode list
 * and the hat map are empty.
 */
#include "subtaskmgr.h"

#include "blockcatalog.h"
#include "commonhelper.h"
#include "mainwindowhooks.h"
#include "program.h"
#include "scriptspane.h"
#include "taskrules.h"
#include "zvblock.h"

#include <QMessageBox>
#include <QPropertyAnimation>
#include <QRandomGenerator>

#include <algorithm>

SubtaskMgr *SubtaskMgr::instance()
{
    static SubtaskMgr manager;
    return &manager;
}

SubtaskMgr::SubtaskMgr() = default;

bool SubtaskMgr::isSubtaskHat(const QString &p_opcode) const
{
    return TaskRules::isTaskHat(p_opcode);
}

QString SubtaskMgr::taskFunctionName(const QString &p_opcode)
{
    return TaskRules::taskFunctionName(p_opcode);
}

int SubtaskMgr::taskNumber(const QString &p_opcode) const
{
    return TaskRules::taskNumber(p_opcode);
}

namespace {

// Gives one opcode per non-empty script, in script order and with duplicates kept. An empty script
// has no front block to read, so it is skipped.
QStringList topOpcodesOf(const Program &p_program)
{
    QStringList opcodes;
    for (const ProgramScript &script : p_program.scripts)
        if (!script.blocks.empty())
            opcodes << script.blocks.front().opcode;
    return opcodes;
}

} // namespace

void SubtaskMgr::setCanvas(ScriptsPane *p_canvas)
{
    m_canvas = p_canvas;
}

// The tasks are the program's: read from the document, as the canvas records it now.
QStringList SubtaskMgr::topOpcodes() const
{
    // The QPointer turns null when the canvas is destroyed, so this one check covers both a canvas
    // that was never set and one that is gone.
    ScriptsPane *canvas = m_canvas;
    return canvas ? topOpcodesOf(canvas->document()->program()) : QStringList();
}

QMap<QString, ZVBlockBase *> SubtaskMgr::subtaskHatScripts() const
{
    QMap<QString, ZVBlockBase *> scripts;
    ScriptsPane *canvas = m_canvas;
    if (!canvas)
        return scripts;
    for (const ProgramScript &script : canvas->document()->program().scripts) {
        if (script.blocks.empty() || !TaskRules::isTaskHat(script.blocks.front().opcode))
            continue;
        // The document knows blocks by id only, and a script whose first block has no live item is
        // left out. If two scripts start with the same hat, insert() keeps the later one.
        if (ZVBlockBase *top = ZVBlockBase::blockById(script.blocks.front().id))
            scripts.insert(script.blocks.front().opcode, top);
    }
    return scripts;
}

QList<ZVBlockBase *> SubtaskMgr::subtaskScripts() const
{
    const QMap<QString, ZVBlockBase *> hats = subtaskHatScripts();
    QList<ZVBlockBase *> scripts;
    // The map's keys come in string order, where "sub_task_12" precedes "sub_task_2", so the
    // result follows the order taskHats() returns instead.
    for (const QString &opcode : TaskRules::taskHats(hats.keys()))
        scripts.append(hats.value(opcode));
    return scripts;
}

int SubtaskMgr::taskCount() const
{
    return taskCountFor(topOpcodes());
}

int SubtaskMgr::taskCountOf(const Program &p_program)
{
    return taskCountFor(topOpcodesOf(p_program));
}

int SubtaskMgr::taskCountFor(const QStringList &p_topOpcodes)
{
    // An event hat of the current palette lists starts the event task.
    const bool hasEventScript = std::any_of(p_topOpcodes.cbegin(), p_topOpcodes.cend(), [](const QString &p_opcode) {
        return BlockCatalog::categoryIdOf(p_opcode) == 21;
    });
    return TaskRules::taskCount(p_topOpcodes, hasEventScript);
}

int SubtaskMgr::usedTaskNames(const QString &p_program) const
{
    return TaskRules::usedTaskNames(p_program);
}

QString SubtaskMgr::nextFreeSubtaskName() const
{
    return TaskRules::nextFreeHat(topOpcodes());
}

void SubtaskMgr::addSubtaskScript()
{
    ScriptsPane *canvas = m_canvas;
    // An empty opcode means that no hat is left to give out, which the user is told. A missing
    // canvas, checked afterwards, ends the method silently.
    const QString opcode = nextFreeSubtaskName();
    if (opcode.isEmpty()) {
        QWidget *parent = CommonHelper::mainWindow() ? CommonHelper::mainWindow()->dialogParent() : nullptr;
        QMessageBox::information(parent, tr("提示"), tr("该事件最多只能创建%1个").arg(kMaxNewTasks), QMessageBox::Ok);
        return;
    }
    if (!canvas)
        return;
    ZVBlock *hat = ZVBlock::createByOpcode(opcode);
    if (!hat)
        return;
    // Attached before it is placed, because setPos() works in the parent's coordinates and the
    // parent is known only now. The random x lies between 200 and 399, which keeps hats added in a
    // row from regularly covering each other.
    canvas->attachItem(hat);
    const QPointF scenePos(200 + QRandomGenerator::global()->bounded(200), 50);
    hat->setPos(hat->parentItem() ? hat->parentItem()->mapFromScene(scenePos) : scenePos);
    canvas->notifyScriptsChanged();
}

void SubtaskMgr::animateNewScript(const QString &p_opcode)
{
    ScriptsPane *canvas = m_canvas;
    ZVBlockBase *top = subtaskHatScripts().value(p_opcode);
    if (!canvas || !top)
        return;
    // Centred while the block still has its place in the scene. removeItem() then hands ownership
    // to this method until attachItem() takes the block back.
    canvas->centerOn(top);
    if (QGraphicsScene *scene = top->scene())
        scene->removeItem(top);
    canvas->attachItem(top);
    // Grows the block to 1.4 times its size in 100 ms. The finished slot puts the scale back to 1
    // and frees the animation, whose parent is the long-lived manager.
    auto *animation = new QPropertyAnimation(top, "scale", this);
    animation->setStartValue(1.0);
    animation->setEndValue(1.4);
    animation->setDuration(100);
    connect(animation, &QPropertyAnimation::finished, this, &SubtaskMgr::onAnimationfinished);
    animation->start();
}

void SubtaskMgr::onAnimationfinished()
{
    // sender() is null unless a signal made the call. deleteLater() is used because the animation
    // is still emitting, and a target that no longer exists fails the cast below and is skipped.
    auto *animation = qobject_cast<QPropertyAnimation *>(sender());
    if (!animation)
        return;
    animation->deleteLater();
    if (auto *block = qobject_cast<ZVBlockBase *>(animation->targetObject()))
        block->setScale(1);
}
