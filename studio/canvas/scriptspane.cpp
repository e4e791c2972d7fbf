#include "scriptspane.h"

#include "blockargbase.h"
#include "blockcatalog.h"
#include "blockjson.h"
#include "blockmenus.h"
#include "canvasnavigator.h"
#include "canvasscene.h"
#include "canvaspickers.h"
#include "canvascontext.h"
#include "canvasshell.h"
#include "canvastooltip.h"
#include "commentcreatecommand.h"
#include "commonhelper.h"
#include "eventcontext.h"
#include "eventhandle.h"
#include "eventhandleh.h"
#include "focusmanager.h"
#include "programitems.h"
#include "programqueries.h"
#include "scenehelpers.h"
#include "sceneretirer.h"
#include "projectio.h"
#include "runcontroller.h"
#include "runmonitors.h"
#include "scriptspanehooks.h"
#include "stackholder.h"
#include "tesseracomment.h"
#include "toolbox.h"
#include "variableusers.h"
#include "zoombuttons.h"
#include "zvblockbase.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>

#include <QSet>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <vector>
#include <cstdlib>

namespace {

const QColor kStartHatColor(0, 215, 207);
const QColor kProcedureColor(49, 112, 240);
constexpr int kMinSceneSide = 10000;

bool isStackHolder(const QGraphicsItem *p_item)
{
    return StackHolder::isHolder(p_item);
}

} // namespace

ScriptsPane::ScriptsPane(QWidget *p_parent) : QGraphicsView(p_parent)
{
    setAcceptDrops(false);
    m_context = std::make_unique<CanvasContext>();
    m_hooks = std::make_unique<ScriptsPaneHooks>(this);

    m_retirer = new SceneRetirer(this);
    m_scene = new CanvasScene(m_hooks.get());
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    followSceneSize();
    setScene(m_scene);
    m_scene->setSceneRect(0, 0, kMinSceneSide, kMinSceneSide);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_navigator = new CanvasNavigator(this);

    setObjectName(QStringLiteral("ScriptsPane"));
    viewport()->setObjectName(QStringLiteral("ScriptsPane_viewport"));
    viewport()->setStyleSheet(
        QStringLiteral("QWidget#ScriptsPane_viewport{border:none; background-image: url(%1); "
                       "background-repeat:no-repeat;  background-position: center center;}")
            .arg(QStringLiteral(":/bg_logo_std.png")));

    if (CommonHelper::instance()->m_blockStyle == 1)
        m_gesture = std::make_unique<eventhandle::EventHandle>(this);
    else
        m_gesture = std::make_unique<eventhandle::EventHandleH>(this);
    m_document.setControllerType(CommonHelper::instance()->controllerType());
    // The document records the items when read after they changed. Every step of the
    // undo stack (push, merge, undo, redo, clear) is such a change.
    m_document.setRecorder([this] {
        const QList<ZVBlockBase *> tops = scripts();
        return ProgramItems::programOf(tops, m_comments, sceneRect().size().toSize());
    });
    connect(m_document.undoStack(), &QUndoStack::indexChanged, this, &ScriptsPane::itemsChanged);
    connect(&m_document, &ProgramDocument::programReset, this, &ScriptsPane::showDocumentProgram);
    connect(&m_document, &ProgramDocument::controllerTypeChanged, this, &ScriptsPane::followDocumentType);
    // The blocks name a variable by its name: a rename in the document renames them.
    connect(&m_document, &ProgramDocument::variableRenamed, this,
            [this](const QString &p_oldName, const QString &p_newName) {
                for (ZVBlockBase *block : VariableUsers::find(this, p_oldName))
                    block->renameVariable(p_newName);
                itemsChanged();
            });
    buildScriptRoot();
    setDragMode(QGraphicsView::ScrollHandDrag);

    m_toolTip = new CanvasToolTip(this);

    grabGesture(Qt::PinchGesture);
    grabGesture(Qt::TapAndHoldGesture);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->installEventFilter(this);

    m_navigator->createZoomButtons();
    connect(m_navigator, &CanvasNavigator::resetViewRequested, this, &ScriptsPane::resetView);
    // The debug, chart and servo panels are added by their owners through toolBox().
    m_toolBox = new ToolBox(this);
    m_toolBox->setAnchorWidget(m_navigator->zoomButtons());
    m_toolBox->hide();
    m_monitors = new RunMonitors(this, m_toolBox);
    m_hooks->setMonitors(m_monitors);
    connect(this, &ScriptsPane::runStatusChanged, m_monitors, &RunMonitors::runStatusChanged);
    m_toolBox->showForControllerType(m_document.controllerType());

    m_navigator->restoreZoom();
    if (m_startHat) {
        if (CommonHelper::instance()->m_blockStyle == 1)
            m_startHat->setPos(mapToScene(QPoint(300, 30)));
        else
            // The view has its final size only once the window has laid it out.
            QTimer::singleShot(0, this, [this] { m_navigator->placeStartHat(m_startHat); });
    }

    m_navigator->createMiniMap();

    m_run = std::make_unique<RunController>(this);
    connect(m_run.get(), &RunController::runStatusChanged, this, &ScriptsPane::runStatusChanged);
    connect(m_run.get(), &RunController::scriptMessage, this,
            [this](const QString &p_text) { canvasShell().showToast(p_text); });
}

