/*
 * Checks the geometry, hit testing and painted pixels of block outlines. The tests build shapes
 * directly, set kind, size and mouth heights, then read back bounds, path elements or images. The
 * geometry cases share a few numbers: 5 for the depth of the tab, 24 for the least mouth height,
 * 16 for a bottom arm and 18 for the bar between two mouths. The paint cases compare a shape's own
 * painting with a plain drawPath of its path, pixel for pixel. LED row text and the lightness
 * helper that supplies the border colours are covered as well.
 */
#include "itemtestsupport.h"

#include "ledmatrixdrawer.h"
#include "scenehelpers.h"
#include "zvblock.h"
#include "zvblockshape.h"
#include "zvledshape.h"

#include <QPainter>

// Counts how often the shape reports a change. The override still forwards to the base, so the
// shape behaves as it would without the counter. Calls made while the base constructor runs do not
// reach it, because virtual calls in a constructor stop at the class being built.
class CountingShape : public ZVBlockShape
{
public:
    using ZVBlockShape::ZVBlockShape;
    int repaints = 0;
    void shapeChanged() override
    {
        ++repaints;
        ZVBlockShape::shapeChanged();
    }
};

// Qt Test runs the private slots in the order declared here, initTestCase first and once. A slot
// ending in _data fills the table for the slot of the same name, which then runs once per row with
// fresh locals.
class TestOutline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bodyGeometry_data();
    void bodyGeometry();
    void cFrameGeometry();
    void ifElseGeometry();
    void mouthNeverBelowLeast();
    void booleanSidePoints();
    void dropBarFromBlock();
    void mouthIsNotInside();
    void ledShapeTwoEyes();
    void ledRowTextRoundTrip_data();
    void ledRowTextRoundTrip();
    void scaleLightness_data();
    void scaleLightness();
    void paintsAsDrawPath_data();
    void paintsAsDrawPath();
    void paintsAsDrawPathOverPicture_data();
    void paintsAsDrawPathOverPicture();
};

void TestOutline::initTestCase()
{
    initItemsForTest();
}

void TestOutline::bodyGeometry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("integerHeight");
    QTest::addColumn<int>("nextBlockY");

    // Size is the body without the tab. Kinds with a tab below grow by 5, so 28 gives 33, while
    // the cap and the reporter stay at 28. In each row nextBlockY is the full height less 5: 33
    // gives 28, 28 gives 23.
    QTest::newRow("command with tab") << 4 << QSize(70, 28) << 33 << 28;
    QTest::newRow("cap without tab") << 5 << QSize(70, 28) << 28 << 23;
    QTest::newRow("prototype") << 6 << QSize(70, 28) << 33 << 28;
    QTest::newRow("hat") << 7 << QSize(84, 36) << 41 << 36;
    QTest::newRow("procedure hat") << 8 << QSize(90, 45) << 50 << 45;
    QTest::newRow("reporter") << 3 << QSize(60, 28) << 28 << 23;
}

void TestOutline::bodyGeometry()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(int, integerHeight);
    QFETCH(int, nextBlockY);

    ZVBlockShape shape(kind, Qt::red);
    shape.setSize(size.width(), size.height());
    const QRectF bounds = shape.boundingRect();
    // The path's curves overshoot the edges slightly, so the height is compared after rounding to
    // whole pixels. width() and height() below must still return exactly what setSize was given.
    QCOMPARE(bounds.toRect().height(), integerHeight);
    QCOMPARE(shape.nextBlockY(), nextBlockY);
    QCOMPARE(shape.width(), size.width());
    QCOMPARE(shape.height(), size.height());
    // Dent and tab curves stay within a tenth of a pixel of the edges.
    QVERIFY(bounds.top() > -0.1);
    QVERIFY(qAbs(bounds.width() - size.width()) < 0.1);
}

