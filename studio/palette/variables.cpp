/*
 * Checks names for the program's global variables, edits the list in the canvas's document and
 * removes the blocks that use a variable. Adding and renaming both pass through validateName(),
 * which leaves the reason for a refusal in m_lastError. The list is not cached here: each lookup
 * asks the document of the canvas given to setCanvas().
 */
#include "variables.h"

#include "blockcommandhelpers.h"
#include "programdocument.h"
#include "scriptspane.h"
#include "variableusers.h"
#include "zvblockbase.h"

namespace {

const QString kCNamePrefix = QStringLiteral("var_");

// The open document's variables; none while no canvas is open.
QVector<ProgramVariable> variablesOf(const ProgramDocument *p_document)
{
    return p_document ? p_document->variables() : QVector<ProgramVariable>();
}

} // namespace

Variables *Variables::instance()
{
    static Variables *variables = new Variables();
    return variables;
}

void Variables::setCanvas(ScriptsPane *p_canvas)
{
    m_canvas = p_canvas;
}

ScriptsPane *Variables::canvas() const
{
    return m_canvas;
}

ProgramDocument *Variables::document()
{
    ScriptsPane *canvas = instance()->canvas();
    return canvas ? canvas->document() : nullptr;
}

// Writes p_cleaned only on success. m_lastError is not reset then, so it describes the latest
// refused name and not necessarily the latest call.
bool Variables::validateName(const QString &p_name, QString &p_cleaned)
{
    // The cleaned form serves to detect whitespace, not to repair the name: "my var" becomes
    // "my_var", differs from the input and is refused. A name of blanks alone becomes empty and
    // gets the first message.
    QString cleaned = p_name.simplified();
    cleaned.replace(QLatin1Char(' '), QLatin1Char('_'));
    if (cleaned.isEmpty()) {
        m_lastError = tr("变量名不能为空");
        return false;
    }
    if (cleaned != p_name) {
        m_lastError = tr("不能包含空白字符");
        return false;
    }
    // Two names whose C identifiers coincide would declare one C variable twice.
    const QString wantedCName = makeCName(cleaned);
    for (const ProgramVariable &entry : variablesOf(document())) {
        // With an entry whose C name is "var_speed", mid() cuts the four-character prefix and
        // "speed" is refused, even if that entry's own name is different.
        if (entry.name == cleaned || entry.cName.mid(kCNamePrefix.size()) == cleaned
            || entry.cName == wantedCName) {
            m_lastError = tr("变量名已存在,请重新输入");
            return false;
        }
    }
    p_cleaned = cleaned;
    return true;
}

bool Variables::addVariable(const QString &p_name)
{
    QString cleaned;
    if (!validateName(p_name, cleaned))
        return false;
    ProgramDocument *open = document();
    return open && open->addVariable(cleaned);
}

void Variables::removeVariable(const QString &p_name)
{
    if (ProgramDocument *open = document())
        open->removeVariable(p_name);
    // Ids, not pointers: deleting a block also deletes the users plugged into it.
    QStringList ids;
    for (ZVBlockBase *block : findUsers(p_name))
        ids.append(block->id());
    for (const QString &id : qAsConst(ids))
        if (ZVBlockBase *block = ZVBlockBase::blockById(id))
            removeUserBlock(block);
}

void Variables::removeUserBlock(ZVBlockBase *p_block)
{
    auto *parent = dynamic_cast<ZVBlockBase *>(p_block->parentItem());
    // A reporter has no blocks below it, so it is unplugged and deleted with no gap to close.
    if (p_block->opcode() == QLatin1String("readVariable")) {
        if (parent)
            parent->removeBlock(p_block);
        delete p_block;
        return;
    }
    // The link kind, parent item, follower and scene position are read now, because the detaching
    // and deleting below destroy them.
    const int kind = parent ? insertKindOf(parent, p_block) : -1;
    QGraphicsItem *holder = p_block->parentItem();
    ZVBlockBase *next = p_block->nextBlock();
    const QPointF nextScenePos = next ? next->scenePos() : QPointF();
    // Deleting a graphics item deletes its children too, so the follower must be detached before
    // the block goes.
    if (next)
        p_block->removeBlock(next);
    if (parent)
        parent->removeBlock(p_block);
    delete p_block;
    if (!next)
        return;
    // The follower takes over the block's own link. Where that link has no insert kind it goes to
    // the end of the parent's stack. With no parent block it becomes the script top, its scene
    // position mapped into the holder so that it does not jump.
    if (parent && kind >= 0) {
        attachByInsertKind(instance()->canvas(), next, parent, kind);
    } else if (parent) {
        parent->appendToStack(next);
    } else {
        next->setParentItem(holder);
        next->setPos(holder ? holder->mapFromScene(nextScenePos) : nextScenePos);
        next->topBlock()->fixStackLayout();
    }
}

bool Variables::renameVariable(const QString &p_oldName, const QString &p_newName)
{
    QString cleaned;
    // The new name is checked against the whole list, the old entry included, so renaming a
    // variable to its present name is refused.
    if (!validateName(p_newName, cleaned))
        return false;
    // The canvas renames the blocks that use it.
    ProgramDocument *open = document();
    return open && open->renameVariable(p_oldName, cleaned);
}

QStringList Variables::variableNames() const
{
    const ProgramDocument *open = document();
    return open ? open->variableNames() : QStringList();
}

QString Variables::cName(const QString &p_name) const
{
    for (const ProgramVariable &entry : variablesOf(document()))
        if (entry.name == p_name)
            return entry.cName;
    return QString();
}

bool Variables::contains(const QString &p_name) const
{
    return variableNames().contains(p_name);
}

void Variables::clear()
{
    // Empties the list only; unlike removeVariable(), this method does not go through the blocks.
    if (ProgramDocument *open = document())
        open->setVariables({});
}

QString Variables::makeCName(const QString &p_name)
{
    return ProgramVariable::makeCName(p_name);
}

QString Variables::variableOf(ZVBlockBase *p_block)
{
    return VariableUsers::variableOf(p_block);
}

QList<ZVBlockBase *> Variables::findUsers(const QString &p_name)
{
    ScriptsPane *canvas = instance()->canvas();
    return canvas ? VariableUsers::find(canvas, p_name) : QList<ZVBlockBase *>();
}
