/*
 * Runs the debug panel as a live widget and checks its sizes, title, rows and scrolling. A test
 * builds a Fixture, feeds rows in through setItemKey and setValue, and reads labels, row order and
 * geometry back through the panel's accessors. Blocks serve purely as row identities, so made-up
 * pointers are enough. Row height and width are static members of DebugView, so a test that
 * changes them changes more than its own panel.
 */
#include "commonhelper.h"
#include "debugview.h"
#include "trtext.h"
#include "zvbutton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

namespace {

// Gives a distinct non-null address for a positive p_n, for example 0x2000 for block 2. No object
// lives there, so the pointer may be stored and compared but not dereferenced.
ZVBlockBase *fakeBlock(int p_n)
{
    return reinterpret_cast<ZVBlockBase *>(quintptr(0x1000 * p_n));
}

// A move with the left button held, as the pointer sends it while dragging.
void dragTo(QWidget *p_widget, const QPoint &p_pos)
{
    // A move changes no button, hence NoButton first; the held left button goes in the second set,
    // which is what marks the move as a drag.
    QMouseEvent move(QEvent::MouseMove, p_pos, p_widget->mapToGlobal(p_pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(p_widget, &move);
}

} // namespace

class TestDebugView : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        // The canvas gets its size before the panel is built on it, so the panel's constructor
        // already meets a 1000 by 700 parent.
        Fixture()
        {
            canvas.resize(1000, 700);
            view = new DebugView(&canvas);
        }
        QWidget canvas;
        DebugView *view = nullptr;
    };

private slots:
    void initTestCase() { TRText::instance()->init(); }

    void rowsAreSizedFromTheScreen()
    {
        Fixture f;
        const int available = QGuiApplication::primaryScreen()->availableGeometry().height();
        QCOMPARE(DebugView::rowHeight, int(0.06 * available));
        QCOMPARE(DebugView::rowWidth, 4 * DebugView::rowHeight);
        QCOMPARE(DebugView::current(), f.view);

        // On a screen 1040 pixels high: rows of 62 by 248, a panel 258 wide; an empty
        // panel is as high as one row.
        DebugView::rowHeight = int(0.06 * 1040);
        DebugView::rowWidth = 4 * DebugView::rowHeight;
        f.view->adjustContentSize();
        QCOMPARE(DebugView::rowHeight, 62);
        QCOMPARE(f.view->width(), 258);
        QCOMPARE(f.view->height(), 62 + 10 + 40);
        // Seven rows: h(k) = 64k + 48 passes 600 at k = 9, so all seven show.
        for (int n = 1; n <= 7; ++n)
            f.view->setItemKey(fakeBlock(n), QString::number(n));
        // With k rows the height is 62k for the rows, 2(k - 1) for the gaps, 10 for the margin and
        // 40 on top, which is 64k + 48; seven rows give 496.
        QCOMPARE(f.view->height(), 64 * 7 + 48);
        for (int n = 8; n <= 12; ++n)
            f.view->setItemKey(fakeBlock(n), QString::number(n));
        // Twelve rows would need 816. Eight give 560 and nine give 624, the first height past 600,
        // so the panel stops there and the rest is left to scrolling.
        QCOMPARE(f.view->height(), 64 * 9 + 48);
        QCOMPARE(f.view->contents()->height(), 12 * 62 + 11 * 2 + 10);
    }

