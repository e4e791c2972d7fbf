#include "pickerwiring.h"

#include "blockargbase.h"
#include "canvasservices.h"
#include "itemservices.h"
#include "ledemotionpicker.h"
#include "ledmatrixeditor.h"
#include "ledsymbolpicker.h"
#include "ledtables.h"
#include "scriptcanvashooks.h"
#include "scriptspane.h"

#include <QGraphicsScene>
#include <QGraphicsView>

namespace {

// Puts a new pop-up into the canvas scene under the script root, above the stacks.
bool showOnCanvas(QGraphicsItem *p_popup)
{
    ScriptCanvasHooks *canvas = ScriptCanvasHooks::current();
    QGraphicsView *view = ScriptCanvasHooks::currentView();
    if (!p_popup || !canvas || !view || !view->scene()) {
        delete p_popup;
        return false;
    }
    view->scene()->addItem(p_popup);
    canvas->attachItem(p_popup);
    p_popup->setZValue(3);
    return true;
}

void openEmotionPicker(BlockArgBase *p_arg)
{
    LedEmotionPicker *picker = LedEmotionPicker::open(p_arg->block(), p_arg);
    if (!showOnCanvas(picker))
        return;
    if (ScriptsPane *pane = ScriptsPane::current())
        QObject::connect(picker, &LedEmotionPicker::itemClicked, pane, &ScriptsPane::onEmotionPickerItemClicked);
}

void openSymbolPicker(BlockArgBase *p_arg)
{
    LedSymbolPicker *picker = LedSymbolPicker::open(p_arg->block(), p_arg);
    if (!picker || !showOnCanvas(picker))
        return;
    if (ScriptsPane *pane = ScriptsPane::current())
        QObject::connect(picker, &LedSymbolPicker::itemClicked, pane, &ScriptsPane::onSymbolPickerItemClicked);
}

} // namespace

void installPickerCanvasServices()
{
    CanvasServices &canvas = CanvasServices::instance();
    canvas.closeEmotionPickers = LedEmotionPicker::closeAll;
    canvas.closeSymbolPickers = LedSymbolPicker::closeAll;
    canvas.closePickersOnRelease = [](const QPointF &p_scenePos) {
        LedEmotionPicker::closeIfOutside(p_scenePos);
        LedSymbolPicker::closeIfOutside(p_scenePos);
    };
    canvas.closeAllPickers = [] {
        LedEmotionPicker::closeAll();
        LedSymbolPicker::closeAll();
    };
}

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
    items.openEmotionPicker = openEmotionPicker;
    items.openSymbolPicker = openSymbolPicker;
    installPickerCanvasServices();
}
