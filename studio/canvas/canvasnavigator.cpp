/*
 * Moves and scales a graphics view and draws the overlay map of its scene. Zoom requests from the
 * buttons, the wheel and the settings all end in setZoom(), which rescales the view and stores the
 * value. Scroll bar changes lead to genMiniMap(), which skips most of them by a clock, while two
 * timers drive edge scrolling and the hiding of the map. The overlay widgets are made separately
 * from the constructor: createZoomButtons() has to run before layOut(), and createMiniMap() before
 * the map is shown, hidden or followed.
 */
#include "canvasnavigator.h"

#include "commonhelper.h"
#include "config.h"
#include "minimap.h"
#include "zoombuttons.h"
#include "zvblockbase.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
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

} // namespace

CanvasNavigator::CanvasNavigator(QGraphicsView *p_view) : QObject(p_view), m_view(p_view)
{
    // These connections exist before the mini map does, which is why genMiniMap() tests its
    // pointer for null.
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { genMiniMap(); });
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { genMiniMap(); });
    // The view is drawn 0.25 larger than m_zoom says, so zoom 1.0 is a scale of 1.25. setZoom()
    // adds the same offset; the two must agree.
    m_view->scale(m_zoom + 0.25, m_zoom + 0.25);
    m_scrollTimer = new QTimer(this);
    m_scrollTimer->setInterval(100);
    connect(m_scrollTimer, &QTimer::timeout, this, &CanvasNavigator::autoScrollStep);
}

void CanvasNavigator::createZoomButtons()
{
    m_zoomButtons = new ZoomButtons(m_view);
    connect(m_zoomButtons, &ZoomButtons::zoomButtonClicked, this, &CanvasNavigator::zoomButtonClicked);
}

void CanvasNavigator::createMiniMap()
{
    m_miniMap = new MiniMap(m_view);
    m_miniMap->hide();
    m_miniMapHideTimer = new QTimer(this);
    m_miniMapHideTimer->setInterval(200);
    connect(m_miniMapHideTimer, &QTimer::timeout, this, &CanvasNavigator::hideMiniMapUnlessShift);
    // genMiniMap() reads elapsed(), which has a meaning only once the clock was started.
    m_miniMapClock.start();
}

void CanvasNavigator::setZoom(double p_zoom)
{
    m_zoom = std::clamp(p_zoom, kMinZoom, kMaxZoom);
    if (m_zoom == kMinZoom || m_zoom == kMaxZoom)
        return;
    // scale() multiplies into the current transform, so the old scale is dropped first and only
    // the translation kept. Going from 1.0 to 1.2 then gives 1.45, not 1.25 times 1.45.
    const QTransform old = m_view->transform();
    m_view->setTransform(QTransform::fromTranslate(old.dx(), old.dy()));
    m_view->scale(m_zoom + 0.25, m_zoom + 0.25);
    Config::setString(QLatin1String(CONFIG_ID_SCRIPTSPANE_ZOOM), QString::asprintf("%f", float(m_zoom)));
    Config::save();
}

void CanvasNavigator::restoreZoom()
{
    bool ok = false;
    const double stored = Config::getString(QLatin1String(CONFIG_ID_SCRIPTSPANE_ZOOM)).toDouble(&ok);
    // Missing or unreadable text, zero and negative numbers leave the starting zoom in place.
    if (ok && stored > 0)
        setZoom(stored);
}

// The sign gives the direction and the size the number of 0.1 steps, with 0 as the reset: from
// 1.0, 2 leads to 1.2 and -2 to 0.8.
void CanvasNavigator::zoomView(int p_scale)
{
    if (p_scale >= 1)
        setZoom(m_zoom + 0.1 * p_scale);
    else if (p_scale == 0)
        setZoom(1.0);
    else
        setZoom(m_zoom - 0.1 * -p_scale);
}

void CanvasNavigator::zoomButtonClicked(int p_zoomType)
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
            emit resetViewRequested();
        break;
    default:
        break;
    }
}

void CanvasNavigator::applyZoomStep(int p_delta)
{
    // Touchpads and fine wheels send parts of a notch; they count once they add up to one.
    m_wheelZoomRemainder += p_delta;
    // The division rounds towards zero, so both directions keep their rest. Three deltas of 50 add
    // up to 150: one step, 30 kept; -150 gives -1 and keeps -30.
    const int steps = m_wheelZoomRemainder / kWheelNotch;
    if (steps == 0)
        return;
    m_wheelZoomRemainder -= steps * kWheelNotch;
    zoomView(steps);
}

