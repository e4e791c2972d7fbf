/*
 * Runs small Python programs through two translators to C, AstTranslator (mostly by way of
 * TranslatorMgr) and the line-based pythonToC, and judges the C by its text, by the ARM compiler,
 * or by running it on the host next to python3. The tests that go through the Python window click
 * its download button and look at the output pane and at the code handed to the build. The
 * embedded interpreter, the application folder and AstTranslator's work folder are shared static
 * state: initTestCase sets them before any test, and a test that changes one puts it back before
 * its checks. Tests that need an outside tool skip themselves when it is not installed.
 */
#include "../common/testhome.h"
#include "asttranslator.h"
#include "codeedittoolbar.h"
#include "codeeditor.h"
#include "buildfixture.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "programnamefield.h"
#include "config.h"
#include "functiontree.h"
#include "pythoneditview.h"
#include "pythonscript.h"
#include "pythontoc.h"
#include "translatormgr.h"

#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

using namespace build_test;

namespace {

// The Python window with the download dialog's road run without its modal loop.
class TestPythonWindow : public pythonEditView
{
public:
    // The C code handed to the last build.
    QString builtCode;
    // Stays null until buildAndDownload is called, so a null name after a click on the download
    // button proves that no build was started.
    QString builtName;

protected:
    // Records its arguments before it builds, so a test can look at them even when the build
    // fails. The returned list holds the compile errors, and the window test expects the output
    // pane to be empty after a good build.
    QStringList buildAndDownload(const QString &p_name, const QString &p_code, int p_taskCount) override
    {
        builtName = p_name;
        builtCode = p_code;
        buildDialog dialog;
        dialog.startBuild(p_name, p_code, p_taskCount);
        // Waiting this way keeps the event loop turning, which the build needs to report its
        // outcome while no modal loop runs. The limit is two minutes; past it the text "timed out"
        // is returned in place of compile errors.
        if (!QTest::qWaitFor([&] { return dialog.outcome() != buildDialog::Outcome::Pending; }, 120000))
            return {QStringLiteral("timed out")};
        return dialog.compileErrors();
    }
};

} // namespace

// Python to C: through the embedded interpreter and the studio's pytoc.py, and the
// line-based translator.
class TestTranslate : public QObject
{
    Q_OBJECT

    TestHome m_home;
    // The folder name holds spaces, so the C compiler and AstTranslator, whose work folder lies
    // inside it, are tried with such a path in each run. The XXXXXX is replaced by random
    // characters, and the folder is deleted with the test object.
    QTemporaryDir m_work{QDir::tempPath() + "/work folder XXXXXX"};
    QTemporaryDir m_data;

    // Returns a null string when the compiler accepts the code, otherwise the text of what went
    // wrong, so callers test isEmpty() and print the rest. Callers look the compiler up with
    // findExecutable first. Each call overwrites the same check.c.
    QString compileC(const QString &p_code)
    {
        const QString path = m_work.filePath("check.c");
        if (!writeFile(path, p_code.toUtf8()))
            return "cannot write";
        QProcess gcc;
        // With -fsyntax-only no object file is written. In gnu99 mode a call to an undeclared
        // function may be only a warning, so it is raised to an error here: otherwise a translated
        // call that the runtime's header does not declare would pass.
        gcc.start("arm-none-eabi-gcc", {"-fsyntax-only", "-std=gnu99", "-Werror=implicit-function-declaration",
                                        "-I", qEnvironmentVariable("TF_SOURCE_DIR") + "/firmware/runtime", path});
        gcc.waitForFinished(60000);
        return gcc.exitCode() == 0 ? QString() : QString::fromUtf8(gcc.readAllStandardError());
    }

    // One statement per help entry of the controller type, as the Python editor inserts it.
    static QString helpTreeProgram(int p_type)
    {
        // The type goes into the shared CommonHelper first, because buildCategories takes no type
        // of its own. It stays set after this function returns.
        CommonHelper::instance()->setControllerType(p_type, false);
        QList<FunctionTree::Category_t> categories;
        FunctionTree::buildCategories(categories);
        // The assignment makes speed a defined number before the first example is reached.
        QString program = "from zelvorine import *\nspeed = 30\n";
        for (const FunctionTree::Category_t &category : categories) {
            // Takes the example at index 1, or the one at index 0 when there is no second, each on
            // a line of its own. An entry without examples adds just a blank line.
            for (const FunctionTree::Function_t &function : category.functions)
                program += function.examples.value(1, function.examples.value(0)) + "\n";
        }
        return program;
    }

private slots:
    void initTestCase()
    {
        // The application folder is set before the interpreter is created. If the check of
        // isReady() fails, Qt Test runs none of the test functions, so they may all count on a
        // working interpreter.
        Config::init();
        PythonScript::setApplicationFolder(TF_BIN_DIR);
        PythonScript::createInstance();
        QVERIFY(PythonScript::instance()->isReady());
        AstTranslator::setWorkFolder(m_work.filePath("python"));
    }

    void cleanupTestCase()
    {
        // Lets go of the interpreter and of the work folder path while m_work still exists; the
        // folder itself goes when the test object is destroyed.
        PythonScript::destroyInstance();
        AstTranslator::setWorkFolder(QString());
    }

