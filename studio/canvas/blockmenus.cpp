/*
 * Opens the pop-up menu that fits a clicked block, slot or variable and carries out the chosen
 * entry. showMenu() makes an object for the request and picks the entries and a handler by menu
 * name; presentMenu() then passes the chosen key to that handler. The handlers change the canvas
 * mostly by pushing undo commands, which name blocks by id because undo and redo can replace the
 * block objects. The cursor position recorded at construction later decides where a paste or a new
 * comment goes. Copy and paste exchange a one-script program through the clipboard as project
 * text.
 */
#include "blockmenus.h"

#include "baseundocommand.h"
#include "blockargbase.h"
#include "blockargeditcommand.h"
#include "blockcatalog.h"
#include "blockcommandhelpers.h"
#include "blockcreatecommand.h"
#include "blockcutcommand.h"
#include "blockdeletecommand.h"
#include "blockjson.h"
#include "blockids.h"
#include "blockmovecommand.h"
#include "canvaspalette.h"
#include "canvascontext.h"
#include "canvasshell.h"
#include "clipboard.h"
#include "commentcreatecommand.h"
#include "commentdeletecommand.h"
#include "commonhelper.h"
#include "jsoncodecretry.h"
#include "programitems.h"
#include "projectformat.h"
#include "menu.h"
#include "posttomainthread.h"
#include "projectio.h"
#include "scriptspane.h"
#include "scriptspanehooks.h"
#include "soundeditcommand.h"
#include "tesseracomment.h"
#include "trtext.h"
#include "undocommandgroup.h"
#include "vardeletecommand.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QCursor>
#include <QGraphicsView>
#include <QJsonDocument>
#include <QSet>
#include <QTimer>

namespace {

const QColor kDefaultMenuColor(100, 200, 255);
const QColor kMenuBuildColor(160, 160, 160);

const QSet<QString> &mainHatOpcodes()
{
    // Built on the first call and shared by later ones, so blockOpcode() is not called during
    // static initialisation.
    static const QSet<QString> opcodes = {blockOpcode(0), blockOpcode(2306)};
    return opcodes;
}

bool isDeclarationParamOf(const ZVBlockBase *p_block)
{
    // The parent can be null or an item that is not a block; both give null here, and the answer
    // is then false.
    auto *parent = p_block ? dynamic_cast<ZVBlockBase *>(p_block->parentItem()) : nullptr;
    return p_block && p_block->opcode() == QLatin1String("getParam") && parent
           && parent->opcode() == QLatin1String("proc_declaration");
}

} // namespace

// The view becomes the Qt parent, which keeps this object alive after showMenu() returns, for the
// menu's callback and the delayed calls. The cursor is read now because it will have moved onto an
// entry by the time one is chosen.
BlockMenus::BlockMenus(ScriptsPane *p_canvas, ZVBlockBase *p_block, BlockArgBase *p_arg, QGraphicsView *p_view)
    : QObject(p_view), m_cursorPos(QCursor::pos()), m_canvas(p_canvas), m_block(p_block), m_arg(p_arg), m_view(p_view)
{
}

int BlockMenus::linkedArgIndex(const QString &p_menuName)
{
    // SoundEditCommand holds the mapping, so the menu and the undo step agree on the index.
    return SoundEditCommand::linkedArgIndex(p_menuName);
}

bool BlockMenus::isMainHat(const ZVBlockBase *p_block)
{
    return p_block && mainHatOpcodes().contains(p_block->opcode());
}

// Finds the block that a block menu should act on. A declaration inside a definition, and a
// parameter inside that declaration, both stand for the definition, so a parameter is resolved two
// levels up. Other blocks stand for themselves, and null (no block under the menu) stays null.
ZVBlockBase *BlockMenus::menuBlock(ZVBlockBase *p_block)
{
    if (!p_block)
        return nullptr;
    auto *parent = dynamic_cast<ZVBlockBase *>(p_block->parentItem());
    if (p_block->opcode() == QLatin1String("proc_declaration") && parent)
        return parent;
    if (isDeclarationParamOf(p_block)) {
        // The parent is known to be a block here, since isDeclarationParamOf() has just checked
        // it. If the declaration itself has no block above it, the parameter is returned
        // unchanged.
        if (auto *definition = dynamic_cast<ZVBlockBase *>(parent->parentItem()))
            return definition;
    }
    return p_block;
}

