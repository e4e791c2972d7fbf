/*
 * Probes the icon-block outline without building a block: each test sets a kind and a size, then
 * asks whether chosen points lie inside the path and where mouths and followers begin. Sizes leave
 * out the tab, which hangs 5 px beyond the right edge.
 */
#include "zvblockshapeh.h"

#include <QtTest>

// The icon-block outline's geometry, read off its path.
class TestHoriOutline : public QObject
{
    Q_OBJECT

    static bool filledAt(const ZVBlockShapeH &p_shape, double p_x, double p_y)
    {
        return p_shape.containsPoint(QPointF(p_x, p_y));
    }

private slots:
    void commandBlock()
    {
        ZVBlockShapeH shape(ZVBlockShapeBase::Command, Qt::red);
        shape.setSize(82, 72);
        QCOMPARE(qRound(shape.boundingRect().width()), 87);
        QCOMPARE(shape.boundingRect().height(), 72.0);
        QCOMPARE(shape.nextBlockY(), 82);
        // Notch on the left between y 24 and 54, tab on the right over the same span.
        QVERIFY(!filledAt(shape, 2, 39));
        // The points at y 10 and 62 lie above and below the joint, so they show the opposite of y
        // 39 on both edges.
        QVERIFY(filledAt(shape, 2, 10));
        QVERIFY(filledAt(shape, 2, 62));
        QVERIFY(filledAt(shape, 84, 39));
        QVERIFY(!filledAt(shape, 84, 10));
        QVERIFY(!filledAt(shape, 84, 62));
    }

    void roundedSocket()
    {
        ZVBlockShapeH shape(ZVBlockShapeBase::Command, Qt::red);
        shape.setSize(82, 72);
        // The socket list is edited in place, so socketsChanged has to follow to tell the shape.
        shape.sockets().append(ArgShapeInfo{3, 17, 17, 16, 0});
        shape.socketsChanged();
        // The cut is centred on x 33 and shallow: y 70 is open and y 66 is solid, as are the
        // points 7 px to either side.
        QVERIFY(!filledAt(shape, 33, 70));
        QVERIFY(filledAt(shape, 33, 66));
        QVERIFY(filledAt(shape, 26, 70));
        QVERIFY(filledAt(shape, 40, 70));
    }

    void capEndsInABulge()
    {
        ZVBlockShapeH shape(ZVBlockShapeBase::Cap, Qt::red);
        shape.setSize(50, 72);
        // The bulge adds half the height: 50 + 72 / 2 = 86. The tolerance allows for the curve's
        // bounds.
        QVERIFY(qAbs(shape.boundingRect().right() - 86.0) < 1.0);
        QCOMPARE(shape.nextBlockY(), 81);
    }

    void mouths()
    {
        ZVBlockShapeH c(ZVBlockShapeBase::CBlock, Qt::red);
        c.setSize(82, 72);
        // The mouth starts where the head ends. Its empty size of 24 less the 5 px tab puts its
        // end at 82 + 19 = 101.
        QCOMPARE(c.mouthTop(), 82);
        // Mouth from 82 to 101 under the 15 px ceiling, arm to 117, tab to 122.
        QVERIFY(filledAt(c, 90, 7));
        QVERIFY(!filledAt(c, 90, 40));
        QVERIFY(filledAt(c, 110, 40));
        QCOMPARE(qRound(c.boundingRect().right()), 122);
        ZVBlockShapeH ifElse(ZVBlockShapeBase::IfElse, Qt::red);
        ifElse.setSize(82, 72);
        // An 18 px bar parts the two mouths: 101 + 18 = 119.
        QCOMPARE(ifElse.elseMouthTop(), 119);

        ZVBlockShapeH doWhile(ZVBlockShapeBase::CBlock, Qt::red);
        doWhile.setSize(300, 72);
        doWhile.setDoWhile(true);
        // The mouth comes first here, so the head's width of 300 has no effect on where it starts.
        QCOMPARE(doWhile.mouthTop(), 16);
    }

    void slotOutlinesWithoutPath()
    {
        ZVBlockShapeH plain(ZVBlockShapeBase::RoundedRect, Qt::red);
        plain.setSize(30, 28);
        // The size is set, yet this kind has no path, so its bounds stay empty.
        QVERIFY(plain.boundingRect().isEmpty());
    }
};

QTEST_MAIN(TestHoriOutline)
#include "tst_horioutline.moc"
