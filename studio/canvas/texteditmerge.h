#pragma once

#include "baseundocommand.h"

// A text edit of one comment, free-code block or slot; a run of edits of the same
// item merges into one step that keeps the oldest text.
class TextEditMerge : public BaseUndoCommand
{
public:
    TextEditMerge(const QString &p_type, int p_mergeId, const QString &p_itemId, const QString &p_oldText,
                  int p_oldCursor, const QString &p_newText, int p_newCursor, QUndoCommand *p_parent);
    bool mergeWith(const QUndoCommand *p_other) override;

protected:
    QString m_itemId;
    QString m_oldText;
    int m_oldCursor;
    QString m_newText;
    int m_newCursor;
};
