#include "chartbar.h"
#include "chartview.h"
#include "trtext.h"
#include "zvbutton.h"

#include <QChart>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplineSeries>
#include <QValueAxis>
#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

using namespace QtCharts;

namespace {

// Blocks are only keys to the panel: it never reads them.
ZVBlockBase *fakeBlock(int p_n)
{
    return reinterpret_cast<ZVBlockBase *>(quintptr(0x1000 * p_n));
}

QValueAxis *axis(ChartView *p_view, Qt::Orientation p_orientation)
{
    return qobject_cast<QValueAxis *>(p_view->chart()->axes(p_orientation).value(0));
}

// A move with the left button held, as the pointer sends it while dragging.
void dragTo(QWidget *p_widget, const QPoint &p_pos)
{
    QMouseEvent move(QEvent::MouseMove, p_pos, p_widget->mapToGlobal(p_pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(p_widget, &move);
}

} // namespace

class TestCharts : public QObject
{
    Q_OBJECT

private:
    // A canvas stand-in 700 pixels high with the chart bar on it.
    struct Fixture
    {
        Fixture()
        {
            canvas.resize(1000, 700);
            bar = new ChartBar(&canvas);
            bar->resize(220, 100);
        }
        void addEntries(int p_count)
        {
            for (int n = 1; n <= p_count; ++n)
                bar->setItemName(fakeBlock(n), QString::number(n));
        }
        QWidget canvas;
        ChartBar *bar = nullptr;
    };

private slots:
    void initTestCase() { TRText::instance()->init(); }

    void panelHeightFollowsEntries_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("height");
        // h(k) = 55k + 45 with margin 5 and spacing 5; the first k >= 5 over 600 is 11.
        QTest::newRow("empty counts as one row") << 0 << 100;
        QTest::newRow("three entries") << 3 << 210;
        QTest::newRow("eleven entries") << 11 << 650;
        QTest::newRow("twenty entries scroll") << 20 << 650;
    }

    void panelHeightFollowsEntries()
    {
        QFETCH(int, entries);
        QFETCH(int, height);
        Fixture f;
        f.addEntries(entries);
        f.bar->adjustContentSize();
        QCOMPARE(f.bar->height(), height);
        QCOMPARE(f.bar->contents()->height(), 55 * qMax(1, entries) + 5);
        QCOMPARE(f.bar->contents()->width(), f.bar->width() - 10);
    }

    // The panel and a chart window say on their title bar what they are, left of the close button.
    void titleBarsNameThePanels()
    {
        Fixture f;
        f.bar->setItemName(fakeBlock(1), QStringLiteral("speed"));
        ChartView *chart = f.bar->items().value(fakeBlock(1)).view;
        const QString chartTitle = TRText::instance()->text(QStringLiteral("k_chart")) + QStringLiteral("speed");
        const QList<QPair<zvDialog *, QString>> panels{{f.bar, ChartBar::tr("图表")}, {chart, chartTitle}};
        f.canvas.show();
        for (const auto &panel : panels) {
            panel.first->show();
            QVERIFY(QTest::qWaitForWindowExposed(panel.first));
            auto *label = panel.first->titleBar()->findChild<QLabel *>();
            QVERIFY(label && label->isVisible());
            QCOMPARE(label->text(), panel.second);
            QCOMPARE(panel.first->windowTitle(), panel.second);
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
            QVERIFY(label->geometry().right() < panel.first->closeButton()->geometry().left());
        }
    }

    void namesAreUniquePerBlock()
    {
        Fixture f;
        f.bar->setItemName(fakeBlock(1), QStringLiteral("speed"));
        QVERIFY(!f.bar->hasName(QStringLiteral("speed"), fakeBlock(1)));
        QVERIFY(f.bar->hasName(QStringLiteral("speed"), fakeBlock(2)));
        QVERIFY(f.bar->hasName(QStringLiteral("speed"), nullptr));
        QVERIFY(!f.bar->hasName(QStringLiteral("Speed"), nullptr));
        QCOMPARE(ChartBar::current(), f.bar);

        // A new name replaces the old one on the button and the chart's title.
        f.bar->setItemName(fakeBlock(1), QStringLiteral("distance"));
        const ChartBar::Item item = f.bar->items().value(fakeBlock(1));
        const QString expected = TRText::instance()->text(QStringLiteral("k_chart")) + QStringLiteral("distance");
        QCOMPARE(item.button->text(), expected);
        QCOMPARE(item.view->chart()->title(), expected);
        QVERIFY(!f.bar->hasName(QStringLiteral("speed"), nullptr));
    }

    void removingAnEntryDeletesItsChart()
    {
        Fixture f;
        f.addEntries(2);
        QPointer<ChartView> view = f.bar->chartOf(fakeBlock(1));
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->parentWidget(), &f.canvas);
        f.bar->removeItem(fakeBlock(1));
        QVERIFY(!view);
        QVERIFY(!f.bar->contains(fakeBlock(1)));
        QCOMPARE(f.bar->height(), 100);
        // Unknown blocks change nothing.
        f.bar->removeItem(fakeBlock(7));
        f.bar->appendValue(fakeBlock(7), 3.0f);
        QCOMPARE(f.bar->items().size(), 1);

        // A chart window the canvas deleted first is forgotten, not deleted again.
        delete f.bar->chartOf(fakeBlock(2));
        f.bar->appendValue(fakeBlock(2), 1.0f);
        f.bar->onRunStatusChanged(true);
        f.bar->setItemName(fakeBlock(2), QStringLiteral("again"));
        QVERIFY(f.bar->contains(fakeBlock(2)));
        delete f.bar;
    }

