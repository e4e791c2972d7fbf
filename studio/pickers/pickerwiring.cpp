#include "pickerwiring.h"

#include "blockargbase.h"
#include "canvasservices.h"
#include "colorpicker.h"
#include "d4colorpicker.h"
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

// Puts a new pop-up into the scene of the slot's canvas under the script root, above the stacks.
bool showOnCanvas(QGraphicsItem *p_popup, const BlockArgBase *p_arg)
{
    ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(p_arg);
    QGraphicsView *view = ScriptCanvasHooks::viewOf(p_arg);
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
    auto *pane = qobject_cast<ScriptsPane *>(ScriptCanvasHooks::viewOf(p_arg));
    LedEmotionPicker *picker = LedEmotionPicker::open(p_arg->block(), p_arg);
    if (!showOnCanvas(picker, p_arg))
        return;
    if (pane)
        QObject::connect(picker, &LedEmotionPicker::itemClicked, pane, &ScriptsPane::onEmotionPickerItemClicked);
}

void openSymbolPicker(BlockArgBase *p_arg)
{
    auto *pane = qobject_cast<ScriptsPane *>(ScriptCanvasHooks::viewOf(p_arg));
    LedSymbolPicker *picker = LedSymbolPicker::open(p_arg->block(), p_arg);
    if (!picker || !showOnCanvas(picker, p_arg))
        return;
    if (pane)
        QObject::connect(picker, &LedSymbolPicker::itemClicked, pane, &ScriptsPane::onSymbolPickerItemClicked);
}

template <typename T>
void openPalettePicker(BlockArgBase *p_arg)
{
    auto *picker = new T(p_arg->block(), p_arg);
    picker->setupWidget();
    color_picker::placePopupUnder(picker, p_arg->block(), p_arg);
    if (showOnCanvas(picker, p_arg))
        color_picker::Led9ColorPicker::append(picker);
}

void openColorPicker(BlockArgBase *p_arg)
{
    ColorPicker *picker = ColorPicker::open(p_arg->block(), p_arg);
    if (!showOnCanvas(picker, p_arg))
        ColorPicker::closeAll();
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
        ColorPicker::closeAll();
        const QRectF palette = color_picker::Led9ColorPicker::openRect();
        if (color_picker::Led9ColorPicker::isAnyOpen()
            && !palette.toRect().contains(QPoint(int(p_scenePos.x()), int(p_scenePos.y()))))
            color_picker::Led9ColorPicker::closeAll();
    };
    canvas.closeAllPickers = [] {
        LedEmotionPicker::closeAll();
        LedSymbolPicker::closeAll();
        ColorPicker::closeAll();
        color_picker::Led9ColorPicker::closeAll();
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
    items.openColorPicker = openColorPicker;
    items.openLed9ColorPicker = openPalettePicker<color_picker::Led9ColorPicker>;
    items.openD4ColorPicker = openPalettePicker<color_picker::d4ColorPicker>;
    installPickerCanvasServices();
}
