#pragma once

#include <QString>

class QGraphicsItem;
class ZVBlockBase;

// The structure edits the block commands and the gesture engine share.
void attachByInsertKind(ZVBlockBase *p_block, QGraphicsItem *p_target, int p_kind);
void putReporterInSlot(ZVBlockBase *p_reporter, ZVBlockBase *p_target, int p_index);
int insertKindFromOrigin(int p_originKind);
ZVBlockBase *blockAtInsertKind(ZVBlockBase *p_target, int p_kind);
// Takes the block out of the block that holds it; nothing for a top-level item.
void detachBlock(ZVBlockBase *p_block);
// Puts the item under the canvas's script root.
void attachToCanvas(QGraphicsItem *p_item);
ZVBlockBase *findBlock(const QString &p_id);
