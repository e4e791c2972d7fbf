/*
 * Holds the id map and two settings for the next block made. Both settings work once: the maker
 * sets them, and taking them puts them back to their defaults, so they cannot carry over to a
 * later block. An id has one entry at a time, and the block entered last holds it.
 */
#include "blockregistry.h"

#include "zvblockbase.h"

#include <QUuid>

namespace {

QHash<QString, ZVBlockBase *> &registry()
{
    static QHash<QString, ZVBlockBase *> map;
    return map;
}

// Scenes whose blocks wait to be deleted on idle turns: a handful at most.
QList<const QGraphicsScene *> &retiredScenes()
{
    static QList<const QGraphicsScene *> scenes;
    return scenes;
}

QString &nextBlockId()
{
    static QString id;
    return id;
}

bool &nextLayoutDeferred()
{
    static bool deferred = false;
    return deferred;
}

} // namespace

ZVBlockBase *BlockRegistry::find(const QString &p_id)
{
    ZVBlockBase *block = registry().value(p_id, nullptr);
    if (block && !retiredScenes().isEmpty() && retiredScenes().contains(block->scene()))
        return nullptr;
    return block;
}

void BlockRegistry::enter(const QString &p_id, ZVBlockBase *p_block)
{
    registry().insert(p_id, p_block);
}

void BlockRegistry::leave(const QString &p_id, const ZVBlockBase *p_block)
{
    if (p_id.isEmpty())
        return;
    // The pointer is compared because enter overwrites: if block B was entered under the id of
    // block A, A leaving must not remove B.
    auto it = registry().find(p_id);
    if (it != registry().end() && it.value() == p_block)
        registry().erase(it);
}

void BlockRegistry::setSceneRetired(const QGraphicsScene *p_scene, bool p_retired)
{
    if (!p_scene)
        return;
    // Removing first keeps a scene in the list at most once, so marking it twice still needs only
    // one withdrawal.
    retiredScenes().removeAll(p_scene);
    if (p_retired)
        retiredScenes().append(p_scene);
}

QString BlockRegistry::newBlockId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

void BlockRegistry::giveNextBlockId(const QString &p_id)
{
    nextBlockId() = p_id;
}

QString BlockRegistry::takeNextBlockId()
{
    QString &given = nextBlockId();
    if (given.isEmpty())
        return newBlockId();
    QString id;
    // The swap hands the id out and empties the stored one in a single step.
    id.swap(given);
    return id;
}

void BlockRegistry::deferNextLayout(bool p_defer)
{
    nextLayoutDeferred() = p_defer;
}

bool BlockRegistry::takeNextLayoutDeferred()
{
    const bool deferred = nextLayoutDeferred();
    nextLayoutDeferred() = false;
    return deferred;
}
