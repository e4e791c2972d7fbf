/*
 * Base of the text edit commands, which folds a following edit of the same item into itself.
 */
#include "texteditmerge.h"

TextEditMerge::TextEditMerge(const QString &p_type, int p_mergeId, const QString &p_itemId, const QString &p_oldText,
                             int p_oldCursor, const QString &p_newText, int p_newCursor, QUndoCommand *p_parent)
    : BaseUndoCommand(p_type, p_mergeId, p_parent), m_itemId(p_itemId), m_oldText(p_oldText),
      m_oldCursor(p_oldCursor), m_newText(p_newText), m_newCursor(p_newCursor)
{
}

bool TextEditMerge::mergeWith(const QUndoCommand *p_other)
{
    auto *other = dynamic_cast<const TextEditMerge *>(p_other);
    if (!other || other->id() != id() || other->m_itemId != m_itemId)
        return false;
    // The old text and cursor stay: "a" to "ab" followed by "ab" to "abc" becomes "a" to "abc".
    m_newText = other->m_newText;
    m_newCursor = other->m_newCursor;
    return true;
}