ScriptsPane::~ScriptsPane()
{
    // Nothing records the items while they go.
    m_document.setRecorder(nullptr);
    // The threads post to this canvas: they end before any of it goes.
    m_run.reset();
    m_gesture.reset();
    m_retirer->finish();
    delete m_scene;
}

void ScriptsPane::buildScriptRoot()
{
    m_scriptRoot = new QGraphicsRectItem(0, 0, kMinSceneSide, kMinSceneSide);
    m_scriptRoot->setPen(Qt::NoPen);
    m_scene->addItem(m_scriptRoot);

    // Icon blocks start from their own main-module hat.
    const bool icons = CommonHelper::instance()->m_blockStyle != 1;
    const QString opcode = icons ? QStringLiteral("hori_mainmodule") : QStringLiteral("main");
    const BlockSpec spec = BlockCatalog::specOf(opcode);
    const QString type = spec.value(1).isEmpty() ? QStringLiteral("h") : spec.value(1);
    const QColor color = icons ? BlockCatalog::categoryColor(spec.value(2)) : kStartHatColor;
    m_startHat = createBlockItem(spec.value(0), type, color, opcode, {}, nullptr);
    if (icons) {
        // A third down the screen's usable height (less the tool bar and palette strip), left-aligned.
        m_startHat->setPos(100, 50);
        const QScreen *screen = QGuiApplication::primaryScreen();
        const int available = screen ? screen->availableGeometry().height() : 0;
        const qreal half = m_startHat->boundingRect().height() / 2;
        m_startHat->setPos(mapToScene(QPoint(100, int(0.8 * available / 3 - half))));
    } else {
        m_startHat->setPos(mapToScene(QPoint(300, 30)));
    }
    attachItem(m_startHat);

    m_document.setProgramName(QStringLiteral("RunA"));
    m_gesture->setupCanvas();
}

void ScriptsPane::attachItem(QGraphicsItem *p_item)
{
    if (!p_item || !m_scriptRoot)
        return;
    // Undo and redo attach items of their own before the stack's index moves.
    itemsChanged();
    if (p_item->scene() && p_item->scene() != m_scene)
        p_item->scene()->removeItem(p_item);
    // A loose reporter is one block: there is nothing in it to pass over. The drop
    // indicator goes everywhere.
    auto *block = p_item->type() == ZVBlockBase::Type ? static_cast<ZVBlockBase *>(p_item) : nullptr;
    if (block && !block->scene() && m_scene && block != m_gesture->indicator() && !block->isReporter()) {
        // A stack built off the canvas (by an undo, say) goes in block by block.
        attachStack(block);
        return;
    }
    if (!block || block->isReporter() || block == m_gesture->indicator()) {
        p_item->setParentItem(m_scriptRoot);
        return;
    }
    QGraphicsItem *parent = p_item->parentItem();
    if (parent && isStackHolder(parent) && parent->parentItem() == m_scriptRoot)
        return;
    StackHolder *holder = nullptr;
    while (!holder && !m_spareHolders.isEmpty()) {
        StackHolder *spare = m_spareHolders.takeLast();
        if (spare->parentItem() == m_scriptRoot && spare->childItems().isEmpty())
            holder = spare;
    }
    if (holder) {
        // Put down last, it shows above the stacks put down before it, as a new holder would.
        holder->setParentItem(nullptr);
    } else {
        // A stack deleted or taken out of its holder outside a command changes the program too.
        holder = new StackHolder([this] { itemsChanged(); });
    }
    holder->setParentItem(m_scriptRoot);
    p_item->setParentItem(holder);
}

