#include "../common/testhome.h"

#include "application.h"
#include "blockjson.h"
#include "blockpalette.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "mainwindow.h"
#include "scriptspane.h"
#include "startup.h"
#include "zvblockbase.h"
#include "zvblockwidget.h"
#include "zwtoolbar.h"

#include <QGraphicsScene>
#include <QScrollBar>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>

namespace {

QList<ZVBlockBase *> paletteBlocks(BlockPalette *p_palette)
{
    QList<ZVBlockBase *> blocks;
    for (QGraphicsItem *item : p_palette->scene()->items())
        if (auto *block = dynamic_cast<ZVBlockBase *>(item))
            if (!dynamic_cast<ZVBlockBase *>(block->parentItem()))
                blocks << block;
    std::sort(blocks.begin(), blocks.end(), [](ZVBlockBase *a, ZVBlockBase *b) { return a->y() < b->y(); });
    return blocks;
}

} // namespace

class TestPupil : public QObject
{
    Q_OBJECT

private:
    MainWindow *m_window = nullptr;

    QWindow *handle() const { return m_window->windowHandle(); }
    QPoint inWindow(QWidget *p_widget, const QPoint &p_pos) const { return p_widget->mapTo(m_window, p_pos); }

    QToolButton *categoryButton(int p_index) const
    {
        return m_window->categoryColumn()->findChildren<QToolButton *>().value(p_index);
    }

    // Press on a palette block, move in steps to a window point and release there.
    void dragFromPalette(ZVBlockBase *p_source, const QPoint &p_dropInWindow)
    {
        BlockPalette *palette = m_window->blockPalette();
        const QPoint start = palette->mapFromScene(p_source->scenePos() + QPointF(6, 6));
        const QPoint startInWindow = inWindow(palette->viewport(), start);
        QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, startInWindow);
        QTest::mouseMove(handle(), startInWindow + QPoint(1, 1));
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(handle(), startInWindow + (p_dropInWindow - startInWindow) * i / 8);
        QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, p_dropInWindow);
    }

    void scrollPaletteTo(ZVBlockBase *p_block)
    {
        BlockPalette *palette = m_window->blockPalette();
        const QRectF shown = palette->mapToScene(palette->viewport()->rect()).boundingRect();
        const QRectF block = p_block->sceneBoundingRect();
        if (block.top() < shown.top() || block.top() + 20 > shown.bottom())
            palette->verticalScrollBar()->setValue(int((block.top() - 40) * palette->transform().m22()));
    }

    // The one stack that is on the canvas and not among the given stacks.
    ZVBlockBase *addedStack(const QList<ZVBlockBase *> &p_before) const
    {
        QList<ZVBlockBase *> added;
        for (ZVBlockBase *top : m_window->canvas()->scripts())
            if (!p_before.contains(top))
                added << top;
        return added.size() == 1 ? added.first() : nullptr;
    }

private slots:
    void initTestCase()
    {
        MainWindow::Prompts &prompts = MainWindow::prompts();
        prompts.saveQuestion = [] { return int(MainWindow::AnswerNo); };
        prompts.critical = [](const QString &, const QString &p_text) { QFAIL(qPrintable(p_text)); };
        m_window = startup::createMainWindow();
        m_window->showNormal();
        m_window->setGeometry(0, 0, 1600, 900);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_COMPARE(m_window->width(), 1600);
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
        ScriptsPane *canvas = m_window->canvas();
        BlockPalette *palette = m_window->blockPalette();
        QToolButton *button = categoryButton(category);
        QVERIFY(button);
        if (!palette->isVisible() || palette->categoryIndex() != category)
            QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(palette->isVisible());
        QCOMPARE(palette->categoryIndex(), category);
        const QList<ZVBlockBase *> blocks = paletteBlocks(palette);
        if (blocks.isEmpty())
            QSKIP("no blocks on this page");
        ZVBlockBase *source = last ? blocks.last() : blocks.first();
        // The last row may lie below the fold: the user drags the scroll bar down to it.
        scrollPaletteTo(source);
        const QString opcode = source->m_opcode;
        const QList<ZVBlockBase *> before = canvas->scripts();

        const QPoint dropInViewport(900, 500);
        dragFromPalette(source, inWindow(canvas->viewport(), dropInViewport));
        ZVBlockBase *landed = addedStack(before);
        QVERIFY(landed);
        // The parallel-task hat takes the next free task name.
        if (opcode == QLatin1String("sub_task"))
            QVERIFY(landed->m_opcode.startsWith(QLatin1String("sub_task_")));
        else
            QCOMPARE(landed->m_opcode, opcode);
        // Where it was grabbed: the press point 6 units into the block stays under the pointer.
        const QPointF expected = canvas->mapToScene(dropInViewport) - QPointF(6, 6);
        QVERIFY2((landed->scenePos() - expected).manhattanLength() <= 3,
                 qPrintable(QStringLiteral("landed at %1,%2").arg(landed->scenePos().x()).arg(landed->scenePos().y())));
        QCOMPARE(canvas->undoStack()->count(), 1);
        canvas->undoStack()->undo();
        QVERIFY(!addedStack(before));
        canvas->undoStack()->clear();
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
