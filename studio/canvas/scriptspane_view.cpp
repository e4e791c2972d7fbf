// The view controls of the canvas: zoom, wheel, mini map, auto-scroll, scene
// growth, tool tip, touch release, script cycling and undo/redo beeps.
#include "scriptspane.h"

#include "commonhelper.h"
#include "config.h"
#include "minimap.h"
#include "toolbox.h"
#include "zoombuttons.h"
#include "zvblockbase.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr double kMinZoom = 0.5;
constexpr double kMaxZoom = 2.0;
constexpr int kWheelNotch = 120;
constexpr int kMinSceneSide = 10000;
constexpr int kMaxSceneSide = 90000;
constexpr int kEdgeBand = 30;
constexpr int kScrollStep = 20;

bool s_multiTouch = false;

} // namespace

void ScriptsPane::setZoom(double p_zoom)
{
    m_zoom = std::clamp(p_zoom, kMinZoom, kMaxZoom);
    if (m_zoom == kMinZoom || m_zoom == kMaxZoom)
        return;
    const QTransform old = transform();
    setTransform(QTransform::fromTranslate(old.dx(), old.dy()));
    scale(m_zoom + 0.25, m_zoom + 0.25);
    Config::setString(QLatin1String(CONFIG_ID_SCRIPTSPANE_ZOOM), QString::asprintf("%f", float(m_zoom)));
    Config::save();
}

void ScriptsPane::zoomView(int p_scale)
{
    if (p_scale >= 1)
        setZoom(m_zoom + 0.1 * p_scale);
    else if (p_scale == 0)
        setZoom(1.0);
    else
        setZoom(m_zoom - 0.1 * -p_scale);
}

void ScriptsPane::onZoomButtonClicked(int p_zoomType)
{
    switch (p_zoomType) {
    case ZoomButtons::ZoomIn:
        zoomView(1);
        break;
    case ZoomButtons::ZoomOut:
        zoomView(-1);
        break;
    case ZoomButtons::ZoomReset:
        zoomView(0);
        // Icon blocks have no other way back to their start.
        if (CommonHelper::instance()->m_blockStyle != 1)
            resetView();
        break;
    default:
        break;
    }
}

void ScriptsPane::applyZoomStep(int p_delta)
{
    // Touchpads and fine wheels send parts of a notch; they count once they add up to one.
    m_wheelZoomRemainder += p_delta;
    const int steps = m_wheelZoomRemainder / kWheelNotch;
    if (steps == 0)
        return;
    m_wheelZoomRemainder -= steps * kWheelNotch;
    zoomView(steps);
}

void ScriptsPane::wheelEvent(QWheelEvent *p_event)
{
    const QPoint angle = p_event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (p_event->modifiers() & Qt::ControlModifier) {
        applyZoomStep(delta);
        p_event->accept();
        return;
    }
    const QRect bottomStrip(0, height() - 50, width() - 50, 50);
    if (bottomStrip.contains(p_event->position().toPoint())) {
        QScrollBar *bar = horizontalScrollBar();
        bar->setValue(int(bar->value() - 0.8 * delta));
        p_event->accept();
        return;
    }
    QGraphicsView::wheelEvent(p_event);
}

void ScriptsPane::keyPressEvent(QKeyEvent *p_event)
{
    QGraphicsView::keyPressEvent(p_event);
    if (p_event->modifiers() & Qt::ShiftModifier) {
        m_miniMap->show();
        m_miniMap->raise();
        m_miniMapHideTimer->start();
        genMiniMap();
    }
}

void ScriptsPane::onMiniMapHideTimeout()
{
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)
        return;
    m_miniMap->hide();
    m_miniMapHideTimer->stop();
}

void ScriptsPane::genMiniMap()
{
    if (!m_miniMap || !m_miniMap->isVisible() || m_miniMapClock.elapsed() < 100)
        return;
    m_miniMapClock.restart();
    const QSize scene = m_scene->sceneRect().size().toSize();
    const QSize label = m_miniMap->pictureLabel()->size();
    if (scene.isEmpty() || label.isEmpty())
        return;
    QSize picture;
    if (scene.width() < scene.height())
        picture = QSize(label.height() * scene.width() / scene.height(), label.height());
    else
        picture = QSize(label.width(), scene.height() * label.width() / scene.width());
    if (picture.isEmpty())
        return;
    QPixmap pixmap(picture);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    m_scene->render(&painter, QRectF(), m_scene->sceneRect(), Qt::KeepAspectRatio);

    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    const double factor = double(picture.width()) / scene.width();
    const double w = visible.width() * factor;
    const double h = visible.height() * factor;
    const double x = std::clamp(visible.x() * factor, 0.0, std::max(0.0, picture.width() - w - 1));
    const double y = std::clamp(visible.y() * factor, 0.0, std::max(0.0, picture.height() - h - 1));
    painter.setPen(Qt::red);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(x, y, w, h));
    painter.end();
    m_miniMap->setPixmap(pixmap);
}

