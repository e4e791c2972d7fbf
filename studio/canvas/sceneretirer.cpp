#include "sceneretirer.h"

#include "blockregistry.h"
#include "zvblockbase.h"

#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsScene>

namespace {

// Time one idle turn may spend deleting; input and painting come between turns.
constexpr qint64 kTurnNs = 4 * 1000 * 1000;
// The first turn waits until the program that replaces the old one has been painted.
constexpr int kFirstTurnDelayMs = 50;

} // namespace

SceneRetirer::SceneRetirer(QObject *p_parent)
    : QObject(p_parent)
{
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (step())
            m_timer.start(0);
        else
            m_timer.stop();
    });
}

SceneRetirer::~SceneRetirer()
{
    finish();
}

void SceneRetirer::retire(QGraphicsScene *p_scene, QGraphicsItem *p_root)
{
    if (!p_scene)
        return;
    BlockRegistry::setSceneRetired(p_scene, true);
    m_scenes.push_back({p_scene, p_root && p_root->scene() == p_scene ? p_root : nullptr});
    if (!m_timer.isActive())
        m_timer.start(kFirstTurnDelayMs);
}

void SceneRetirer::holdNextTurn()
{
    if (m_timer.isActive())
        m_timer.start(kFirstTurnDelayMs);
}

void SceneRetirer::finish()
{
    m_timer.stop();
    while (!m_scenes.empty())
        dropScene();
}

void SceneRetirer::dropScene()
{
    QGraphicsScene *scene = m_scenes.front().scene;
    m_scenes.pop_front();
    delete scene;
    BlockRegistry::setSceneRetired(scene, false);
}

bool SceneRetirer::step()
{
    QElapsedTimer clock;
    clock.start();
    while (!m_scenes.empty() && clock.nsecsElapsed() < kTurnNs) {
        const Retired &front = m_scenes.front();
        if (front.root && !front.root->childItems().isEmpty()) {
            // The last child first: the parent's list loses its tail, nothing moves.
            delete front.root->childItems().constLast();
            continue;
        }
        // The root and whatever else is left: a few items by now.
        dropScene();
    }
    return !m_scenes.empty();
}