void TestOutline::cFrameGeometry()
{
    ZVBlockShape shape(ZVBlockShapeBase::CBlock, Qt::red);
    shape.setSize(120, 28);
    // The mouth height includes the 5 by which the last block's tab dips into the arm below. So
    // the arm starts at 28 + 33 - 5 = 56, ends at 56 + 16 = 72, where the next block goes, and the
    // tab brings the bounds to 77.
    shape.setMouth1Height(33);
    QCOMPARE(shape.mouthTop(), 28);
    QCOMPARE(shape.boundingRect().toRect().height(), 77);
    QCOMPARE(shape.nextBlockY(), 72);
    // The bottom arm spans 56 to 72, 80 wide.
    QVERIFY(shape.containsPoint(QPointF(40, 64)));
    // x 90 is beyond the 80 wide arm although the header is 120 wide, and y 52 is still in the
    // mouth, which ends at 56.
    QVERIFY(!shape.containsPoint(QPointF(90, 64)));
    QVERIFY(!shape.containsPoint(QPointF(40, 52)));

    // The same frame without a tab below ends at 72, 5 less than the C block.
    ZVBlockShape capFrame(ZVBlockShapeBase::CCap, Qt::red);
    capFrame.setSize(120, 28);
    capFrame.setMouth1Height(33);
    QCOMPARE(capFrame.boundingRect().toRect().height(), 72);
}

void TestOutline::ifElseGeometry()
{
    // No mouth height is set, so both mouths have the least height of 24. That gives 28 + 24 - 5 =
    // 47 for the middle bar, 47 + 18 = 65 for the second mouth, 65 + 24 - 5 = 84 for the bottom
    // arm and 84 + 16 = 100 for the next block.
    ZVBlockShape shape(ZVBlockShapeBase::IfElse, Qt::red);
    shape.setSize(120, 28);
    QCOMPARE(shape.elseMouthTop(), 65);
    // Middle bar 47..65, second mouth 65..84, bottom arm 84..100, tab below.
    QVERIFY(shape.containsPoint(QPointF(40, 56)));
    QVERIFY(!shape.containsPoint(QPointF(40, 75)));
    QVERIFY(shape.containsPoint(QPointF(40, 92)));
    QCOMPARE(shape.nextBlockY(), 100);
}

void TestOutline::mouthNeverBelowLeast()
{
    CountingShape shape(ZVBlockShapeBase::CBlock, Qt::red);
    shape.setSize(100, 28);
    // A mouth lower than 24 is raised to 24, so an empty mouth stays tall enough to see and to
    // drop into.
    shape.setMouth1Height(10);
    QCOMPARE(shape.mouth1Height(), 24);
    // Read after the first setters, which may report changes of their own. From here on, setting a
    // height that leaves the outline as it was must not report anything, and the step from 24 to
    // 30 must report exactly once.
    const int before = shape.repaints;
    shape.setMouth1Height(24);
    shape.setMouth2Height(3);
    QCOMPARE(shape.repaints, before);
    shape.setMouth1Height(30);
    QCOMPARE(shape.repaints, before + 1);
}

void TestOutline::booleanSidePoints()
{
    ZVBlockShape shape(ZVBlockShapeBase::Boolean, Qt::red);
    shape.setSize(40, 21);
    const QPainterPath &path = shape.path();
    // Elements 0 and 3 are the left and right points of the hexagon. Half of 21 is taken in whole
    // pixels, so both points sit at 10 and not at 10.5. A change in the order in which the path is
    // built would break these indices.
    QCOMPARE(path.elementAt(0).y, 10.0);
    QCOMPARE(path.elementAt(3).x, 40.0);
    QCOMPARE(path.elementAt(3).y, 10.0);
}

void TestOutline::dropBarFromBlock()
{
    // Created without a parent, so the scoped pointer owns the block and deletes it when the test
    // ends.
    QScopedPointer<ZVBlock> block(ZVBlock::create(QStringLiteral("x"), QStringLiteral(" "), Qt::darkGreen,
                                                  QStringLiteral("t"), {}, nullptr));
    ZVBlockShape preview(ZVBlockShapeBase::RoundedRect, Qt::black);
    // As a drop bar the preview drops its own kind and takes the block's kind and width, but it is
    // just 6 high and gets a fixed light blue fill in place of the black it was built with.
    preview.copyShapeFrom(block.data(), false, true, QSize());
    QCOMPARE(preview.kind(), int(ZVBlockShapeBase::Command));
    QCOMPARE(preview.height(), 6);
    QCOMPARE(preview.width(), block->outline()->width());
    QCOMPARE(preview.fillColor(), QColor(100, 200, 255));

    // As a full preview it takes the block's whole height, tab included. The height of 50 passed
    // in sets the mouth to 50 - 5 = 45, leaving out the last tab.
    preview.copyShapeFrom(block.data(), false, false, QSize(0, 50));
    QCOMPARE(preview.height(), block->boundingRect().toRect().height());
    QCOMPARE(preview.mouth1Height(), 45);
}