    // Every help entry's Python example, translated, is C the ARM compiler accepts
    // against the runtime's header.
    void helpTreeProgramsCompile_data()
    {
        QTest::addColumn<int>("type");
        // One row for each controller type, named "type 1", "type 2" and so on, so a failure tells
        // which type's help tree is at fault.
        for (int type : {1, 2, 4, 7, 16, 19, 20})
            QTest::newRow(qPrintable(QString("type %1").arg(type))) << type;
    }

    void helpTreeProgramsCompile()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty())
            QSKIP("the ARM tool chain is not installed");
        QFETCH(int, type);
        TranslatorMgr translators;
        // The spy must be connected before translate() is called: the signal is expected to have
        // been sent by the time the call returns, and the count is compared at once without
        // running the event loop.
        QSignalSpy done(&translators, &TranslatorMgr::endSignal);
        translators.translate(helpTreeProgram(type), 2);
        QCOMPARE(done.count(), 1);
        // The signal's first argument is the result code, 0 for success and 1 for failure. The
        // error text is printed when the code is not 0.
        QVERIFY2(done.at(0).at(0).toInt() == 0, qPrintable(translators.errorText()));
        const QString c = translators.result();
        QVERIFY(c.contains("void user_main(void)"));
        const QString errors = compileC(c);
        // The generated program is added to the compiler's messages, since its check.c is gone
        // once the run ends.
        QVERIFY2(errors.isEmpty(), qPrintable(errors + c));
    }

    // The second column is a fragment that the error text must contain, not the whole text. Where
    // it names a line, that is the line in the Python program, counted from 1.
    void translationFailures_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("message");
        QTest::newRow("syntax") << "if x\n    move(A, 1)\n" << "SyntaxError";
        QTest::newRow("unsupported") << "with open('f') as f:\n    pass\n" << "line 1: With is not supported";
        QTest::newRow("print") << "print(1)\n" << "print";
        QTest::newRow("text and number") << "x = 1\nx = 'a'\n" << "x holds both text and numbers";
        QTest::newRow("constant zero divisor") << "x = 1\ny = x % 0\n" << "line 2: division by zero";
        QTest::newRow("and of text") << "name = 'a'\nx = name and 1\n" << "line 2: and/or of text";
        // With x = 1 the left side of the "and" is true, so Python would go on to "name < x" and
        // raise a TypeError. The translator has to refuse the comparison ahead of time.
        QTest::newRow("text ordered against a number")
            << "name = 'a'\nx = 1\nif x < 2 and name < x:\n    stop_move()\n"
            << "line 3: a text and a number cannot be ordered";
        // The type of the conditional depends on x at run time, so the comparison has no single C
        // form.
        QTest::newRow("text or number compared") << "x = 1\ny = ('a' if x else 1) == 'a'\n"
                                                 << "line 2: a value that is a text or a number cannot be compared";
    }

    // A failed translation leaves no result behind: an older temp.c is removed first.
    void translationFailures()
    {
        QFETCH(QString, program);
        QFETCH(QString, message);
        // The planted file is a complete C program. Were it still there after the failure,
        // result(), which reads temp.c from the work folder, would hand it out as the translation
        // of the failed program.
        QVERIFY(writeFile(AstTranslator::workFolder() + "/temp.c", "void user_main(void) {}\n"));
        AstTranslator translator;
        translator.setCode(program);
        QSignalSpy done(&translator, &TranslatorBase::endSignal);
        translator.translate();
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toInt(), 1);
        QVERIFY2(translator.errorText().contains(message), qPrintable(translator.errorText()));
        QVERIFY(!QFile::exists(AstTranslator::workFolder() + "/temp.c"));
    }

    void unwritableWorkFolderFails()
    {
        // A file where the folder should be: temp.py cannot be written.
        const QString blocked = m_work.filePath("blocked");
        // Creating a plain file under this name makes it impossible to create or use a folder of
        // the same name.
        QVERIFY(writeFile(blocked, "x"));
        AstTranslator::setWorkFolder(blocked);
        AstTranslator translator;
        translator.setCode("stop_move()\n");
        QSignalSpy done(&translator, &TranslatorBase::endSignal);
        translator.translate();
        // Put back before the checks: QCOMPARE and QVERIFY leave the function when they fail, and
        // the later tests would then run with the blocked folder.
        AstTranslator::setWorkFolder(m_work.filePath("python"));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toInt(), 1);
        QVERIFY(translator.errorText().contains(blocked));
    }

    // A conversion that reports success but leaves no temp.c is a failure.
    void missingResultFails()
    {
        QTemporaryDir app;
        // This converter claims success with an empty message and writes nothing, which leaves the
        // absent temp.c as the sole sign of failure.
        QVERIFY(writeFile(app.filePath("python/pytoc.py"), "def convert(path):\n    return [True, '']\n"));
        // The interpreter from initTestCase keeps running and only the folder changes, so the test
        // counts on translate() taking pytoc.py from the folder that is set at the time of the
        // call.
        PythonScript::setApplicationFolder(app.path());
        AstTranslator translator;
        translator.setCode("stop_move()\n");
        QSignalSpy done(&translator, &TranslatorBase::endSignal);
        translator.translate();
        // Restored ahead of the checks, for a failing check returns at once and would leave the
        // later tests with the fake converter.
        PythonScript::setApplicationFolder(TF_BIN_DIR);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toInt(), 1);
        QVERIFY2(translator.errorText().contains("temp.c"), qPrintable(translator.errorText()));
    }

    void resultIsReadAsUtf8()
    {
        // No translation runs here: a new translator's result() is just the content of temp.c. The
        // two Chinese characters take three bytes each in UTF-8, so reading the file in a one-byte
        // encoding would give a different string.
        QVERIFY(writeFile(AstTranslator::workFolder() + "/temp.c", QString("// 前进\n").toUtf8()));
        QCOMPARE(AstTranslator().result(), QString("// 前进\n"));
    }

    void textsAndTasks()
    {
        // Puts together a text outside ASCII, a task function that changes a global, and a loop
        // that counts down, so that one program covers the three forms checked below.
        const QString program = "from zelvorine import *\n"
                                "name = '前进'\n"
                                "count = 0\n"
                                "def user_task1():\n"
                                "    global count\n"
                                "    while True:\n"
                                "        count += 1\n"
                                "        wait(0.1)\n"
                                "for i in range(10, 0, -2):\n"
                                "    show(1, name)\n";
        TranslatorMgr translators;
        QSignalSpy done(&translators, &TranslatorMgr::endSignal);
        translators.translate(program, 2);
        QCOMPARE(done.count(), 1);
        QVERIFY2(done.at(0).at(0).toInt() == 0, qPrintable(translators.errorText()));
        const QString c = translators.result();
        // The text variable is declared with an empty string and gets its value by an assignment.
        // Its six UTF-8 bytes come out as octal escapes, the first being E5 hex, written \345. A C
        // octal escape ends after three digits, so a digit that follows in the text cannot be
        // drawn into it.
        QVERIFY(c.contains("const char *v_name = \"\";"));
        QVERIFY(c.contains("v_name = \"\\345\\211\\215\\350\\277\\233\";"));
        QVERIFY(c.contains("void user_task1(void)"));
        // A negative step turns the loop's test into ">": i takes 10, 8, 6, 4 and 2, and 0 is left
        // out as in Python's range.
        QVERIFY(c.contains("for (v_i = 10; v_i > 0; v_i += (-2))"));
        // The text checks above need no compiler, so this test drops its last step instead of
        // skipping as a whole.
        if (!QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty())
            QVERIFY2(compileC(c).isEmpty(), qPrintable(compileC(c)));
    }

    // A function may bear the name of one of the API's constants or functions: the
    // program's own definition is the one called.
    void functionsNamedLikeTheApi()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty())
            QSKIP("arm-none-eabi-gcc is not installed");
        // Here turn_left and wait are both defined by the program, and wait returns a value that
        // is used. The compile check fails if the C definitions clash with declarations in the
        // runtime's header or if the calls do not fit them.
        const QString program = "def turn_left():\n"
                                "    move(move_turnleft, 40)\n"
                                "def wait(t):\n"
                                "    return t\n"
                                "def user_task1():\n"
                                "    turn_left()\n"
                                "turn_left()\n"
                                "x = wait(2)\n";
        TranslatorMgr translators;
        QSignalSpy done(&translators, &TranslatorMgr::endSignal);
        translators.translate(program, 2);
        QCOMPARE(done.count(), 1);
        QVERIFY2(done.at(0).at(0).toInt() == 0, qPrintable(translators.errorText()));
        const QString c = translators.result();
        // A task function keeps its exact name in the C code.
        QVERIFY(c.contains("void user_task1(void)"));
        QVERIFY2(compileC(c).isEmpty(), qPrintable(compileC(c) + c));
    }

    // The block generator writes its casts in Python as "(int)(...)" and "(float)(...)",
    // calls of int and float there; the translated program must still build.
    void generatedCastsCompile_data()
    {
        // In Python "(int)" is just the name int in brackets, so "(int)(x)" calls int with x. The
        // rows put such a call in an assignment, in a comparison, among the arguments of another
        // call, and inside a second cast.
        QTest::addColumn<QString>("program");
        QTest::newRow("motor encoder") << "v = (int)(motor_encoder(A))\n";
        QTest::newRow("image compared") << "if ((int)(get_AI_image(P1)) == AI_image_apple):\n    stop_move()\n";
        QTest::newRow("reporter shown") << "show(1,\"%.2f\",(float)(timer()))\n";
        QTest::newRow("nested") << "v = (int)((float)(timer()) * 2)\n";
    }

    void generatedCastsCompile()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty())
            QSKIP("arm-none-eabi-gcc is not installed");
        QFETCH(QString, program);
        TranslatorMgr translators;
        QSignalSpy done(&translators, &TranslatorMgr::endSignal);
        // The import line goes in front here, so the rows hold only the generated statement.
        translators.translate("from zelvorine import *\n" + program, 2);
        QCOMPARE(done.count(), 1);
        QVERIFY2(done.at(0).at(0).toInt() == 0, qPrintable(translators.errorText()));
        const QString c = translators.result();
        QVERIFY2(compileC(c).isEmpty(), qPrintable(compileC(c) + c));
    }

    // A counted loop runs as often in the translated C as in Python itself, also when
    // its body rebinds the loop variable (nested repeat blocks all use i).
    void loopsCountAsInPython_data()
    {
        // Each program leaves its answer in n, which the test sets to 0 before the program starts.
        // The expected number is not written down here: python3 supplies it.
        QTest::addColumn<QString>("program");
        // Python gives 6, three outer turns of two. A plain C loop with one shared i would leave
        // the inner loop with i = 2, step to 3 and stop after the first outer turn with n = 2.
        QTest::newRow("nested loops share i") << "for i in range(3):\n    for i in range(2):\n        n = n + 1\n";
        QTest::newRow("nested in a function")
            << "def f():\n    global n\n    for i in range(4):\n        for i in range(3):\n            n = n + 1\n"
               "        n = n + 1\nf()\n";
        // Python adds 0, 1, 2 and 3 and gives 6. If the C loop counted on i itself, the 10 would
        // end it after one turn with n = 0.
        QTest::newRow("body sets i") << "for i in range(4):\n    n = n + i\n    i = 10\n";
        // The loop hands out 2, 5 and 8, the body makes them 7, 10 and 13, and n ends at 30.
        // Counting on the changed i would stop after the first turn with 7.
        QTest::newRow("body changes i") << "for i in range(2, 9, 3):\n    i += 5\n    n = n + i\n";
        QTest::newRow("start end step") << "for i in range(2, 9, 3):\n    n = n + i\n";
        QTest::newRow("counting down") << "for i in range(10, 0, -2):\n    n = n + i\n";
        // A function's own loop counts on a variable of its own, as in Python.
        QTest::newRow("procedure loop called in a loop")
            << "def p():\n    for i in range(2):\n        pass\nfor i in range(3):\n    p()\n    n = n + 1\n";
        QTest::newRow("task loop beside the main loop")
            << "def user_task2():\n    for i in range(5):\n        pass\nfor i in range(3):\n    user_task2()\n"
               "    n = n + 1\n";
        // The function must see the loop variable of the main program at each call: 0 + 1 + 2 + 3
        // gives 6. So the program's i has to be a global that the loop updates on every turn.
        QTest::newRow("function reads the program's i")
            << "def p():\n    global n\n    n = n + i\nfor i in range(4):\n    p()\n";
        // After the inner loop i holds its last value as changed by the body, 4 * 2 = 8, and not
        // the outer counter. Three outer turns give 24.
        QTest::newRow("i read after the inner loop") << "for i in range(3):\n    for i in range(5):\n        i = i * 2\n"
                                                        "    n = n + i\n";
        // range() takes its arguments once, in their order, before the first turn.
        QTest::newRow("end changed by the body") << "m = 6\nfor i in range(m):\n    m = m - 1\n    n = n + 1\n";
        // range(1, 10, 3) is fixed at the start and gives three turns. If the end were read again
        // before each turn, it would shrink to 7 and then to 4, and the loop would stop after two.
        QTest::newRow("end changed, with a step") << "m = 10\nfor i in range(1, m, 3):\n    m = m - 3\n    n = n + 1\n";
        // One call of f and three turns give 1 + 30 = 31. With f called at each test of the loop's
        // end there would be four calls and n would be 34.
        QTest::newRow("end called once")
            << "def f():\n    global n\n    n = n + 1\n    return 3\nfor i in range(f()):\n    n = n + 10\n";
        // The digits of n record the order of the calls: f(1) and then f(4) give 14, the other
        // order 41.
        QTest::newRow("start called before end")
            << "def f(x):\n    global n\n    n = n * 10 + x\n    return x\nfor i in range(f(1), f(4)):\n    pass\n";
    }

    void loopsCountAsInPython()
    {
        const QString cc = QStandardPaths::findExecutable("cc");
        const QString python3 = QStandardPaths::findExecutable("python3");
        if (cc.isEmpty() || python3.isEmpty())
            QSKIP("a host C compiler and python3 are needed");
        QFETCH(QString, program);
        const QString source = "n = 0\n" + program;

        QProcess python;
        // The print is added only to the copy that Python runs. On the C side the driver does the
        // printing, so the translated program holds just the row's own code.
        python.start(python3, {"-c", source + "print(int(n))\n"});
        QVERIFY(python.waitForFinished(30000));
        const QByteArray expected = python.readAllStandardOutput().trimmed();
        // Empty output counts as a failure, since two programs that both print nothing would
        // otherwise compare as equal.
        QVERIFY2(python.exitCode() == 0 && !expected.isEmpty(), python.readAllStandardError().constData());

        TranslatorMgr translators;
        QSignalSpy done(&translators, &TranslatorMgr::endSignal);
        translators.translate(source, 2);
        QCOMPARE(done.count(), 1);
        QVERIFY2(done.at(0).at(0).toInt() == 0, qPrintable(translators.errorText()));
        const QString c = translators.result();

        // The program alone, against an empty robot API and a driver that prints n.
        QTemporaryDir host;
        // With an empty header the program gets no declarations from the robot API and must bring
        // all it uses itself.
        QVERIFY(writeFile(host.filePath("zelvorine.h"), ""));
        QVERIFY(writeFile(host.filePath("program.c"), c.toUtf8()));
        // The driver reaches the program's n from outside as v_n, so the translation has to make
        // it a double with external linkage. The cast to int gives the same form as print(int(n))
        // on the Python side.
        QVERIFY(writeFile(host.filePath("driver.c"), "#include <stdio.h>\nextern double v_n;\nvoid user_main(void);\n"
                                                     "int main(void) { user_main(); printf(\"%d\\n\", (int)v_n); return 0; }\n"));
        QProcess compiler;
        compiler.setWorkingDirectory(host.path());
        // The file names are relative and resolved in the working directory set above, which keeps
        // the temporary path out of the list except for the include folder.
        compiler.start(cc, {"-std=gnu11", "-I", host.path(), "-o", "run", "program.c", "driver.c"});
        QVERIFY(compiler.waitForFinished(60000));
        QVERIFY2(compiler.exitCode() == 0, qPrintable(compiler.readAllStandardError() + c));
        QProcess run;
        run.start(host.filePath("run"), QStringList());
        QVERIFY(run.waitForFinished(30000));
        QVERIFY2(run.readAllStandardOutput().trimmed() == expected, qPrintable("python gives " + expected + "\n" + c));
    }

    // The translated program computes what Python computes: r is the value of the
    // expression for the given a and b, n counts the calls of bump (evaluated once,
    // and only as far as Python goes).
    void arithmeticAsInPython_data()
    {
        // The values of a and b are kept as Python source text and not as numbers, because they
        // are pasted into the program: "'1'" is a text there and "1" a number. A row whose
        // expression uses only a gives b the value 0.
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Many rows sit where C differs from Python. -7 % 3 is 2 in Python but -1 in C, and -7 //
        // 2 is -4 where C's division gives -3. 1 // 0.1 is 9, as the double 0.1 lies just above a
        // tenth. round(2.5) is 2, and adding 0.5 to 0.49999999999999994 and cutting would give 1
        // in place of 0. In "chain stops early" 5 < 1 is false, so bump(b) is not called and n
        // stays 1.
        const struct {
            const char *name, *expression, *a, *b;
        } rows[] = {
            {"mod of negative", "a % b", "-7", "3"},
            {"mod by negative", "a % b", "7", "-3"},
            {"mod of float", "a % b", "-7.5", "2"},
            {"mod by float", "a % b", "7", "0.75"},
            {"mod of zero", "a % b", "0", "-5"},
            {"mod exact negative", "a % b", "-9", "3"},
            {"mod exact by negative", "a % b", "9", "-3"},
            {"mod of large", "a % b", "1e300", "3.1"},
            {"floor div negative", "a // b", "-7", "2"},
            {"floor div by negative", "a // b", "7", "-2"},
            {"floor div float", "a // b", "-7.5", "2"},
            {"floor div inexact divisor", "a // b", "1", "0.1"},
            {"floor div of zero", "a // b", "0", "-3"},
            {"floor div to zero", "a // b", "3", "-7"},
            {"true division", "a / b", "-7", "2"},
            {"true division of ints", "a / b * b", "1", "3"},
            {"int of negative", "int(a)", "-3.7", "0"},
            {"int of small negative", "int(a)", "-0.5", "0"},
            {"int of quotient", "int(a / b)", "-7", "2"},
            {"int of large", "int(a)", "3e9", "0"},
            {"round half to even", "round(a)", "2.5", "0"},
            {"round negative half", "round(a)", "-2.5", "0"},
            {"round odd half", "round(a)", "3.5", "0"},
            {"round below half", "round(a)", "0.49999999999999994", "0"},
            {"round digits of 2.675", "round(a, b)", "2.675", "2"},
            {"round digits tie", "round(a, b)", "0.25", "1"},
            {"round negative digits", "round(a, b)", "1250", "-2"},
            {"round negative digits negative", "round(a, b)", "-35", "-1"},
            {"round digits of 1.005", "round(a, b)", "1.005", "2"},
            {"round to a huge digit count", "round(a, b)", "1234.5", "-1000000000000"},
            {"power", "a ** b", "2", "10"},
            {"negative power", "a ** b", "2", "-2"},
            {"power of negative", "a ** b", "-2", "3"},
            {"minus binds after power", "-a ** b", "2", "2"},
            {"power to the right", "a ** b ** 2", "2", "3"},
            {"large power", "a ** b", "2", "60"},
            {"past C int", "a * b + 1", "2147483647", "2"},
            {"large literal", "3000000000 + a", "1", "0"},
            {"large product", "a * b", "100000000", "10000000"},
            {"chain holds", "a < b < 5", "1", "3"},
            {"chain fails at end", "a < b < 2", "1", "3"},
            {"chain of equals", "a == b == 3", "3", "3"},
            {"chain middle once", "0 < bump(a) < 10", "4", "0"},
            {"chain stops early", "5 < bump(a) < bump(b)", "1", "30"},
            {"chain calls both", "0 < bump(a) < bump(b)", "20", "30"},
            {"and gives false value", "a and b", "0", "5"},
            {"and gives last", "a and b", "3", "5"},
            {"or gives last", "a or b", "0", "5"},
            {"or gives first true", "a or b", "2.5", "5"},
            {"or stops early", "a or bump(b)", "2", "5"},
            {"and stops early", "a and bump(b)", "0", "5"},
            {"and then or", "a and b or 7", "0", "5"},
            {"or as a number", "(a or b) * 2", "0", "4"},
            {"comparison and number", "a > 1 and b", "3", "0.5"},
            {"not", "not a", "3", "0"},
            {"conditional", "a if b else 9", "2", "0"},
            {"bit and", "a & b", "12", "10"},
            {"bit or of negative", "a | b", "-12", "3"},
            {"shift past 32 bits", "a << b", "1", "40"},
            {"shift of negative", "a >> b", "-9", "1"},
            {"invert", "~a", "5", "0"},
            {"constants", "7 // 2 + -7 % 3 + round(2.5)", "0", "0"},
            {"texts equal", "a == b", "'abc'", "'abc'"},
            {"texts differ", "a == b", "'abc'", "'abd'"},
            {"text and its literal", "a == 'näh' and a != 'nä'", "'näh'", "0"},
            {"texts ordered", "a < b", "'abc'", "'abd'"},
            {"texts ordered the other way", "a < b", "'abd'", "'abc'"},
            {"text prefix first", "a <= b and b >= a", "'ab'", "'abc'"},
            {"texts by code point", "a > b", "'é'", "'z'"},
            {"chain of texts", "'a' < a < b > 'b'", "'b'", "'c'"},
            {"text never a number", "a == b", "'1'", "1"},
            {"text differs from a number", "bump(b) != a", "'1'", "1"},
        };
        // The row's name becomes the data tag, so a single expression can be run or found by it.
        for (const auto &row : rows)
            QTest::newRow(row.name) << row.expression << row.a << row.b;
    }

    void arithmeticAsInPython()
    {
        const QString cc = QStandardPaths::findExecutable("cc");
        const QString python3 = QStandardPaths::findExecutable("python3");
        if (cc.isEmpty() || python3.isEmpty())
            QSKIP("a host C compiler and python3 are needed");
        QFETCH(QString, expression);
        QFETCH(QString, a);
        QFETCH(QString, b);
        // All three values are filled in by one call of arg(), which does not look for place
        // markers again in the text it inserted. That matters as many expressions hold a "%" of
        // their own.
        const QString source = QString("def bump(x):\n    global n\n    n = n + 1\n    return x\n"
                                       "n = 0\na = %1\nb = %2\nr = %3\n").arg(a, b, expression);

        QProcess python;
        // Seventeen significant digits tell any two different doubles apart, so comparing the
        // printed text compares the exact values. A Python True prints as 1 in this format, which
        // matches a C truth value.
        python.start(python3, {"-c", source + "print('%.17g %.17g' % (r, n))\n"});
        QVERIFY(python.waitForFinished(30000));
        const QByteArray expected = python.readAllStandardOutput().trimmed();
        QVERIFY2(python.exitCode() == 0 && !expected.isEmpty(), python.readAllStandardError().constData());

        TranslatorMgr translators;
        QSignalSpy done(&translators, &TranslatorMgr::endSignal);
        translators.translate(source, 2);
        QCOMPARE(done.count(), 1);
        QVERIFY2(done.at(0).at(0).toInt() == 0, qPrintable(translators.errorText()));
        const QString c = translators.result();

        // Against the runtime's own header and its Python arithmetic, with a driver that prints
        // r and n; undefined behaviour (an int overflow, a double too large for an int) stops it.
        const QString runtime = qEnvironmentVariable("TF_SOURCE_DIR") + "/firmware/runtime";
        QTemporaryDir host;
        QVERIFY(writeFile(host.filePath("program.c"), c.toUtf8()));
        // Prints in the same format and order as the Python side, r first and then n. Both must be
        // doubles with external linkage in the translated program.
        QVERIFY(writeFile(host.filePath("driver.c"),
                          "#include <stdio.h>\nextern double v_r, v_n;\nvoid user_main(void);\n"
                          "int main(void) { user_main(); printf(\"%.17g %.17g\\n\", v_r, v_n); return 0; }\n"));
        QProcess compiler;
        compiler.setWorkingDirectory(host.path());
        // Warnings are errors here. float-cast-overflow is named separately because the undefined
        // group does not include it, and -fno-sanitize-recover makes the program exit with an
        // error at the first report instead of going on. The math library stands last, after the
        // sources that use it.
        compiler.start(cc, {"-std=gnu11", "-Werror", "-Wall", "-fsanitize=undefined,float-cast-overflow",
                            "-fno-sanitize-recover=all", "-I", runtime, "-o", "run", "program.c", "driver.c",
                            runtime + "/pynumbers.c", "-lm"});
        QVERIFY(compiler.waitForFinished(60000));
        QVERIFY2(compiler.exitCode() == 0, qPrintable(compiler.readAllStandardError() + c));
        QProcess run;
        run.start(host.filePath("run"), QStringList());
        QVERIFY(run.waitForFinished(30000));
        // The exit code is checked before the output, so that a sanitizer's report is shown rather
        // than a mere mismatch.
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
        // The text comparison also sees the sign of zero: int(-0.5) is 0 in Python, and a C result
        // of -0.0 would print as "-0" and fail.
        QVERIFY2(run.readAllStandardOutput().trimmed() == expected, qPrintable("python gives " + expected + "\n" + c));
    }

    // The line-based translator's text rules.
    void lineRules_data()
    {
        // The second column lists lines that must appear in this order in the C code, with other
        // lines allowed between them.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("for") << "for i in range(10):\n    move(A,1)\n"
                             << QStringList{"int i = 0;", "for (i = 0;i < 10; i += 1) ", "move(A,1);"};
        QTest::newRow("float") << "x = 5\n" << QStringList{"float x = 0;", "x = 5;"};
        // A text becomes an array of 100 characters filled by memcpy. The size is taken from the
        // literal and includes its closing zero, so 3 bytes are copied for "hi".
        QTest::newRow("text") << "s = 'hi'\n" << QStringList{"char s[100] = {0};", "memcpy(s , \"hi\", sizeof(\"hi\"));"};
        QTest::newRow("print float") << "x = 5\nprint(x)\n" << QStringList{"Printf(\"%f \", x);"};
        QTest::newRow("if") << "a = 2\nif a > 1:\n    stop_move()\n" << QStringList{"if (a > 1)", "{", "stop_move();"};
        // The function has to come before user_main, and its parameter is typed float like the
        // number variables.
        QTest::newRow("function kept") << "def f(a):\n    move(A,a)\n"
                                       << QStringList{"void f(float a)", "move(A,a);", "void user_main()"};
        // Any text may stand around the "=", a slash included.
        QTest::newRow("division") << "x = 10 / 4\n" << QStringList{"float x = 0;", "x = 10 / 4;"};
        QTest::newRow("text with slash") << "s = 'a/b'\n"
                                         << QStringList{"char s[100] = {0};", "memcpy(s , \"a/b\", sizeof(\"a/b\"));"};
        QTest::newRow("print with %") << "x = 5\nprint('x is %f' % x)\n" << QStringList{"Printf(\"x is %f\" , x);"};
        // A value after a comma gets its own "%f " added to the end of the text, where the row
        // above keeps the format that the program wrote.
        QTest::newRow("print with ,") << "x = 5\nprint('x is', x)\n" << QStringList{"Printf(\"x is%f \" , x);"};
        QTest::newRow("range start end step") << "for k in range(2, 9, 3):\n    x = k\n"
                                              << QStringList{"int k = 0;", "for (k = 2;k < 9; k += 3) "};
    }

    void lineRules()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, lines);
        pythonToC translator;
        translator.setCode(program);
        QSignalSpy done(&translator, &TranslatorBase::endSignal);
        // Calls the text rules directly, without the check by an interpreter that translate()
        // makes, so the result is there on return and the test needs no python3.
        translator.translateText();
        QCOMPARE(done.count(), 1);
        const QString c = translator.result();
        // Each indented block must be closed. The "{0}" of a text variable is balanced in itself
        // and does not upset the count.
        QCOMPARE(c.count('{'), c.count('}'));
        QStringList got;
        for (const QString &line : c.split('\n'))
            got << line.trimmed();
        // Both sides are trimmed, so indentation and trailing blanks do not count. Each search
        // starts at the line found last, which makes the order of the expected lines matter.
        int from = 0;
        for (const QString &line : lines) {
            const int at = got.indexOf(line.trimmed(), from);
            QVERIFY2(at >= 0, qPrintable(line + " in\n" + c));
            from = at;
        }
    }

    // One result per translation, also when the checking interpreter cannot start.
    void lineTranslatorSignalsOnce_data()
    {
        QTest::addColumn<QString>("interpreter");
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("code");
        // Nothing is created under this name, so the process cannot start. The other two rows use
        // the real python3, one with a program it rejects.
        QTest::newRow("missing interpreter") << m_work.filePath("no-python") << "x = 1\n" << 1;
        QTest::newRow("syntax error") << QStandardPaths::findExecutable("python3") << "if x\n  y = (\n" << 1;
        QTest::newRow("good") << QStandardPaths::findExecutable("python3") << "x = 1\n" << 0;
    }

    void lineTranslatorSignalsOnce()
    {
        QFETCH(QString, interpreter);
        QFETCH(QString, program);
        QFETCH(int, code);
        pythonToC translator;
        translator.setInterpreter(interpreter);
        translator.setCode(program);
        QSignalSpy done(&translator, &TranslatorBase::endSignal);
        translator.translate();
        // translate() may finish later here because it waits for a separate process, so the event
        // loop runs until the first signal arrives, for at most 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        // The extra wait gives a second signal time to arrive, as could happen if a failed start
        // and the end of the process were both reported. Without it the count would be taken right
        // after the first.
        QTest::qWait(200);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toInt(), code);
        if (code)
            QVERIFY(!translator.errorText().isEmpty());
    }

    // A program that does not translate shows the interpreter's message and builds
    // nothing; a help-tree example goes in with a line break and no ";".
    void pythonWindowFailureAndInsertion()
    {
        TestPythonWindow window;
        window.initialize();
        window.setCode("if x\n    move(A, 1)\n");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The output is read right after the click with no wait, so the translation and its
        // message must be finished within the click.
        QTest::mouseClick(window.toolBar()->button("k_download"), Qt::LeftButton);
        auto *output = qobject_cast<QTextBrowser *>(window.outputPane());
        QVERIFY2(output->toPlainText().contains("SyntaxError"), qPrintable(output->toPlainText()));
        QVERIFY(window.builtName.isNull());

        window.setCode("a\nbc\n");
        window.editor()->setCursorPosition(1, 1);
        // The tree's signal is sent directly, which takes the place of finding and double-clicking
        // an item.
        emit window.apiTree()->itemDoubleClicked("stop_move()");
        QCOMPARE(window.editor()->text(), QString("a\nbstop_move()\nc\n"));
        int line = 0, index = 0;
        window.editor()->getCursorPosition(&line, &index);
        QCOMPARE(line, 2);
        QCOMPARE(index, 0);
    }

    void oversizedProgramRefused_data()
    {
        QTest::addColumn<QString>("program");
        // Both programs grow until they are just past the limit, in two shapes: one expression in
        // a single line, and thousands of short statements. The loops go on while the size equals
        // the limit, so the result is longer than it by at least one character.
        QString oneLine = "x = 1";
        while (oneLine.size() <= TranslatorBase::kMaxCodeSize)
            oneLine += " + 1";
        QTest::newRow("one long line") << oneLine + "\n";
        QString lines;
        while (lines.size() <= TranslatorBase::kMaxCodeSize)
            lines += "stop_move()\n";
        QTest::newRow("many lines") << lines;
    }

    // A program past the size limit is refused with a message before anything is
    // translated: the window never waits on it, and nothing is built.
    void oversizedProgramRefused()
    {
        QFETCH(QString, program);
        const QString workFile = AstTranslator::workFolder() + "/temp.py";
        // A translation would overwrite temp.py with the program. The planted text is still there
        // at the end only if none was started.
        QVERIFY(writeFile(workFile, "kept\n"));
        TestPythonWindow window;
        window.initialize();
        window.setCode(program);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.toolBar()->button("k_download"), Qt::LeftButton);
        auto *output = qobject_cast<QTextBrowser *>(window.outputPane());
        // The message must state the limit in whole kilobytes, worked out from the constant so
        // that the test follows a change of the limit. On failure only the first 200 characters
        // are printed, in case the pane holds the program.
        QVERIFY2(output->toPlainText().contains(QString::number(TranslatorBase::kMaxCodeSize / 1024) + " KB"),
                 qPrintable(output->toPlainText().left(200)));
        QVERIFY(window.builtName.isNull());
        QCOMPARE(readFile(workFile), QByteArray("kept\n"));
    }

    // The whole road: a Python program of help-tree entries in the Python window,
    // its download button, the real ARM build and the simulated controller.
    void downloadFromThePythonWindow()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty() || QStandardPaths::findExecutable("make").isEmpty())
            QSKIP("the ARM tool chain or make is not installed");
        const QString tree = qEnvironmentVariable("TF_SOURCE_DIR") + "/buildtree";
        BuildPaths::setBuildTreeRoot(tree);
        BuildPaths::setUserDataFolder(m_data.path());
        // Folders under the build tree are reported as not writable, and the user data folder is a
        // temporary one. The lambda holds its own copy of the path because it stays registered
        // after this function ends.
        BuildPaths::setWritableCheck([tree](const QString &p_folder) { return !p_folder.startsWith(tree); });
        setStandardTimings(fastTimings());
        // The controller type is held by two separate singletons, and both get the same value
        // before the window is made.
        CommonHelper::instance()->setControllerType(5, false);
        CommandList::instance()->setType(5);
        // Declared before the window and so destroyed after it: the simulated controller is there
        // for as long as the window can talk to it.
        SimController sim;
        sim.device()->setModelCode("RK4400");

        TestPythonWindow window;
        window.initialize();
        // Uses the forms a whole program may need: a task with an endless loop, a counted loop, a
        // sensor value in a condition, and a tuple of eight numbers as an argument.
        window.setCode("from zelvorine import *\n"
                       "def user_task1():\n"
                       "    while True:\n"
                       "        set_RGB_color(P1,color_white)\n"
                       "        wait(1)\n"
                       "for i in range(3):\n"
                       "    move(move_forward,40)\n"
                       "    if get_ultrasonic_distance(P1) < 10:\n"
                       "        stop_move()\n"
                       "display_custom(P1,(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0))\n");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The keys go to the line edit inside the name field, since the field is a widget around
        // it.
        QTest::keyClicks(window.toolBar()->nameEdit()->findChild<QLineEdit *>(), "demo");
        QTest::mouseClick(window.toolBar()->button("k_download"), Qt::LeftButton);
        // buildAndDownload has run to its end within the click, so the name and the code can be
        // compared without waiting.
        QCOMPARE(window.builtName, QString("demo"));
        QVERIFY2(window.builtCode.contains("void user_task1(void)"), qPrintable(window.builtCode));
        auto *output = qobject_cast<QTextBrowser *>(window.outputPane());
        QVERIFY2(output->toPlainText().isEmpty(), qPrintable(output->toPlainText()));
        // The file's arrival in the simulated controller is the final proof of the download. It is
        // awaited for up to 10 seconds, as it travels through the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(!sim.storedFiles().isEmpty(), 10000);
    }
};

// Creates the application object that the windows need and runs the private slots as tests. The
// moc output is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TestTranslate)
#include "tst_translate.moc"
