/*
 * Turns a press and drag on a palette block into a gesture on the canvas. The first move with the
 * left button down creates a new block, attaches it to the canvas and sends the canvas a press;
 * later moves and the release are passed on with their positions translated. Without such a drag,
 * events go to the ordinary QGraphicsView handling, and a right click may open the variable menu.
 * Each press resets the flags: m_dragStarted allows one attempt per press, and m_dragging tells
 * whether it succeeded. Dialogs for new procedures and variables run from posted calls.
 */
#include "paletteview.h"

#include "blockids.h"
#include "blockjson.h"
#include "blockmenus.h"
#include "commonhelper.h"
#include "eventcontext.h"
#include "mainwindowhooks.h"
#include "menu.h"
#include "makevariable.h"
#include "mouseevent.h"
#include "paletteblockat.h"
#include "posttomainthread.h"
#include "procedurespeceditor.h"
#include "scriptspane.h"
#include "subtaskmgr.h"
#include "zvblock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int kLongPressMs = 1000;
}

PaletteView::PaletteView(QWidget *p_parent) : QGraphicsView(p_parent)
{
    m_longPressTimer = new QTimer(this);
    m_longPressTimer->setSingleShot(true);
    m_longPressTimer->setInterval(kLongPressMs);
    connect(m_longPressTimer, &QTimer::timeout, this, &PaletteView::onLongPressTimeout);
}

bool PaletteView::isLongPressActive() const
{
    return m_longPressTimer->isActive();
}

void PaletteView::openVariableMenuAt(const QPoint &p_viewPos)
{
    ZVBlockBase *block = paletteBlockAt(this, p_viewPos);
    // Only readVariable blocks have this menu; elsewhere the click changes nothing and open menus
    // stay.
    if (!block || block->opcode() != QLatin1String("readVariable"))
        return;
    Menu::closeAll(this);
    BlockMenus::showMenu(m_canvas, mapToScene(p_viewPos), block, nullptr, QStringLiteral("variable_operate"), this);
}

// Rewrites the position for the canvas by way of global coordinates. With the palette's viewport
// at (100, 100) and the canvas's at (400, 100), palette position (350, 60) is global (450, 160)
// and becomes (50, 60). Window and screen positions stay as they were.
QMouseEvent PaletteView::canvasEvent(const QMouseEvent *p_event) const
{
    // The canvas's gesture engine reads viewport positions, as its own mouse events carry.
    const QPointF local =
        m_canvas ? QPointF(m_canvas->viewport()->mapFromGlobal(p_event->globalPos())) : p_event->localPos();
    return QMouseEvent(p_event->type(), local, p_event->windowPos(), p_event->screenPos(), p_event->button(),
                       p_event->buttons(), p_event->modifiers());
}

void PaletteView::mousePressEvent(QMouseEvent *p_event)
{
    EventContext::begin(this);
    m_dragging = false;
    m_released = false;
    m_dragStarted = false;
    // Remembered from the press, because at the release buttons() no longer contains the button
    // that went up.
    m_rightButton = p_event->buttons() & Qt::RightButton;
    m_longPressTimer->start();
    m_longPressFired = false;
    m_pressGlobalPos = p_event->globalPos();
    QGraphicsView::mousePressEvent(p_event);
}

// Whatever can fail comes before the first change of state. An early return thus leaves m_dragging
// false and the long-press timer running, and the move goes on to the ordinary view handling.
void PaletteView::startDragOut(QMouseEvent *p_event)
{
    // The press position: the drag begins where the button went down.
    const QPoint pressViewPos = viewport()->mapFromGlobal(m_pressGlobalPos);
    ZVBlockBase *source = paletteBlockAt(this, pressViewPos);
    if (!source || !m_canvas)
        return;
    ZVBlockBase *block = nullptr;
    // A source with this opcode is not cloned: the new block is created under the next free
    // subtask name, and when none is left the drag ends with a message.
    if (source->opcode() == blockOpcode(400)) {
        const QString name = SubtaskMgr::instance()->nextFreeSubtaskName();
        if (name.isEmpty()) {
            // Posted so that the modal box does not run inside the mouse move handler.
            postToMainThread([] {
                QWidget *parent = CommonHelper::mainWindow() ? CommonHelper::mainWindow()->dialogParent() : nullptr;
                QMessageBox::information(
                    parent, QCoreApplication::translate("BlockPalette", "提示"),
                    QCoreApplication::translate("BlockPalette", "最多只能创建%1个并行任务").arg(SubtaskMgr::kMaxNewTasks));
            });
            return;
        }
        block = ZVBlock::createByOpcode(name);
    } else {
        block = cloneBlockStack(source);
    }
    if (!block)
        return;
    // A drag-out is not a long press.
    m_longPressTimer->stop();
    endHandScroll(p_event);
    m_dragging = true;
    m_draggedBlock = block;
    // The distance from the press point to the block's origin, kept so the block does not jump
    // under the pointer. A block at (20, 40) pressed at (30, 45) gives (-10, -5); if the press
    // maps to (500, 300) on the canvas, the block goes to (490, 295).
    const QPointF offset = source->scenePos() - mapToScene(pressViewPos);
    const QPointF canvasScene = m_canvas->mapToScene(m_canvas->viewport()->mapFromGlobal(m_pressGlobalPos));
    // Attaching comes before setPos, because a position is relative to the parent item and
    // attaching may set one.
    m_canvas->attachItem(block);
    const QPointF scenePos = canvasScene + offset;
    block->setPos(block->parentItem() ? block->parentItem()->mapFromScene(scenePos) : scenePos);
    block->dragOrigin().setFreshCopy(true);

    // The canvas's press is where the button went down, as the block was placed from it.
    const QMouseEvent atPress(p_event->type(), QPointF(pressViewPos), QPointF(m_pressGlobalPos), p_event->button(),
                              p_event->buttons(), p_event->modifiers());
    QMouseEvent copy = canvasEvent(&atPress);
    eventhandle::MouseEvent record;
    // The record points at a local event, so it is valid only during the palettePress call.
    record.event = &copy;
    record.items = {block};
    m_canvas->palettePress(record);
    qDebug() << metaObject()->className() << "::mousePress";
}

