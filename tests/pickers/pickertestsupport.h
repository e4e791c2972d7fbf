#pragma once

#include "../canvas/canvastestsupport.h"

#include "blockargbase.h"
#include "blockcode.h"
#include "canvascontext.h"
#include "ledtables.h"
#include "pickerwiring.h"

// Start-up as main() does it for the canvas and its pickers, with the code view's generator.
inline void initPickersForTest()
{
    initCanvasForTest();
    initLedEmoticons();
    initLedSymbols();
}

// A shown canvas with the studio's pickers.
struct PickerFixture : CanvasFixture
{
    PickerFixture() { pane->context().setPickers(&pickers); }
    ~PickerFixture() override { pane->context().setPickers(nullptr); }

    PickerWiring pickers;
};

inline QJsonArray pickerBlock(const QString &p_opcode, int p_id, const QJsonArray &p_args)
{
    QJsonArray array{p_opcode, testId(p_id)};
    for (const QJsonValue &value : p_args)
        array.append(value);
    return array;
}

// A start hat with one block under it at (100, 150).
inline QByteArray oneBlockProgram(const QJsonArray &p_block)
{
    const QJsonArray stack{pickerBlock(QStringLiteral("main"), 1, {}), p_block};
    return projectDocument(one(QJsonArray{100, 150, stack}));
}

inline BlockArgBase *argOf(int p_blockId, int p_index)
{
    ZVBlockBase *block = ZVBlockBase::blockById(testId(p_blockId));
    return block ? dynamic_cast<BlockArgBase *>(block->args().value(p_index)) : nullptr;
}

inline QString argText(int p_blockId, int p_index)
{
    BlockArgBase *arg = argOf(p_blockId, p_index);
    return arg ? arg->value().toString() : QStringLiteral("<no slot>");
}

// The C text the code view shows for the canvas.
inline QString generatedC(ScriptsPane *p_pane)
{
    blockCode generator;
    return generator.genProgram(p_pane->document()->program(), p_pane->document()->variables());
}

// A click on a slot through the canvas viewport, as the user makes it.
inline void clickSlot(CanvasFixture &p_f, BlockArgBase *p_arg)
{
    const QPointF at = p_arg->mapToScene(p_arg->boundingRect().center());
    p_f.press(at);
    p_f.release(at);
}
