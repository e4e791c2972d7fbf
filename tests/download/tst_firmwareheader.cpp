/*
 * Checks how versions and model codes are read from firmware files and controller reports, how
 * version texts are formed and compared, and what the model tables contain. Inputs are built in
 * memory by small helpers; the file reader gets them through a temporary file, the reply parsers
 * through a raw pointer. Much of the data sits on the edges: cut files, bytes above 127, bad
 * lengths and missing version parts. Outputs start from marker values or earlier results where a
 * parser is expected to leave them alone.
 */
#include "commonhelper.h"
#include "controllerreply.h"
#include "fwinforeader.h"
#include "versiontext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds a firmware file of p_size bytes with a version and a 20-byte id field at the given
// offsets. Both fields must fit: with the defaults the id ends at 516 + 20 = 536, well inside
// 1024. A longer id is cut to 20 bytes, a shorter one is filled up with zeros.
QByteArray header(const QByteArray &p_version, const QByteArray &p_projectId, int p_versionAt = 512,
                  int p_idAt = 516, int p_size = 1024)
{
    // The filler is neither zero nor text, so a read from a wrong offset or past the id field
    // shows in the result.
    QByteArray file(p_size, '\xEE');
    file.replace(p_versionAt, p_version.size(), p_version);
    QByteArray id = p_projectId.left(20);
    id.append(QByteArray(20 - id.size(), '\0'));
    file.replace(p_idAt, 20, id);
    return file;
}

// Pads a report with zeros to 65 bytes, so the parsers, which get a bare pointer without a size,
// have a full buffer behind it.
QByteArray report(const QByteArray &p_bytes)
{
    QByteArray bytes = p_bytes;
    bytes.append(QByteArray(65 - bytes.size(), '\0'));
    return bytes;
}

// The pointer belongs to p_bytes and is valid only while that array lives unchanged.
const unsigned char *raw(const QByteArray &p_bytes)
{
    return reinterpret_cast<const unsigned char *>(p_bytes.constData());
}

} // namespace