void ScriptsPane::attachStack(ZVBlockBase *p_top)
{
    // Qt takes an item's children into the scene one level at a time, each with its
    // whole subtree, and a stack hangs each block under the one above: a long stack
    // would cost the square of its length. Its blocks go in one by one, then hang
    // again as they were, from the bottom up, each under a block without a parent.
    // A stack read loose (ProgramItems::buildLooseScripts) is hung here the first time.
    std::vector<ZVBlockBase *> chain;
    for (ZVBlockBase *block = p_top; block; block = block->nextBlock())
        chain.push_back(block);
    if (!p_top->scene() && m_scene) {
        for (size_t i = 1; i < chain.size(); ++i)
            chain[i]->setParentItem(nullptr);
        for (ZVBlockBase *block : chain)
            m_scene->addItem(block);
    }
    for (size_t i = chain.size() - 1; i > 0; --i)
        hangItem(chain[i], chain[i - 1]);
    attachItem(p_top);
}

QList<ZVBlockBase *> ScriptsPane::topLevelBlocks() const
{
    QList<ZVBlockBase *> tops;
    if (!m_scriptRoot)
        return tops;
    for (QGraphicsItem *child : m_scriptRoot->childItems()) {
        if (isStackHolder(child)) {
            for (QGraphicsItem *held : child->childItems())
                if (auto *block = dynamic_cast<ZVBlockBase *>(held))
                    tops << block;
        } else if (auto *block = dynamic_cast<ZVBlockBase *>(child)) {
            tops << block;
        }
    }
    return tops;
}

QList<ZVBlockBase *> ScriptsPane::scripts()
{
    refreshItemLists();
    return m_scriptList;
}

void ScriptsPane::refreshItemLists()
{
    m_scriptList.clear();
    for (ZVBlockBase *block : topLevelBlocks()) {
        if (block == m_gesture->indicator())
            continue;
        ZVBlockBase *top = block->topBlock();
        if (!m_scriptList.contains(top))
            m_scriptList << top;
    }
    if (m_scriptRoot) {
        for (QGraphicsItem *child : m_scriptRoot->childItems()) {
            if (isStackHolder(child) && child->childItems().isEmpty()
                && !m_spareHolders.contains(static_cast<StackHolder *>(child)))
                m_spareHolders << static_cast<StackHolder *>(child);
        }
    }
    m_comments.clear();
    for (QGraphicsItem *item : items())
        if (item->type() == TesseraComment::Type)
            m_comments << static_cast<TesseraComment *>(item);
    for (TesseraComment *comment : qAsConst(m_comments))
        comment->updateAttachment();
}

void ScriptsPane::clear()
{
    stopRun();
    m_run->forgetRuns();
    canvasPickers().closeAll();
    retireScene();
    m_scriptList.clear();
    m_comments.clear();
    m_navigator->scrollToOrigin();
    m_scriptRoot = nullptr;
    m_spareHolders.clear();
    m_startHat = nullptr;
    m_gesture->resetForClear();
    m_document.undoStack()->clear();
    buildScriptRoot();
    m_document.setModified(false);
}