void TestOutline::mouthIsNotInside()
{
    ZVBlockShape shape(ZVBlockShapeBase::CBlock, Qt::red);
    shape.setSize(100, 28);
    // With the least mouth height the mouth spans 28 to 47. At y 35 the point at x 50 is in the
    // opening and must miss, while x 7 is on the spine left of it. y 14 is in the header.
    QVERIFY(!shape.containsPoint(QPointF(50, 35)));
    QVERIFY(shape.containsPoint(QPointF(7, 35)));
    QVERIFY(shape.containsPoint(QPointF(50, 14)));
}

void TestOutline::ledShapeTwoEyes()
{
    // Each matrix is 27 by 27, so two eyes side by side make 54 by 27. A count of 0 still yields
    // one drawer, which spares callers a check for an empty list.
    ZVLedShape shape(ZVBlockShapeBase::Led, Qt::red, 2);
    QCOMPARE(shape.boundingRect(), QRectF(0, 0, 54, 27));
    ZVLedShape single(ZVBlockShapeBase::Led, Qt::red, 0);
    QCOMPARE(single.drawers().size(), 1);
    shape.setMatrices({QStringLiteral("0x80,0,0,0,0,0,0,0x1"), QStringLiteral("0xff,0,0,0,0,0,0,0")});
    // isLit takes the column first, then the row, and the highest bit of a row is column 0. So
    // 0x80 in row 0 lights (0, 0) and 0x1 in row 7 lights (7, 7). The second text fills just row
    // 0, hence (3, 0) is lit.
    QVERIFY(shape.drawers()[0]->isLit(0, 0));
    QVERIFY(shape.drawers()[0]->isLit(7, 7));
    QVERIFY(shape.drawers()[1]->isLit(3, 0));
}

void TestOutline::ledRowTextRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    // Writing gives lower-case hex without padding, so 0x3C comes back as 0x3c. Text with fewer
    // than eight items is refused as a whole and leaves the matrix dark, whereas one unreadable
    // item zeroes its own row and keeps the others. Of 0x1ff the low byte 0xff remains.
    QTest::newRow("table form") << "0x0,0x18,0x3C,0x3C,0x24,0x18,0x0,0x0" << "0x0,0x18,0x3c,0x3c,0x24,0x18,0x0,0x0";
    QTest::newRow("seven items dark") << "0x1,0x1,0x1,0x1,0x1,0x1,0x1" << "0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0";
    QTest::newRow("bad item reads 0") << "0xZZ,0x1,0x1,0x1,0x1,0x1,0x1,0x1" << "0x0,0x1,0x1,0x1,0x1,0x1,0x1,0x1";
    QTest::newRow("low byte only") << "0x1ff,0,0,0,0,0,0,0" << "0xff,0x0,0x0,0x0,0x0,0x0,0x0,0x0";
}

void TestOutline::ledRowTextRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    LedMatrixDrawer drawer;
    drawer.fromText(text);
    QCOMPARE(drawer.toText(), written);
}

void TestOutline::scaleLightness_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QColor>("expected");

    // Lightness is capped at white, and black stays at 0 whatever the factor. The result is
    // opaque: alpha 100 goes in and 255 comes out even at factor 1.
    QTest::newRow("white stays white") << QColor(Qt::white) << 1.25 << QColor(Qt::white);
    QTest::newRow("black stays black") << QColor(Qt::black) << 2.0 << QColor(Qt::black);
    QTest::newRow("translucent becomes opaque") << QColor(255, 0, 0, 100) << 1.0 << QColor(255, 0, 0);
}

