#include "../common/testhome.h"
#include "../online/simprocess.h"

#include "application.h"
#include "blockjson.h"
#include "blockpaletteh.h"
#include "blocktoolbox.h"
#include "canvasnavigator.h"
#include "commandlist.h"
#include "commchannelinstance.h"
#include "commchanneltcp.h"
#include "commonhelper.h"
#include "kindbutton.h"
#include "codepreview.h"
#include "mainwindow.h"
#include "runcommands.h"
#include "protocol.h"
#include "runcontroller.h"
#include "scriptspane.h"
#include "setting.h"
#include "startup.h"
#include "zvblockh.h"
#include "zvblockshapebase.h"
#include "zoombuttons.h"
#include "zvbutton.h"

#include <QPushButton>
#include <QScrollBar>
#include <Qsci/qsciscintilla.h>
#include <QtTest>

// The icon-block style as a user meets it: the palette strip and its tabs, blocks
// dragged with the mouse and joined left to right, and the program run online
// against the simulated controller in its own process.
class TestIconBlocks : public QObject
{
    Q_OBJECT

private:
    MainWindow *m_window = nullptr;

    QWindow *handle() const { return m_window->windowHandle(); }
    QPoint inWindow(QWidget *p_widget, const QPoint &p_pos) const { return p_widget->mapTo(m_window, p_pos); }
    BlockPaletteH *palette() const { return m_window->page().blockToolBox()->palette(); }

    ZVBlockBase *paletteBlock(const QString &p_opcode) const
    {
        for (QGraphicsItem *item : palette()->scene()->items())
            if (auto *block = dynamic_cast<ZVBlockH *>(item))
                if (!block->parentItem() && block->opcode() == p_opcode)
                    return block;
        return nullptr;
    }

    // Press on a palette block, move in steps to a canvas point and release there.
    void dragToCanvas(ZVBlockBase *p_source, const QPointF &p_sceneTarget)
    {
        const QPoint from =
            inWindow(palette()->viewport(), palette()->mapFromScene(p_source->scenePos() + QPointF(20, 20)));
        ScriptsPane *canvas = m_window->page().canvas();
        const QPoint to = inWindow(canvas->viewport(), canvas->mapFromScene(p_sceneTarget));
        QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(handle(), from + (to - from) * i / 8);
        QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, to);
    }

