/*
 * Checks the binary motion image that ActionWriter makes from an ActionModel. Most tests build a
 * model, have imageOf() write it, and compare the result with an ExpectedImage, which starts as
 * the image of an empty model and is then patched at the offsets the test cares about. The image
 * has a fixed size with 128 page slots of 8 steps each, so other tests cover what happens to
 * longer pages and to pages that find no slot.
 */
#include "actionmodel.h"
#include "actionwriter.h"

#include <QtTest>

using actions::ActionModel;

namespace {

// The image as the format lays it out, assembled byte by byte apart from the writer.
class ExpectedImage
{
public:
    // Layout in bytes: 40 of header, 128 slots of 448 (40 + 57344 = 57384), 88 up to offset 57472,
    // then a block of 64, 57536 in all. The order matters where a later call patches an area an
    // earlier one filled.
    ExpectedImage() : m_bytes(57472 + 64, '\0')
    {
        put(0, {0xFF, 0xFF, 0xFF, 0x01, 0x01, 0, 0, 0, 0, 0});
        fill(10, 30, 0xFF);
        for (int k = 0; k < 128; ++k)
            blankSlot(k, 100);
        fill(57384, 84, 0x00);
        put(57384 + 84, {0x00, 0xFF, 0xFF, 0xFF});
        put(57472, {0x55, 0xAA, 0x5A, 0x5A, 0x55, 0xAA, 0x5A, 0x5A});
        const QByteArray edition(" ZelvoRine Motion Edition");
        // The replace below swaps 25 bytes for the text; a text of another length would shift all
        // that follows, so the length is checked first.
        QCOMPARE(edition.size(), 25);
        m_bytes.replace(57472 + 8, 25, edition);
        m_bytes[57472 + 33] = 0;
        fill(57472 + 34, 30, 0xFF);
    }

    static int slot(int p_k) { return 40 + 448 * p_k; }
    // A slot has 6 bytes of page fields, 8 steps of 52 bytes (416) and, from offset 422, a name
    // field of 26 bytes: 6 + 416 + 26 = 448.
    static int step(int p_k, int p_s) { return slot(p_k) + 6 + 52 * p_s; }

    // Resets a whole slot, including its name and steps, so it has to come before name() and
    // usedStep() for that slot. p_move is 100 in ordinary slots and 50 in those that take a
    // continuation.
    void blankSlot(int p_k, int p_move)
    {
        fill(slot(p_k), 448, 0);
        m_bytes[slot(p_k) + 2] = 1;
        u16(slot(p_k) + 4, 100);
        for (int s = 0; s < 8; ++s) {
            const int at = step(p_k, s);
            u16(at, p_move);
            u16(at + 2, 0);
            for (int i = 0; i < 20; ++i)
                u16(at + 4 + 2 * i, 512);
            fill(at + 44, 4, 0xFF);
            m_bytes[at + 48] = 0;
            fill(at + 49, 3, 0xFF);
        }
    }
    // Patches a step that blankSlot has laid out: servos not listed keep 512, the position for
    // angle 0. Times are in units of 10 ms. Servo n has its position at offset 4 + 2 * (n - 1) and
    // its on/off flag in bit n - 1 of the mask, and byte 48 marks the step as used.
    void usedStep(int p_k, int p_s, int p_move, int p_hold, const QMap<int, int> &p_positions, quint32 p_mask)
    {
        const int at = step(p_k, p_s);
        u16(at, p_move);
        u16(at + 2, p_hold);
        for (auto it = p_positions.begin(); it != p_positions.end(); ++it)
            u16(at + 4 + 2 * (it.key() - 1), it.value());
        u32(at + 44, p_mask);
        m_bytes[at + 48] = 1;
    }
    void name(int p_k, const QByteArray &p_name) { m_bytes.replace(slot(p_k) + 422, p_name.size(), p_name); }
    void byte(int p_at, int p_value) { m_bytes[p_at] = char(p_value); }
    void u16(int p_at, int p_value)
    {
        // Low byte first, whatever the byte order of the machine running the test: 423 is 0x01A7
        // and is stored as A7 01.
        m_bytes[p_at] = char(p_value & 0xFF);
        m_bytes[p_at + 1] = char((p_value >> 8) & 0xFF);
    }
    void u32(int p_at, quint32 p_value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[p_at + i] = char((p_value >> (8 * i)) & 0xFF);
    }
    QByteArray bytes() const { return m_bytes; }

private:
    void put(int p_at, std::initializer_list<int> p_values)
    {
        for (int value : p_values)
            m_bytes[p_at++] = char(value);
    }
    void fill(int p_at, int p_count, int p_value) { m_bytes.replace(p_at, p_count, QByteArray(p_count, char(p_value))); }

