/*
 * Pins down the small helpers used across the program: version comparison, colours, separator
 * tokens, random numbers, dates, byte and JSON readers, and a few that need a running GUI
 * application. Most are plain functions, so their tests feed in a value and compare the result,
 * often from a data table. The rows concentrate on malformed, short and boundary input, where the
 * helpers return a substitute value and don't report an error. The later tests also touch files
 * below `m_home`, a graphics scene, fonts and the event loop.
 */
#include "commonhelper.h"
#include "itemutil.h"
#include "jsonutil.h"
#include "testhome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

class TestUtil : public QObject
{
    Q_OBJECT

private:
    TestHome m_home;

private slots:
    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("same text") << "2.5.8" << "2.5.8" << 0;
        // Parts are compared as numbers, so 8 is less than 10; as text, "8" would sort after "10".
        QTest::newRow("numeric, not text") << "2.5.8" << "2.5.10" << -1;
        QTest::newRow("greater part") << "1.2.10" << "1.2.9" << 1;
        // When the shared parts are equal, the version with fewer parts is the smaller one, even
        // if the extra part is 0.
        QTest::newRow("fewer parts") << "1.0" << "1.0.0" << -1;
        QTest::newRow("more parts") << "1.0.0" << "1.0" << 1;
        // Zero is kept for identical text. Here the numbers match part by part and the counts are
        // equal, but the texts differ, so the result is 1. A result of 1 therefore doesn't prove a
        // higher version.
        QTest::newRow("equal numbers, other text") << "1.0" << "1.00" << 1;
        QTest::newRow("letters read as 0") << "2.a" << "2.0" << 1;
        // An empty part reads as 0: 2 equals 2, 0 equals 0, and then 1 is less than 2, which gives
        // -1.
        QTest::newRow("empty parts") << "2..1" << "2.0.2" << -1;
    }
    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(CommonHelper::compareVersions(a, b), expected);
    }

    void colors_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("rgb");
        QTest::newRow("orange") << "#ff8000" << true << 0xff8000;
        // Only the length of seven decides whether the text is valid; the first character is
        // skipped whatever it is.
        QTest::newRow("first character not examined") << "xFF8000" << true << 0xff8000;
        // A pair that isn't hexadecimal becomes 0 without making the colour invalid: `zz`, `80`,
        // `00` gives red 0, green 128, blue 0.
        QTest::newRow("bad pair reads 0") << "#zz8000" << true << 0x008000;
        QTest::newRow("six characters") << "ff8000" << false << 0;
        QTest::newRow("eight characters") << "#ff8000a" << false << 0;
    }
    void colors()
    {
        QFETCH(QString, hex);
        QFETCH(bool, valid);
        QFETCH(int, rgb);
        const QColor color = CommonHelper::colorFromHex(hex);
        QCOMPARE(color.isValid(), valid);
        // For invalid rows the `rgb` column is only a filler, so it is not compared.
        if (valid) {
            QCOMPARE(color, CommonHelper::colorFromRgb(rgb));
            QCOMPARE(color.alpha(), 255);
        }
    }

    void colorToHex()
    {
        // The alpha of 10 is dropped, so converting to text and back yields an opaque colour.
        QCOMPARE(CommonHelper::colorToHex(QColor(255, 128, 0, 10)), QString("#FF8000"));
        const QColor fromRgb = CommonHelper::colorFromRgb(0x12ab34);
        QCOMPARE(fromRgb.red(), 0x12);
        QCOMPARE(fromRgb.green(), 0xab);
        QCOMPARE(fromRgb.blue(), 0x34);
    }

    void separators_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isToken");
        QTest::addColumn<int>("gap");
        QTest::newRow("token 24") << CommonHelper::separatorToken(24) << true << 24;
        // The prefix alone makes a token; a missing or unreadable number gives a gap of 0.
        QTest::newRow("no number") << "separator=" << true << 0;
        QTest::newRow("two equals") << "separator=1=2" << true << 0;
        // The two functions judge independently: the capital letter prevents a token, yet the gap
        // is still read as 5. A gap is therefore no proof that the text is a separator.
        QTest::newRow("case-sensitive") << "Separator=5" << false << 5;
        QTest::newRow("opcode") << "motion_forward" << false << 0;
    }
    void separators()
    {
        QFETCH(QString, text);
        QFETCH(bool, isToken);
        QFETCH(int, gap);
        QCOMPARE(CommonHelper::isSeparatorToken(text), isToken);
        QCOMPARE(CommonHelper::separatorGap(text), gap);
        QCOMPARE(CommonHelper::separatorToken(24), QString("separator=24"));
    }

    void clamps()
    {
        QCOMPARE(CommonHelper::clampMinus100To100(-150), -100);
        QCOMPARE(CommonHelper::clampMinus100To100(101), 100);
        QCOMPARE(CommonHelper::clampMinus100To100(-7), -7);
        QCOMPARE(CommonHelper::clamp0To100(-1), 0);
        QCOMPARE(CommonHelper::clamp0To100(150), 100);
        QCOMPARE(CommonHelper::clamp0To100(42), 42);
    }

    void randomEqualBoundsLeavesGenerator()
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        qsrand(42);
        const int first = qrand();
        qsrand(42);
        // Equal bounds must return without drawing a number. The generator is seeded again with
        // 42, so the next `qrand()` equals `first` only if `randomInt` left it untouched.
        QCOMPARE(CommonHelper::randomInt(5, 5), 5);
        QCOMPARE(qrand(), first);
        QT_WARNING_POP
    }

    void randomStaysInRange_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("ordered") << 1 << 10;
        QTest::newRow("reversed") << 10 << 1;
        // A remainder by `high - low + 1` would divide by zero here, as 5 - 6 + 1 is 0, so the
        // bounds have to be put in order first.
        QTest::newRow("low one above high") << 6 << 5;
        QTest::newRow("negative reversed") << -3 << -9;
        // This range holds 2^32 values, more than an `int` can count, so the width needs a wider
        // type.
        QTest::newRow("whole int range") << INT_MAX << INT_MIN;
    }
    void randomStaysInRange()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        const int lower = qMin(low, high);
        const int upper = qMax(low, high);
        // The results are random, so the loop checks only that 500 draws stay within the bounds,
        // both of which are allowed.
        for (int i = 0; i < 500; ++i) {
            const int value = CommonHelper::randomInt(low, high);
            QVERIFY2(value >= lower && value <= upper, qPrintable(QString::number(value)));
        }
    }

    void buildDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("december") << "Dec 21 2022" << "2022-12-21";
        // The `__DATE__` macro pads a one-digit day with a second space, which must not produce an
        // empty field. The result has no leading zeros, so these dates don't sort as text.
        QTest::newRow("padded day") << "Jan  5 2023" << "2023-1-5";
        // An unrecognised month becomes 0 and the rest is still converted.
        QTest::newRow("unknown month") << "Foo 1 2020" << "2020-0-1";
    }
    void buildDate()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The helper logs a debug line of unspecified content; the pattern accepts one that isn't
        // empty.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("."));
        QCOMPARE(CommonHelper::formatBuildDate(text), expected);
    }

    void buildDateOfThisBuild()
    {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("."));
        QVERIFY(QRegularExpression("^20\\d\\d-(1[0-2]|[1-9])-([1-9]|[12]\\d|3[01])$")
                    .match(CommonHelper::buildDate()).hasMatch());
    }

    void windowTitle()
    {
        // `[*]` is Qt's placeholder for the mark of a modified window and must stay in the title.
        // The space after it remains even when no read-only suffix follows.
        QCOMPARE(CommonHelper::windowTitle("robot.zvj", false), QString("robot.zvj[*] "));
        QCOMPARE(CommonHelper::windowTitle("robot.zvj", true), QString("robot.zvj[*] [只读]"));
    }

    void dumpBytes()
    {
        // One byte more than a full row of 16, to force a second line. The first byte is 255,
        // which would print as -1 if it were read as signed.
        unsigned char bytes[17];
        for (int i = 0; i < 17; ++i)
            bytes[i] = static_cast<unsigned char>(i == 0 ? 255 : i);
        QTest::ignoreMessage(QtDebugMsg, "255 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 ");
        QTest::ignoreMessage(QtDebugMsg, "16 ");
        CommonHelper::dumpBytes(bytes, 17);
        // A count of zero or below must be accepted and simply return.
        CommonHelper::dumpBytes(bytes, 0);
        CommonHelper::dumpBytes(bytes, -3);
    }

    void byteReaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("at");
        QTest::addColumn<uint>("u16");
        QTest::addColumn<int>("i32");
        // The bytes are 34 12 ff fe fd fc, read with the lowest byte first: index 0 gives 0x1234
        // for two bytes and 0xfeff1234 for four.
        const QByteArray reply = QByteArray::fromHex("3412fffefdfc");
        QTest::newRow("start") << reply << 0 << 0x1234u << int(0xfeff1234);
        QTest::newRow("negative value") << reply << 2 << 0xfeffu << int(0xfcfdfeff);
        // Bytes past the end count as 0, so four bytes from index 4 are fd fc 00 00, which is
        // 0xfcfd. A short reply thus gives a plausible number and no error.
        QTest::newRow("short reply") << reply << 4 << 0xfcfdu << 0xfcfd;
        QTest::newRow("last byte") << reply << 5 << 0xfcu << 0xfc;
        QTest::newRow("past the end") << reply << 6 << 0u << 0;
        QTest::newRow("empty") << QByteArray() << 0 << 0u << 0;
        // Positions before the start count as 0 too: index -1 supplies 00, then 34 12 ff follow,
        // giving 0xff123400.
        QTest::newRow("negative index") << reply << -1 << 0x3400u << int(0xff123400);
    }
    void byteReaders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, at);
        QFETCH(uint, u16);
        QFETCH(int, i32);
        QCOMPARE(uint(bytesToUInt16(bytes, at)), u16);
        QCOMPARE(bytesToInt32(bytes, at), qint32(i32));
    }

    void latin1Reader()
    {
        // The explicit length of 6 leaves out the terminating zero of the literal.
        const QByteArray reply("\x01V1.2\xe9", 6);
        QCOMPARE(bytesToLatin1(reply, 1, 4), QString("V1.2"));
        // Ten bytes are requested but two are left, so the text is cut at the end. Byte e9 becomes
        // one character, as Latin-1 maps bytes directly to code points.
        QCOMPARE(bytesToLatin1(reply, 4, 10), QString("2\u00e9"));
        QCOMPARE(bytesToLatin1(reply, 10, 2), QString());
    }

    void jsonHelpers()
    {
        // Registered before the call that parses empty text, as QtTest has to know the message
        // before it is printed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^jsonFromByteArray "));
        QVERIFY(jsonFromByteArray("").isEmpty());
        // This is valid JSON, but its root is an array; the caller gets an empty object, just as
        // for broken text or a missing file.
        QVERIFY(jsonFromByteArray("[1, 2]").isEmpty());
        QCOMPARE(jsonFromByteArray("{\"a\": \"b\"}").value("a").toString(), QString("b"));
        QVERIFY(jsonFromFile(m_home.path() + "/missing.json").isEmpty());

        QCOMPARE(sizeFromJson(QJsonObject()), QSize(0, 0));
        QCOMPARE(sizeFromJson(QJsonObject({{"w", 10}})), QSize(10, 0));
        // A member of the wrong type reads as 0 and doesn't affect the other one.
        QCOMPARE(sizeFromJson(QJsonObject({{"w", "x"}, {"h", 4}})), QSize(0, 4));
        QCOMPARE(sizeFromJson(sizeToJson(QSize(640, 480))), QSize(640, 480));
        QCOMPARE(sizeToJson(QSize(3, 4)), QJsonObject({{"w", 3}, {"h", 4}}));

        QCOMPARE(jsonToString(QJsonObject()), QString("{\n}\n"));
        // A number is not converted to text; it reads like a missing key.
        QCOMPARE(jsonStringValue(QJsonObject({{"n", 1}, {"s", "t"}}), "n"), QString());
        QCOMPARE(jsonStringValue(QJsonObject({{"s", "t"}}), "s"), QString("t"));
        QCOMPARE(jsonStringValue(QJsonObject(), "s"), QString());
        // The non-string element becomes an empty string and is not dropped, so positions still
        // match the array.
        QCOMPARE(jsonArrayToStringList(QJsonArray({"a", 2, "c"})), QStringList({"a", "", "c"}));
    }

    void jsonFileRoundTrip()
    {
        const QString path = m_home.path() + "/file.json";
        const QJsonObject object({{"k", "v"}, {"list", QJsonArray({"x"})}});
        QVERIFY(jsonToFile(object, path));
        QCOMPARE(jsonFromFile(path), object);
        // The missing folder is not created; the write reports failure through its result.
        QVERIFY(!jsonToFile(object, m_home.path() + "/no/such/folder/file.json"));
    }

    void grabPixmap()
    {
        QGraphicsScene scene;
        // No pen, because an outline would widen the bounding rectangle beyond the 20 by 10
        // expected of the pixmap.
        auto *plain = scene.addRect(0, 0, 20, 10, QPen(Qt::NoPen), QBrush(Qt::red));
        const QPixmap plainPixmap = ItemUtil::grabPixmapFromItem(plain);
        QVERIFY(!plainPixmap.isNull());
        QCOMPARE(plainPixmap.size(), QSize(20, 10));
        QVERIFY(!plain->graphicsEffect());

        auto *shadowed = scene.addRect(0, 0, 20, 10, QPen(Qt::NoPen), QBrush(Qt::blue));
        auto *shadow = new QGraphicsDropShadowEffect();
        shadowed->setGraphicsEffect(shadow);
        // `setGraphicsEffect` deletes the effect it replaces, so a helper that swapped the shadow
        // out while drawing would destroy it. The guarded pointer would then be null; the item
        // must come back with the same effect, still enabled.
        QPointer<QGraphicsDropShadowEffect> watch(shadow);
        const QPixmap shadowedPixmap = ItemUtil::grabPixmapFromItem(shadowed);
        QVERIFY(!shadowedPixmap.isNull());
        QVERIFY(!watch.isNull());
        QCOMPARE(shadowed->graphicsEffect(), shadow);
        QVERIFY(shadow->isEnabled());
    }

    void fontAndStyleSheet()
    {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^current font "));
        const QFont font = CommonHelper::appFont();
        QVERIFY(!font.family().isEmpty());
        // The studio's own font comes from the resources; where neither Windows family
        // is installed, it is the font.
        QFile own(QStringLiteral(":/GameFont.TTF"));
        QVERIFY(own.open(QIODevice::ReadOnly));
        // `QRawFont` reads the family from the file's bytes without registering the font, so this
        // check doesn't influence the database queried below.
        const QString ownFamily = QRawFont(own.readAll(), 12).familyName();
        QCOMPARE(ownFamily, QStringLiteral("DejaVu Sans"));
        const QFontDatabase database;
        if (!database.hasFamily(QStringLiteral("微软雅黑")) && !database.hasFamily(QStringLiteral("Microsoft YaHei")))
            QCOMPARE(font.family(), ownFamily);
        // A visible style is set first, so the empty result shows that a missing file clears the
        // style sheet and doesn't keep the former one.
        qApp->setStyleSheet("QWidget { color: red; }");
        CommonHelper::loadStyleSheet(m_home.path() + "/missing.qss");
        QCOMPARE(qApp->styleSheet(), QString());
    }

    void processEventsFor()
    {
        bool fired = false;
        // Due well inside the 60 ms wait. It can fire only if the helper dispatches events while
        // waiting, so a plain sleep would fail the last check.
        QTimer::singleShot(10, [&fired] { fired = true; });
        QElapsedTimer timer;
        timer.start();
        CommonHelper::processEventsFor(60);
        QVERIFY(timer.elapsed() >= 60);
        QVERIFY(fired);
    }
};

QTEST_MAIN(TestUtil)
#include "tst_util.moc"
