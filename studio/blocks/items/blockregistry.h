#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QGraphicsScene;
class ZVBlockBase;

// The program-wide id -> block map, and what the next block made takes from its maker:
// a saved id, and whether it waits with its layout.
class BlockRegistry
{
public:
    // The registered block, or null (also for a block of a retired scene).
    static ZVBlockBase *find(const QString &p_id);
    static void enter(const QString &p_id, ZVBlockBase *p_block);
    // Removes the entry of p_id only while it still names p_block.
    static void leave(const QString &p_id, const ZVBlockBase *p_block);

    // Blocks of a scene that only waits to be deleted are no longer found by id; the
    // mark is withdrawn when the scene is gone (its address may be used again).
    static void setSceneRetired(const QGraphicsScene *p_scene, bool p_retired);

    static QString newBlockId();
    // The next block made takes p_id instead of a new id (a block read with its id);
    // an empty p_id withdraws it.
    static void giveNextBlockId(const QString &p_id);
    // The id for a block being made: the one given, else a new one.
    static QString takeNextBlockId();

    // The next block made leaves out the layout at the end of its construction: its
    // maker sets its values and reporters first and lays it out once (a block read
    // from a file). False withdraws it.
    static void deferNextLayout(bool p_defer);
    static bool takeNextLayoutDeferred();
};
