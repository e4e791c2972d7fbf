#pragma once

#include "../common/jsonfixture.h"

#include "arglinkage.h"
#include "argvalidator.h"
#include "blockcatalog.h"
#include "blockjson.h"
#include "canvaspalette.h"
#include "canvasscene.h"
#include "canvascontext.h"
#include "editcommandfactory.h"
#include "scriptcanvashooks.h"
#include "canvasshell.h"
#include "config.h"
#include "mainthreadstack.h"
#include "scriptspane.h"
#include "scriptspanehooks.h"
#include "tesseracomment.h"
#include "trtext.h"
#include "zvblockbase.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <functional>

// Start-up as main() does it for the canvas: texts, rules, catalogue, links, factory.
inline void initCanvasForTest()
{
    QStandardPaths::setTestModeEnabled(true);
    // As the studio's start-up does.
    MainThreadStack::reserve();
    TRText::instance()->init();
    ArgValidator::registerAll();
    BlockCatalog::init();
    ArgLinkage::initRegistry();
    registerBlockFactory();
    QDir().mkpath(Config::folderPath());
}

// A 32-digit block id that is easy to read in a failure.
inline QString testId(int p_n)
{
    return QStringLiteral("%1").arg(p_n, 32, 16, QLatin1Char('0'));
}

