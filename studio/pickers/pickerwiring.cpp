/*
 * Opens the picker a slot asks for and closes pickers again on the canvas's behalf. open() selects
 * by kind: the LED matrix runs as a modal dialog, while the others become scene pop-ups that
 * showOnCanvas() places. Emotion and symbol pop-ups are then connected to the scripts pane. The
 * close functions hold no state here; they call static functions of the picker classes, which know
 * what is open.
 */
#include "pickerwiring.h"

#include "blockargbase.h"
#include "colorpicker.h"
#include "d4colorpicker.h"
#include "ledemotionpicker.h"
#include "ledmatrixeditor.h"
#include "ledsymbolpicker.h"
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
        // The pop-up belongs to this function until it is in a scene, so callers must not touch it
        // after a false result. Deleting a null pop-up does nothing.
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
    // Null when the view is not a ScriptsPane; the pop-up is then still shown, only without the
    // connection.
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
    // open() gives null when it has moved a picker that was already open, and then there is
    // nothing to add to the scene.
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
    // Recorded only once shown, since a failed showOnCanvas() has already deleted the picker. Both
    // palette kinds go into Led9ColorPicker's record, so the closing code below needs no separate
    // call for d4ColorPicker.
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

void PickerWiring::open(ScriptCanvasHooks::Picker p_picker, BlockArgBase *p_slot)
{
    using Picker = ScriptCanvasHooks::Picker;
    switch (p_picker) {
    case Picker::Led9Color:
        openPalettePicker<color_picker::Led9ColorPicker>(p_slot);
        break;
    case Picker::FullColor:
        openColorPicker(p_slot);
        break;
    case Picker::D4Color:
        openPalettePicker<color_picker::d4ColorPicker>(p_slot);
        break;
    case Picker::LedMatrix:
        // Does not return until the dialog is closed.
        LedMatrixEditor::run(p_slot);
        break;
    case Picker::Emotion:
        openEmotionPicker(p_slot);
        break;
    case Picker::Symbol:
        openSymbolPicker(p_slot);
        break;
    }
}

void PickerWiring::closeEmotionPickers()
{
    LedEmotionPicker::closeAll();
}

void PickerWiring::closeSymbolPickers()
{
    LedSymbolPicker::closeAll();
}

// Emotion, symbol and palette pop-ups stay open when the release falls inside them, whereas the
// full colour picker is closed wherever it falls.
void PickerWiring::closeOnRelease(const QPointF &p_scenePos)
{
    LedEmotionPicker::closeIfOutside(p_scenePos);
    LedSymbolPicker::closeIfOutside(p_scenePos);
    ColorPicker::closeAll();
    const QRectF palette = color_picker::Led9ColorPicker::openRect();
    if (color_picker::Led9ColorPicker::isAnyOpen()
        && !palette.toRect().contains(QPoint(int(p_scenePos.x()), int(p_scenePos.y()))))
        color_picker::Led9ColorPicker::closeAll();
}

void PickerWiring::closeAll()
{
    LedEmotionPicker::closeAll();
    LedSymbolPicker::closeAll();
    ColorPicker::closeAll();
    color_picker::Led9ColorPicker::closeAll();
}
