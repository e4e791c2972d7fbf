/*
 * Shared ground for the tests of block items: one start-up call, a message handler that collects
 * warnings, and a canvas made of a real scene, view and undo stack. An edit is requested from the
 * canvas's command factory and its result goes to pushCommand; FakeCommands logs the request and,
 * for slot edits, returns a command that really changes the value. Tests then read the log, the
 * stack and the counters.
 */
#pragma once

#include "arglinkage.h"
#include "argvalidator.h"
#include "blockargbase.h"
#include "blockcatalog.h"
#include "canvasscene.h"
#include "editcommandfactory.h"
#include "scriptcanvashooks.h"
#include "trtext.h"
#include "zvblockbase.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

#include <functional>

// Start-up as main() does it for the block items: texts, rules, catalogue, links.
inline void initItemsForTest()
{
    TRText::instance()->init();
    ArgValidator::registerAll();
    BlockCatalog::init();
    ArgLinkage::initRegistry();
}

// A warning during a test is a failure: items must build and paint silently.
struct WarningGuard
{
    // A static inside a function needs no definition in a .cpp file, and callers share the one
    // list.
    static QStringList &messages()
    {
        static QStringList list;
        return list;
    }
    static void handler(QtMsgType p_type, const QMessageLogContext &, const QString &p_message)
    {
        // Debug and info messages are dropped here. A fatal one is listed too, but Qt still aborts
        // once the handler returns.
        if (p_type == QtWarningMsg || p_type == QtCriticalMsg || p_type == QtFatalMsg)
            messages() << p_message;
    }
    static void install()
    {
        messages().clear();
        qInstallMessageHandler(handler);
    }
};

// An edit command that sets a slot's value through the id registry, as the real
// commands do.
class SetArgCommand : public QUndoCommand
{
public:
    SetArgCommand(const QString &p_blockId, int p_index, QVariant p_newValue, QVariant p_oldValue)
        : m_blockId(p_blockId), m_index(p_index), m_new(std::move(p_newValue)), m_old(std::move(p_oldValue))
    {
    }
    void redo() override { apply(m_new); }
    void undo() override { apply(m_old); }

private:
    void apply(const QVariant &p_value)
    {
        // Looked up by id each time, because a stored pointer could outlive the block between redo
        // and undo; if no block has the id, the command does nothing.
        if (ZVBlockBase *block = ZVBlockBase::blockById(m_blockId))
            block->setArgValue(m_index, p_value);
    }
    QString m_blockId;
    int m_index;
    QVariant m_new, m_old;
};

// Records what the items asked for.
class FakeCommands : public EditCommandFactory
{
public:
    QStringList log;

    QUndoCommand *argTextEdit(const QString &p_id, int p_index, const QString &p_new, int, const QString &p_old,
                              int) override
    {
        // The two texts go in with one arg() call, so a percent sign in the old value is not taken
        // for a place to fill. Changing slot 0 from 10 to 5 logs "text 0 10->5".
        log << QStringLiteral("text %1 %2->%3").arg(p_index).arg(p_old, p_new);
        return new SetArgCommand(p_id, p_index, p_new, p_old);
    }
    QUndoCommand *argBoolEdit(const QString &p_id, int p_index, bool p_new, bool p_old) override
    {
        log << QStringLiteral("bool %1 %2").arg(p_index).arg(p_new);
        return new SetArgCommand(p_id, p_index, p_new, p_old);
    }
    QUndoCommand *argEdit(const QString &p_id, int p_index, const QString &p_new, const QString &p_old) override
    {
        log << QStringLiteral("arg %1 %2->%3").arg(p_index).arg(p_old, p_new);
        return new SetArgCommand(p_id, p_index, p_new, p_old);
    }
    QUndoCommand *codeEdit(const QString &, const QString &p_old, int, const QString &p_new, int) override
    {
        log << QStringLiteral("code %1->%2").arg(p_old, p_new);
        // An empty command: the edit is logged, but undoing it changes nothing.
        return new QUndoCommand();
    }
    QUndoCommand *codeResize(const QString &, const QSizeF &, const QSizeF &p_new) override
    {
        log << QStringLiteral("resize %1x%2").arg(p_new.width()).arg(p_new.height());
        return new QUndoCommand();
    }
    QUndoCommand *commentEdit(const QString &, const QString &p_old, int, const QString &p_new, int) override
    {
        log << QStringLiteral("comment %1->%2").arg(p_old, p_new);
        return new QUndoCommand();
    }
};

// Variables and LED pictures as a test gives them; the built-in ones where it gives none.
struct FakeSlotValues : SlotValueSource
{
    // An unset function falls back to the built-in source; one that is set decides alone, even
    // when it returns an empty list.
    QStringList variableNames() const override { return names ? names() : SlotValueSource::variableNames(); }
    QString ledSymbolRows(const QString &p_id) const override
    {
        return symbolRows ? symbolRows(p_id) : SlotValueSource::ledSymbolRows(p_id);
    }
    QStringList ledEmoticonEyes(const QString &p_key) const override
    {
        return emoticonEyes ? emoticonEyes(p_key) : SlotValueSource::ledEmoticonEyes(p_key);
    }

    std::function<QStringList()> names;
    std::function<QString(const QString &)> symbolRows;
    std::function<QStringList(const QString &)> emoticonEyes;
};

// A canvas with a real view and undo stack.
class FakeCanvas : public QObject, public ScriptCanvasHooks
{
public:
    FakeCanvas()
    {
        view.setScene(&scene);
        view.resize(800, 600);
        view.setSceneRect(0, 0, 800, 600);
        view.show();
    }

    QGraphicsView *canvasView() override { return &view; }
    EditCommandFactory &editCommands() override { return commands; }
    // push() takes ownership and calls redo() at once, so a slot already has its new value when
    // this returns.
    void pushCommand(QUndoCommand *p_command) override { stack.push(p_command); }
    void undo() override { stack.undo(); }
    void redo() override { stack.redo(); }
    void showToolTip(const QPoint &, const QString &p_text) override { toolTips << p_text; }
    void notifyScriptsChanged() override { ++scriptChanges; }
    void attachItem(QGraphicsItem *p_item) override { attached << p_item; }
    void updateComments() override {}
    void markGestureConsumed() override { ++consumed; }
    void showBlockMenu(const QPointF &, ZVBlockBase *, BlockArgBase *, const QString &, QGraphicsView *) override {}
    void focusNext(BlockArgBase *) override {}
    void focusPrevious(BlockArgBase *) override {}
    void openPicker(Picker p_picker, BlockArgBase *p_slot) override
    {
        if (pickerOpened)
            pickerOpened(p_picker, p_slot);
    }
    const SlotValueSource &slotValues() override { return values; }
    const BlockCanvasView *blockCanvasView() override { return nullptr; }

    // Members are destroyed in reverse order, so the view goes before the scene it shows. Keep the
    // scene declared first.
    CanvasScene scene{this};
    QGraphicsView view;
    QUndoStack stack;
    FakeCommands commands;
    QStringList toolTips;
    QList<QGraphicsItem *> attached;
    int scriptChanges = 0;
    int consumed = 0;
    // The pickers a click opens; none when unset.
    std::function<void(Picker, BlockArgBase *)> pickerOpened;
    FakeSlotValues values;
};