inline QString compact(const QJsonValue &p_value)
{
    if (p_value.isArray())
        return QString::fromUtf8(QJsonDocument(p_value.toArray()).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(QJsonDocument(p_value.toObject()).toJson(QJsonDocument::Compact));
}

// A version-3 document holding the given script entries ([x, y, stack]) and comments.
inline QByteArray projectDocument(const QJsonArray &p_scripts, const QJsonArray &p_comments = QJsonArray())
{
    QJsonObject object{{QStringLiteral("Version"), QStringLiteral("3")},
                       {QStringLiteral("Edition"), QStringLiteral("standard")},
                       {QStringLiteral("Scripts"), p_scripts},
                       {QStringLiteral("scriptComments"), p_comments}};
    return QJsonDocument(object).toJson();
}

// The program on the canvas in a form that does not depend on the order of the
// top-level stacks under the script root: stacks and comments sorted by id.
inline QString programState(ScriptsPane *p_pane)
{
    QByteArray bytes;
    p_pane->saveProject(bytes);
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    auto sorted = [](QJsonArray p_array, auto p_key) {
        QList<QJsonValue> values;
        for (const QJsonValue &value : p_array)
            values << value;
        std::sort(values.begin(), values.end(),
                  [&](const QJsonValue &a, const QJsonValue &b) { return p_key(a) < p_key(b); });
        QJsonArray out;
        for (const QJsonValue &value : values)
            out.append(value);
        return out;
    };
    const QJsonArray scripts = sorted(object.value(QStringLiteral("Scripts")).toArray(), [](const QJsonValue &v) {
        return v.toArray().at(2).toArray().at(0).toArray().at(1).toString();
    });
    // Comments by the block they belong to: their saved block index depends on the stack order.
    QJsonArray owned;
    p_pane->refreshItemLists();
    for (TesseraComment *comment : p_pane->comments())
        owned.append(QJsonArray{comment->commentId(), comment->block() ? comment->block()->id() : QString(),
                                int(comment->x()), int(comment->y()), comment->text()});
    const QJsonArray comments = sorted(owned, [](const QJsonValue &v) { return v.toArray().at(0).toString(); });
    return compact(QJsonObject{{QStringLiteral("Scripts"), scripts}, {QStringLiteral("comments"), comments}});
}

// Stands between the items of a canvas and the canvas, handing the menus they ask for
// to onMenu; everything else goes on to the canvas. Lasts until the canvas changes scene.
struct MenuSpy : ScriptCanvasHooks
{
    explicit MenuSpy(ScriptsPane *p_pane) : pane(p_pane), scene(qobject_cast<CanvasScene *>(p_pane->scene()))
    {
        scene->setCanvas(this);
    }
    ~MenuSpy() override
    {
        if (scene)
            scene->setCanvas(&pane->hooks());
    }

    QGraphicsView *canvasView() override { return pane->hooks().canvasView(); }
    EditCommandFactory &editCommands() override { return pane->hooks().editCommands(); }
    void pushCommand(QUndoCommand *p_command) override { pane->hooks().pushCommand(p_command); }
    void undo() override { pane->hooks().undo(); }
    void redo() override { pane->hooks().redo(); }
    void showToolTip(const QPoint &p_at, const QString &p_text) override { pane->hooks().showToolTip(p_at, p_text); }
    void notifyScriptsChanged() override { pane->hooks().notifyScriptsChanged(); }
    void attachItem(QGraphicsItem *p_item) override { pane->hooks().attachItem(p_item); }
    void updateComments() override { pane->hooks().updateComments(); }
    void markGestureConsumed() override { pane->hooks().markGestureConsumed(); }
    void showBlockMenu(const QPointF &p_pos, ZVBlockBase *p_block, BlockArgBase *p_arg, const QString &p_menu,
                       QGraphicsView *p_view) override
    {
        if (onMenu)
            onMenu(p_pos, p_block, p_arg, p_menu, p_view);
    }
    void focusNext(BlockArgBase *p_arg) override { pane->hooks().focusNext(p_arg); }
    void focusPrevious(BlockArgBase *p_arg) override { pane->hooks().focusPrevious(p_arg); }
    void openPicker(Picker p_picker, BlockArgBase *p_slot) override { pane->hooks().openPicker(p_picker, p_slot); }
    const SlotValueSource &slotValues() override { return pane->hooks().slotValues(); }
    const BlockCanvasView *blockCanvasView() override { return pane->hooks().blockCanvasView(); }

    std::function<void(const QPointF &, ZVBlockBase *, BlockArgBase *, const QString &, QGraphicsView *)> onMenu;
    ScriptsPane *pane;
    QPointer<CanvasScene> scene;
};

// A shown canvas with its window and palette in test form.
struct CanvasFixture : CanvasShell, CanvasPalette
{
    void showCritical(const QString &p_title, const QString &p_text) override
    {
        criticals << p_title + QLatin1Char('|') + p_text;
    }
    void showToast(const QString &p_text) override { toasts << p_text; }
    bool hasDragImage() const override { return true; }
    QRect paletteGlobalRect() override { return QRect(0, 0, 50, 50); }
    QRect dragImageGlobalRect() override { return dragImage; }
    bool isSubtaskHat(const ZVBlockBase *p_block) override { return subtaskHat && subtaskHat(p_block); }

    CanvasFixture()
    {
        Config::clear();
        pane = new ScriptsPane();
        pane->context().setShell(this);
        pane->context().setPalette(this);
        pane->resize(1600, 1000);
        pane->show();
        QCursor::setPos(pane->mapToGlobal(QPoint(800, 500)));
    }
    ~CanvasFixture() override { delete pane; }

    QPoint viewPoint(const QPointF &p_scene) const { return pane->mapFromScene(p_scene); }

    void mouse(QEvent::Type p_type, const QPointF &p_scene, Qt::MouseButton p_button, Qt::MouseButtons p_buttons)
    {
        const QPoint local = viewPoint(p_scene);
        QMouseEvent event(p_type, local, pane->viewport()->mapToGlobal(local), p_button, p_buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(pane->viewport(), &event);
    }
    void press(const QPointF &p_scene) { mouse(QEvent::MouseButtonPress, p_scene, Qt::LeftButton, Qt::LeftButton); }
    void moveTo(const QPointF &p_scene) { mouse(QEvent::MouseMove, p_scene, Qt::NoButton, Qt::LeftButton); }
    void release(const QPointF &p_scene) { mouse(QEvent::MouseButtonRelease, p_scene, Qt::LeftButton, Qt::NoButton); }

    // Drags a block by a point near its top-left so that its top-left ends at p_topLeft
    // (to the rounding of the view's scale).
    void dragBlock(ZVBlockBase *p_block, const QPointF &p_topLeft)
    {
        const QPointF grip = p_block->scenePos() + QPointF(4, 4);
        press(grip);
        // The first move picks the block up relative to where the pointer is then.
        moveTo(grip + QPointF(1, 1));
        moveTo(p_topLeft + QPointF(5, 5));
        release(p_topLeft + QPointF(5, 5));
    }

    ScriptsPane *pane = nullptr;
    QStringList criticals;
    QStringList toasts;
    QRect dragImage{5000, 5000, 10, 10};
    // Which blocks the palette counts as the hats of parallel tasks; none when unset.
    std::function<bool(const ZVBlockBase *)> subtaskHat;
};
