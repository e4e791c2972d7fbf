#include "../common/paletteblocks.h"
#include "../common/testhome.h"
#include "../online/simprocess.h"

#include "application.h"
#include "blockargbase.h"
#include "builddialog.h"
#include "commchanneltcp.h"
#include "controllerdialog.h"
#include "controllerselector.h"
#include "blockjson.h"
#include "blockpalette.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "config.h"
#include "codepreview.h"
#include "mainwindow.h"
#include "runcommands.h"
#include "menu.h"
#include "menuitem.h"
#include "procedurespeceditor.h"
#include "protocol.h"
#include "runcontroller.h"
#include "scriptspane.h"
#include "serialport.h"
#include "setting.h"
#include "toolbox.h"
#include "startup.h"
#include "trtext.h"
#include "zvblockbase.h"
#include "zvblockwidget.h"
#include "zvbutton.h"
#include "zwtoolbar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <QTemporaryDir>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <vector>

#include <unistd.h>

namespace {

QStringList scriptTexts(ScriptsPane *p_canvas)
{
    QStringList texts;
    for (ZVBlockBase *top : p_canvas->scripts())
        texts << blockStackToJsonText(top);
    texts.sort();
    return texts;
}

QStringList opcodesOnCanvas(ScriptsPane *p_canvas)
{
    QStringList opcodes;
    for (ZVBlockBase *block : ZVBlockBase::collectAllBlocks(p_canvas->scripts()))
        opcodes << block->opcode();
    return opcodes;
}

} // namespace

class TestPupil : public QObject
{
    Q_OBJECT

private:
    MainWindow *m_window = nullptr;
    // What the road has made so far, for the steps after it.
    struct Road
    {
        QList<ZVBlockBase *> dropped;
        BlockArgBase *slot = nullptr;
        QString slotValue;
        QStringList program;
        QString projectPath;
    } m_road;
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/pupil work XXXXXX")};
    QString m_openName;
    QString m_saveName;

    QWindow *handle() const { return m_window->windowHandle(); }
    QPoint inWindow(QWidget *p_widget, const QPoint &p_pos) const { return p_widget->mapTo(m_window, p_pos); }

    QToolButton *categoryButton(int p_index) const
    {
        return m_window->page().categoryColumn()->findChildren<QToolButton *>().value(p_index);
    }

    // Press on a palette block, move in steps to a window point and release there.
    // One move is a pointer that jumps (as tools drive it); more are steps of a hand.
    void dragFromPalette(ZVBlockBase *p_source, const QPoint &p_dropInWindow, int p_moves = 8)
    {
        BlockPalette *palette = m_window->page().blockPalette();
        const QPoint start = palette->mapFromScene(p_source->scenePos() + QPointF(6, 6));
        moveWithButton(inWindow(palette->viewport(), start), p_dropInWindow, p_moves);
    }