void ScriptsPane::navigateMiniMap()
{
    QLabel *label = m_miniMap->pictureLabel();
    const QPoint p = label->mapFromGlobal(QCursor::pos());
    const QSizeF scene = m_scene->sceneRect().size();
    if (label->width() <= 0 || label->height() <= 0 || scene.isEmpty())
        return;
    const int x = int(scene.width() * p.x() / label->width());
    const int y = int(scene.height() * p.y() / label->height());
    horizontalScrollBar()->setValue(int(x * horizontalScrollBar()->maximum() / scene.width()));
    verticalScrollBar()->setValue(int(y * verticalScrollBar()->maximum() / scene.height()));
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
    m_zoomButtons->setGeometry(width() - 50, 10, 30, 90);
    if (m_toolBox)
        m_toolBox->move(width() - 50, 120);
    const int side = std::min(width(), height()) - 20;
    if (m_miniMap && side > 0)
        m_miniMap->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
}

void ScriptsPane::updateAutoScroll()
{
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    m_scrollDirections = 0;
    if (cursor.x() < kEdgeBand)
        m_scrollDirections |= 4;
    else if (cursor.x() > width() - kEdgeBand)
        m_scrollDirections |= 8;
    if (cursor.y() < kEdgeBand)
        m_scrollDirections |= 1;
    else if (cursor.y() > height() - kEdgeBand && CommonHelper::instance()->m_blockStyle == 1)
        m_scrollDirections |= 2;
    if (m_scrollDirections == 0)
        m_scrollTimer->stop();
    else if (!m_scrollTimer->isActive())
        m_scrollTimer->start(100);
}

void ScriptsPane::onScrollTimeout()
{
    if (m_scrollDirections & 1)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - kScrollStep);
    else if (m_scrollDirections & 2)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + kScrollStep);
    if (m_scrollDirections & 4)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - kScrollStep);
    else if (m_scrollDirections & 8)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + kScrollStep);
}

void ScriptsPane::setSceneSize(qreal p_x, qreal p_y)
{
    if (m_miniMap && m_miniMap->isVisible())
        return;
    const QRectF rect = m_scene->sceneRect();
    qreal w = rect.width();
    qreal h = rect.height();
    bool changed = false;
    if (w < p_x) {
        w = std::clamp<qreal>(p_x, kMinSceneSide, kMaxSceneSide);
        changed = true;
    }
    if (h < p_y) {
        h = std::clamp<qreal>(p_y, kMinSceneSide, kMaxSceneSide);
        changed = true;
    }
    if (changed)
        m_scene->setSceneRect(0, 0, w, h);
}

void ScriptsPane::showToolTip(const QPoint &p_viewPos, const QString &p_text)
{
    if (!m_toolTipLabel) {
        m_toolTipLabel = new QLabel(this);
        m_toolTipLabel->setObjectName(QStringLiteral("toolTip"));
        m_toolTipLabel->setStyleSheet(
            QStringLiteral("QLabel#toolTip{background-color:rgb(255,255,255); border: 1px solid ; "
                           "border-color:rgb(118,118,118); color:rgb(118,118,118);}"));
        m_toolTipLabel->setAlignment(Qt::AlignCenter);
    }
    const QSize textSize = QFontMetrics(m_toolTipLabel->font()).size(Qt::TextSingleLine, p_text);
    m_toolTipLabel->resize(textSize + QSize(10, 10));
    m_toolTipLabel->move(p_viewPos.x(), p_viewPos.y() - m_toolTipLabel->height());
    m_toolTipLabel->setText(p_text);
    m_toolTipLabel->show();
    m_toolTipTimer->start(3000);
}

void ScriptsPane::onToolTipTimeout()
{
    if (m_toolTipLabel)
        m_toolTipLabel->hide();
}

bool ScriptsPane::eventFilter(QObject *p_watched, QEvent *p_event)
{
    switch (p_event->type()) {
    case QEvent::TouchBegin:
        s_multiTouch = false;
        break;
    case QEvent::TouchUpdate:
        if (static_cast<QTouchEvent *>(p_event)->touchPoints().size() >= 2)
            s_multiTouch = true;
        break;
    case QEvent::TouchEnd:
        if (s_multiTouch && m_mouseDown && !m_released) {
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

void ScriptsPane::goToNextBlock(bool)
{
    refreshItemLists();
    if (m_scriptList.isEmpty())
        return;
    ++m_nextScriptIndex;
    if (m_nextScriptIndex < 0 || m_nextScriptIndex >= m_scriptList.size())
        m_nextScriptIndex = 0;
    centerOn(m_scriptList.at(m_nextScriptIndex));
}

void ScriptsPane::undo()
{
    if (m_document.undoStack()->index() < 1)
        QApplication::beep();
    m_document.undoStack()->undo();
}

void ScriptsPane::redo()
{
    if (m_document.undoStack()->index() >= m_document.undoStack()->count())
        QApplication::beep();
    m_document.undoStack()->redo();
}