    QByteArray m_bytes;
};

// Step s moves for 100 * (s + 1) ms, holds for 10 * s ms and has one enabled servo, 1 + s % 20, at
// angle 0. Each step can thus be recognised in the image: step 9 has move 100, hold 9 and servo
// 10.
ActionModel::ActionPage_t *newPage(const QString &p_name, int p_steps)
{
    auto *page = new ActionModel::ActionPage_t;
    page->name = p_name;
    for (int s = 0; s < p_steps; ++s)
        page->steps.append({100 * (s + 1), 10 * s, {{1 + s % 20, 0.0, true}}});
    return page;
}

// Where two images part, for a readable failure.
QString firstDifference(const QByteArray &p_a, const QByteArray &p_b)
{
    if (p_a.size() != p_b.size())
        return QStringLiteral("sizes %1 and %2").arg(p_a.size()).arg(p_b.size());
    for (int i = 0; i < p_a.size(); ++i) {
        if (p_a[i] != p_b[i])
            return QStringLiteral("offset %1: %2 vs %3").arg(i).arg(quint8(p_a[i])).arg(quint8(p_b[i]));
    }
    return QString();
}

QByteArray imageOf(ActionModel &p_model, QStringList *p_leftOut = nullptr)
{
    actions::ActionWriter writer(&p_model);
    // Old content shows that write() replaces the array; any of it left over would change the
    // size.
    QByteArray out("stale");
    writer.write(out);
    if (p_leftOut)
        *p_leftOut = writer.leftOut();
    return out;
}

}  // namespace

class TestMotionImage : public QObject
{
    Q_OBJECT

private slots:
    void emptyModel();
    void pageFields();
    void positionsKeepTheirLowBits();
    void longNameIsCutAtTwentyBytes();
    void continuationPages();
    void continuationNameKeepsThePageName();
    void fullSlotsDropContinuations();
    void lastSlotEndsTheContinuations();
    void moreThan128Pages();
};

void TestMotionImage::emptyModel()
{
    ActionModel model;
    const QByteArray image = imageOf(model);
    QCOMPARE(image.size(), 57536);
    QCOMPARE(firstDifference(image, ExpectedImage().bytes()), QString());
    // Plain offsets, so that these bytes are also checked without the helper's own arithmetic: 40
    // is the start of slot 0 and 46 the move time of its first step.
    QCOMPARE(quint8(image[40]), quint8(0));
    QCOMPARE(quint8(image[42]), quint8(1));
    QCOMPARE(quint8(image[44]), quint8(0x64));
    QCOMPARE(quint8(image[46]), quint8(100));
}

void TestMotionImage::pageFields()
{
    ActionModel model;
    auto *page = new ActionModel::ActionPage_t;
    page->name = QStringLiteral("wave");
    page->nextPage = 2;
    page->exitPage = 259;  // low 8 bits: 3
    page->repeatTimes = 4;
    page->rate = 70000;  // low 16 bits: 4464
    // 1234 ms move and 5 ms hold; servo 3 at 30 degrees on, servo 5 at -45 off,
    // and entries outside 1 to 20 change nothing.
    page->steps.append({1234, 5, {{3, 30.0, true}, {0, 10.0, true}, {5, -45.0, false}, {21, 10.0, true}}});
    // A later entry of the same servo wins; +150 and -150 are the ends.
    page->steps.append({20, 300, {{1, 150.0, true}, {2, -150.0, false}, {2, -150.0, true}}});
    model.pages.append(page);

    ExpectedImage expected;
    expected.byte(40, 2);
    expected.byte(41, 3);
    expected.byte(42, 4);
    expected.u16(44, 4464);
    // Times drop the remainder: 1234 ms gives 123 and 5 ms gives 0. Servo 3 is at 512 - 30 * 888 /
    // 300 = 423.2, stored as 423, and servo 5 at 645.2, stored as 645. Servo 5 is off, so its
    // position is written but its mask bit stays clear.
    expected.usedStep(0, 0, 123, 0, {{3, 423}, {5, 645}}, 1u << 2);
    expected.usedStep(0, 1, 2, 30, {{1, 68}, {2, 956}}, 0b11);
    expected.name(0, "wave");
    QCOMPARE(firstDifference(imageOf(model), expected.bytes()), QString());
}