void ScriptsPane::retireScene()
{
    // The blocks leave the view now and are deleted on idle turns; until then no
    // lookup by id finds them (the retirer marks their scene) and no monitor panel
    // lists them. Everything else
    // (comments, pickers, editors, the drop indicator: a handful) goes at once, as
    // a cleared canvas has always dropped it.
    QList<QGraphicsItem *> loose;
    const QList<ZVBlockBase *> tops = topLevelBlocks();
    for (QGraphicsItem *child : m_scriptRoot->childItems())
        if (!isStackHolder(child) && !dynamic_cast<ZVBlockBase *>(child))
            loose << child;
    m_monitors->forgetScene(m_scene);
    // The scene's top-level items and the comments on the blocks: a handful, found
    // without a walk over every item of the program.
    for (QGraphicsItem *item : sceneTopLevelItems(m_scene))
        if (item != m_scriptRoot)
            loose << item;
    const QSet<ZVBlockBase *> topSet(tops.cbegin(), tops.cend());
    for (TesseraComment *comment : TesseraComment::allComments()) {
        QGraphicsItem *parent = comment->parentItem();
        if (comment->scene() == m_scene && parent && parent->type() == ZVBlockBase::Type
            && topSet.contains(static_cast<ZVBlockBase *>(parent)->topBlock()))
            loose << comment;
    }
    {
        // A scene of their own deletes them as clear() would: one may take another along.
        QGraphicsScene gone;
        for (QGraphicsItem *item : qAsConst(loose)) {
            item->setParentItem(nullptr);
            gone.addItem(item);
        }
    }
    QGraphicsScene *old = m_scene;
    m_scene = new CanvasScene(m_hooks.get());
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    followSceneSize();
    m_scene->setSceneRect(old->sceneRect());
    setScene(m_scene);
    m_retirer->retire(old, m_scriptRoot);
}

void ScriptsPane::resetView()
{
    m_navigator->scrollToOrigin();
    m_navigator->placeStartHat(m_startHat);
}

void ScriptsPane::notifyScriptsChanged()
{
    // First: the code view reads the program as soon as it hears of the change.
    itemsChanged();
    m_document.setModified(true);
    emit generateCode(1);
    genMiniMap();
}

void ScriptsPane::addComment(ZVBlockBase *p_block, qreal p_x, qreal p_y)
{
    auto *comment = new TesseraComment(QString(), true, 200, -1);
    comment->assignBlock(p_block);
    m_document.undoStack()->push(new CommentCreateCommand(this, comment, int(p_x), int(p_y)));
}

void ScriptsPane::updateComments()
{
    for (QGraphicsItem *item : items())
        if (item->type() == TesseraComment::Type)
            static_cast<TesseraComment *>(item)->updateAttachment();
}

QList<TesseraComment *> ScriptsPane::stackComments(ZVBlockBase *p_block) const
{
    QList<TesseraComment *> found;
    ZVBlockBase::collectBlocks(p_block, [&found](ZVBlockBase *p_each) { found << p_each->attachedComments(); });
    return found;
}

QList<QGraphicsItem *> ScriptsPane::commentsOf(ZVBlockBase *p_block)
{
    refreshItemLists();
    const QList<ZVBlockBase *> blocks = ZVBlockBase::collectAllBlocks({p_block});
    QList<QGraphicsItem *> found;
    for (TesseraComment *comment : qAsConst(m_comments))
        if (comment->block() && blocks.contains(comment->block()))
            found << comment;
    return found;
}

void ScriptsPane::rememberCommentOrigins(ZVBlockBase *p_block)
{
    for (TesseraComment *comment : stackComments(p_block))
        comment->rememberOrigin();
}

QList<ZVBlockBase *> ScriptsPane::procedureDefinitions()
{
    QList<ZVBlockBase *> found;
    for (ZVBlockBase *top : scripts())
        if (top->opcode() == QLatin1String("procDef"))
            found << top;
    return found;
}

ZVBlockBase *ScriptsPane::procedureDefinitionBySpec(const QString &p_spec)
{
    for (const ProgramQueries::Procedure &procedure : ProgramQueries::procedures(m_document.program()))
        if (procedure.spec == p_spec)
            return m_hooks->blocksByIds({procedure.id}).value(0);
    return nullptr;
}

QStringList ScriptsPane::procedureNames()
{
    return ProgramQueries::procedureNames(m_document.program());
}