// Builds the keys in display order. An ordinary block with stack data on the clipboard gets
// k_copy_paste, k_copy, k_paste, k_delete, k_add_comment; no block and an empty clipboard leave
// k_add_comment alone. A main hat can be neither copied nor deleted, a subtask hat can be deleted
// but not copied, and a definition offers k_edit in place of the copy entries.
QStringList BlockMenus::blockMenuKeys(const ScriptsPane *p_canvas, ZVBlockBase *p_block)
{
    QStringList keys;
    const bool isDefinition = p_block && p_block->opcode() == QLatin1String("procDef");
    const bool isTaskHat = p_block && p_canvas && p_canvas->context().palette().isSubtaskHat(p_block);
    if (p_block && !isDefinition && !isTaskHat && !isMainHat(p_block))
        keys << QStringLiteral("k_copy_paste") << QStringLiteral("k_copy");
    else if (isDefinition)
        keys << QStringLiteral("k_edit");
    if (ClipBoard::instance()->hasData(projectMimeType))
        keys << QStringLiteral("k_paste");
    if (p_block && !isMainHat(p_block) && !isDeclarationParamOf(p_block))
        keys << QStringLiteral("k_delete");
    keys << QStringLiteral("k_add_comment");
    return keys;
}

void BlockMenus::showMenu(ScriptsPane *p_canvas, const QPointF &p_scenePos, ZVBlockBase *p_block,
                          BlockArgBase *p_arg, const QString &p_menuName, QGraphicsView *p_view)
{
    if (!p_view)
        return;
    auto *menus = new BlockMenus(p_canvas, p_block, p_arg, p_view);
    QString name = p_menuName;
    // Without a menu name the opcode selects one; a block with another opcode, or no block, opens
    // nothing.
    if (name.isEmpty()) {
        const QString opcode = p_block ? p_block->opcode() : QString();
        if (opcode == QLatin1String("contentsOfList:"))
            name = QStringLiteral("list");
        else if (opcode == QLatin1String("readVariable"))
            name = QStringLiteral("var");
        else if (opcode == QLatin1String("procDef") || opcode == QLatin1String("call"))
            name = QStringLiteral("procMenu");
        if (name.isEmpty())
            return;
    }
    if (name == QLatin1String("booleanSensor")) {
        menus->presentMenu({QStringLiteral("button pressed"), QStringLiteral("A connected"),
                            QStringLiteral("B connected"), QStringLiteral("C connected"),
                            QStringLiteral("D connected")},
                           QPointF(0, 0), &BlockMenus::onArgMenuChoice);
    } else if (name == QLatin1String("copypaste")) {
        // The resolved block replaces the clicked one before the keys are built, so the entries
        // offered and the handler that runs later refer to the same block.
        menus->m_block = menuBlock(p_block);
        menus->presentMenu(blockMenuKeys(p_canvas, menus->m_block), p_scenePos, &BlockMenus::onBlockMenuChoice);
    } else if (ZVBlockBase::linkedMenuRegistry().contains(name)) {
        // This test comes before the general table lookup further down: a name found in both must
        // reach the linked handler, which also updates the second slot.
        menus->presentMenu(BlockMenuTable::entries(name), QPointF(0, 0), &BlockMenus::onLinkedMenuChoice);
    } else if (name == QLatin1String("var")) {
        menus->presentMenu(p_canvas ? p_canvas->document()->variableNames() : QStringList(), QPointF(0, 0),
                           &BlockMenus::onArgMenuChoice);
    } else if (name == QLatin1String("variable_operate")) {
        menus->presentMenu({QStringLiteral("k_delete"), QStringLiteral("k_rename")}, p_scenePos,
                           &BlockMenus::onVariableMenuChoice);
    } else if (name == QLatin1String("procMenu")) {
        menus->presentMenu({QStringLiteral("k_edit")}, p_scenePos, &BlockMenus::onProcedureMenuChoice);
    } else if (BlockMenuTable::has(name)) {
        menus->presentMenu(BlockMenuTable::entries(name), QPointF(0, 0), &BlockMenus::onArgMenuChoice);
    }
}