// Angles outside the servos' range are not refused: the position keeps the low 16 bits
// of 512 - angle x 888 / 300, also where that passes the range of an int.
void TestMotionImage::positionsKeepTheirLowBits()
{
    ActionModel model;
    auto *page = new ActionModel::ActionPage_t;
    page->steps.append({0, 0, {{1, 200.0, true}, {2, 1e9, true}, {3, -1e9, true}}});
    model.pages.append(page);

    ExpectedImage expected;
    // 200 degrees gives 512 - 592 = -80, whose low 16 bits are 0xFFB0. For 1e9 the product is
    // 2960000000, which is 1024 above a multiple of 65536, so 512 - 1024 = -512 leaves 0xFE00 and
    // the opposite sign 512 + 1024 = 0x0600.
    expected.usedStep(0, 0, 0, 0, {{1, 0xFFB0}, {2, 0xFE00}, {3, 0x0600}}, 0b111);
    QCOMPARE(firstDifference(imageOf(model), expected.bytes()), QString());
}

void TestMotionImage::longNameIsCutAtTwentyBytes()
{
    ActionModel model;
    model.pages.append(newPage(QStringLiteral("向前走向后退左右转"), 0));
    const QByteArray image = imageOf(model);
    const QByteArray utf8 = QStringLiteral("向前走向后退左右转").toUtf8();
    // The nine characters take 27 bytes in UTF-8. The cut counts bytes and not characters, so 20
    // bytes keep six characters and two bytes of the seventh. The other 6 bytes of the field are
    // zero.
    QCOMPARE(image.mid(ExpectedImage::slot(0) + 422, 26), utf8.left(20) + QByteArray(6, '\0'));
}

void TestMotionImage::continuationPages()
{
    ActionModel model;
    model.pages.append(newPage(QStringLiteral("walk"), 20));
    model.pages.append(newPage(QStringLiteral("b"), 0));
    model.pages.append(newPage(QStringLiteral("c"), 0));
    model.pages.first()->nextPage = 2;

    ExpectedImage expected;
    expected.name(0, "walk");
    expected.name(1, "b");
    expected.name(2, "c");
    expected.blankSlot(3, 50);
    expected.blankSlot(4, 50);
    expected.name(3, "walk-1");
    expected.name(4, "walk-2");
    for (int s = 0; s < 20; ++s) {
        // 20 steps split into 8, 8 and 4. The model's three pages take slots 0 to 2 first, so the
        // continuations start at slot 3.
        const int slot = s < 8 ? 0 : (s < 16 ? 3 : 4);
        expected.usedStep(slot, s % 8, 10 * (s + 1), s, {{1 + s % 20, 512}}, 1u << (s % 20));
    }
    // The link to the first continuation takes the place of the page's own nextPage of 2. Links
    // count slots from 0, and the last continuation names the slot after it as well.
    expected.byte(ExpectedImage::slot(0), 3);
    expected.byte(ExpectedImage::slot(3), 4);
    expected.byte(ExpectedImage::slot(4), 5);
    QStringList leftOut;
    QCOMPARE(firstDifference(imageOf(model, &leftOut), expected.bytes()), QString());
    QVERIFY(leftOut.isEmpty());
}