QList<ZVBlockBase *> ScriptsPane::callBlocksOf(const QString &p_spec, bool p_includeDefinition)
{
    return m_hooks->blocksByIds(ProgramQueries::callIds(m_document.program(), p_spec, p_includeDefinition));
}

ZVBlockBase *ScriptsPane::addProcedureDefinition(const QString &p_spec, const QStringList &p_names,
                                                 const QStringList &p_defaults, bool p_flag)
{
    if (p_spec.isEmpty())
        return nullptr;
    ZVBlockBase *definition =
        createBlockItem(p_spec, QStringLiteral("p"), kProcedureColor, QStringLiteral("procDef"), {}, nullptr);
    definition->procedure().setParamNames(p_names);
    definition->setDefaultArgs(p_defaults);
    definition->procedure().setProcedureFlag(p_flag);
    definition->setSpec(p_spec, p_defaults);
    definition->setPos(10 + std::rand() % 200, 10 + std::rand() % 200);
    attachItem(definition);
    notifyScriptsChanged();
    return definition;
}

void ScriptsPane::openLedMatrixEditor(ZVBlockBase *, BlockArgBase *p_arg)
{
    canvasPickers().open(ScriptCanvasHooks::Picker::LedMatrix, p_arg);
}

CanvasShell &ScriptsPane::canvasShell() const
{
    return m_context->shell();
}

CanvasPickers &ScriptsPane::canvasPickers() const
{
    return m_context->pickers();
}

void ScriptsPane::palettePress(eventhandle::MouseEvent &p_event)
{
    m_gesture->press(p_event);
    // A gesture moves items between its commands: each of its steps is a change.
    itemsChanged();
}

void ScriptsPane::paletteDragMove(eventhandle::MouseEvent &p_event)
{
    m_gesture->move(p_event);
    itemsChanged();
    if (p_event.event)
        m_navigator->followMiniMap(p_event.event->modifiers());
}

void ScriptsPane::paletteRelease(eventhandle::MouseEvent &p_event)
{
    m_navigator->stopAutoScroll();
    m_gesture->release(p_event);
    itemsChanged();
}

bool ScriptsPane::loadProject(const QByteArray &p_bytes)
{
    ProjectIO loader(this);
    if (!loader.readProjectJson(p_bytes)) {
        const QString title = tr("错误");
        canvasShell().showCritical(title, loader.errorText());
        return false;
    }
    refreshItemLists();
    m_monitors->listenAll(m_scriptList);
    m_document.markClean();
    return true;
}

void ScriptsPane::showDocumentProgram()
{
    // The document took a whole new program: only now does the current one go.
    const Program program = m_document.program();
    clear();
    followDocumentType();
    // The cleared canvas names its program anew; a document without a name keeps that one.
    if (program.programName)
        m_document.setProgramName(*program.programName);
    if (program.sceneSize.width() >= 0 && program.sceneSize.height() >= 0)
        setSceneSize(program.sceneSize.width(), program.sceneSize.height());

    const QList<ZVBlockBase *> tops = ProgramItems::buildLooseScripts(program, true, m_hooks.get());
    ZVBlockBase *clearedHat = m_startHat;
    for (ZVBlockBase *top : tops) {
        attachStack(top);
        if (m_startHat && m_startHat->opcode() == top->opcode()) {
            // A later hat of the same kind takes over; only the cleared canvas's own hat is deleted.
            if (m_startHat == clearedHat) {
                delete m_startHat;
                clearedHat = nullptr;
            }
            m_startHat = top;
        }
    }
    const QList<QGraphicsItem *> comments = ProgramItems::buildComments(program, true);
    for (QGraphicsItem *comment : comments)
        attachItem(comment);
    const QList<ZVBlockBase *> blocks = ZVBlockBase::collectAllBlocks(tops);
    for (QGraphicsItem *item : comments)
        static_cast<TesseraComment *>(item)->attachToBlockIndex(blocks);
    // A build that outlasted the first turn's delay would otherwise delete before the first paint.
    m_retirer->holdNextTurn();
    // The items built now are what the next read records, as after any change.
    itemsChanged();
}

