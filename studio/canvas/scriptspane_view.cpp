// The canvas's view controls, as its callers name them: the navigator and the tool tip
// do the work. Here too: touch release, undo/redo beeps.
#include "scriptspane.h"

#include "canvasnavigator.h"
#include "canvastooltip.h"
#include "toolbox.h"

#include <QApplication>
#include <QTouchEvent>
#include <QWheelEvent>

namespace {

// One flag for the whole process, shared by every ScriptsPane. It stays set from the first update
// with two points until the touch sequence ends or a new one begins.
bool s_multiTouch = false;

} // namespace

void ScriptsPane::setZoom(double p_zoom)
{
    m_navigator->setZoom(p_zoom);
}

void ScriptsPane::zoomView(int p_scale)
{
    m_navigator->zoomView(p_scale);
}

void ScriptsPane::onZoomButtonClicked(int p_zoomType)
{
    m_navigator->zoomButtonClicked(p_zoomType);
}

void ScriptsPane::wheelEvent(QWheelEvent *p_event)
{
    // The view gets the wheel event only when the navigator returns false, so one turn is not
    // handled twice.
    if (!m_navigator->wheel(p_event))
        QGraphicsView::wheelEvent(p_event);
}

void ScriptsPane::keyPressEvent(QKeyEvent *p_event)
{
    QGraphicsView::keyPressEvent(p_event);
    // The modifiers already include Shift when Shift itself is the key pressed, so that key alone
    // brings up the mini map.
    if (p_event->modifiers() & Qt::ShiftModifier)
        m_navigator->showMiniMap();
}

void ScriptsPane::onMiniMapHideTimeout()
{
    m_navigator->hideMiniMapUnlessShift();
}

void ScriptsPane::genMiniMap()
{
    m_navigator->genMiniMap();
}

void ScriptsPane::onHorizontalScrollValueChanged(int)
{
    genMiniMap();
}

void ScriptsPane::onVerticalScrollValueChanged(int)
{
    genMiniMap();
}

void ScriptsPane::resizeEvent(QResizeEvent *p_event)
{
    QGraphicsView::resizeEvent(p_event);
    m_navigator->layOut();
    // The tool box pointer starts null, and a resize may come before it is set. The box keeps 50
    // pixels from the right edge: a width of 800 puts it at x = 750.
    if (m_toolBox)
        m_toolBox->move(width() - 50, 120);
}

void ScriptsPane::updateAutoScroll()
{
    m_navigator->updateAutoScroll();
}

void ScriptsPane::onScrollTimeout()
{
    m_navigator->autoScrollStep();
}

void ScriptsPane::setSceneSize(qreal p_x, qreal p_y)
{
    m_navigator->setSceneSize(p_x, p_y);
}

void ScriptsPane::goToNextBlock(bool)
{
    m_navigator->centreOnNext(scripts());
}

void ScriptsPane::showToolTip(const QPoint &p_viewPos, const QString &p_text)
{
    m_toolTip->show(p_viewPos, p_text);
}

void ScriptsPane::onToolTipTimeout()
{
    m_toolTip->hide();
}

// Turns the end of a multi-finger touch into a left button release, so a press still held is
// closed through the normal release path. The event is then passed on to the base filter in every
// case.
bool ScriptsPane::eventFilter(QObject *p_watched, QEvent *p_event)
{
    switch (p_event->type()) {
    case QEvent::TouchBegin:
        s_multiTouch = false;
        break;
    case QEvent::TouchUpdate:
        // Lifting one finger does not clear the flag: a sequence that goes from 2 points to 1
        // still counts as multi-touch at its end.
        if (static_cast<QTouchEvent *>(p_event)->touchPoints().size() >= 2)
            s_multiTouch = true;
        break;
    case QEvent::TouchEnd:
        if (s_multiTouch && m_mouseDown && !m_released) {
            // Both flags change before the release is delivered, so the same press cannot produce
            // a second one from here.
            m_released = true;
            s_multiTouch = false;
            const auto points = static_cast<QTouchEvent *>(p_event)->touchPoints();
            const QPointF at = points.isEmpty() ? QPointF(0, 0) : points.first().pos();
            QMouseEvent release(QEvent::MouseButtonRelease, at, mapToGlobal(at.toPoint()), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            mouseReleaseEvent(&release);
        }
        break;
    default:
        break;
    }
    return QGraphicsView::eventFilter(p_watched, p_event);
}

void ScriptsPane::undo()
{
    // Index 0 means nothing is left to undo; the call below then does nothing, and the beep is the
    // only response.
    if (m_document.undoStack()->index() < 1)
        QApplication::beep();
    m_document.undoStack()->undo();
}

void ScriptsPane::redo()
{
    // The index equals the count when no undone command remains, for example 3 of 3.
    if (m_document.undoStack()->index() >= m_document.undoStack()->count())
        QApplication::beep();
    m_document.undoStack()->redo();
}