void BlockMenus::presentMenu(const QStringList &p_keys, const QPointF &p_scenePos,
                             void (BlockMenus::*p_handler)(const QString &))
{
    // No entries means no menu, for example for "var" when the program has no variables.
    if (p_keys.isEmpty())
        return;
    // The handler is a member pointer bound to this object, so one Menu callback serves every kind
    // of menu.
    auto *menu = new Menu([this, p_handler](const QString &p_key) { (this->*p_handler)(p_key); }, QString(),
                          kMenuBuildColor, 28);
    for (const QString &key : p_keys)
        menu->addItem(TRText::instance()->text(key), key, true, false);
    // The handlers act on the block or slot: an undo that deletes it while the menu is
    // open closes the menu rather than leave a choice acting on a deleted item.
    if (QObject *target = m_arg ? static_cast<QObject *>(m_arg) : static_cast<QObject *>(m_block))
        menu->watch(target);
    menu->setColor(m_block && m_block->outline() ? m_block->outline()->baseColor() : kDefaultMenuColor);
    menu->setItemHeight(22);
    QPointF at = p_scenePos;
    // With a slot, the given scene position is ignored and the menu opens under the slot, 9 units
    // to the left: a bottom-left corner at (120, 80) gives (111, 80).
    if (m_arg)
        at = m_arg->mapToScene(m_arg->boundingRect().bottomLeft()) - QPointF(9, 0);
    menu->showAt(m_view, int(at.x()), int(at.y()));
}

void BlockMenus::onArgMenuChoice(const QString &p_key)
{
    // The index is -1 when there is no block or slot, or when the slot is no longer among the
    // block's arguments. No edit is pushed then, though the canvas is still notified.
    const int index = m_block && m_arg ? m_block->args().indexOf(m_arg) : -1;
    if (index >= 0)
        if (ScriptsPane *canvas = m_canvas)
            canvas->undoStack()->push(
                new BlockArgEditCommand(canvas, m_block->id(), index, p_key, m_arg->value().toString()));
    if (m_canvas)
        m_canvas->notifyScriptsChanged();
}

// Changes a slot whose choice decides what a second slot may hold. Both changes go into one
// command, so a single undo restores the pair.
void BlockMenus::onLinkedMenuChoice(const QString &p_key)
{
    const int index = m_block && m_arg ? m_block->args().indexOf(m_arg) : -1;
    ScriptsPane *canvas = m_canvas;
    if (index < 0 || !canvas)
        return;
    // The second slot may be missing; its old value and menu name are then recorded as empty
    // strings.
    BlockArgBase *linked = m_block->argAt(linkedArgIndex(m_arg->menuName()));
    // The chosen key is also the name of the second slot's new menu, whose first entry becomes
    // that slot's value. A key with no entries gives an empty value.
    const QStringList entries = BlockMenuTable::entries(p_key);
    const QString newLinked = entries.isEmpty() ? QString() : entries.first();
    canvas->undoStack()->push(new SoundEditCommand(
        canvas, m_block->id(), m_arg->value().toString(), linked ? linked->value().toString() : QString(),
        linked ? linked->menuName() : QString(), p_key, newLinked, p_key, index));
}

void BlockMenus::onVariableMenuChoice(const QString &p_key)
{
    if (!m_block)
        return;
    // On a variable's block the spec text is the variable's name.
    const QString name = m_block->spec();
    if (p_key == QLatin1String("k_delete")) {
        if (ScriptsPane *canvas = m_canvas) {
            auto *group = new UndoCommandGroup(canvas);
            // Block removals are added before the variable's own removal. Undo runs in reverse, so
            // the variable exists again before the blocks that use it return.
            canvas->context().palette().addVariableBlockRemovals(name, group);
            new VarDeleteCommand(canvas->document(), name, group);
            canvas->undoStack()->push(group);
        }
    } else if (p_key == QLatin1String("k_rename")) {
        // The dialog renames; it reports nothing back that the undo stack would record.
        if (ScriptsPane *canvas = m_canvas)
            canvas->context().palette().renameVariableDialog(name);
        // The posted call runs later, when the canvas may be gone; the QPointer is then null and
        // only the palette is refreshed.
        QPointer<ScriptsPane> canvas = m_canvas;
        postToMainThread([canvas] {
            CommonHelper::refreshPalette();
            if (canvas)
                canvas->notifyScriptsChanged();
        });
    }
}

void BlockMenus::onBlockMenuChoice(const QString &p_key)
{
    if (p_key == QLatin1String("k_copy")) {
        copyBlocks(m_canvas, m_block);
    } else if (p_key == QLatin1String("k_copy_paste")) {
        // Copying first means this entry also replaces whatever the clipboard held.
        copyBlocks(m_canvas, m_block);
        pasteBlocks(m_canvas, cursorScenePos());
    } else if (p_key == QLatin1String("k_paste")) {
        pasteBlocks(m_canvas, cursorScenePos());
    } else if (p_key == QLatin1String("k_delete")) {
        deleteBlock();
    } else if (p_key == QLatin1String("k_add_comment")) {
        addComment();
    } else if (p_key == QLatin1String("k_edit")) {
        // Passing this object as context drops the call if the object is destroyed before the
        // timer fires.
        QTimer::singleShot(50, this, &BlockMenus::editProcedure);
    }
}

