/*
 * Turns canvas items into plain Program values and builds items back from such values. Recording
 * goes through programOf, which takes each stack and then numbers the comments' owners against one
 * list of those stacks' blocks. Building goes through buildTops for blocks and buildComments for
 * comments, and leaves it to the caller to put the new items on a scene. Both directions depend on
 * the same entry order in a comment's JSON array.
 */
#include "programitems.h"

#include "blockjson.h"
#include "blockjsonreader.h"
#include "programjson.h"
#include "tesseracomment.h"
#include "zvblockbase.h"

ProgramScript ProgramItems::scriptOf(ZVBlockBase *p_top)
{
    ProgramScript script;
    script.pos = p_top->pos();
    script.blocks = programStackOf(p_top);
    return script;
}

ProgramComment ProgramItems::commentOf(TesseraComment *p_comment, const QList<ZVBlockBase *> &p_blocks)
{
    // Has to come before toJson(): entry 5 of the array is the owner's index within p_blocks.
    p_comment->updateBlockIndex(p_blocks);
    const QJsonArray array = p_comment->toJson();
    ProgramComment comment;
    comment.id = p_comment->commentId();
    comment.x = array.at(0).toDouble();
    comment.y = array.at(1).toDouble();
    comment.width = array.at(2).toDouble();
    comment.height = array.at(3).toDouble();
    comment.expanded = array.at(4).toBool();
    // The fallback is given because toInt()'s own default, 0, would pass for the first block.
    comment.blockIndex = array.at(5).toInt(-1);
    comment.text = array.at(6).toString();
    return comment;
}

namespace {

QList<ZVBlockBase *> buildTops(const Program &p_program, bool p_keepIds, const SlotValueSource *p_values,
                               bool p_hang)
{
    const BlockJsonReader reader(3, p_keepIds, p_values);
    QList<ZVBlockBase *> tops;
    for (const ProgramScript &script : p_program.scripts) {
        // A script that yields no top block is skipped, so the result can be shorter than
        // p_program.scripts.
        if (ZVBlockBase *top = p_hang ? reader.readStack(script.blocks) : reader.readLooseStack(script.blocks)) {
            top->setPos(script.pos);
            tops << top;
        }
    }
    return tops;
}

} // namespace

QList<ZVBlockBase *> ProgramItems::buildScripts(const Program &p_program, bool p_keepIds,
                                                const SlotValueSource *p_values)
{
    return buildTops(p_program, p_keepIds, p_values, true);
}

QList<ZVBlockBase *> ProgramItems::buildLooseScripts(const Program &p_program, bool p_keepIds,
                                                     const SlotValueSource *p_values)
{
    return buildTops(p_program, p_keepIds, p_values, false);
}

QList<QGraphicsItem *> ProgramItems::buildComments(const Program &p_program, bool p_keepIds)
{
    QList<QGraphicsItem *> comments;
    for (const ProgramComment &read : p_program.comments) {
        // Same entry order as commentOf reads. The block index is only carried along here; the
        // caller attaches the comment once the blocks exist.
        const QJsonArray array{read.x, read.y, read.width, read.height, read.expanded, read.blockIndex, read.text};
        TesseraComment *comment = TesseraComment::fromJson(array);
        if (!comment)
            continue;
        // The id travels outside the array, so it is set separately; otherwise the comment keeps
        // the one it was made with.
        if (p_keepIds && !read.id.isEmpty())
            comment->setCommentId(read.id);
        comments << comment;
    }
    return comments;
}

Program ProgramItems::programOf(const QList<ZVBlockBase *> &p_tops, const QList<TesseraComment *> &p_comments,
                                const QSize &p_sceneSize)
{
    Program program;
    for (ZVBlockBase *top : p_tops)
        program.scripts.append(scriptOf(top));
    // The blocks are collected once, and only when a comment needs them.
    if (!p_comments.isEmpty()) {
        const QList<ZVBlockBase *> blocks = ZVBlockBase::collectAllBlocks(p_tops);
        for (TesseraComment *comment : p_comments)
            program.comments.append(commentOf(comment, blocks));
    }
    program.sceneSize = p_sceneSize;
    return program;
}