void ScriptsPane::followDocumentType()
{
    // The studio-wide profile mirrors the document's type for readers without a
    // document (link and script threads, the build); only this pane writes it so.
    CommonHelper::instance()->setControllerType(m_document.controllerType(), true);
}

void ScriptsPane::followSceneSize()
{
    // The program keeps the scene's size.
    connect(m_scene, &QGraphicsScene::sceneRectChanged, this, &ScriptsPane::itemsChanged);
}

void ScriptsPane::itemsChanged()
{
    m_document.markStale();
}

bool ScriptsPane::saveProject(QByteArray &p_out)
{
    ProjectIO writer(this);
    return writer.writeProjectJson(p_out);
}

QString ScriptsPane::generateCCode(int p_codeId)
{
    if (p_codeId != 1)
        return QString();
    return canvasShell().generateCCode(m_document.program(), m_document.variables());
}

void ScriptsPane::onSymbolPickerItemClicked()
{
    if (EventContext *context = EventContext::current())
        context->consumed = true;
    notifyScriptsChanged();
    canvasPickers().closeSymbolPickers();
}

void ScriptsPane::onEmotionPickerItemClicked()
{
    if (EventContext *context = EventContext::current())
        context->consumed = true;
    notifyScriptsChanged();
    canvasPickers().closeEmotionPickers();
}

void ScriptsPane::onFinished(int p_exitCode)
{
    qInfo() << "ScriptsPane::onFinished" << p_exitCode;
}

void ScriptsPane::onPythonReadyReadStandardOutput()
{
    if (m_outputProcess)
        qInfo() << "zelvorine output >" << QString::fromLocal8Bit(m_outputProcess->readAllStandardOutput());
}

void ScriptsPane::onPythonReadyReadStandardError()
{
    if (m_outputProcess)
        qInfo() << "zelvorine error >" << QString::fromLocal8Bit(m_outputProcess->readAllStandardError());
}

void ScriptsPane::onNotificationWidgetHideFinished()
{
    m_notificationShown = false;
}

void ScriptsPane::mousePressEvent(QMouseEvent *p_event)
{
    EventContext::begin(this);
    QGraphicsView::mousePressEvent(p_event);
    m_mouseDown = true;
    m_released = false;
    m_movedSincePress = false;
    canvasShell().showBlockPalette(false);

    eventhandle::MouseEvent record;
    record.event = p_event;
    const QPointF scenePoint = mapToScene(p_event->pos());
    QList<QGraphicsItem *> under =
        m_scene->items(scenePoint, Qt::IntersectsItemShape, Qt::DescendingOrder, transform());
    under.removeAll(m_scriptRoot);
    under.erase(std::remove_if(under.begin(), under.end(), isStackHolder), under.end());
    if (!under.isEmpty()) {
        record.items = under;
    } else if (p_event->button() == Qt::LeftButton) {
        // A click on the empty canvas ends a slot's edit.
        m_scene->setFocusItem(nullptr, Qt::MouseFocusReason);
    }
    m_gesture->press(record);
    itemsChanged();
    m_pressScreenPos = p_event->globalPos();
    m_pressScenePos = scenePoint;
}

void ScriptsPane::mouseMoveEvent(QMouseEvent *p_event)
{
    if (!m_movedSincePress) {
        if (p_event->globalPos() == m_pressScreenPos)
            return;
        m_movedSincePress = true;
    }
    eventhandle::MouseEvent record;
    record.event = p_event;
    if (p_event->buttons() & Qt::LeftButton) {
        m_gesture->move(record);
        itemsChanged();
        m_navigator->followMiniMap(p_event->modifiers());
    }
    if (m_gesture->state() != eventhandle::EventHandleBase::Dragging)
        QGraphicsView::mouseMoveEvent(p_event);
}

void ScriptsPane::mouseReleaseEvent(QMouseEvent *p_event)
{
    QGraphicsView::mouseReleaseEvent(p_event);
    m_mouseDown = false;
    m_released = true;
    eventhandle::MouseEvent record;
    record.event = p_event;
    m_navigator->stopAutoScroll();
    m_gesture->release(record);
    itemsChanged();
}