private slots:
    void initTestCase()
    {
        ProjectCommands::prompts().hostAddress = [](QString &p_address) {
            p_address = QStringLiteral("127.0.0.1");
            return true;
        };
        ProjectCommands::prompts().saveQuestion = [] { return int(MainWindow::AnswerNo); };
        Setting::instance()->commTcp = true;
        m_window = startup::createMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase() { delete m_window; }

    void stripShowsIconBlocks()
    {
        BlockToolBox *box = m_window->page().blockToolBox();
        QVERIFY(box);
        QVERIFY(!m_window->page().blockPalette());
        QCOMPARE(box->height(), 200);
        QCOMPARE(box->kindButtons().size(), CommandList::instance()->categories().size());
        QVERIFY(box->kindButtons().size() >= 2);
        // Tabs stand on the strip's top edge, 80 px apart; the chosen one 10 px taller.
        const QPoint top = box->pos();
        QCOMPARE(box->kindButtons().at(0)->geometry(), QRect(top.x() + 10, top.y() - 60, 70, 60));
        QCOMPARE(box->kindButtons().at(1)->geometry(), QRect(top.x() + 90, top.y() - 50, 70, 50));
        QVERIFY(paletteBlock("hori_action_move_forward"));
        QCOMPARE(m_window->page().canvas()->startHat()->opcode(), QStringLiteral("hori_mainmodule"));
    }

    // The icon-block window: no horizontal scroll bar, no code preview, the play button
    // above the strip's right end, the start hat at the left a third of the way down.
    void windowPlacesIconBlockParts()
    {
        ScriptsPane *canvas = m_window->page().canvas();
        QCOMPARE(canvas->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!m_window->page().codeView()->editor()->isVisible());

        ZVBlockBase *hat = canvas->startHat();
        const auto hatPlace = [canvas, hat] {
            return canvas->mapToScene(QPoint(100, int(canvas->height() / 3 - hat->boundingRect().height() / 2)));
        };
        // Placed once the window has laid the view out; the view may settle a few pixels later.
        QTRY_COMPARE(canvas->mapFromScene(hat->pos()).x(), 100);
        const int top = canvas->mapFromScene(hat->pos()).y();
        const int wanted = int(canvas->height() / 3 - hat->boundingRect().height() / 2);
        QVERIFY2(qAbs(top - wanted) <= 4, qPrintable(QStringLiteral("%1 %2").arg(top).arg(wanted)));

        const auto checkPlayButton = [this] {
            const QRect box = m_window->page().blockToolBox()->geometry();
            const QRect play = m_window->findChild<RunCommands *>()->playButton()->geometry();
            QCOMPARE(play.size(), QSize(100, 100));
            QCOMPARE(play.x() + play.width() + 10, box.x() + box.width());
            QCOMPARE(play.y() + play.height() + 10, box.y());
        };
        QVERIFY(m_window->findChild<RunCommands *>()->playButton() && m_window->findChild<RunCommands *>()->playButton()->isVisible());
        checkPlayButton();
        m_window->showNormal();
        m_window->resize(m_window->width() - 120, m_window->height() - 90);
        QTRY_COMPARE(m_window->findChild<RunCommands *>()->playButton()->geometry().y() + 110, m_window->page().blockToolBox()->y());
        checkPlayButton();

        // The zoom reset button brings the view back to the origin and the hat to its place.
        canvas->verticalScrollBar()->setValue(canvas->verticalScrollBar()->maximum() / 2);
        hat->setPos(hat->pos() + QPointF(400, 300));
        QPushButton *reset = canvas->findChild<CanvasNavigator *>()->zoomButtons()->findChildren<QPushButton *>().at(1);
        QTest::mouseClick(reset, Qt::LeftButton);
        QCOMPARE(canvas->verticalScrollBar()->value(), 0);
        QCOMPARE(canvas->horizontalScrollBar()->value(), 0);
        QCOMPARE(hat->pos(), hatPlace());
    }

    void tabsSwitchThePage()
    {
        BlockToolBox *box = m_window->page().blockToolBox();
        KindButton *second = box->kindButtons().at(1);
        QTest::mouseClick(second->button(), Qt::LeftButton);
        QCOMPARE(box->selected(), second);
        QCOMPARE(palette()->currentCategory(), 1);
        QVERIFY(!paletteBlock("hori_action_move_forward"));
        QCOMPARE(second->height(), 60);
        QCOMPARE(box->kindButtons().at(0)->height(), 50);
        QTest::mouseClick(box->kindButtons().at(0)->button(), Qt::LeftButton);
        QCOMPARE(palette()->currentCategory(), 0);
    }

    void blocksJoinLeftToRight()
    {
        ZVBlockBase *hat = m_window->page().canvas()->startHat();
        ZVBlockBase *forward = paletteBlock("hori_action_move_forward");
        QVERIFY(forward);
        // The dragged block's bottom left lands near the hat's right end.
        const QPointF hatEnd = hat->mapToScene(QPointF(hat->outline()->nextBlockY(), 0));
        dragToCanvas(forward, hatEnd + QPointF(20, 20));
        QTRY_VERIFY(hat->nextBlock());
        QCOMPARE(hat->nextBlock()->opcode(), QStringLiteral("hori_action_move_forward"));
        QCOMPARE(hat->nextBlock()->x(), qreal(hat->outline()->nextBlockY()));

        // The strip's second block, in view at the strip's start.
        ZVBlockBase *backward = paletteBlock("hori_action_move_backward_time");
        ZVBlockBase *first = hat->nextBlock();
        const QPointF firstEnd = first->mapToScene(QPointF(first->outline()->nextBlockY(), 0));
        dragToCanvas(backward, firstEnd + QPointF(20, 20));
        QTRY_VERIFY(first->nextBlock());
        QCOMPARE(first->nextBlock()->opcode(), QStringLiteral("hori_action_move_backward_time"));
        // Bottoms line up along the chain.
        QCOMPARE(first->nextBlock()->sceneBoundingRect().bottom(), hat->sceneBoundingRect().bottom());
    }

    void programRunsOnline()
    {
        SimProcess sim;
        QVERIFY(sim.start());
        CommChannelTCP::setHostAddress(QHostAddress(QHostAddress::LocalHost));
        CommChannelTCP::setHostPort(sim.port());
        QTest::mouseClick(m_window->findChild<RunCommands *>()->playButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->page().canvas()->runController().isRunning(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->page().canvas()->runController().isRunning(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(sim.frames().size() >= 4, 3000);
        QStringList motors;
        for (const QByteArray &frame : sim.frames())
            if (quint8(frame.at(2)) == 0x0B)
                motors << QString::fromLatin1(frame.mid(2, 5).toHex());
        QCOMPARE(motors, (QStringList{"0b011e02e2", "0b01e2021e", "0b01000200"}));
        CommChannelInstance::instance()->unlink();
    }
};

int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    startup::initServices();
    // The icon-block style is never chosen at start-up: the test switches it on once the
    // services stand, before any window, as the block factory and the lists follow it.
    CommonHelper::instance()->m_blockStyle = 2;
    registerBlockFactory();
    CommonHelper::instance()->setControllerType(19, false);
    CommandList::instance()->setType(19);
    TestIconBlocks test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_iconblocks.moc"