void TestOutline::scaleLightness()
{
    QFETCH(QColor, color);
    QFETCH(double, factor);
    QFETCH(QColor, expected);
    // The leading :: is needed, since the test method of the same name would otherwise hide the
    // free function.
    const QColor result = ::scaleLightness(color, factor);
    QCOMPARE(result.rgba(), expected.rgba());

    // Independent of the data row. The lightness of this blue is (208 + 64) / 2 = 136, and 136 *
    // 0.3 is about 41, under the limit of 60, while the hue has to survive.
    const QColor dark = ::scaleLightness(QColor(0x40, 0x80, 0xD0), 0.3);
    QCOMPARE(dark.hslHue(), QColor(0x40, 0x80, 0xD0).hslHue());
    QVERIFY(dark.lightness() < 60);
}

// An outline paints exactly as drawing its path with its pen and brush would, at any
// zoom and offset, the first time and again (its pen outline then kept).
void TestOutline::paintsAsDrawPath_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("offset");

    QTest::newRow("unzoomed") << 1.0 << QPointF(3, 4);
    QTest::newRow("default zoom") << 1.25 << QPointF(3, 4);
    QTest::newRow("default zoom, fractional offset") << 1.25 << QPointF(3.3, 4.7);
    QTest::newRow("zoomed out") << 0.5 << QPointF(1.5, 2);
    QTest::newRow("zoomed out a little") << 0.9 << QPointF(0.25, 0.5);
    QTest::newRow("zoom 1.5") << 1.5 << QPointF(2.6, 1.1);
    QTest::newRow("zoom 2") << 2.0 << QPointF(0.5, 0.5);
    QTest::newRow("zoom 3.75") << 3.75 << QPointF(7.3, 2.9);
    // Curves wholly off the picture are drawn by the engine as straight lines.
    QTest::newRow("partly off the picture") << 1.25 << QPointF(-31.6, -12.2);
    // At zoom 2 a 140 wide shape covers 280 pixels, of which about 130 stay visible after the
    // shift by -150.5. A 34 wide one covers 68 and falls wholly outside.
    QTest::newRow("zoom 2, mostly off the picture") << 2.0 << QPointF(-150.5, -20.25);
}

