#include "pickerwiring.h"

#include "itemservices.h"
#include "ledmatrixeditor.h"
#include "ledtables.h"

void installPickers()
{
    ItemServices &items = ItemServices::instance();
    items.ledSymbolRows = [](const QString &p_id) { return ledSymbolEntry(p_id).rows; };
    items.ledEmoticonEyes = [](const QString &p_name) {
        const LedEmoticon emoticon = ledEmoticonEntry(p_name);
        if (emoticon.frames.isEmpty())
            return QStringList();
        return QStringList{emoticon.frames.last().first, emoticon.frames.last().second};
    };
    items.openLedMatrixEditor = LedMatrixEditor::run;
}