bool CanvasNavigator::wheel(QWheelEvent *p_event)
{
    const QPoint angle = p_event->angleDelta();
    // The sideways part counts only when there is no vertical movement.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (p_event->modifiers() & Qt::ControlModifier) {
        applyZoomStep(delta);
        p_event->accept();
        return true;
    }
    // The strip is 50 high and stops 50 short of the right edge: in a view of 800 by 600 it covers
    // x from 0 to 749 and y from 550 to 599.
    const QRect bottomStrip(0, m_view->height() - 50, m_view->width() - 50, 50);
    if (bottomStrip.contains(p_event->position().toPoint())) {
        QScrollBar *bar = m_view->horizontalScrollBar();
        // A notch of 120 moves the bar by 96 against the sign of the delta, so from 500 to 404.
        bar->setValue(int(bar->value() - 0.8 * delta));
        p_event->accept();
        return true;
    }
    return false;
}

void CanvasNavigator::showMiniMap()
{
    // Has to be read before show(), after which the map counts as visible and its first picture
    // would be subject to the 100 ms limit.
    const bool appears = !m_miniMap->isVisible();
    m_miniMap->show();
    m_miniMap->raise();
    m_miniMapHideTimer->start();
    genMiniMap(appears);
}

void CanvasNavigator::hideMiniMapUnlessShift()
{
    // The timer repeats, so this asks every 200 ms until Shift is up. It queries the keyboard
    // itself and does not depend on a key release event reaching the view.
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)
        return;
    m_miniMap->hide();
    m_miniMapHideTimer->stop();
}

void CanvasNavigator::genMiniMap(bool p_now)
{
    if (!m_miniMap || !m_miniMap->isVisible() || (!p_now && m_miniMapClock.elapsed() < 100))
        return;
    // The view lets go of a scene that is being destroyed, and its scroll bars move then.
    QGraphicsScene *scene = m_view->scene();
    if (!scene)
        return;
    m_miniMapClock.restart();
    const QSize sceneSize = scene->sceneRect().size().toSize();
    const QSize label = m_miniMap->pictureLabel()->size();
    if (sceneSize.isEmpty() || label.isEmpty())
        return;
    // The picture keeps the scene's proportions and fills the label along the longer side. A scene
    // of 20000 by 10000 in a label of 500 by 500 gives 500 by 250. Integer division can bring the
    // short side of a very narrow scene to 0, hence the test below.
    QSize picture;
    if (sceneSize.width() < sceneSize.height())
        picture = QSize(label.height() * sceneSize.width() / sceneSize.height(), label.height());
    else
        picture = QSize(label.width(), sceneSize.height() * label.width() / sceneSize.width());
    if (picture.isEmpty())
        return;
    QPixmap pixmap(picture);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    scene->render(&painter, QRectF(), scene->sceneRect(), Qt::KeepAspectRatio);

    const QRectF visible = m_view->mapToScene(m_view->viewport()->rect()).boundingRect();
    // One factor serves both axes because the proportions are kept. With 500 for 20000 it is
    // 0.025, and a visible part of 800 by 600 becomes a frame of 20 by 15.
    const double factor = double(picture.width()) / sceneSize.width();
    const double w = visible.width() * factor;
    const double h = visible.height() * factor;
    // The 1 taken off leaves room for the pen line at the right and bottom edges. The inner max
    // keeps the upper bound from falling below 0, which std::clamp does not allow.
    const double x = std::clamp(visible.x() * factor, 0.0, std::max(0.0, picture.width() - w - 1));
    const double y = std::clamp(visible.y() * factor, 0.0, std::max(0.0, picture.height() - h - 1));
    painter.setPen(Qt::red);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(x, y, w, h));
    // Painting has to end before the pixmap is passed on, as the painter still holds it until
    // then.
    painter.end();
    m_miniMap->setPixmap(pixmap);
}

void CanvasNavigator::followMiniMap(Qt::KeyboardModifiers p_modifiers)
{
    if (m_miniMap->isVisible() && (p_modifiers & Qt::ShiftModifier))
        navigateMiniMap();
}

void CanvasNavigator::navigateMiniMap()
{
    QLabel *label = m_miniMap->pictureLabel();
    const QPoint p = label->mapFromGlobal(QCursor::pos());
    const QSizeF scene = m_view->scene()->sceneRect().size();
    if (label->width() <= 0 || label->height() <= 0 || scene.isEmpty())
        return;
    // Scales from label to scene: 250 in a label 500 wide over a scene 20000 wide is 10000.
    const int x = int(scene.width() * p.x() / label->width());
    const int y = int(scene.height() * p.y() / label->height());
    QScrollBar *horizontal = m_view->horizontalScrollBar();
    QScrollBar *vertical = m_view->verticalScrollBar();
    horizontal->setValue(int(x * horizontal->maximum() / scene.width()));
    vertical->setValue(int(y * vertical->maximum() / scene.height()));
}