    void moveWithButton(const QPoint &p_from, const QPoint &p_to, int p_moves)
    {
        QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, p_from);
        for (int i = 1; i <= p_moves; ++i)
            QTest::mouseMove(handle(), p_from + (p_to - p_from) * i / p_moves);
        // The release's own position is a last move when the pointer jumped there.
        QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, p_to);
    }

    // Press on a canvas block, move in steps to a window point and release there.
    void dragOnCanvas(ZVBlockBase *p_block, const QPoint &p_dropInWindow, int p_moves = 8)
    {
        ScriptsPane *canvas = m_window->page().canvas();
        const QPoint start = canvas->mapFromScene(p_block->scenePos() + QPointF(6, 6));
        moveWithButton(inWindow(canvas->viewport(), start), p_dropInWindow, p_moves);
    }

    // Opens the palette on a category by its button, as the user does.
    void openCategory(int p_index)
    {
        BlockPalette *palette = m_window->page().blockPalette();
        if (!palette->isVisible() || palette->categoryIndex() != p_index)
            QTest::mouseClick(categoryButton(p_index), Qt::LeftButton);
        QTRY_VERIFY(palette->isVisible());
        QCOMPARE(palette->categoryIndex(), p_index);
    }

    QPushButton *toolButton(const char *p_name) const
    {
        return m_window->page().toolBar()->findChild<QPushButton *>(QLatin1String(p_name));
    }

    QAction *menuAction(const char *p_button, int p_index) const
    {
        QPushButton *button = toolButton(p_button);
        return button && button->menu() ? button->menu()->actions().value(p_index) : nullptr;
    }

    // Drags a palette block of the shown page so that it lands right under p_above.
    void dragUnder(ZVBlockBase *p_source, ZVBlockBase *p_above)
    {
        ScriptsPane *canvas = m_window->page().canvas();
        const QPointF under = p_above->mapToScene(QPointF(0, p_above->boundingRect().bottom()));
        dragFromPalette(p_source, inWindow(canvas->viewport(), canvas->mapFromScene(under + QPointF(10, 10))));
    }

    // Top right of the canvas: right of the palette, above the zoom buttons, tool box and play button.
    QPoint emptyCanvasPoint() const
    {
        return QPoint(m_window->page().canvas()->viewport()->width() - 60, 60);
    }

    // A click on empty canvas beside the palette closes it, as it does for the user.
    void closePalette()
    {
        if (!m_window->page().blockPalette()->isVisible())
            return;
        ScriptsPane *canvas = m_window->page().canvas();
        QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(canvas->viewport(), emptyCanvasPoint()));
        QTRY_VERIFY(!m_window->page().blockPalette()->isVisible());
    }

    // Right click on a canvas block, then a click on an entry of the menu that opens.
    void chooseFromBlockMenu(ZVBlockBase *p_block, const QString &p_key)
    {
        ScriptsPane *canvas = m_window->page().canvas();
        closePalette();
        const QPoint on = canvas->mapFromScene(p_block->scenePos() + QPointF(8, 8));
        QTest::mouseClick(handle(), Qt::RightButton, Qt::NoModifier, inWindow(canvas->viewport(), on));
        QTRY_COMPARE(Menu::openMenus(canvas).size(), 1);
        MenuItem *entry = nullptr;
        for (MenuItem *item : Menu::openMenus(canvas).first()->items())
            if (item->key() == p_key)
                entry = item;
        QVERIFY(entry);
        const QPoint at = canvas->mapFromScene(entry->sceneBoundingRect().center());
        QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(canvas->viewport(), at));
    }

    // Every part of the window that depends on the controller type shows p_type.
    void checkWindowFollows(int p_type)
    {
        QCOMPARE(CommonHelper::instance()->controllerType(), p_type);
        QCOMPARE(m_window->page().canvas()->document()->controllerType(), p_type);
        QCOMPARE(CommandList::instance()->type(), p_type);
        QCOMPARE(m_window->page().categoryColumn()->buttons().size(), CommandList::instance()->categories().size());
        const bool serial = p_type == 16 || p_type == 19;
        ZWToolBar *bar = m_window->page().toolBar();
        QCOMPARE(bar->link().button()->isVisible(), serial);
        QCOMPARE(toolButton("ZWToolBar_Simu")->isVisible(), p_type != 19);
        QCOMPARE(bar->menus().settingsAction() != nullptr, p_type != 19);
        QCOMPARE(bar->actionEditorButton()->isVisible(), p_type == 20);
        QCOMPARE(m_window->findChild<RunCommands *>()->playButton() != nullptr, p_type == 19);
        if (m_window->findChild<RunCommands *>()->playButton())
            QVERIFY(m_window->findChild<RunCommands *>()->playButton()->isVisible());
        QCOMPARE(m_window->page().canvas()->toolBox()->isVisible(), serial);
    }

    // A bare block-program document of a controller type, as an older file holds it.
    QString writeProgramOfType(int p_type, const QString &p_name)
    {
        const QString path = m_dir.filePath(p_name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(QStringLiteral("{\"Controller\": \"%1\", \"Version\": \"3\", \"Scripts\": []}")
                       .arg(CommonHelper::controllerTypeName(p_type))
                       .toUtf8());
        return path;
    }

    void scrollPaletteTo(ZVBlockBase *p_block)
    {
        BlockPalette *palette = m_window->page().blockPalette();
        const QRectF shown = palette->mapToScene(palette->viewport()->rect()).boundingRect();
        const QRectF block = p_block->sceneBoundingRect();
        if (block.top() < shown.top() || block.top() + 20 > shown.bottom())
            palette->verticalScrollBar()->setValue(int((block.top() - 40) * palette->transform().m22()));
    }

    // The one stack that is on the canvas and not among the given stacks.
    ZVBlockBase *addedStack(const QList<ZVBlockBase *> &p_before) const
    {
        QList<ZVBlockBase *> added;
        for (ZVBlockBase *top : m_window->page().canvas()->scripts())
            if (!p_before.contains(top))
                added << top;
        return added.size() == 1 ? added.first() : nullptr;
    }

    void openWindow()
    {
        m_window = startup::createMainWindow();
        m_window->showNormal();
        m_window->setGeometry(0, 0, 1600, 900);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_COMPARE(m_window->width(), 1600);
    }

    // What a restart does between two runs: the window goes, start-up reads the
    // stored controller type, a new window comes.
    void restartStudio()
    {
        delete m_window;
        m_window = nullptr;
        CommonHelper::instance()->initControllerType();
        CommandList::instance()->setType(CommonHelper::instance()->controllerType());
        openWindow();
    }

    // Clicks, in the next modal controller chooser, the tile of p_type and then its OK button.
    void pickInNextChooser(int p_type)
    {
        auto *timer = new QTimer(this);
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, this, [timer, p_type] {
            auto *dialog = qobject_cast<ControllerDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer->stop();
            timer->deleteLater();
            QListWidget *list = dialog->selector()->list();
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem *item = list->item(row);
                if (item->data(ControllerSelector::kTypeRole).toInt() == p_type)
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      list->visualItemRect(item).center());
            }
            auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("ControllerSelector_ok"));
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
            // A chooser the clicks did not close fails the step instead of hanging it.
            QPointer<ControllerDialog> left(dialog);
            QTimer::singleShot(3000, [left] {
                if (left && left->isVisible())
                    left->reject();
            });
        });
        timer->start();
    }

    // What the download dialog showed when it was done, read before its button closes it.
    struct DownloadSeen
    {
        buildDialog::Outcome outcome = buildDialog::Outcome::Pending;
        QString message;
        QString output;
        QString imagePath;
        int programSlot = -1;
        QByteArray image;
        QByteArray code;
        QStringList buttons;
    };

    // Waits for the next modal download dialog to finish its work, then clicks the one
    // button it shows. A dialog still busy after p_limitMs is closed by that button too.
    // The wait ends with p_scope.
    void answerNextDownloadDialog(DownloadSeen *p_seen, int p_limitMs, QObject *p_scope)
    {
        auto *timer = new QTimer(p_scope);
        timer->setInterval(50);
        auto clock = std::make_shared<QElapsedTimer>();
        connect(timer, &QTimer::timeout, this, [timer, clock, p_seen, p_limitMs] {
            auto *dialog = qobject_cast<buildDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (!clock->isValid())
                clock->start();
            if (dialog->outcome() == buildDialog::Outcome::Pending && clock->elapsed() < p_limitMs)
                return;
            timer->stop();
            timer->deleteLater();
            p_seen->outcome = dialog->outcome();
            p_seen->message = dialog->messageText();
            p_seen->output = dialog->buildOutput();
            p_seen->imagePath = dialog->imagePath();
            p_seen->programSlot = dialog->programSlot();
            QFile image(p_seen->imagePath);
            if (image.open(QIODevice::ReadOnly))
                p_seen->image = image.readAll();
            QFile code(QFileInfo(p_seen->imagePath).path() + QStringLiteral("/../../../user_main.c"));
            if (code.open(QIODevice::ReadOnly))
                p_seen->code = code.readAll();
            QList<QPushButton *> shown;
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->isVisible()) {
                    shown << button;
                    p_seen->buttons << button->text();
                }
            if (shown.size() == 1)
                QTest::mouseClick(shown.first(), Qt::LeftButton);
            else
                dialog->reject();
        });
        timer->start();
    }

    // Types p_address into the next modal host box and clicks its OK button; p_asked
    // tells that the box came. The wait ends with p_scope.
    void answerNextHostBox(const QString &p_address, bool *p_asked, QObject *p_scope)
    {
        auto *timer = new QTimer(p_scope);
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, this, [timer, p_address, p_asked] {
            auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            timer->stop();
            timer->deleteLater();
            *p_asked = true;
            auto *edit = box->findChild<QLineEdit *>();
            if (edit) {
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, p_address);
            }
            QPushButton *ok = nullptr;
            for (QPushButton *button : box->findChildren<QPushButton *>())
                if (button->isDefault())
                    ok = button;
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
            QPointer<QInputDialog> left(box);
            QTimer::singleShot(3000, [left] {
                if (left && left->isVisible())
                    left->reject();
            });
        });
        timer->start();
    }

    // Whether the lock file the serial port library takes for p_device already exists.
    static bool serialLockTaken(const QString &p_device)
    {
        QString name = p_device.mid(QStringLiteral("/dev/").size());
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
        return QFileInfo::exists(QStringLiteral("/var/lock/LCK..") + name);
    }

    // The first palette block of p_opcode among all categories, its page shown.
    ZVBlockBase *showPaletteBlock(const QString &p_opcode)
    {
        for (int i = 0; i < CommandList::instance()->categories().size(); ++i) {
            openCategory(i);
            for (ZVBlockBase *block : paletteBlocks(m_window->page().blockPalette()))
                if (block->opcode() == p_opcode) {
                    scrollPaletteTo(block);
                    return block;
                }
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qInfo() << "running as uid" << getuid();
        // The studio is started from a folder whose path has a blank.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        MainWindow::Prompts &prompts = ProjectCommands::prompts();
        prompts.openFileName = [this] { return m_openName; };
        prompts.saveFileName = [this](const QString &) { return m_saveName; };
        prompts.saveQuestion = [] { return int(MainWindow::AnswerNo); };
        prompts.critical = [](const QString &, const QString &p_text) { QFAIL(qPrintable(p_text)); };
        openWindow();
    }

    void cleanupTestCase() { delete m_window; }

    void paletteDragLands_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("last");
        const QList<CommandList::Category> categories = CommandList::instance()->categories();
        for (int i = 0; i < categories.size(); ++i) {
            QTest::addRow("%d first", i) << i << false;
            QTest::addRow("%d last", i) << i << true;
        }
    }

    void paletteDragLands()
    {
        QFETCH(int, category);
        QFETCH(bool, last);
        ScriptsPane *canvas = m_window->page().canvas();
        BlockPalette *palette = m_window->page().blockPalette();
        openCategory(category);
        const QList<ZVBlockBase *> blocks = paletteBlocks(palette);
        if (blocks.isEmpty())
            QSKIP("no blocks on this page");
        ZVBlockBase *source = last ? blocks.last() : blocks.first();
        // The last row may lie below the fold: the user drags the scroll bar down to it.
        scrollPaletteTo(source);
        const QString opcode = source->opcode();
        const QList<ZVBlockBase *> before = canvas->scripts();

        const QPoint dropInViewport(900, 500);
        dragFromPalette(source, inWindow(canvas->viewport(), dropInViewport));
        ZVBlockBase *landed = addedStack(before);
        QVERIFY(landed);
        // The parallel-task hat takes the next free task name.
        if (opcode == QLatin1String("sub_task"))
            QVERIFY(landed->opcode().startsWith(QLatin1String("sub_task_")));
        else
            QCOMPARE(landed->opcode(), opcode);
        // Where it was grabbed: the press point 6 units into the block stays under the pointer.
        const QPointF expected = canvas->mapToScene(dropInViewport) - QPointF(6, 6);
        QVERIFY2((landed->scenePos() - expected).manhattanLength() <= 3,
                 qPrintable(QStringLiteral("landed at %1,%2").arg(landed->scenePos().x()).arg(landed->scenePos().y())));
        QCOMPARE(canvas->undoStack()->count(), 1);
        canvas->undoStack()->undo();
        QVERIFY(!addedStack(before));
        canvas->undoStack()->clear();
    }

    // Onto the category column a block is deleted, as one undoable step; where the
    // palette lay (it hides during the drag) it lands under the pointer.
    void dropOnColumnAndPalette_data()
    {
        QTest::addColumn<bool>("fromPalette");
        QTest::addColumn<bool>("onColumn");
        QTest::addColumn<int>("moves");
        for (int moves : {8, 1}) {
            const char *way = moves == 1 ? "jump" : "steps";
            QTest::addRow("canvas stack on column, %s", way) << false << true << moves;
            QTest::addRow("new block on column, %s", way) << true << true << moves;
            QTest::addRow("new block back on palette, %s", way) << true << false << moves;
        }
    }

    void dropOnColumnAndPalette()
    {
        QFETCH(bool, fromPalette);
        QFETCH(bool, onColumn);
        QFETCH(int, moves);
        ScriptsPane *canvas = m_window->page().canvas();
        QUndoStack *undo = canvas->undoStack();
        undo->clear();
        const QList<ZVBlockBase *> before = canvas->scripts();
        const QPoint onColumnInWindow = inWindow(m_window->page().categoryColumn(), QPoint(60, 300));
        ZVBlockBase *stack = nullptr;
        QPointF origin;
        QString program;
        if (!fromPalette) {
            openCategory(0);
            dragFromPalette(paletteBlocks(m_window->page().blockPalette()).first(),
                            inWindow(canvas->viewport(), QPoint(900, 500)));
            stack = addedStack(before);
            QVERIFY(stack);
            origin = stack->pos();
            program = blockStackToJsonText(stack);
            undo->clear();
        }
        const QList<ZVBlockBase *> withStack = canvas->scripts();
        openCategory(1);
        BlockPalette *palette = m_window->page().blockPalette();
        const QRect paletteInWindow(inWindow(palette, QPoint(0, 0)), palette->size());
        const QPoint onPaletteInWindow = paletteInWindow.topLeft() + QPoint(120, 400);
        const QPoint drop = onColumn ? onColumnInWindow : onPaletteInWindow;
        if (fromPalette)
            dragFromPalette(paletteBlocks(palette).first(), drop, moves);
        else
            dragOnCanvas(stack, drop, moves);
        QVERIFY(!m_window->page().categoryColumn()->trash()->isVisible());

        QCOMPARE(undo->count(), 1);
        if (onColumn) {
            QCOMPARE(canvas->scripts(), before);
            if (!fromPalette) {
                undo->undo();
                ZVBlockBase *back = addedStack(before);
                QVERIFY(back);
                QCOMPARE(blockStackToJsonText(back), program);
                QCOMPARE(back->pos(), origin);
                undo->redo();
                QCOMPARE(canvas->scripts(), before);
            }
        } else {
            ZVBlockBase *landed = addedStack(withStack);
            QVERIFY(landed);
            const QPointF expected =
                canvas->mapToScene(canvas->viewport()->mapFrom(m_window, drop)) - QPointF(6, 6);
            QVERIFY2((landed->scenePos() - expected).manhattanLength() <= 3,
                     qPrintable(QStringLiteral("landed at %1,%2").arg(landed->x()).arg(landed->y())));
            undo->undo();
        }
        undo->clear();
        QCOMPARE(canvas->scripts(), before);
    }

    // The block menu's delete takes the block and all below as one step; the steps
    // before it, which name those blocks, still undo and redo.
    void contextMenuDeleteIsOneStep()
    {
        QAction *newFile = menuAction("ZWToolBar_File", 0);
        QVERIFY(newFile);
        newFile->trigger();
        ScriptsPane *canvas = m_window->page().canvas();
        QUndoStack *undo = canvas->undoStack();
        QTRY_COMPARE(undo->count(), 0);
        ZVBlockBase *hat = canvas->startHat();
        openCategory(0);
        const QList<ZVBlockBase *> blocks = paletteBlocks(m_window->page().blockPalette());
        dragUnder(blocks.first(), hat);
        QTRY_VERIFY(hat->nextBlock());
        ZVBlockBase *first = hat->nextBlock();
        openCategory(0);
        dragUnder(paletteBlocks(m_window->page().blockPalette()).at(1), first);
        QTRY_VERIFY(first->nextBlock());
        QCOMPARE(undo->count(), 2);
        const QString whole = blockStackToJsonText(hat);

        chooseFromBlockMenu(first, QStringLiteral("k_delete"));
        QTRY_VERIFY(!hat->nextBlock());
        QCOMPARE(undo->count(), 3);
        QCOMPARE(canvas->scripts().size(), 1);
        QTRY_VERIFY(m_window->page().toolBar()->undoButton()->isEnabled());

        QTest::mouseClick(m_window->page().toolBar()->undoButton(), Qt::LeftButton);
        QCOMPARE(blockStackToJsonText(hat), whole);
        QTest::mouseClick(m_window->page().toolBar()->undoButton(), Qt::LeftButton);
        QVERIFY(hat->nextBlock());
        QVERIFY(!hat->nextBlock()->nextBlock());
        QTest::mouseClick(m_window->page().toolBar()->undoButton(), Qt::LeftButton);
        QVERIFY(!hat->nextBlock());
        QCOMPARE(canvas->scripts().size(), 1);
        for (int i = 0; i < 2; ++i) {
            QTRY_VERIFY(m_window->page().toolBar()->redoButton()->isEnabled());
            QTest::mouseClick(m_window->page().toolBar()->redoButton(), Qt::LeftButton);
        }
        QCOMPARE(blockStackToJsonText(hat), whole);
        QTest::mouseClick(m_window->page().toolBar()->redoButton(), Qt::LeftButton);
        QVERIFY(!hat->nextBlock());
        QCOMPARE(canvas->scripts().size(), 1);
    }

    // A call taken from the own-blocks page carries its definition's defaults, and Edit
    // in the definition's canvas menu opens the editor on that procedure.
    void ownBlockAndItsDefinitionMenu()
    {
        QAction *newFile = menuAction("ZWToolBar_File", 0);
        QVERIFY(newFile);
        newFile->trigger();
        ScriptsPane *canvas = m_window->page().canvas();
        QTRY_COMPARE(canvas->undoStack()->count(), 0);
        ZVBlockBase *definition = canvas->addProcedureDefinition(QStringLiteral("jump %n high"),
                                                                 {QStringLiteral("h")}, {QStringLiteral("3")}, false);
        QVERIFY(definition);
        // Clear of the start hat, where the call goes.
        definition->setPos(canvas->mapToScene(QPoint(canvas->viewport()->width() / 2, 40)));
        ZVBlockBase *hat = canvas->startHat();
        ZVBlockBase *source = showPaletteBlock(QStringLiteral("call"));
        QVERIFY(source);
        QCOMPARE(source->spec(), QStringLiteral("jump %n high"));
        dragUnder(source, hat);
        QTRY_VERIFY(hat->nextBlock());
        ZVBlockBase *call = hat->nextBlock();
        QCOMPARE(call->opcode(), QStringLiteral("call"));
        QVERIFY(call->argAt(0));
        QCOMPARE(call->argAt(0)->value().toString(), QStringLiteral("3"));

        QString spec;
        QStringList names;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, [&] {
            auto *editor = qobject_cast<ProcedureSpecEditor *>(QApplication::activeModalWidget());
            if (!editor)
                return;
            spec = editor->specString();
            names = editor->argNames();
            editor->close();
            poll.stop();
        });
        poll.start();
        chooseFromBlockMenu(definition, QStringLiteral("k_edit"));
        QTRY_VERIFY(!spec.isEmpty());
        QCOMPARE(spec, QStringLiteral("jump %n high"));
        QCOMPARE(names, QStringList{QStringLiteral("h")});
    }

    // Opening a project of another controller makes that the type of the whole window,
    // through New, for this session only; opening one of the first type goes back.
    void openingAnotherTypeFollowsIt()
    {
        const int first = CommonHelper::instance()->controllerType();
        QCOMPARE(first, 1);
        const QString stored = Config::getString(QLatin1String(CONFIG_ID_CONTROLLER_TYPE));
        m_openName = writeProgramOfType(19, QStringLiteral("vd704.zvj"));
        QVERIFY(!m_openName.isEmpty());
        QAction *open = menuAction("ZWToolBar_File", 1);
        QAction *newFile = menuAction("ZWToolBar_File", 0);
        QVERIFY(open && newFile);
        open->trigger();
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_openName);
        checkWindowFollows(19);

        newFile->trigger();
        QTRY_VERIFY(m_window->findChild<ProjectCommands *>()->currentFilePath().isEmpty());
        checkWindowFollows(19);

        // The palette shows the new type's pages, and its blocks still land.
        openCategory(0);
        QCOMPARE(m_window->page().blockPalette()->categoryId(), CommandList::instance()->categories().first().id);
        const QList<ZVBlockBase *> before = m_window->page().canvas()->scripts();
        dragFromPalette(paletteBlocks(m_window->page().blockPalette()).first(),
                        inWindow(m_window->page().canvas()->viewport(), QPoint(900, 500)));
        QVERIFY(addedStack(before));

        m_openName = writeProgramOfType(first, QStringLiteral("rk404.zvj"));
        open->trigger();
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_openName);
        checkWindowFollows(first);
        QCOMPARE(Config::getString(QLatin1String(CONFIG_ID_CONTROLLER_TYPE)), stored);
        Config::load();
        QCOMPARE(Config::getString(QLatin1String(CONFIG_ID_CONTROLLER_TYPE)), stored);
    }

    // ---- The road a pupil takes, one step per slot in this order; each step starts
    // from where the one before left the window (m_road). Later steps go at the end. ----

    // The controller chooser of the tool bar stores the choice; the next start runs with it.
    void road1_chooseController()
    {
        ControllerChoice::setRestartQuestion([] { return false; });
        pickInNextChooser(19);
        m_window->page().toolBar()->menus().controllerAction()->trigger();
        ControllerChoice::setRestartQuestion(nullptr);
        QCOMPARE(Config::getString(QLatin1String(CONFIG_ID_CONTROLLER_TYPE)), CommonHelper::controllerTypeName(19));
        restartStudio();
        checkWindowFollows(19);
        QCOMPARE(m_window->page().canvas()->scripts().size(), 1);
    }

    // First and last rows of the first, a middle and the last category with blocks: the
    // first block goes under the start hat, the others each to a free place.
    void road2_dragFromThreeCategories()
    {
        QList<int> withBlocks;
        for (int i = 0; i < CommandList::instance()->categories().size(); ++i) {
            openCategory(i);
            if (!paletteBlocks(m_window->page().blockPalette()).isEmpty())
                withBlocks << i;
        }
        QVERIFY(withBlocks.size() >= 3);
        const QList<int> chosen = {withBlocks.first(), withBlocks.at(withBlocks.size() / 2), withBlocks.last()};
        ScriptsPane *canvas = m_window->page().canvas();
        int drop = 0;
        for (int category : chosen) {
            for (bool last : {false, true}) {
                openCategory(category);
                const QList<ZVBlockBase *> blocks = paletteBlocks(m_window->page().blockPalette());
                ZVBlockBase *source = last ? blocks.last() : blocks.first();
                scrollPaletteTo(source);
                const QString opcode = source->opcode();
                const QStringList before = opcodesOnCanvas(canvas);
                const QList<ZVBlockBase *> tops = canvas->scripts();
                if (drop == 0 && !source->isReporter())
                    dragUnder(source, canvas->startHat());
                else
                    dragFromPalette(source, inWindow(canvas->viewport(), QPoint(650, 60 + drop * 130)));
                const QStringList after = opcodesOnCanvas(canvas);
                QCOMPARE(after.size(), before.size() + 1);
                QStringList added = after;
                for (const QString &old : before)
                    added.removeOne(old);
                QCOMPARE(added.size(), 1);
                if (opcode == QLatin1String("sub_task"))
                    QVERIFY(added.first().startsWith(QLatin1String("sub_task_")));
                else
                    QCOMPARE(added.first(), opcode);
                if (ZVBlockBase *top = addedStack(tops))
                    m_road.dropped << top;
                else if (drop == 0)
                    m_road.dropped << canvas->startHat()->nextBlock();
                ++drop;
            }
        }
        QCOMPARE(canvas->undoStack()->count(), 6);
    }

    // A number slot of a dropped block, clicked and typed into.
    void road3_editSlotByKeyboard()
    {
        ScriptsPane *canvas = m_window->page().canvas();
        for (ZVBlockBase *block : qAsConst(m_road.dropped))
            for (int i = 0; block && !m_road.slot && block->argAt(i); ++i)
                if (block->argAt(i)->isNumberSlot() && block->argAt(i)->isEditable())
                    m_road.slot = block->argAt(i);
        QVERIFY(m_road.slot);
        m_road.slotValue = m_road.slot->value().toString();
        closePalette();
        const QPoint onSlot = canvas->mapFromScene(m_road.slot->mapToScene(m_road.slot->boundingRect().center()));
        QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(canvas->viewport(), onSlot));
        QTRY_VERIFY(canvas->scene()->focusItem());
        QTest::keyClick(canvas->viewport(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(canvas->viewport(), QStringLiteral("42"));
        QTest::keyClick(canvas->viewport(), Qt::Key_Return);
        QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, inWindow(canvas->viewport(), emptyCanvasPoint()));
        QTRY_COMPARE(m_road.slot->value().toString(), QStringLiteral("42"));
        QCOMPARE(canvas->undoStack()->count(), 7);
    }

    // Undo by its key, redo by its button.
    void road4_undoRedo()
    {
        QTRY_VERIFY(m_window->page().toolBar()->undoButton()->isEnabled());
        QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(m_road.slot->value().toString(), m_road.slotValue);
        QTRY_VERIFY(m_window->page().toolBar()->redoButton()->isEnabled());
        QTest::mouseClick(m_window->page().toolBar()->redoButton(), Qt::LeftButton);
        QCOMPARE(m_road.slot->value().toString(), QStringLiteral("42"));
        QTRY_VERIFY(m_window->isWindowModified());
        m_road.program = scriptTexts(m_window->page().canvas());
    }

    // Saved into a folder whose name has a space, by the tool bar's save button.
    void road5_save()
    {
        m_saveName = m_dir.filePath(QStringLiteral("my lesson.zvj"));
        QTest::mouseClick(toolButton("ZWToolBar_Save"), Qt::LeftButton);
        QVERIFY(QFileInfo(m_saveName).isFile());
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_saveName);
        QTRY_VERIFY(!m_window->isWindowModified());
        m_road.projectPath = m_saveName;
    }

    // New, then open again: the same program, on the same controller.
    void road6_reopen()
    {
        menuAction("ZWToolBar_File", 0)->trigger();
        QTRY_VERIFY(m_window->findChild<ProjectCommands *>()->currentFilePath().isEmpty());
        QCOMPARE(m_window->page().canvas()->scripts().size(), 1);
        m_openName = m_road.projectPath;
        menuAction("ZWToolBar_File", 1)->trigger();
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_road.projectPath);
        QCOMPARE(scriptTexts(m_window->page().canvas()), m_road.program);
        QVERIFY(!m_window->isWindowModified());
        checkWindowFollows(19);
    }

    // Built in the per-user data folder (a blank in its name) and sent by YModem over the
    // simulator's serial port: the tool bar's download button, then the dialog's button.
    void road7_buildAndDownload()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty()
            || QStandardPaths::findExecutable("make").isEmpty())
            QSKIP("the ARM tool chain or make is not installed");
        QTemporaryDir slotDir(m_dir.filePath(QStringLiteral("robot slots XXXXXX")));
        QVERIFY(slotDir.isValid());
        // A pseudo-terminal whose serial lock another user's dead process left behind cannot
        // be opened (the lock folder is sticky): such ones stay taken and another is asked for.
        std::vector<std::unique_ptr<SimProcess>> sims;
        do {
            sims.push_back(std::make_unique<SimProcess>());
            QVERIFY(sims.back()->startSerial(slotDir.path()));
        } while (sims.size() < 8 && serialLockTaken(sims.back()->serialPath()));
        SimProcess &sim = *sims.back();
        // The controller's cable: the simulator's pseudo-terminal is the one serial port there is.
        const QString port = sim.serialPath();
        const BuildDialogSetup before = BuildDialogSetup::standard();
        BuildDialogSetup setup = before;
        setup.portLister = [port] { return QStringList{port}; };
        BuildDialogSetup::setStandard(setup);
        auto restore = qScopeGuard([before] { BuildDialogSetup::setStandard(before); });
        // The first program slot, as the program-name field offers it.
        QCOMPARE(m_window->page().toolBar()->programName(), QStringLiteral("P1"));

        DownloadSeen seen;
        QObject watch;
        // Well inside the test function's own time limit.
        answerNextDownloadDialog(&seen, 240000, &watch);
        QTest::mouseClick(toolButton("ZWToolBar_Download"), Qt::LeftButton);
        QVERIFY2(seen.outcome == buildDialog::Outcome::Succeeded,
                 qPrintable(port + ": " + seen.message + "\n" + seen.output));
        QCOMPARE(seen.message.split('\n').first(), buildDialog::tr("下载成功！"));
        QCOMPARE(seen.buttons, QStringList{TRText::instance()->text(QStringLiteral("k_confirm"))});
        QVERIFY(!QApplication::activeModalWidget());

        const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QVERIFY2(dataFolder.contains(QLatin1Char(' ')), qPrintable(dataFolder));
        QVERIFY2(seen.imagePath.startsWith(dataFolder + QStringLiteral("/buildtree/")), qPrintable(seen.imagePath));
        QVERIFY(seen.image.size() > 1024);
        QVERIFY2(seen.imagePath.endsWith(QStringLiteral("/Zippa7/example/build/gcc/objects/APP_1.bin")),
                 qPrintable(seen.imagePath));
        QCOMPARE(seen.programSlot, 1);
        const QString stored = QStringLiteral("slot1.bin");
        QTRY_COMPARE_WITH_TIMEOUT(QDir(slotDir.path()).entryList(QDir::Files), QStringList{stored}, 10000);
        QFile received(slotDir.filePath(stored));
        QVERIFY(received.open(QIODevice::ReadOnly));
        QCOMPARE(received.readAll(), seen.image);
        // What was built is the program the pupil sees in the C code view.
        QAction *showCode = menuAction("ZWToolBar_Code", 0);
        QVERIFY(showCode);
        showCode->trigger();
        QVERIFY(seen.code.contains("user_main"));
        QCOMPARE(QString::fromUtf8(seen.code), m_window->page().codeView()->text());
        showCode->trigger();

        // The studio takes its serial link back after the download; its button lets it go.
        QTRY_VERIFY_WITH_TIMEOUT(SerialPort::instance()->isOpen(), 5000);
        QTest::mouseClick(m_window->page().toolBar()->link().button(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!SerialPort::instance()->isOpen(), 5000);
    }

    // Started again with --tcp (the README's way without a robot), the project reopened and
    // a wait added under its start script; the play button runs it over TCP against the
    // simulator in its own process, the host typed into the studio's host box. The scripts
    // end by themselves; the play button stays on stop until the pupil releases it, which
    // sends the stop-all.
    void road8_onlineRun()
    {
        SimProcess sim;
        QVERIFY(sim.start({}));
        // The studio dials a fixed port; the simulator here listens on any free one.
        CommChannelTCP::setHostPort(sim.port());
        Setting::instance()->parseCommandLine({QStringLiteral("tile-foundry"), QStringLiteral("--tcp"), QStringLiteral("1")});
        restartStudio();
        checkWindowFollows(19);
        m_openName = m_road.projectPath;
        menuAction("ZWToolBar_File", 1)->trigger();
        QCOMPARE(scriptTexts(m_window->page().canvas()), m_road.program);

        ScriptsPane *canvas = m_window->page().canvas();
        ZVBlockBase *last = canvas->startHat();
        while (last->nextBlock())
            last = last->nextBlock();
        ZVBlockBase *wait = showPaletteBlock(QStringLiteral("controlWait"));
        QVERIFY(wait);
        dragUnder(wait, last);
        QTRY_VERIFY(last->nextBlock());
        QCOMPARE(last->nextBlock()->opcode(), QStringLiteral("controlWait"));
        const double seconds = last->nextBlock()->argAt(0)->value().toDouble();
        QVERIFY(seconds > 0 && seconds <= 5);
        closePalette();

        // The run's state changes as they happen, with the play button's state at each.
        QElapsedTimer clock;
        clock.start();
        struct Change
        {
            bool running;
            bool playChecked;
            qint64 ms;
        };
        QList<Change> changes;
        bool asked = false;
        zvButton *play = m_window->findChild<RunCommands *>()->playButton();
        // Ends the watching when the step returns, also on a failure.
        QObject watch;
        connect(canvas, &ScriptsPane::runStatusChanged, &watch, [&changes, &clock, play](bool p_running) {
            changes.append({p_running, play->isChecked(), clock.elapsed()});
        });
        answerNextHostBox(QStringLiteral("127.0.0.1"), &asked, &watch);
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(asked);
        QVERIFY(play->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(changes.size(), 2, 30000);
        QVERIFY(changes.at(0).running && changes.at(0).playChecked);
        QVERIFY(!changes.at(1).running && changes.at(1).playChecked);
        const qint64 lasted = changes.at(1).ms - changes.at(0).ms;
        QVERIFY2(lasted >= seconds * 1000 - 100, qPrintable(QString::number(lasted)));
        QVERIFY(!canvas->runController().isRunning());
        QVERIFY(play->isChecked());
        QCOMPARE(CommChannelTCP::hostAddress(), QHostAddress(QHostAddress::LocalHost));

        // The link check, then the two-motor frame of the move block under the start hat;
        // only the pupil's stop sends the stop-all. The pause lets a late frame reach the log.
        const auto commands = [&sim] {
            QList<quint8> commands;
            for (const QByteArray &frame : sim.frames())
                commands << quint8(frame.at(2));
            return commands;
        };
        QTest::qWait(500);
        QCOMPARE(commands(), (QList<quint8>{protocol::CmdFirmwareInfo, 0x0B}));
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(!play->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(commands(), (QList<quint8>{protocol::CmdFirmwareInfo, 0x0B, protocol::CmdStopAll}),
                                  3000);
    }
};

int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    startup::initServices();
    TestPupil test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_pupil.moc"
