#pragma once

#include <QPoint>
#include <QString>

class ScriptsPane;
class TesseraComment;

// Gives a comment its owner block, or lets it stand free on the canvas at p_pos.
// A recorded owner that no longer exists leaves the comment free rather than
// outside the scene, so it is neither lost from view nor from the next save.
void placeComment(ScriptsPane *p_canvas, TesseraComment *p_comment, const QString &p_ownerId, const QPoint &p_pos);
