/*
 * Evaluates single operator blocks with literal arguments and compares the float that comes back,
 * then calls the interpreter's static mathFunction() directly by number. Most tests go through
 * evaluate(), which builds a fresh block and interpreter for each value, so no script variable is
 * involved. The one piece of shared state is the debug setting of the default logging category,
 * which the last test changes and puts back.
 */
#include "onlinefixture.h"

#include <QLoggingCategory>

#include <cmath>
#include <limits>

using fixture::Builder;

class TestOperators : public QObject
{
    Q_OBJECT

private:
    // Operands go in as text literals, so each row also passes through number parsing. This class
    // does not call initPrimitives(), which means operator blocks have to work without the
    // primitive table.
    float evaluate(int p_id, const QStringList &p_args)
    {
        Builder b;
        ScriptBlock *op = b.block(p_id);
        for (const QString &arg : p_args)
            b.number(op, arg);
        bleCommThread thread;
        return thread.evalItem(ScriptArg{op});
    }

private slots:
    void operators_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<float>("expected");
        QTest::newRow("7 mod 3") << 517 << QStringList{"7", "3"} << 1.0f;
        // The sign follows the dividend, as with % in C++: -7 is -2 x 3 - 1, so the result is -1
        // and not 2.
        QTest::newRow("-7 mod 3") << 517 << QStringList{"-7", "3"} << -1.0f;
        // Operands are cut before the division: 7 mod 3 is 1, while the remainder of 7.9 by 3.9
        // would be about 0.1.
        QTest::newRow("7.9 mod 3.9") << 517 << QStringList{"7.9", "3.9"} << 1.0f;
        QTest::newRow("7 mod 0") << 517 << QStringList{"7", "0"} << 7.0f;
        // 0.4 is cut to 0, so this is the division by zero of the row above in disguise. The cut
        // dividend comes back: 7, not 7.5.
        QTest::newRow("7.5 mod 0.4") << 517 << QStringList{"7.5", "0.4"} << 7.0f;
        // The quotient 2147483648 does not fit an int, so a plain % on these two values is
        // undefined in C++; the case needs its own way to 0.
        QTest::newRow("min mod -1") << 517 << QStringList{"-2147483648", "-1"} << 0.0f;
        // Operands truncate toward zero and saturate at the int range.
        QTest::newRow("largest float below 2^31 mod 1000") << 517 << QStringList{"2147483520", "1000"} << 520.0f;
        // 1e10 becomes 2147483647, and that is 7 x 306783378 + 1. In the next row -1e10 becomes
        // -2147483648, which leaves -2.
        QTest::newRow("1e10 mod 7 (saturated)") << 517 << QStringList{"1e10", "7"} << 1.0f;
        QTest::newRow("-1e10 mod 7 (saturated)") << 517 << QStringList{"-1e10", "7"} << -2.0f;
        QTest::newRow("min mod 1000") << 517 << QStringList{"-2147483648", "1000"} << -648.0f;
        QTest::newRow("-7.9 mod 1e10") << 517 << QStringList{"-7.9", "1e10"} << -7.0f;
        QTest::newRow("round 2.5") << 518 << QStringList{"2.5"} << 3.0f;
        // Halves round away from zero, so -2.5 gives -3 and not -2.
        QTest::newRow("round -2.5") << 518 << QStringList{"-2.5"} << -3.0f;
        QTest::newRow("random 3..3") << 501 << QStringList{"3", "3"} << 3.0f;
        // Logic operators take any operand here other than 0 as true, so 0.3 counts although an if
        // block would treat it as false.
        QTest::newRow("and 0.3 5") << 512 << QStringList{"0.3", "5"} << 1.0f;
        QTest::newRow("and 0 5") << 512 << QStringList{"0", "5"} << 0.0f;
        QTest::newRow("or 0 0") << 513 << QStringList{"0", "0"} << 0.0f;
        QTest::newRow("or 0 -2") << 513 << QStringList{"0", "-2"} << 1.0f;
        QTest::newRow("not 0") << 514 << QStringList{"0"} << 1.0f;
        QTest::newRow("not 0.1") << 514 << QStringList{"0.1"} << 0.0f;
        QTest::newRow("less") << 508 << QStringList{"1", "2"} << 1.0f;
        QTest::newRow("greater") << 509 << QStringList{"1", "2"} << 0.0f;
        QTest::newRow("not equal") << 511 << QStringList{"1", "2"} << 1.0f;
        QTest::newRow("sum") << 504 << QStringList{"1.5", "2"} << 3.5f;
        QTest::newRow("difference") << 505 << QStringList{"1.5", "2"} << -0.5f;
        QTest::newRow("product") << 506 << QStringList{"1.5", "2"} << 3.0f;
        QTest::newRow("true") << 515 << QStringList{} << 1.0f;
        QTest::newRow("false") << 516 << QStringList{} << 0.0f;
        QTest::newRow("500 has no operator") << 500 << QStringList{"1", "2"} << 0.0f;
        // The math block needs a function menu and a number; with one argument it gives 0 instead
        // of reading past the list.
        QTest::newRow("math with one argument") << 519 << QStringList{"1"} << 0.0f;
    }
    void operators()
    {
        QFETCH(int, id);
        QFETCH(QStringList, args);
        QFETCH(float, expected);
        QCOMPARE(evaluate(id, args), expected);
    }

    void sumOfFloatsComparesEqual()
    {
        Builder b;
        // In double precision 0.1 + 0.2 and 0.3 differ in the last digits. The equality holds
        // because the values are rounded to float before they are compared.
        ScriptBlock *sum = b.number(b.number(b.block(504), 0.1), 0.2);
        ScriptBlock *equal = b.number(b.reporter(b.block(510), sum), 0.3);
        bleCommThread thread;
        QCOMPARE(thread.evalItem(ScriptArg{equal}), 1.0f);
    }

    void divisionByZeroIsInfinite()
    {
        // Plain division by zero passes infinity on, in contrast to mod, which returns its
        // dividend.
        QVERIFY(std::isinf(evaluate(507, {"1", "0"})));
    }

    void randomStaysInItsBounds_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // The bounds are cut to whole numbers first, so 1.9 to 4.9 can give 1, 2, 3 or 4.
        QTest::newRow("1.9 to 4.9") << QStringList{"1.9", "4.9"} << 1 << 4;
        QTest::newRow("swapped 10 to 1") << QStringList{"10", "1"} << 1 << 10;
        QTest::newRow("negative swapped") << QStringList{"-1", "-5"} << -5 << -1;
    }
    void randomStaysInItsBounds()
    {
        QFETCH(QStringList, args);
        QFETCH(int, low);
        QFETCH(int, high);
        // With ten possible values, the chance that 400 even draws miss one of them is about 10 x
        // 0.9^400, far below one in a trillion, so a missing value points to wrong bounds.
        QSet<int> seen;
        for (int draw = 0; draw < 400; ++draw) {
            const float value = evaluate(501, args);
            QVERIFY2(value >= low && value <= high, qPrintable(QString::number(value)));
            QCOMPARE(value, std::trunc(value));
            seen.insert(int(value));
        }
        // Both ends belong to the range, hence the + 1: 1 to 4 must show four different values.
        QCOMPARE(seen.size(), high - low + 1);
    }

    void mathFunctions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("abs") << "k_abs" << -2.5 << 2.5 << 0.0;
        QTest::newRow("floor") << "k_floor" << -2.5 << -3.0 << 0.0;
        QTest::newRow("ceiling") << "k_ceiling" << 2.1 << 3.0 << 0.0;
        QTest::newRow("sqrt") << "k_sqrt" << 16.0 << 4.0 << 0.0;
        // Angles convert with 3.141596, not pi: the last digits show it.
        QTest::newRow("sin 30") << "k_sin" << 30.0 << 0.5000005 << 1e-7;
        // 60 degrees comes out slightly above a third of pi, which pushes the cosine just under
        // 0.5. For the inverse functions the same factor makes 90 degrees come out as 89.9999.
        QTest::newRow("cos 60") << "k_cos" << 60.0 << 0.499999 << 1e-7;
        QTest::newRow("tan 45") << "k_tan" << 45.0 << 1.0000017 << 1e-7;
        QTest::newRow("asin 1") << "k_asin" << 1.0 << 89.9999 << 1e-5;
        QTest::newRow("acos 0") << "k_acos" << 0.0 << 89.9999 << 1e-5;
        QTest::newRow("atan 1") << "k_atan" << 1.0 << 44.99995 << 1e-5;
        QTest::newRow("ln 1") << "k_ln" << 1.0 << 0.0 << 0.0;
        QTest::newRow("log 1000") << "k_log" << 1000.0 << 3.0 << 0.0;
        QTest::newRow("exp 0") << "k_exp" << 0.0 << 1.0 << 0.0;
        QTest::newRow("pow10 2") << "k_pow10" << 2.0 << 100.0 << 0.0;
    }
    void mathFunctions()
    {
        QFETCH(QString, option);
        QFETCH(double, x);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        Builder b;
        ScriptBlock *math = b.menu(b.block(519), "mathOp", option);
        // Seventeen significant digits carry a double through text and back unchanged, so the
        // literal adds no error of its own to the tight tolerances.
        b.number(math, QString::number(x, 'g', 17));
        bleCommThread thread;
        const float actual = thread.evalItem(ScriptArg{math});
        QVERIFY2(std::fabs(double(actual) - expected) <= tolerance,
                 qPrintable(QString::number(double(actual), 'g', 9)));
    }

    void cosineOfNinetyIsZeroToTwoDecimals()
    {
        // Half of 3.141596 lies about 0.0000017 above half of pi, so the cosine is a tiny negative
        // number and not 0.
        QVERIFY(std::fabs(bleCommThread::mathFunction(6, 90.0) + 0.0000017f) < 1e-7f);
        // printf keeps the sign of a negative value that rounds to zero and writes "-0.00", so the
        // minus is removed before comparing.
        QCOMPARE(QString::asprintf("%.2f", double(bleCommThread::mathFunction(6, 90.0))).remove('-'), "0.00");
    }

    void functionIdsOutsideTheTable()
    {
        // The numbers just outside 1 to 14 give 0. A valid function with an invalid argument is
        // different: the root of -1 is NaN.
        QCOMPARE(bleCommThread::mathFunction(0, 5.0), 0.0f);
        QCOMPARE(bleCommThread::mathFunction(15, 5.0), 0.0f);
        QVERIFY(std::isnan(bleCommThread::mathFunction(4, -1.0)));
    }

    // The debug line of every evaluation is written while debug lines are kept; with
    // them dropped (the line is then not even built) the values are the same.
    void mathLineFollowsTheDebugLevel()
    {
        QLoggingCategory *category = QLoggingCategory::defaultCategory();
        // The category is shared by the whole process, so its setting is saved here and restored
        // below.
        const bool kept = category->isDebugEnabled();
        category->setEnabled(QtDebugMsg, true);
        // ignoreMessage() has to be called before the message appears, and QTestLib fails the test
        // if it does not come. These two lines therefore demand the output, also for 15, which has
        // no function.
        QTest::ignoreMessage(QtDebugMsg, "p_funId 4 p_arg 9");
        QTest::ignoreMessage(QtDebugMsg, "p_funId 15 p_arg 5");
        QCOMPARE(bleCommThread::mathFunction(4, 9.0), 3.0f);
        QCOMPARE(bleCommThread::mathFunction(15, 5.0), 0.0f);

        category->setEnabled(QtDebugMsg, false);
        // The results go into variables so that the debug setting is restored before they are
        // compared: a failing QCOMPARE returns at once and would skip the restore.
        const float root = bleCommThread::mathFunction(4, 9.0);
        const float outside = bleCommThread::mathFunction(15, 5.0);
        category->setEnabled(QtDebugMsg, kept);
        QCOMPARE(root, 3.0f);
        QCOMPARE(outside, 0.0f);
    }
};

QTEST_GUILESS_MAIN(TestOperators)
#include "tst_operators.moc"