void BlockMenus::onProcedureMenuChoice(const QString &p_key)
{
    if (p_key == QLatin1String("k_edit"))
        QTimer::singleShot(0, this, &BlockMenus::editProcedure);
}

// Maps the position recorded when the menu opened, not the current one, so a paste lands where the
// user clicked for the menu. If the canvas is gone, the view that showed the menu does the
// mapping.
QPointF BlockMenus::cursorScenePos() const
{
    ScriptsPane *canvas = m_canvas;
    QGraphicsView *view = canvas ? static_cast<QGraphicsView *>(canvas) : m_view;
    return view->mapToScene(view->mapFromGlobal(m_cursorPos));
}

void BlockMenus::deleteBlock()
{
    if (!m_block)
        return;
    // Deferred, as the menu's click is still being handled on the scene.
    const QString id = m_block->id();
    // The posted call gets the id and a guarded canvas pointer instead of the block pointer. The
    // block is looked up again when the call runs, and one that has vanished by then is simply not
    // deleted.
    QPointer<ScriptsPane> canvas = m_canvas;
    postToMainThread([canvas, id] {
        pushMenuDelete(canvas, id);
        CommonHelper::refreshPalette();
        if (canvas)
            canvas->notifyScriptsChanged();
    });
}

void BlockMenus::pushMenuDelete(ScriptsPane *p_canvas, const QString &p_blockId)
{
    ScriptsPane *canvas = p_canvas;
    ZVBlockBase *block = findBlock(p_blockId);
    if (!block || !canvas)
        return;
    // One undoable step, as dropping the stack on the palette records: later steps that
    // name these blocks find them again after an undo.
    auto *group = new UndoCommandGroup(canvas);
    // Each comment comes back on its block, where the pick-up of a drag would record it.
    canvas->rememberCommentOrigins(block);
    for (TesseraComment *comment : canvas->stackComments(block)) {
        // Qt destroys child items with their parent, so comments are taken off their blocks before
        // the stack is deleted.
        comment->setParentItem(nullptr);
        new CommentDeleteCommand(canvas, comment, group);
    }
    // Scene coordinates are used because the block's own position is relative to its parent.
    // Rounding to whole numbers turns (10.6, 20.4) into (11, 20).
    const QPoint at = block->scenePos().toPoint();
    if (auto *parent = dynamic_cast<ZVBlockBase *>(block->parentItem())) {
        // A reporter sits in one of the parent's slots and needs that slot's index to return
        // there; a block stacked under its parent has none, hence -1. A block at the top of its
        // stack has no block parent and gets no cut step.
        const int argIndex = block->isReporter() ? parent->args().indexOf(block) : -1;
        new BlockCutCommand(canvas, block->id(), at.x(), at.y(), parent->id(), argIndex, insertKindOf(parent, block),
                            group);
    }
    // Origin and target are equal, so redo and undo set the same point. Standing before the
    // delete, this step is undone after it, when the stack exists again and can be placed.
    new BlockMoveCommand(block->id(), at.x(), at.y(), at.x(), at.y(), group);
    // The stack is turned into text here, before the push, while its blocks still exist.
    new BlockDeleteCommand(canvas, block->id(), blockStackToJsonText(block), group);
    canvas->undoStack()->push(group);
}

void BlockMenus::addComment()
{
    ZVBlockBase *target = m_block;
    // Climbs out of nested reporters ("r") and booleans ("b") to the block that holds them: an "r"
    // inside a "b" inside a " " block ends at the " " block. A reporter lying loose on the canvas
    // has no block parent, so the target becomes null and addComment() gets no block.
    while (target && (target->blockType() == QLatin1String("r") || target->blockType() == QLatin1String("b"))) {
        auto *parent = dynamic_cast<ZVBlockBase *>(target->parentItem());
        target = parent;
        if (parent && parent->blockType() == QLatin1String(" "))
            break;
    }
    target = menuBlock(target);
    if (ScriptsPane *canvas = m_canvas) {
        const QPointF at = cursorScenePos();
        canvas->addComment(target, at.x(), at.y());
    }
}

