#pragma once

#include <QPointF>
#include <QString>

class QGraphicsItem;
class ScriptsPane;
class ZVBlockBase;

// The structure edits the block commands and the gesture engine share.
void attachByInsertKind(ScriptsPane *p_canvas, ZVBlockBase *p_block, QGraphicsItem *p_target, int p_kind);
void putReporterInSlot(ScriptsPane *p_canvas, ZVBlockBase *p_reporter, ZVBlockBase *p_target, int p_index);
int insertKindFromOrigin(int p_originKind);
ZVBlockBase *blockAtInsertKind(ZVBlockBase *p_target, int p_kind);
// The kind under which p_parent holds p_child (0 next, 2/3 sub-stacks); -1 for any other link.
int insertKindOf(ZVBlockBase *p_parent, const ZVBlockBase *p_child);
// Takes the block out of the block that holds it; nothing for a top-level item.
void detachBlock(ZVBlockBase *p_block);
// Puts the item under the canvas's script root.
void attachToCanvas(ScriptsPane *p_canvas, QGraphicsItem *p_item);
// Takes the block out of its holder and leaves it on the canvas at p_pos.
void moveToCanvas(ScriptsPane *p_canvas, ZVBlockBase *p_block, const QPointF &p_pos);
// Puts the block back where it came from: a reporter into slot p_argIndex, any other at p_insertKind.
void reattachToOrigin(ScriptsPane *p_canvas, ZVBlockBase *p_block, ZVBlockBase *p_origin, int p_argIndex,
                      int p_insertKind);
ZVBlockBase *findBlock(const QString &p_id);