void PaletteView::endHandScroll(QMouseEvent *p_event)
{
    // The press began the view's own hand scroll; the canvas takes the gesture over from
    // here and the real release never reaches the view. Left running, the next move over
    // the palette would scroll it by the whole way the pointer went meanwhile. An item that
    // took the press (no hand scroll then) must not see a release it never got.
    if (scene()->mouseGrabberItem())
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, p_event->localPos(), p_event->windowPos(),
                        p_event->screenPos(), Qt::LeftButton, Qt::NoButton, p_event->modifiers());
    // Calls the base handler by name. This class's own would set m_released, and the real release
    // at the end of the drag would then be ignored.
    QGraphicsView::mouseReleaseEvent(&release);
}

void PaletteView::mouseMoveEvent(QMouseEvent *p_event)
{
    pointerMoved();
    const bool left = p_event->buttons() & Qt::LeftButton;
    if (left && !m_dragStarted) {
        // Set before the attempt, so a failed one is not repeated on every further move, which
        // could bring up the subtask message again and again.
        m_dragStarted = true;
        startDragOut(p_event);
    }
    if (!m_dragging) {
        QGraphicsView::mouseMoveEvent(p_event);
        return;
    }
    // The move that started the drag also gets this far, so right after its press the canvas
    // receives the pointer's current position.
    if (!left || !m_canvas)
        return;
    QMouseEvent copy = canvasEvent(p_event);
    eventhandle::MouseEvent record;
    record.event = &copy;
    m_canvas->paletteDragMove(record);
    dragMoved();
}

void PaletteView::mouseReleaseEvent(QMouseEvent *p_event)
{
    if (releaseEndsLongPress())
        m_longPressTimer->stop();
    releaseStarted();
    if (m_rightButton) {
        openVariableMenuAt(p_event->pos());
        return;
    }
    // Only the first release after a press counts, for instance when two buttons were held.
    if (m_released)
        return;
    m_released = true;
    if (!m_dragging) {
        QGraphicsView::mouseReleaseEvent(p_event);
    } else if (m_canvas) {
        QMouseEvent copy = canvasEvent(p_event);
        eventhandle::MouseEvent record;
        record.event = &copy;
        record.items = {m_draggedBlock};
        // The record already holds the block, so the drag state is cleared before the canvas is
        // called; an event arriving during paletteRelease then finds no drag under way.
        m_draggedBlock = nullptr;
        m_dragging = false;
        m_canvas->paletteRelease(record);
    }
    // Menus stay open when the long press has fired, so letting go of the button does not close
    // what it opened.
    if (!m_longPressFired)
        Menu::closeAll(this);
}

void PaletteView::onNewBlockBtnClicked()
{
    QPointer<PaletteView> self(this);
    postToMainThread([self] {
        if (!self)
            return;
        ProcedureSpecEditor editor(QString(), QStringList(), nullptr);
        editor.setCanvas(self->m_canvas);
        editor.setWindowTitle(QCoreApplication::translate("BlockPalette", "新建函数"));
        editor.setTakenNames(self->m_canvas ? self->m_canvas->procedureNames() : QStringList());
        // The modal loop may have outlived the palette or its canvas, so both are checked again
        // after exec.
        if (editor.exec() == QDialog::Accepted && self && self->m_canvas) {
            self->m_canvas->addProcedureDefinition(editor.specString(), editor.argNames(), editor.argDefaults(),
                                                   false);
            postToMainThread([self] {
                if (self)
                    self->showPageAgain();
            });
        }
    });
}

// The dialog adds the variable itself, so after acceptance only the page and the canvas need
// refreshing. Both are reached through the QPointer, as the palette may be gone by then.
void PaletteView::onNewVariableBtnClicked()
{
    QPointer<PaletteView> self(this);
    postToMainThread([self] {
        MakeVariable dialog(nullptr);
        dialog.setWindowTitle(QCoreApplication::translate("BlockPalette", "新建变量"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        postToMainThread([self] {
            if (self)
                self->showPageAgain();
            if (self && self->m_canvas)
                self->m_canvas->notifyScriptsChanged();
        });
    });
}

void PaletteView::onNewSubtaskClicked()
{
    // Nothing of this view is captured, so the call works even if the palette is destroyed first.
    postToMainThread([] { SubtaskMgr::instance()->addSubtaskScript(); });
}
