#pragma once

#include <QObject>
#include <QTimer>

#include <deque>

class QGraphicsItem;
class QGraphicsScene;

// Deletes scenes the view no longer shows a few stacks at a time, on idle turns
// of the event loop: dropping a large program then holds up neither the canvas
// nor the program that replaces it, and each turn's cost stays small whatever
// the size of the old program. What is left when the retirer goes is deleted then.
class SceneRetirer : public QObject
{
    Q_OBJECT
public:
    explicit SceneRetirer(QObject *p_parent = nullptr);
    ~SceneRetirer() override;

    // Takes the scene over; the children of p_root, one of its items, go one by one.
    void retire(QGraphicsScene *p_scene, QGraphicsItem *p_root);
    // The scenes not yet deleted.
    int pending() const { return int(m_scenes.size()); }
    // Waits the first turn's delay anew before the next turn: called once the program
    // that replaced the old one is built, so that it is painted before any deleting.
    void holdNextTurn();
    // Deletes everything still pending now.
    void finish();
    // One idle turn's share; false when nothing is left.
    bool step();

private:
    // Deletes the first pending scene.
    void dropScene();

    struct Retired
    {
        QGraphicsScene *scene;
        QGraphicsItem *root;
    };

    std::deque<Retired> m_scenes;
    QTimer m_timer;
};