    // The panel says on its title bar what it lists, left of the close button.
    void titleBarNamesThePanel()
    {
        Fixture f;
        f.canvas.show();
        f.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.view));
        auto *label = f.view->titleBar()->findChild<QLabel *>();
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), DebugView::tr("调试数据"));
        QCOMPARE(f.view->windowTitle(), label->text());
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
        QVERIFY(label->geometry().right() < f.view->closeButton()->geometry().left());
    }

    void keysAndValuesKeepEachOther()
    {
        Fixture f;
        const QString data = TRText::instance()->text(QStringLiteral("k_data"));
        // The value arrives before any key: the row must be created anyway, with an empty key
        // between the prefix and the colon.
        f.view->setValue(fakeBlock(1), QStringLiteral("12.00"));
        // The same row pointer is read again after the later calls, so updates must change the row
        // in place and not replace it.
        const DebugView::ItemView *row = f.view->rowOf(fakeBlock(1));
        QVERIFY(row);
        QCOMPARE(row->keyLabel->text(), data + QStringLiteral(":"));
        QCOMPARE(row->valueLabel->text(), QStringLiteral("12.00"));

        f.view->setItemKey(fakeBlock(1), QStringLiteral("speed"));
        QCOMPARE(row->keyLabel->text(), data + QStringLiteral("speed:"));
        QCOMPARE(row->valueLabel->text(), QStringLiteral("12.00"));
        f.view->setValue(fakeBlock(1), QStringLiteral("13.00"));
        QCOMPARE(row->keyLabel->text(), data + QStringLiteral("speed:"));
        QCOMPARE(row->valueLabel->text(), QStringLiteral("13.00"));

        f.view->setItemKey(fakeBlock(2), QStringLiteral("light"));
        QCOMPARE(f.view->rowOrder(), (QList<ZVBlockBase *>{fakeBlock(1), fakeBlock(2)}));
        // The second argument names a block to leave out of the search: block 1 does not clash
        // with its own key, block 2 does, and null leaves nobody out.
        QVERIFY(!f.view->hasKey(QStringLiteral("speed"), fakeBlock(1)));
        QVERIFY(f.view->hasKey(QStringLiteral("speed"), fakeBlock(2)));
        QVERIFY(f.view->hasKey(QStringLiteral("light"), nullptr));
        QVERIFY(!f.view->hasKey(QStringLiteral("Light"), nullptr));

        f.view->removeItem(fakeBlock(1));
        QCOMPARE(f.view->rowOrder(), QList<ZVBlockBase *>{fakeBlock(2)});
        QVERIFY(!f.view->hasKey(QStringLiteral("speed"), nullptr));
        // Removing a block that has no row must leave the remaining row alone.
        f.view->removeItem(fakeBlock(9));
        QCOMPARE(f.view->rowOrder().size(), 1);
    }

    void dragOnRowsScrolls()
    {
        Fixture f;
        for (int n = 1; n <= 30; ++n)
            f.view->setValue(fakeBlock(n), QString::number(n));
        f.view->show();
        f.view->adjustContentSize();
        QScrollBar *scroll = f.view->scrollArea()->verticalScrollBar();
        // The scroll range comes from the layout, which may settle after show, so the drag has to
        // wait until there is something to scroll.
        QTRY_VERIFY(scroll->maximum() > 0);
        QWidget *contents = f.view->contents();
        const QPoint onRow = f.view->rowOf(fakeBlock(2))->geometry().center();
        QTest::mousePress(contents, Qt::LeftButton, Qt::NoModifier, onRow);
        // Moving the pointer up pulls the rows up with it, so the scroll value grows from 0.
        dragTo(contents, onRow - QPoint(0, 5));
        QTest::mouseRelease(contents, Qt::LeftButton, Qt::NoModifier, onRow - QPoint(0, 5));
        QVERIFY(scroll->value() > 0);
        QCOMPARE(f.view->rowOf(fakeBlock(2))->value, QStringLiteral("2"));
        // Dragging back down returns to the top, clamped at 0.
        QTest::mousePress(contents, Qt::LeftButton, Qt::NoModifier, onRow);
        dragTo(contents, onRow + QPoint(0, 200));
        QTest::mouseRelease(contents, Qt::LeftButton, Qt::NoModifier, onRow + QPoint(0, 200));
        QCOMPARE(scroll->value(), 0);
    }
};

QTEST_MAIN(TestDebugView)
#include "tst_debugview.moc"
