#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

class BlockArgBase;
class QGraphicsView;
class ZVBlockBase;

// Services of the canvas side that block items call but do not own: the block
// and argument menus, the variable list, the LED tables, the focus chain and the
// colour and LED pickers. The modules that own them fill these slots at start-up;
// an empty slot makes the call do nothing (or yield nothing).
struct ItemServices
{
    using BlockMenu = std::function<void(const QPointF &, ZVBlockBase *, BlockArgBase *, const QString &,
                                         QGraphicsView *)>;
    using NameList = std::function<QStringList()>;
    using TextLookup = std::function<QString(const QString &)>;
    using FramesLookup = std::function<QStringList(const QString &)>;
    using FocusMove = std::function<void(BlockArgBase *)>;
    using SlotOpener = std::function<void(BlockArgBase *)>;

    BlockMenu showBlockMenu;     // BlockMenus::showMenu
    NameList variableNames;      // the canvas's variable names, in list order
    TextLookup ledSymbolRows;    // symbol id -> LED row text ("" when absent)
    FramesLookup ledEmoticonEyes; // emoticon key -> row texts of its last frame (left, right)
    FocusMove focusNext;         // FocusManager::nextFocusN
    FocusMove focusPrevious;     // FocusManager::prevFocusN
    SlotOpener openLed9ColorPicker;
    SlotOpener openColorPicker;
    SlotOpener openD4ColorPicker;
    SlotOpener openLedMatrixEditor;
    SlotOpener openEmotionPicker;
    SlotOpener openSymbolPicker;

    static ItemServices &instance();
};
