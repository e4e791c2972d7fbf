/*
 * Answers slot lookups from the LED tables and gives no variable names; builtIn() hands out one
 * shared instance, made on first use.
 */
#include "slotvaluesource.h"

#include "ledtables.h"

QStringList SlotValueSource::variableNames() const
{
    return {};
}

QString SlotValueSource::ledSymbolRows(const QString &p_id) const
{
    return ledSymbolEntry(p_id).rows;
}

QStringList SlotValueSource::ledEmoticonEyes(const QString &p_key) const
{
    const LedEmoticon emoticon = ledEmoticonEntry(p_key);
    // last() needs at least one frame, so an emoticon without frames leaves here.
    if (emoticon.frames.isEmpty())
        return {};
    return {emoticon.frames.last().first, emoticon.frames.last().second};
}

const SlotValueSource &SlotValueSource::builtIn()
{
    static const SlotValueSource source;
    return source;
}
