#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>

class MiniMap;
class QGraphicsView;
class QTimer;
class QWheelEvent;
class ZoomButtons;
class ZVBlockBase;

// Where the canvas looks and how near: zoom by buttons, wheel and setting, scrolling at
// the edges during drags, scene growth, the overview mini map and cycling through the
// scripts. It changes what the user sees, never the program.
class CanvasNavigator : public QObject
{
    Q_OBJECT
public:
    // Connects the view's scroll bars and scales the view to the starting zoom.
    explicit CanvasNavigator(QGraphicsView *p_view);

    // The overlay widgets, made in the order the view stacks its children.
    void createZoomButtons();
    void createMiniMap();
    ZoomButtons *zoomButtons() const { return m_zoomButtons; }
    MiniMap *miniMap() const { return m_miniMap; }

    double zoom() const { return m_zoom; }
    void setZoom(double p_zoom);
    // The zoom kept in the settings by an earlier run, when there is a usable one.
    void restoreZoom();
    void zoomView(int p_scale);
    void zoomButtonClicked(int p_zoomType);
    // Ctrl+wheel zooms, the wheel over the bottom strip scrolls sideways; false leaves
    // the event to the view's own scrolling.
    bool wheel(QWheelEvent *p_event);

    // The mini map shows while Shift is held.
    void showMiniMap();
    void hideMiniMapUnlessShift();
    // Draws the map again, at most every 100 ms while the view scrolls; when it appears
    // (p_now) at once, so that the picture and its place are there before the first look.
    void genMiniMap(bool p_now = false);
    // With the mini map up and Shift held, scrolls to the place under the cursor on the map.
    void followMiniMap(Qt::KeyboardModifiers p_modifiers);

    void updateAutoScroll();
    void stopAutoScroll();
    void autoScrollStep();

    // Grows the scene to hold the point, within its bounds; it never shrinks.
    void setSceneSize(qreal p_x, qreal p_y);
    void scrollToOrigin();
    // Puts the start hat back in its place for the block style.
    void placeStartHat(ZVBlockBase *p_hat);
    // Centres the view on the next of the scripts, round and round.
    void centreOnNext(const QList<ZVBlockBase *> &p_scripts);
    // Places the zoom buttons and the mini map for the view's size.
    void layOut();

signals:
    // The reset zoom button of icon blocks also takes the view back to its start.
    void resetViewRequested();

private:
    void applyZoomStep(int p_delta);
    void navigateMiniMap();

    QGraphicsView *m_view;
    double m_zoom = 1.0;
    // Wheel deltas below one notch, kept until they add up to a zoom step.
    int m_wheelZoomRemainder = 0;
    int m_scrollDirections = 0;
    QTimer *m_scrollTimer = nullptr;
    ZoomButtons *m_zoomButtons = nullptr;
    MiniMap *m_miniMap = nullptr;
    QTimer *m_miniMapHideTimer = nullptr;
    QElapsedTimer m_miniMapClock;
    int m_nextScriptIndex = -1;
};