class TestFirmwareHeader : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("versionAt");
        QTest::addColumn<int>("idAt");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("projectId");
        // The version is stored lowest part first: bytes 03 02 01 read backwards give 1.2.3.
        QTest::newRow("standard") << header(QByteArray::fromHex("03020100"), "RK4404") << 512 << 516 << "1.2.3" << "RK4404";
        // C8 is 200 when unsigned; read as a signed char it would come out as -56.
        QTest::newRow("unsigned bytes") << header(QByteArray::fromHex("C8000200"), "JX4404") << 512 << 516 << "2.0.200" << "JX4404";
        QTest::newRow("compact") << header(QByteArray::fromHex("05040300"), "VD4404", 32, 80, 200) << 32 << 80 << "3.4.5" << "VD4404";
        // The 22 letters are cut to 20, so the field has no closing zero. The reader must stop at
        // the field's length and not run on into the 0xEE filler.
        QTest::newRow("id fills the field") << header(QByteArray::fromHex("01000000"), "ABCDEFGHIJKLMNOPQRSTUV") << 512 << 516 << "0.0.1" << "ABCDEFGHIJKLMNOPQRST";
        // With 514 bytes only two lie at or after offset 512, too few for a version, so both texts
        // are empty.
        QTest::newRow("short file") << QByteArray(514, '\x01') << 512 << 516 << "" << "";
        QTest::newRow("byte 3 not in the text") << header(QByteArray::fromHex("03020156"), "RK4404") << 512 << 516 << "1.2.3" << "RK4404";
        // Cut at 519, the file still holds the whole version at 512 to 515 but just three bytes of
        // the id, which gives "RK4".
        QTest::newRow("id cut by the file end") << header(QByteArray::fromHex("03020100"), "RK4404").left(519) << 512 << 516 << "1.2.3" << "RK4";
        // The literal is split because a hex escape would otherwise swallow the digits 4404. A
        // lone E9 is not valid UTF-8, so the expected letter appears only with Latin-1 decoding.
        QTest::newRow("id in Latin-1") << header(QByteArray::fromHex("03020100"), "RK\xE9" "4404") << 512 << 516 << "1.2.3" << QString::fromLatin1("RK\xE9" "4404");
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, versionAt);
        QFETCH(int, idAt);
        QFETCH(QString, version);
        QFETCH(QString, projectId);
        QTemporaryDir dir;
        QFile out(dir.filePath("UPDATE.bin"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        // Closing flushes the bytes to disk before the reader opens the same path.
        out.close();
        FwInfoReader reader;
        // Must return true even for the short and cut rows: a file that opens counts as read, and
        // missing data shows as empty or shortened fields.
        QVERIFY(reader.read(dir.filePath("UPDATE.bin"), versionAt, idAt));
        QCOMPARE(reader.versionString(), version);
        QCOMPARE(reader.m_projectId, projectId);
        QCOMPARE(reader.m_filePath, dir.filePath("UPDATE.bin"));
    }
    // A failed read returns false and leaves the fields of the previous successful read in place.
    void missingFileKeepsFields()
    {
        QTemporaryDir dir;
        QFile out(dir.filePath("a.bin"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(header(QByteArray::fromHex("03020156"), "RK4407"));
        out.close();
        FwInfoReader reader;
        QVERIFY(reader.read(dir.filePath("a.bin")));
        QVERIFY(!reader.read(dir.filePath("missing.bin")));
        QCOMPARE(reader.m_projectId, QString("RK4407"));
        // The leading :: is needed because the test class has a slot of the same name that hides
        // the free function.
        QCOMPARE(::versionText(reader.m_version), QString("V1.2.3"));
    }

    void versionText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("V1.2.3") << QByteArray::fromHex("03020156") << "V1.2.3";
        QTest::newRow("V2.0.5") << QByteArray::fromHex("05000256") << "V2.0.5";
        // 0x80 must count as 128 and not as a negative number.
        QTest::newRow("byte 2 unsigned") << QByteArray::fromHex("00008056") << "V128.0.0";
        // Four bytes are required although the text uses just three numbers; fewer give an empty
        // text.
        QTest::newRow("three bytes") << QByteArray::fromHex("030201") << "";
    }
    void versionText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(::versionText(bytes), text);
    }

    void compareVersionText_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("result");
        // As text "10" would sort before "9"; compared as numbers, 10 is greater.
        QTest::newRow("numbers not text") << "V1.2.10" << "V1.2.9" << 1;
        QTest::newRow("first difference decides") << "V1.3" << "V1.2.9" << 1;
        QTest::newRow("equal") << "V1.2.3" << "V1.2.3" << 0;
        QTest::newRow("older") << "V1.2.3" << "V1.10.0" << -1;
        QTest::newRow("second shorter") << "V1.2.3" << "V1.2" << 1;
        QTest::newRow("first shorter") << "V1.2" << "V1.2.1" << -1;
        QTest::newRow("missing parts are 0") << "V1.2" << "V1.2.0" << 0;
        // An empty version ranks below V1.0.0, so a controller that reported none counts as older.
        QTest::newRow("empty controller version") << "V1.0.0" << "" << 1;
    }
    void compareVersionText()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, result);
        QCOMPARE(::compareVersionText(a, b), result);
    }

    void replies_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("sound");
        // Byte 3 holds the length 8: the two bytes 0B 00 plus the six characters of the code. A
        // length of 2, as in the next row, leaves no code, and the output stays untouched.
        QTest::newRow("type answer RK4404") << report(QByteArray::fromHex("02010008 0B00") + "RK4404") << "RK4404" << "!" << -1;
        QTest::newRow("type answer without code") << report(QByteArray::fromHex("02010002 0B00")) << "!" << "!" << -1;
        QTest::newRow("type answer") << report(QByteArray::fromHex("02010008 0B00") + "RK4407") << "RK4407" << "!" << -1;
        // 0x90 is negative as a signed byte (-112), and the report must be refused without writing
        // a result.
        QTest::newRow("negative length") << report(QByteArray::fromHex("02010090 0B00")) << "!" << "!" << -1;
        // The same four bytes serve two parsers: as text they give V1.2.3, as a little-endian
        // number 0x56010203.
        QTest::newRow("version") << report(QByteArray::fromHex("02020006 0400 03020156")) << "!" << "V1.2.3" << 0x56010203;
        // The ten bytes add up to 02 + 06 + 04 + F3 = FF. The second byte is 00 here, and just the
        // sound parser accepts the report.
        QTest::newRow("version with sum 0xFF") << report(QByteArray::fromHex("02000006 0400 0000F300")) << "!" << "!" << 0x00F30000;
        QTest::newRow("wrong kind") << report(QByteArray::fromHex("01020006 0400 03020156")) << "!" << "!" << -1;
    }
    // Feeds each report to all three parsers. The markers "!" and -1 tell an untouched output from
    // a written one.
    void replies()
    {
        QFETCH(QByteArray, report);
        QFETCH(QString, code);
        QFETCH(QString, version);
        QFETCH(int, sound);
        QString text = "!";
        ControllerReply::modelCode(raw(report), &text);
        QCOMPARE(text, code);
        // Reset, so that a model code from the first parser cannot pass for a version.
        text = "!";
        ControllerReply::firmwareVersion(raw(report), &text);
        QCOMPARE(text, version);
        qint32 value = -1;
        ControllerReply::soundVersion(raw(report), &value);
        QCOMPARE(value, sound);
    }

    void modelTables_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("type");
        QTest::newRow("K210_FACE") << "K210_FACE" << 24;
        QTest::newRow("K210_LEARN") << "K210_LEARN" << 26;
        // RK4404 is listed under ids 1 and 3; the lookup must return 1.
        QTest::newRow("shared code finds the smallest id") << "RK4404" << 1;
        QTest::newRow("type 6 own code") << "RK4405" << 6;
        // 0 is the answer for a code that is not found, and it is also the id of the entry with an
        // empty code.
        QTest::newRow("unlisted") << "XX0000" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    // Both tables as listed, walked in ascending id order without gaps.
    void modelTablesInFull()
    {
        const QStringList names{"", "RK 404", "RK 404s", "RK 404", "RK 104", "RK 400", "RK 404", "DX 404",
                                "DX 407", "DX 405", "VD 404", "VD 407", "VD 405", "TN 404", "RK 107", "TN 407",
                                "RK 304", "PF 404", "PF 407", "VD 704", "JX 404", "PF 405"};
        const QStringList codes{"", "RK4404", "RK4407", "RK4404", "RK1404", "RK4400", "RK4405", "DX4404", "DX4407",
                                "DX4405", "VD4404", "VD4407", "VD4405", "TN4404", "RK1407", "TN4407", "RK3404",
                                "PF4404", "PF4407", "VD7404", "JX4404", "PF4405", "K210", "K210_CARD", "K210_FACE",
                                "K210_LANE", "K210_LEARN"};
        // Builds 0 to 26 as the expected keys, so a gap or an extra id fails the comparison, not
        // just a wrong value.
        QList<int> ids;
        for (int id = 0; id < codes.size(); ++id)
            ids << id;
        QCOMPARE(controllerModelCodes.keys(), ids);
        QCOMPARE(controllerModelCodes.values(), codes);
        // Display names stop at id 21, so the first 22 ids are expected; the K210 entries 22 to 26
        // have a code but no name.
        QCOMPARE(controllerDisplayNames.keys(), ids.mid(0, names.size()));
        QCOMPARE(controllerDisplayNames.values(), names);
    }

    // Runs once per data row; the size and name checks below do not depend on the row. A new model
    // means updating them together with the full lists above.
    void modelTables()
    {
        QFETCH(QString, code);
        QFETCH(int, type);
        QCOMPARE(controllerTypeOfCode(code), type);
        QCOMPARE(controllerModelCodes.keys().size(), 27);
        QCOMPARE(controllerModelCodes.lastKey(), 26);
        QCOMPARE(controllerDisplayNames.keys().size(), 22);
        QCOMPARE(controllerDisplayName(3), QString("RK 404"));
        QCOMPARE(controllerDisplayName(5), QString("RK 400"));
    }
};

QTEST_MAIN(TestFirmwareHeader)
#include "tst_firmwareheader.moc"