void CanvasNavigator::layOut()
{
    const int width = m_view->width();
    const int height = m_view->height();
    m_zoomButtons->setGeometry(width - 50, 10, 30, 90);
    // The map is a centred square with 10 free on the shorter side: a view of 800 by 600 gives a
    // side of 580 at (110, 10).
    const int side = std::min(width, height) - 20;
    if (m_miniMap && side > 0)
        m_miniMap->setGeometry((width - side) / 2, (height - side) / 2, side, side);
}

void CanvasNavigator::updateAutoScroll()
{
    const QPoint cursor = m_view->mapFromGlobal(QCursor::pos());
    // Bits: 1 up, 2 down, 4 left, 8 right. One of each axis can be set together, which scrolls
    // diagonally. A cursor beyond the view's edge counts as in the band.
    m_scrollDirections = 0;
    if (cursor.x() < kEdgeBand)
        m_scrollDirections |= 4;
    else if (cursor.x() > m_view->width() - kEdgeBand)
        m_scrollDirections |= 8;
    if (cursor.y() < kEdgeBand)
        m_scrollDirections |= 1;
    else if (cursor.y() > m_view->height() - kEdgeBand && CommonHelper::instance()->m_blockStyle == 1)
        m_scrollDirections |= 2;
    if (m_scrollDirections == 0)
        m_scrollTimer->stop();
    else if (!m_scrollTimer->isActive())
        m_scrollTimer->start(100);
}

void CanvasNavigator::stopAutoScroll()
{
    m_scrollTimer->stop();
}

// Works from the directions last stored, so scrolling goes on while the cursor rests in the band,
// 20 per step.
void CanvasNavigator::autoScrollStep()
{
    QScrollBar *horizontal = m_view->horizontalScrollBar();
    QScrollBar *vertical = m_view->verticalScrollBar();
    if (m_scrollDirections & 1)
        vertical->setValue(vertical->value() - kScrollStep);
    else if (m_scrollDirections & 2)
        vertical->setValue(vertical->value() + kScrollStep);
    if (m_scrollDirections & 4)
        horizontal->setValue(horizontal->value() - kScrollStep);
    else if (m_scrollDirections & 8)
        horizontal->setValue(horizontal->value() + kScrollStep);
}

void CanvasNavigator::setSceneSize(qreal p_x, qreal p_y)
{
    // The scene keeps its size while the map is up, so the scale of the drawn picture still holds.
    if (m_miniMap && m_miniMap->isVisible())
        return;
    QGraphicsScene *scene = m_view->scene();
    const QRectF rect = scene->sceneRect();
    qreal w = rect.width();
    qreal h = rect.height();
    bool changed = false;
    if (w < p_x) {
        // Growth starts at 10000 and ends at 90000: for a width of 5000, a point at 6000 gives
        // 10000 and one at 15000 gives 15000.
        w = std::clamp<qreal>(p_x, kMinSceneSide, kMaxSceneSide);
        changed = true;
    }
    if (h < p_y) {
        h = std::clamp<qreal>(p_y, kMinSceneSide, kMaxSceneSide);
        changed = true;
    }
    if (changed)
        scene->setSceneRect(0, 0, w, h);
}

void CanvasNavigator::scrollToOrigin()
{
    m_view->horizontalScrollBar()->setValue(0);
    m_view->verticalScrollBar()->setValue(0);
}

void CanvasNavigator::centreOnNext(const QList<ZVBlockBase *> &p_scripts)
{
    if (p_scripts.isEmpty())
        return;
    ++m_nextScriptIndex;
    // The index outlives the list it was used on: after 4, a list now holding 3 scripts starts
    // again at 0. The initial -1 makes the first call show script 0.
    if (m_nextScriptIndex < 0 || m_nextScriptIndex >= p_scripts.size())
        m_nextScriptIndex = 0;
    m_view->centerOn(p_scripts.at(m_nextScriptIndex));
}

void CanvasNavigator::placeStartHat(ZVBlockBase *p_hat)
{
    if (!p_hat)
        return;
    if (CommonHelper::instance()->m_blockStyle == 1) {
        p_hat->setPos(m_view->mapToScene(QPoint(300, 30)));
        return;
    }
    // Icon blocks run left to right: the hat sits at the left, a third of the way down.
    const qreal half = p_hat->boundingRect().height() / 2;
    // View coordinates are mapped, so the scene position depends on the current scroll and zoom. A
    // view 600 high and a hat 80 high give y = 200 - 40 = 160.
    p_hat->setPos(m_view->mapToScene(QPoint(100, int(m_view->height() / 3 - half))));
}
