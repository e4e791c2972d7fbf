#pragma once

#include "blockpalette.h"
#include "zvblockbase.h"

#include <QGraphicsScene>

#include <algorithm>

// The palette's top blocks (not the reporters inside them), from its top down.
inline QList<ZVBlockBase *> paletteBlocks(BlockPalette *p_palette)
{
    QList<ZVBlockBase *> blocks;
    for (QGraphicsItem *item : p_palette->scene()->items())
        if (auto *block = dynamic_cast<ZVBlockBase *>(item))
            if (!dynamic_cast<ZVBlockBase *>(block->parentItem()))
                blocks << block;
    std::sort(blocks.begin(), blocks.end(), [](ZVBlockBase *a, ZVBlockBase *b) { return a->y() < b->y(); });
    return blocks;
}