void TestOutline::paintsAsDrawPath()
{
    QFETCH(qreal, scale);
    QFETCH(QPointF, offset);
    const QColor color(255, 171, 25);
    const QList<ZVBlockShapeBase::Kind> kinds = {
        ZVBlockShapeBase::RoundedRect, ZVBlockShapeBase::Boolean, ZVBlockShapeBase::Reporter,
        ZVBlockShapeBase::Command,     ZVBlockShapeBase::Cap,     ZVBlockShapeBase::Prototype,
        ZVBlockShapeBase::Hat,         ZVBlockShapeBase::ProcHat, ZVBlockShapeBase::CBlock,
        ZVBlockShapeBase::CCap,        ZVBlockShapeBase::IfElse};
    const QList<QSize> sizes = {QSize(34, 20), QSize(30, 19), QSize(97, 28), QSize(140, 41)};
    // A new shape is built for each combination in both passes, so whatever the second pass reuses
    // must have been kept outside the shape object.
    for (int pass = 0; pass < 2; ++pass) {
        for (ZVBlockShapeBase::Kind kind : kinds) {
            for (const QSize &size : sizes) {
                ZVBlockShape shape(kind, color);
                shape.setBorderColor(::scaleLightness(color, 0.9));
                shape.setSize(size.width(), size.height());
                // Set for all kinds alike. Different heights for the two mouths make a mix-up
                // between them show in the if/else frame.
                shape.setMouth1Height(31);
                shape.setMouth2Height(44);
                // The tallest case is the if/else with a 41 high header: 41 + 26 + 18 + 39 + 16 +
                // 5 = 145 of the 200 units. The extra 16 pixels take up the positive offsets.
                const QSize imageSize = (QSizeF(200, 200) * scale).toSize() + QSize(16, 16);
                QImage painted(imageSize, QImage::Format_ARGB32_Premultiplied);
                QImage drawn(imageSize, QImage::Format_ARGB32_Premultiplied);
                painted.fill(Qt::transparent);
                drawn.fill(Qt::transparent);
                {
                    // No antialiasing is set on this painter, so the shape must turn it on itself
                    // to match the other image. It must also cope with a null option and a null
                    // widget. Closing the scope ends the painter before the images are compared.
                    QPainter painter(&painted);
                    painter.translate(offset);
                    painter.scale(scale, scale);
                    shape.paint(&painter, nullptr, nullptr);
                }
                {
                    QPainter painter(&drawn);
                    painter.translate(offset);
                    painter.scale(scale, scale);
                    painter.setBrush(shape.fillColor());
                    painter.setPen(QPen(shape.borderColor(), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    painter.setRenderHint(QPainter::Antialiasing, true);
                    painter.drawPath(shape.path());
                }
                QVERIFY2(painted == drawn, qPrintable(QStringLiteral("kind %1, size %2x%3, pass %4")
                                                          .arg(kind)
                                                          .arg(size.width())
                                                          .arg(size.height())
                                                          .arg(pass)));
            }
        }
    }
}

void TestOutline::paintsAsDrawPathOverPicture_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("offset");
    // The places used by the test are whole units, so the zoom decides which pixel fractions
    // occur. At 1.25 a step of 37 moves 46.25 pixels and changes the fraction, while at 2 it moves
    // 74 and keeps it.
    QTest::newRow("default zoom, whole pixels") << 1.25 << QPointF(3, 4);
    QTest::newRow("default zoom, quarter pixels") << 1.25 << QPointF(2.25, 7.75);
    QTest::newRow("zoom 2, half pixels") << 2.0 << QPointF(0.5, 11.5);
    QTest::newRow("zoom 1.5, eighths") << 1.5 << QPointF(1.375, 0.625);
}

// Outlines painted where one was painted before, at other places and over other
// pixels, are the pixels drawPath leaves there: over a coloured picture too, where
// each blend's rounding shows.
void TestOutline::paintsAsDrawPathOverPicture()
{
    QFETCH(qreal, scale);
    QFETCH(QPointF, offset);
    const QSize imageSize(420, 300);
    QImage background(imageSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < imageSize.height(); ++y)
        for (int x = 0; x < imageSize.width(); ++x)
            background.setPixel(x, y, qRgba((x * 7 + y * 3) % 256, (x * 5 + y * 11) % 256, (x + y * 13) % 256, 255));
    // The third fill is translucent, so the picture shows through it. Its border is opaque all the
    // same, because scaleLightness drops alpha.
    const QList<QColor> colors = {QColor(255, 171, 25), QColor(76, 151, 255), QColor(89, 192, 89, 180)};
    const QList<ZVBlockShapeBase::Kind> kinds = {ZVBlockShapeBase::Reporter, ZVBlockShapeBase::Command,
                                                 ZVBlockShapeBase::Hat, ZVBlockShapeBase::CBlock};
    // The first two places overlap, so the second outline blends over the first. The last one is
    // cut by the right edge at zoom 1.5 and lies outside the picture at zoom 2.
    const QList<QPoint> places = {QPoint(0, 0), QPoint(37, 5), QPoint(150, 61), QPoint(3, 120), QPoint(220, 150)};
    for (const QColor &color : colors) {
        for (ZVBlockShapeBase::Kind kind : kinds) {
            ZVBlockShape shape(kind, color);
            shape.setBorderColor(::scaleLightness(color, 0.9));
            shape.setSize(97, 28);
            shape.setMouth1Height(31);
            QImage painted = background;
            QImage drawn = background;
            {
                QPainter painter(&painted);
                painter.translate(offset);
                painter.scale(scale, scale);
                // One shape object paints at all five places, so anything it keeps from one call
                // has to suit the next position. save and restore make each place count from the
                // same origin instead of adding up.
                for (const QPoint &place : places) {
                    painter.save();
                    painter.translate(place);
                    shape.paint(&painter, nullptr, nullptr);
                    painter.restore();
                }
            }
            {
                QPainter painter(&drawn);
                painter.translate(offset);
                painter.scale(scale, scale);
                painter.setBrush(shape.fillColor());
                painter.setPen(QPen(shape.borderColor(), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.setRenderHint(QPainter::Antialiasing, true);
                for (const QPoint &place : places) {
                    painter.save();
                    painter.translate(place);
                    painter.drawPath(shape.path());
                    painter.restore();
                }
            }
            QVERIFY2(painted == drawn, qPrintable(QStringLiteral("kind %1, colour %2").arg(kind).arg(color.name(QColor::HexArgb))));
        }
    }
}

QTEST_MAIN(TestOutline)
#include "tst_outline.moc"