void BlockMenus::editProcedure()
{
    ZVBlockBase *block = m_block;
    ScriptsPane *canvas = m_canvas;
    if (!block || !canvas)
        return;
    // A call only refers to a procedure, so its definition is looked up by the call's spec.
    // Nothing opens when none is found.
    if (block->opcode() == QLatin1String("call"))
        block = canvas->procedureDefinitionBySpec(block->spec());
    if (!block)
        return;
    canvas->context().palette().editProcedure(block);
}

void BlockMenus::copyBlocks(ScriptsPane *p_canvas, ZVBlockBase *p_block)
{
    ScriptsPane *canvas = p_canvas;
    if (!p_block || !canvas)
        return;
    Program program;
    program.scripts.append(ProgramItems::scriptOf(p_block));
    // Comments are stored relative to this list of blocks. pasteBlocks() collects its list with
    // the same function, so the order must match for a comment to return to its own block.
    const QList<ZVBlockBase *> blocks = ZVBlockBase::collectAllBlocks({p_block});
    for (QGraphicsItem *item : canvas->commentsOf(p_block))
        if (auto *comment = dynamic_cast<TesseraComment *>(item))
            program.comments.append(ProgramItems::commentOf(comment, blocks));
    program.controllerType = CommonHelper::instance()->controllerType();
    program.programName = QString();
    const QByteArray text = ProjectFormat::write(program, ProjectIO::appName());
    ClipBoard::instance()->setData(projectMimeType, QString::fromUtf8(text));
}

bool BlockMenus::pasteBlocks(ScriptsPane *p_canvas, const QPointF &p_scenePoint, QString *p_message)
{
    ScriptsPane *canvas = p_canvas;
    // Reports a refusal and yields the false to return. It uses the canvas unchecked, so it may be
    // called only after the null test below.
    auto refuse = [canvas, p_message](const QString &p_text) {
        if (p_message)
            *p_message = p_text;
        canvas->context().shell().showToast(p_text);
        return false;
    };
    const QString text = ClipBoard::instance()->data(projectMimeType);
    if (text.isEmpty() || !canvas)
        return false;
    QJsonParseError error;
    const QJsonDocument document = parseJsonWithCodecRetry(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(tr("拷贝模块失败"));
    Program program;
    QString reason;
    // 0 means the program was read. Codes 1 and 2 are reported as a version mismatch, 3 as an
    // unsupported device, and any other code with the reader's own text. Nothing on the canvas has
    // changed up to this point.
    const int code = ProjectFormat::readObject(document.object(), program, &reason);
    if (code == 1 || code == 2)
        return refuse(tr("拷贝模块失败,版本不兼容"));
    if (code == 3)
        return refuse(tr("拷贝模块失败,设备不支持"));
    if (code != 0)
        return refuse(reason);

    const QList<ZVBlockBase *> scripts = ProgramItems::buildScripts(program, false, &canvas->hooks().slotValues());
    const QList<QGraphicsItem *> comments = ProgramItems::buildComments(program, false);
    auto *group = new BaseUndoCommand(QStringLiteral("base"), -1);
    // Variable commands go first so that they undo last, after the pasted stack is gone.
    canvas->context().palette().addMissingVariables(ZVBlockBase::collectAllBlocks(scripts.mid(0, 1)), group);
    if (!scripts.isEmpty()) {
        ZVBlockBase *top = scripts.first();
        // The stack is put on the canvas directly; the commands that follow record its creation
        // and its move from (0, 0) to the paste point.
        canvas->attachItem(top);
        const QPoint at = p_scenePoint.toPoint();
        top->setPos(at);
        top->show();
        new BlockCreateCommand(canvas, top->id(), top, group);
        new BlockMoveCommand(top->id(), 0, 0, at.x(), at.y(), group);
        canvas->refreshMonitorPanels();
    }
    // Only the first stack is pasted; the others are not used.
    for (int i = 1; i < scripts.size(); ++i)
        delete scripts[i];
    const QList<ZVBlockBase *> blocks = ZVBlockBase::collectAllBlocks(scripts.mid(0, 1));
    // Every comment joins the canvas before any is tied to a block, and its create command is made
    // only after both.
    for (QGraphicsItem *comment : qAsConst(comments))
        canvas->attachItem(comment);
    for (QGraphicsItem *item : comments)
        static_cast<TesseraComment *>(item)->attachToBlockIndex(blocks);
    for (QGraphicsItem *item : comments)
        new CommentCreateCommand(canvas, static_cast<TesseraComment *>(item), 0, 0, group);
    canvas->updateComments();
    canvas->undoStack()->push(group);
    return true;
}
