#include "blockcatalog.h"
#include "blockcode.h"
#include "commandlist.h"
#include "programinput.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

// The image the studio downloads for a block program: C generated from the blocks, built by
// the installed build tree for flash slot 2 as the download runs it, booted on qemu's
// Cortex-M3 board through a stand-in for the bootloader. The program's variables are read
// back from the board's memory while it runs.
class TestSlotImage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_repo;

    // Runs a tool to its end within p_ms; false (with its output logged) when it fails.
    static bool run(const QString &p_program, const QStringList &p_args, QByteArray *p_output = nullptr,
                    int p_ms = 240000)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(p_program, p_args);
        const bool finished = process.waitForFinished(p_ms);
        const QByteArray output = process.readAll();
        if (p_output)
            *p_output = output;
        if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            process.kill();
            process.waitForFinished(1000);
            qWarning().noquote() << p_program << p_args.join(' ') << "failed:\n" << output;
            return false;
        }
        return true;
    }

    // The address of a global of the image, from its symbol table; 0 when it has none.
    static quint32 symbolAddress(const QString &p_elf, const QString &p_name)
    {
        QByteArray symbols;
        if (!run(QStringLiteral("arm-none-eabi-nm"), {p_elf}, &symbols))
            return 0;
        for (const QByteArray &line : symbols.split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() == 3 && fields.at(2) == p_name.toLatin1())
                return fields.at(0).toUInt(nullptr, 16);
        }
        return 0;
    }

    // Asks qemu's monitor for a float at p_address; NaN when no answer came within 5 s.
    static float readFloat(QProcess &p_qemu, quint32 p_address)
    {
        p_qemu.readAll();
        p_qemu.write(QStringLiteral("xp /1wx 0x%1\n").arg(p_address, 8, 16, QLatin1Char('0')).toLatin1());
        const QRegularExpression answer(QStringLiteral("%1: 0x([0-9a-f]{8})").arg(p_address, 16, 16, QLatin1Char('0')));
        QByteArray seen;
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            p_qemu.waitForReadyRead(100);
            seen += p_qemu.readAll();
            const QRegularExpressionMatch match = answer.match(QString::fromLatin1(seen));
            if (match.hasMatch()) {
                const quint32 bits = match.captured(1).toUInt(nullptr, 16);
                float value;
                memcpy(&value, &bits, sizeof value);
                return value;
            }
        }
        return std::numeric_limits<float>::quiet_NaN();
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"arm-none-eabi-gcc", "arm-none-eabi-nm", "make", "qemu-system-arm"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        QVERIFY(m_work.isValid());
        m_repo = qEnvironmentVariable("TF_SOURCE_DIR");
        QVERIFY(QFile::exists(m_repo + QStringLiteral("/buildtree/Makefile")));
        // Installed as the studio ships it, beside its application.
        QVERIFY(run(QStringLiteral("make"), {QStringLiteral("-s"), QStringLiteral("-C"), m_repo + QStringLiteral("/buildtree"),
                                             QStringLiteral("install"), QStringLiteral("DESTDIR=") + m_work.path() + QStringLiteral("/tree")}));
        BlockCatalog::init();
        CommandList::instance()->setType(2);
    }

    void blockProgramRunsOnTheBoard()
    {
        // A main script and a parallel task, each counting in its own variable between waits.
        const auto script = [](const char *p_json, double p_y) {
            return ScriptInput{QJsonDocument::fromJson(QByteArray(p_json)).array(), QPointF(10, p_y)};
        };
        ProgramInput input;
        input.variables = {{QStringLiteral("count"), QStringLiteral("var_count")},
                           {QStringLiteral("laps"), QStringLiteral("var_laps")}};
        input.scripts = {
            script(R"([["main",0],["controlForever",303,[["changeVar:by:",0,"count","1"],["controlWait",305,"0.01"]]]])", 10),
            script(R"([["sub_task_2",402],["controlForever",303,[["changeVar:by:",0,"laps","1"],["controlWait",305,"0.05"]]]])", 300),
        };
        blockCode generator;
        const QString code = generator.genProgram(input);
        QVERIFY2(code.contains(QStringLiteral("void user_task2()")), qPrintable(code));

        const QString project = m_work.path() + QStringLiteral("/tree/Brontel_Module7/example");
        QFile source(project + QStringLiteral("/user_main.c"));
        QVERIFY(source.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(source.write(code.toUtf8()) > 0);
        source.close();
        QVERIFY(run(QStringLiteral("make"), {QStringLiteral("-C"), project + QStringLiteral("/build/gcc"),
                                             QStringLiteral("TARGET_NAME=APP_2"), QStringLiteral("USER_TASK_NUMBER=2")}));
        const QString objects = project + QStringLiteral("/build/gcc/objects/");
        QVERIFY(QFile::exists(objects + QStringLiteral("APP_2.bin")));

        const quint32 count = symbolAddress(objects + QStringLiteral("APP_2.elf"), QStringLiteral("var_count"));
        const quint32 laps = symbolAddress(objects + QStringLiteral("APP_2.elf"), QStringLiteral("var_laps"));
        QVERIFY(count && laps);
        const QString stub = m_work.path() + QStringLiteral("/stub.elf");
        QVERIFY(run(QStringLiteral("arm-none-eabi-gcc"),
                    {"-mcpu=cortex-m3", "-mthumb", "-nostdlib", "-DSLOT_BASE=0x08032000", "-Wl,-Ttext=0x08000000",
                     "-Wl,--no-warn-rwx-segments", "-o", stub,
                     m_repo + QStringLiteral("/tests/firmware/platform/qemu/boot_stub.S")}));

        // The downloaded bytes at slot 2's base, as the bootloader stores them. qemu counts
        // instructions for its clock, so the board's time does not depend on this machine's load.
        QProcess qemu;
        qemu.setProcessChannelMode(QProcess::MergedChannels);
        qemu.start(QStringLiteral("qemu-system-arm"),
                   {"-M", "netduino2", "-display", "none", "-serial", "null", "-monitor", "stdio", "-icount",
                    "shift=4,sleep=off", "-kernel", stub, "-device",
                    QStringLiteral("loader,file=%1APP_2.bin,addr=0x08032000").arg(objects)});
        QVERIFY(qemu.waitForStarted(10000));
        const auto stop = qScopeGuard([&qemu] {
            qemu.kill();
            qemu.waitForFinished(5000);
        });

        // Both scripts count: the runtime's start-up finished, the scheduler ticks and each
        // task's waits end.
        float counted = 0;
        float lapped = 0;
        const QDeadlineTimer deadline(90000);
        while (!deadline.hasExpired() && qemu.state() == QProcess::Running && !(counted >= 20 && lapped >= 4)) {
            QTest::qWait(200);
            counted = readFloat(qemu, count);
            lapped = readFloat(qemu, laps);
        }
        QVERIFY2(counted >= 20 && lapped >= 4, qPrintable(QStringLiteral("count %1, laps %2").arg(counted).arg(lapped)));
        QCOMPARE(counted, std::floor(counted));
        qInfo() << "count" << counted << "laps" << lapped;
        // And they go on.
        const float later = counted;
        QTRY_VERIFY_WITH_TIMEOUT(readFloat(qemu, count) > later, 30000);
    }
};

QTEST_GUILESS_MAIN(TestSlotImage)
#include "tst_slotimage.moc"
