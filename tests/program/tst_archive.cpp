/*
 * Checks that project files open into a program, and that a file which cannot be opened changes
 * nothing. Archives come from python's zipfile, from ProjectArchive::build or, where headers must
 * disagree with the data, from buildZip, and are written to a temporary directory shared by the
 * tests. openInto takes a path through ProjectArchive::readFile, which yields a document and its
 * actions, and then through ProjectFormat::read, which fills a Program. Refusal tests load the
 * sample document first, keep the bytes it writes, try the bad file over it and compare the bytes
 * again.
 */
#include "../common/jsonfixture.h"
#include "../common/zipfixture.h"

#include "program.h"
#include "projectarchive.h"
#include "projectformat.h"
#include "zipentryreader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace zipfixture;

namespace {

// Pads the number to 32 lower-case hex digits, so testId(2) is 31 zeros and a 2, and testId(10)
// ends in 0a.
QString testId(int p_n)
{
    return QStringLiteral("%1").arg(p_n, 32, 16, QLatin1Char('0'));
}

// Later checks lean on these values: pythonArchiveOpens looks for block 2 and the position 120,
// 140, and fixtureArchiveOpens looks for block 4, which is reached only through the mouth of the
// loop.
QJsonArray sampleScripts()
{
    const QJsonArray stack{QJsonArray{QStringLiteral("event_press_start"), testId(1)},
                           QJsonArray{QStringLiteral("controlWait"), testId(2), QStringLiteral("3")},
                           QJsonArray{QStringLiteral("controlFor"), testId(3), QStringLiteral("4"),
                                      one(QJsonArray{QStringLiteral("controlWait"), testId(4),
                                                     QStringLiteral("1")})}};
    return one(QJsonArray{120, 140, stack});
}

// QJsonObject keeps its keys sorted, so each call gives the same bytes. Tests compare what they
// read from a file with a second call.
QByteArray sampleDocument()
{
    const QJsonObject object{{QStringLiteral("Version"), QStringLiteral("3")},
                             {QStringLiteral("Edition"), QStringLiteral("standard")},
                             {QStringLiteral("Scripts"), sampleScripts()},
                             {QStringLiteral("scriptComments"), QJsonArray()}};
    return QJsonDocument(object).toJson();
}

// Gives the script's trimmed output, or a text starting with "python failed: " and the error
// stream. Callers compare the result with the output they expect, so a failing script shows its
// own error in the test log.
QString runPython(const QString &p_script, const QStringList &p_args = {})
{
    QProcess python;
    // After -c the extra arguments start at sys.argv[1]; sys.argv[0] is "-c" itself.
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), p_script} + p_args);
    // waitForFinished is false both after 20 seconds and when python cannot be started, and the
    // exit code is asked for only once the process has ended.
    if (!python.waitForFinished(20000) || python.exitCode() != 0)
        return QStringLiteral("python failed: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// WriteOnly truncates, so rows that write the same file name one after another do not see each
// other's bytes. The file is closed on return, which flushes it before the caller opens the path.
void writeFile(const QString &p_path, const QByteArray &p_bytes)
{
    QFile file(p_path);
    file.open(QIODevice::WriteOnly);
    file.write(p_bytes);
}

QByteArray readFile(const QString &p_path)
{
    QFile file(p_path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// TF_SOURCE_DIR must name the root of the source tree in the environment of the test run.
QString corpusPath(const QString &p_name)
{
    return QString::fromLocal8Bit(qgetenv("TF_SOURCE_DIR")) + QStringLiteral("/tests/canvas/corpus/") + p_name;
}

// Searches nested blocks too, since allBlocks() lists them along with the top ones. Null means
// that no block has the id.
const ProgramBlock *blockWithId(const Program &p_program, const QString &p_id)
{
    for (const ProgramBlock *block : p_program.allBlocks())
        if (block->id == p_id)
            return block;
    return nullptr;
}

// The open command below the canvas: file step, then the document into a program.
// A refusal at either step leaves the program as it was.
bool openInto(const QString &p_path, Program &p_program, QByteArray *p_actions, QString *p_message)
{
    // The actions are held in a local until both steps have passed, so a refused document does not
    // hand out actions either.
    QByteArray document;
    QByteArray actions;
    if (!ProjectArchive::readFile(p_path, document, actions, p_message))
        return false;
    if (!ProjectFormat::read(document, p_program, p_message))
        return false;
    // The actions are optional: refusal tests pass null because they look only at the message and
    // the program.
    if (p_actions)
        *p_actions = actions;
    return true;
}

} // namespace


// The tests share one temporary directory, so each uses its own file names there, and names that
// cannot be written twice are made per row.
class TestArchive : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the tests and skips them when it fails, so the tests may take the
    // directory for granted.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Opens two archives made by python: an ordinary one, and one written to a stream, whose local
    // headers cannot hold the sizes.
    void pythonArchiveOpens()
    {
        const QString docPath = m_dir.filePath(QStringLiteral("doc.json"));
        writeFile(docPath, sampleDocument());
        const QString path = m_dir.filePath(QStringLiteral("python.zvj"));
        // The entry names matter: the reader looks for the document under tessera.json and the
        // actions under action.json.
        const QString script = QStringLiteral(
            "import sys, zipfile\n"
            "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
            "    z.write(sys.argv[2], 'tessera.json')\n"
            "    z.writestr('action.json', b'[1,2]')\n"
            "print('ok')\n");
        QCOMPARE(runPython(script, {path, docPath}), QStringLiteral("ok"));

        Program program;
        QByteArray actions;
        QString message;
        QVERIFY(openInto(path, program, &actions, &message));
        QCOMPARE(actions, QByteArrayLiteral("[1,2]"));
        QVERIFY(blockWithId(program, testId(2)));
        QCOMPARE(program.scripts.value(0).pos, QPointF(120, 140));

        // Written to a stream that cannot seek: sizes and CRCs follow the data (data descriptors),
        // stored and deflated entries mixed, with an archive comment.
        const QString streamed = m_dir.filePath(QStringLiteral("streamed.zvj"));
        // Sink offers no seek or tell, which makes zipfile treat the target as a stream. It then
        // writes zeros for the CRC and sizes in each local header and puts the real ones after the
        // data.
        const QString streamScript = QStringLiteral(
            "import sys, zipfile\n"
            "class Sink:\n"
            "    def __init__(self, f): self.f = f\n"
            "    def write(self, b): return self.f.write(b)\n"
            "    def flush(self): self.f.flush()\n"
            "with open(sys.argv[1], 'wb') as out:\n"
            "    with zipfile.ZipFile(Sink(out), 'w') as z:\n"
            "        z.comment = b'written by a stream'\n"
            "        z.writestr(zipfile.ZipInfo('tessera.json'), open(sys.argv[2], 'rb').read(), zipfile.ZIP_DEFLATED)\n"
            "        z.writestr(zipfile.ZipInfo('action.json'), b'[3,4]', zipfile.ZIP_STORED)\n"
            "print(zipfile.ZipFile(sys.argv[1]).infolist()[0].flag_bits & 8)\n");
        // Bit 3 of an entry's flags, value 8, announces a data descriptor. Checking it proves that
        // the archive has the intended form, so the read below does not pass on an ordinary file.
        QCOMPARE(runPython(streamScript, {streamed, docPath}), QStringLiteral("8"));
        QByteArray document;
        QVERIFY(ProjectArchive::readFile(streamed, document, actions, &message));
        QCOMPARE(actions, QByteArrayLiteral("[3,4]"));
        QCOMPARE(document, sampleDocument());
    }

    // Two messages tell the cases apart. Bytes that start with a ZIP signature fail as an archive;
    // the empty file and the picture have none and get the message a document that is not JSON
    // gets.
    void badArchiveLeavesProgram_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");

        Program sample;
        QVERIFY(ProjectFormat::read(sampleDocument(), sample, nullptr));
        const QByteArray archive = ProjectArchive::build(ProjectFormat::write(sample, QStringLiteral("app")), "[]");
        QVERIFY(!archive.isEmpty());

        QByteArray oversized = archive;
        // Declared uncompressed size of the first central-directory entry.
        const int central = oversized.indexOf(QByteArray::fromHex("504b0102"));
        // In a central-directory entry the uncompressed size stands 24 bytes after the start of
        // the signature, in little-endian order: ff ff ff 7f is 0x7FFFFFFF, or 2147483647 bytes.
        oversized.replace(central + 24, 4, QByteArray::fromHex("ffffff7f"));
        QByteArray damaged = archive;
        // A local header takes 30 bytes and the name tessera.json 12, so without an extra field
        // the data starts at 42 and bytes 50 to 55 lie inside it. XOR with a nonzero value changes
        // each of the six.
        for (int i = 50; i < 56; ++i)
            damaged[i] = char(damaged[i] ^ 0x5A);

        // The document {} is readable by itself, so this row is refused for its missing
        // action.json. Should python fail, readFile gives no bytes and the row fails with the
        // other message.
        const QString single = m_dir.filePath(QStringLiteral("single.zvj"));
        runPython(QStringLiteral("import sys, zipfile\n"
                                 "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                 "    z.writestr('tessera.json', '{}')\n"),
                  {single});

        // The first four bytes are those of a local file header, so the file is taken for an
        // archive, but no directory follows.
        QTest::newRow("garbage after signature") << QByteArray::fromHex("504b0304") + QByteArray(300, 'x')
                                                 << "打开文件失败";
        // The directory and its end record stand at the tail of an archive, so the first half
        // lacks them.
        QTest::newRow("truncated") << archive.left(archive.size() / 2) << "打开文件失败";
        QTest::newRow("entry data damaged") << damaged << "打开文件失败";
        QTest::newRow("declared size too large") << oversized << "打开文件失败";
        QTest::newRow("only tessera.json") << readFile(single) << "打开文件失败";
        // Tools differ in which of two entries of one name they show: such a file is refused.
        const QString twice = QStringLiteral("打开文件失败\n项目文件中有重名的条目,无法确定该打开哪一个");
        const QByteArray other = ProjectFormat::write(Program(), QStringLiteral("app"));
        // The two documents differ, and another entry stands between them. Taking the first or the
        // last would open different programs.
        QTest::newRow("tessera.json twice")
            << buildZip({{"tessera.json", sampleDocument()}, {"action.json", "[]"}, {"tessera.json", other}}) << twice;
        QTest::newRow("action.json twice")
            << buildZip({{"action.json", "[]"}, {"tessera.json", sampleDocument()}, {"action.json", "[1]"}}) << twice;
        // Neither entry x is read, yet the repeated name alone has the archive refused.
        QTest::newRow("an unused name twice")
            << buildZip({{"tessera.json", sampleDocument()}, {"action.json", "[]"}, {"x", "1"}, {"x", "2"}}) << twice;
        QTest::newRow("empty file") << QByteArray() << "加载文件失败";
        QTest::newRow("picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << "加载文件失败";
    }

    void badArchiveLeavesProgram()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(QStringLiteral("bad.zvj"));
        writeFile(path, bytes);

        // The program starts with the sample in it, so a reader that cleared or half filled it
        // would show in the bytes compared at the end.
        Program program;
        QVERIFY(ProjectFormat::read(sampleDocument(), program, nullptr));
        const QByteArray before = ProjectFormat::write(program, QStringLiteral("app"));
        QString shown;
        QVERIFY(!openInto(path, program, nullptr, &shown));
        QCOMPARE(shown, message);
        QCOMPARE(ProjectFormat::write(program, QStringLiteral("app")), before);
    }

    // An empty programName marks a row that must be refused; the test derives the expected result
    // from it.
    void corpusDocumentsDecodeOrRefuse_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("programName");
        // The four escaped bytes are U+20000 in UTF-8, a character outside the basic plane that
        // takes two units in a QString.
        QTest::newRow("GB18030") << "gb18030.json" << QString::fromUtf8("巡线\xf0\xa0\x80\x80小车");
        QTest::newRow("no code page decodes it") << "undecodable.json" << QString();
        QTest::newRow("array root") << "arrayroot.json" << QString();
    }

    // What opens opens whole; what cannot be read is refused and the program stays.
    void corpusDocumentsDecodeOrRefuse()
    {
        QFETCH(QString, file);
        QFETCH(QString, programName);
        Program program;
        QVERIFY(ProjectFormat::read(sampleDocument(), program, nullptr));
        const QByteArray before = ProjectFormat::write(program, QStringLiteral("app"));
        QString message;
        const bool opened = openInto(corpusPath(file), program, nullptr, &message);
        QCOMPARE(opened, !programName.isEmpty());
        if (opened) {
            QCOMPARE(program.programName.value_or(QString()), programName);
            // EF BF BD is U+FFFD, the replacement character. Its absence shows that no byte was
            // given up while decoding.
            QVERIFY(!ProjectFormat::write(program, QStringLiteral("app")).contains("\xef\xbf\xbd"));
        } else {
            QCOMPARE(message, QStringLiteral("加载文件失败"));
            QCOMPARE(ProjectFormat::write(program, QStringLiteral("app")), before);
        }
    }

    // Each row pairs an archive with the number of bytes its refusal may inflate. Zero means that
    // the headers alone must be enough to refuse it.
    void hostileArchiveRefusedAtOnce_data()
    {
        const QByteArray program = sampleDocument();
        const QByteArray actions = ProjectArchive::newActionDocument();
        QTest::addColumn<QByteArray>("archive");
        // The most a refusal may inflate: the entry's declared size and the one chunk that
        // passed it.
        const qint64 kInflateSlack = 64 * 1024;
        QTest::addColumn<qint64>("maxInflated");

        ZipFixtureEntry hanging{"tessera.json", program};
        // Read as a signed 32-bit number, 0xFFFFFE0C is -500, so a reader that adds it to an
        // offset in 32 bits would step backwards.
        hanging.declaredCompressed = 0xFFFFFE0C;
        QTest::newRow("compressed size 0xFFFFFE0C") << buildZip({hanging, {"action.json", actions}}) << qint64(0);

        ZipFixtureEntry small{"tessera.json", program};
        // Only the compressed data is swapped; the bound still counts from the size of the real
        // document, so inflating must stop soon after that size.
        small.compressed = zeroBomb(40);
        QTest::newRow("bomb under a small size") << buildZip({small, {"action.json", actions}}) << qint64(program.size()) + kInflateSlack;

        ZipFixtureEntry atLimit{"tessera.json", program};
        atLimit.compressed = zeroBomb(80);
        // The declared size sits exactly on the limit, so the data has to be inflated up to there
        // before it shows that more follows.
        atLimit.declaredSize = ProjectArchive::kMaxEntrySize;
        QTest::newRow("bomb past the limit under the limit's size") << buildZip({atLimit, {"action.json", actions}}) << ProjectArchive::kMaxEntrySize + kInflateSlack;

        ZipFixtureEntry huge{"tessera.json", program};
        huge.compressed = zeroBomb(80);
        // 0xFFFFFFF0 is 4294967280, 16 bytes short of 4 GiB and far over what an entry may
        // declare, so nothing is inflated.
        huge.declaredSize = 0xFFFFFFF0;
        QTest::newRow("bomb declaring 4 GB") << buildZip({huge, {"action.json", actions}}) << qint64(0);

        QByteArray outside = buildZip({{"tessera.json", program}, {"action.json", actions}});
        // An archive without a comment ends in the directory's offset, 4 bytes, and the comment
        // length, 2 bytes. Both are cut off and written again, the offset now pointing about 2 GiB
        // into a small file.
        outside.chop(6);
        putLe(outside, 0x7FFFFFF0, 4); // directory start
        putLe(outside, 0, 2);
        QTest::newRow("directory past the end") << outside << qint64(0);

        QByteArray truncated = buildZip({{"tessera.json", program}, {"action.json", actions}});
        QTest::newRow("cut short") << truncated.left(truncated.size() / 2) << qint64(0);
    }

    void hostileArchiveRefusedAtOnce()
    {
        QFETCH(QByteArray, archive);
        QFETCH(qint64, maxInflated);
        const QString path = m_dir.filePath(QStringLiteral("hostile.zvj"));
        writeFile(path, archive);
        Program program;
        QVERIFY(ProjectFormat::read(sampleDocument(), program, nullptr));
        const QByteArray before = ProjectFormat::write(program, QStringLiteral("app"));
        QString message;
        QVERIFY(!openInto(path, program, nullptr, &message));
        QCOMPARE(message, QStringLiteral("打开文件失败"));
        QCOMPARE(ProjectFormat::write(program, QStringLiteral("app")), before);

        // Bounded work: the reader stops inflating at the entry's declared size.
        const ZipEntryReader reader(archive, ProjectArchive::kMaxEntrySize);
        QByteArray data;
        QVERIFY(!reader.read(QStringLiteral("tessera.json"), data));
        QVERIFY2(reader.lastInflatedBytes() <= maxInflated, qPrintable(QString::number(reader.lastInflatedBytes())));
        // A failed read hands out no partial data.
        QVERIFY(data.isEmpty());
    }

    // An entry is taken by its whole name: one that only starts like "tessera.json" up to a
    // NUL byte is another entry, and the archive has no program.
    void entryNamesMatchExactly()
    {
        // 12 letters, the NUL and 5 more make 18. The length has to be given, because a QByteArray
        // made from the bare literal would end at the NUL.
        const QByteArray nulName("tessera.json\0.evil", 18);
        const QString path = m_dir.filePath(QStringLiteral("nulname.zvj"));
        writeFile(path, buildZip({{nulName, sampleDocument()}, {"action.json", ProjectArchive::newActionDocument()}}));
        QByteArray document;
        QByteArray actions;
        QString message;
        QVERIFY(!ProjectArchive::readFile(path, document, actions, &message));
        QCOMPARE(message, QStringLiteral("打开文件失败"));
    }

    void nonRegularFileRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("device") << "device";
    }

    // Only a regular file is opened: a FIFO named like a project would block the open for good.
    void nonRegularFileRefused()
    {
        QFETCH(QString, kind);
        QString path = m_dir.filePath(kind + QStringLiteral(".zvj"));
        // Nothing opens the FIFO for writing, so a plain open for reading would wait here without
        // end.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else
            path = QStringLiteral("/dev/zero");
        QByteArray document;
        QByteArray actions;
        QString message;
        // Opening and the signature check both have to turn such a path away, as either may be
        // called first.
        QVERIFY(!ProjectArchive::readFile(path, document, actions, &message));
        QCOMPARE(message, QStringLiteral("打开文件失败"));
        QVERIFY(!ProjectArchive::isZipFile(path));

        // A link to a regular project is that project.
        const QString target = m_dir.filePath(QStringLiteral("linked-%1.zvj").arg(kind));
        writeFile(target, sampleDocument());
        const QString link = m_dir.filePath(QStringLiteral("link-%1.zvj").arg(kind));
        QVERIFY(QFile::link(target, link));
        QVERIFY(ProjectArchive::readFile(link, document, actions, &message));
        QCOMPARE(document, sampleDocument());
    }

    // The hand-built archive is a sound one when its headers tell the truth.
    void fixtureArchiveOpens()
    {
        // Shows that buildZip gives a valid archive when no header is altered, so refusals
        // elsewhere come from the altered field and not from the fixture.
        const QString path = m_dir.filePath(QStringLiteral("handmade.zvj"));
        writeFile(path, buildZip({{"tessera.json", sampleDocument()}, {"action.json", "[3]"}}));
        // testzip() reads all entries and returns the first whose CRC is wrong, or None.
        QCOMPARE(runPython(QStringLiteral("import sys, zipfile\nprint(zipfile.ZipFile(sys.argv[1]).testzip())"), {path}),
                 QStringLiteral("None"));
        Program program;
        QByteArray actions;
        QVERIFY(openInto(path, program, &actions, nullptr));
        QCOMPARE(actions, QByteArrayLiteral("[3]"));
        QVERIFY(blockWithId(program, testId(4)));
    }

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

// The class is declared in a .cpp file, so the moc output has to be included below it for the
// Q_OBJECT code to be built.
QTEST_MAIN(TestArchive)
#include "tst_archive.moc"
