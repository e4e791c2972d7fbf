#pragma once

#include "program.h"

#include <QList>
#include <QSize>

class QGraphicsItem;
class TesseraComment;
class SlotValueSource;
class ZVBlockBase;

// Between the program's plain values and the canvas items that show them.
class ProgramItems
{
public:
    static ProgramScript scriptOf(ZVBlockBase *p_top);
    // p_blocks: every block of the scripts saved beside it, for its owner's index.
    static ProgramComment commentOf(TesseraComment *p_comment, const QList<ZVBlockBase *> &p_blocks);
    // The program as the items show it now: what the document records when read after a change.
    static Program programOf(const QList<ZVBlockBase *> &p_tops, const QList<TesseraComment *> &p_comments,
                             const QSize &p_sceneSize);
    // Top blocks placed at their positions; with p_keepIds false every block gets a fresh id.
    // p_values: where the blocks' slots look up variables (see BlockJsonReader).
    static QList<ZVBlockBase *> buildScripts(const Program &p_program, bool p_keepIds,
                                             const SlotValueSource *p_values = nullptr);
    // The same, each stack's blocks not hung under each other (BlockJsonReader::readLooseStack):
    // for a canvas that takes them into its scene one by one (ScriptsPane::attachStack).
    static QList<ZVBlockBase *> buildLooseScripts(const Program &p_program, bool p_keepIds,
                                                  const SlotValueSource *p_values);
    static QList<QGraphicsItem *> buildComments(const Program &p_program, bool p_keepIds);
};