// A continuation is named by the page name, a dash and its number, whatever the name holds.
void TestMotionImage::continuationNameKeepsThePageName()
{
    ActionModel model;
    // Holds %1 and %2 because QString::arg would treat them as placeholders if the name were put
    // into the pattern before the number. Nine steps are the fewest that need a continuation.
    model.pages.append(newPage(QStringLiteral("up %1 50%2"), 9));
    const QByteArray image = imageOf(model);
    QCOMPARE(image.mid(ExpectedImage::slot(1) + 422, 26), QByteArray("up %1 50%2-1") + QByteArray(14, '\0'));
}

void TestMotionImage::fullSlotsDropContinuations()
{
    ActionModel model;
    for (int i = 0; i < 128; ++i)
        model.pages.append(newPage(QStringLiteral("p%1").arg(i), i == 5 ? 9 : 0));
    model.pages.at(5)->nextPage = 7;
    QStringList leftOut;
    const QByteArray image = imageOf(model, &leftOut);
    QCOMPARE(image.size(), 57536);
    // With no slot free for a continuation there is no link either, and the page keeps its own
    // nextPage of 7.
    QCOMPARE(quint8(image[ExpectedImage::slot(5)]), quint8(7));
    // The eighth step is written, the ninth is lost.
    QCOMPARE(quint8(image[ExpectedImage::step(5, 7) + 48]), quint8(1));
    // Pages and steps are counted from 1 here: the page at index 5 is reported as 6, and 9-9 is
    // the range of steps that was lost.
    QCOMPARE(leftOut, QStringList{QStringLiteral("6 (p5): 9-9")});
}

// With 126 pages, page 0 (30 steps) gets slots 126 and 127; its third continuation and
// page 2's only one find no slot. The last placed one still links to the slot after it.
void TestMotionImage::lastSlotEndsTheContinuations()
{
    ActionModel model;
    for (int i = 0; i < 126; ++i)
        model.pages.append(newPage(QStringLiteral("p%1").arg(i), i == 0 ? 30 : (i == 2 ? 9 : 0)));
    model.pages.at(0)->nextPage = 5;
    model.pages.at(2)->nextPage = 9;

    ExpectedImage expected;
    for (int i = 0; i < 126; ++i)
        expected.name(i, "p" + QByteArray::number(i));
    expected.blankSlot(126, 50);
    expected.blankSlot(127, 50);
    expected.name(126, "p0-1");
    expected.name(127, "p0-2");
    // Page 0 needs 30 steps, or 8 + 8 + 8 + 6, but two continuations leave room for just 24. From
    // step 20 on the servo number starts again at 1, in the position as well as in the mask.
    for (int s = 0; s < 24; ++s) {
        const int slot = s < 8 ? 0 : (s < 16 ? 126 : 127);
        expected.usedStep(slot, s % 8, 10 * (s + 1), s, {{1 + s % 20, 512}}, 1u << (s % 20));
    }
    for (int s = 0; s < 8; ++s)
        expected.usedStep(2, s, 10 * (s + 1), s, {{1 + s, 512}}, 1u << s);
    expected.byte(ExpectedImage::slot(0), 126);
    expected.byte(ExpectedImage::slot(126), 127);
    // 128 is one past the last slot index. Page 2 got no continuation at all, so its own nextPage
    // of 9 remains.
    expected.byte(ExpectedImage::slot(127), 128);
    expected.byte(ExpectedImage::slot(2), 9);
    QCOMPARE(firstDifference(imageOf(model), expected.bytes()), QString());
}

void TestMotionImage::moreThan128Pages()
{
    ActionModel model;
    for (int i = 0; i < 130; ++i)
        model.pages.append(newPage(QStringLiteral("p%1").arg(i), 1));
    QStringList leftOut;
    const QByteArray image = imageOf(model, &leftOut);
    QCOMPARE(image.size(), 57536);
    QCOMPARE(image.mid(ExpectedImage::slot(127) + 422, 4), QByteArray("p127"));
    // A page without a slot is reported by number and name alone; a step range is added only when
    // part of the page was written.
    QCOMPARE(leftOut, (QStringList{QStringLiteral("129 (p128)"), QStringLiteral("130 (p129)")}));
}

QTEST_GUILESS_MAIN(TestMotionImage)
#include "tst_motionimage.moc"