    void runClearsAndFreezesTheCharts()
    {
        Fixture f;
        f.addEntries(1);
        ChartView *view = f.bar->chartOf(fakeBlock(1));
        f.bar->onRunStatusChanged(true);
        QVERIFY(view->isRunning());
        f.bar->appendValue(fakeBlock(1), 250.0f);
        f.bar->appendValue(fakeBlock(1), -30.0f);
        QCOMPARE(axis(view, Qt::Vertical)->min(), -30.0);
        QCOMPARE(axis(view, Qt::Vertical)->max(), 250.0);
        f.bar->onRunStatusChanged(false);
        QVERIFY(!view->isRunning());
        // The picture and the range stay until the next run starts.
        QCOMPARE(view->series()->count(), 3);
        QCOMPARE(axis(view, Qt::Vertical)->min(), -30.0);
        f.bar->onRunStatusChanged(true);
        QCOMPARE(axis(view, Qt::Vertical)->min(), 0.0);
        QCOMPARE(axis(view, Qt::Vertical)->max(), 100.0);
        QCOMPARE(axis(view, Qt::Horizontal)->max(), 200.0);
        QVERIFY(view->samples().isEmpty());
        f.bar->onRunStatusChanged(false);
    }

    void refreshPlacesSamplesInTheWindow()
    {
        QWidget canvas;
        ChartView view(&canvas);
        // Before any run: the one point just right of the range.
        QCOMPARE(view.series()->pointsVector(), QVector<QPointF>{QPointF(220, 0)});
        view.start();
        view.refreshAt(1000000);
        QVERIFY(view.series()->pointsVector().isEmpty());

        // A value 10 seconds old sits at x = 100 and runs on flat to the right border.
        view.appendSample({1000000 - 10000, 42.0f});
        view.refreshAt(1000000);
        QCOMPARE(view.series()->pointsVector(), (QVector<QPointF>{QPointF(100, 42), QPointF(220, 42)}));

        // Samples past the left edge go, all but the last of them.
        view.start();
        for (int age : {30000, 25000, 21000, 5000})
            view.appendSample({1000000 - age, float(age / 1000)});
        view.refreshAt(1000000);
        QCOMPARE(view.samples().size(), 2);
        QCOMPARE(view.series()->pointsVector(),
                 (QVector<QPointF>{QPointF(-10, 21), QPointF(150, 5), QPointF(220, 5)}));
        view.stop();
    }

    void clickOpensAndDragScrolls()
    {
        Fixture f;
        f.addEntries(20);
        f.bar->show();
        f.bar->adjustContentSize();
        QVERIFY(f.bar->contents()->height() > f.bar->height());
        ChartView *first = f.bar->chartOf(fakeBlock(1));
        first->hide();
        QWidget *contents = f.bar->contents();
        const QPoint onFirst = f.bar->items().value(fakeBlock(1)).button->geometry().center();

        // A 6-pixel wobble is still a click.
        QTest::mousePress(contents, Qt::LeftButton, Qt::NoModifier, onFirst);
        dragTo(contents, onFirst + QPoint(3, 3));
        QTest::mouseRelease(contents, Qt::LeftButton, Qt::NoModifier, onFirst + QPoint(3, 3));
        QTRY_VERIFY(first->isVisible());
        QTRY_VERIFY(!first->isAnimating());

        // A 12-pixel drag upwards scrolls down and opens nothing.
        QScrollBar *scroll = f.bar->scrollArea()->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        QCOMPARE(scroll->value(), 0);
        QTest::mousePress(contents, Qt::LeftButton, Qt::NoModifier, onFirst);
        dragTo(contents, onFirst - QPoint(0, 12));
        QTest::mouseRelease(contents, Qt::LeftButton, Qt::NoModifier, onFirst - QPoint(0, 12));
        QVERIFY(scroll->value() > 0);
        QTest::qWait(50);
        QVERIFY(first->isVisible());

        // A click on a shown chart's entry closes it again.
        QTest::mouseClick(contents, Qt::LeftButton, Qt::NoModifier, onFirst);
        QTRY_VERIFY(!first->isVisible());
    }

    void itemPositionIsTheEntryButton()
    {
        Fixture f;
        f.addEntries(2);
        f.bar->show();
        const ChartBar::Item item = f.bar->items().value(fakeBlock(2));
        QCOMPARE(f.bar->itemGlobalPos(item.view), item.button->mapToGlobal(QPoint(0, 0)));
        QWidget stranger;
        QCOMPARE(f.bar->itemGlobalPos(&stranger), f.bar->mapToGlobal(QPoint(0, 0)));
    }
};

QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
