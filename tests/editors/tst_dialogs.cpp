/*
 * Shows each widget in a real window, sends it key and mouse events and reads the emitted signals
 * back through QSignalSpy, by argument position. Config::init runs once ahead of the test methods,
 * and m_home is built with the test object, so it exists by then. The find and replace dialogs
 * keep their search-started state on the class, not on one dialog, so their tests reset it before
 * constructing one. The tool bar test sets the controller type before it builds the bar, then
 * waits for an active window.
 */
#include "../common/testhome.h"
#include "codeedittoolbar.h"
#include "commonhelper.h"
#include "config.h"
#include "gotodialog.h"
#include "programnamefield.h"
#include "replacedialog.h"
#include "searchdialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The go-to, find and replace pop-ups and the editors' tool bar, driven by keys and clicks.
class TestDialogs : public QObject
{
    Q_OBJECT

    TestHome m_home;

private slots:
    void initTestCase() { Config::init(); }

    void gotoLine()
    {
        gotoDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy spy(&dialog, &gotoDialog::gotoSignal);
        QTest::keyClicks(dialog.lineEdit, "0");
        QCOMPARE(dialog.lineEdit->text(), QString()); // refused by the validator
        QTest::mouseClick(dialog.btn_ok, Qt::LeftButton);
        // The refused 0 leaves the field empty, yet OK still emits. The signal carries the number
        // less one, with an empty field counting as 0, so this press gives -1 and the 12 typed
        // next gives 11.
        QCOMPARE(spy.last().at(0).toInt(), -1);
        QTest::keyClicks(dialog.lineEdit, "12");
        QTest::keyClick(dialog.lineEdit, Qt::Key_Return);
        QCOMPARE(spy.last().at(0).toInt(), 11);
        // Return hands out the line without closing the pop-up; Cancel closes it.
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.btn_cancel, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void findFlags()
    {
        // A search started by an earlier dialog would otherwise turn the first flag checked below
        // to true.
        searchDialog::resetSearchStarted();
        searchDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy spy(&dialog, &searchDialog::searchSignal);
        QTest::keyClick(dialog.lineEdit, Qt::Key_Return);
        QCOMPARE(spy.count(), 0); // nothing to find

        QTest::keyClicks(dialog.lineEdit, "motor");
        QTest::keyClick(dialog.lineEdit, Qt::Key_Return);
        QTest::mouseClick(dialog.btn_findnext, Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QString("motor"));
        QCOMPARE(spy.at(0).at(3).toBool(), true); // down is checked at start
        // Argument 4 tells a repeat from a first search: false for the Return press, true for the
        // find-next click with the same text.
        QCOMPARE(spy.at(0).at(4).toBool(), false);
        QCOMPARE(spy.at(1).at(4).toBool(), true);

        // The key replaces the old text, as the signal carries "s" and not "motors". With new text
        // and the other direction the search counts as a first one again, so argument 4 drops back
        // to false.
        QTest::keyClick(dialog.lineEdit, Qt::Key_S);
        QTest::mouseClick(dialog.checkBox_up, Qt::LeftButton);
        QTest::mouseClick(dialog.btn_findnext, Qt::LeftButton);
        QCOMPARE(spy.last().at(0).toString(), QString("s"));
        QCOMPARE(spy.last().at(3).toBool(), false);
        QCOMPARE(spy.last().at(4).toBool(), false);

        QTest::keyClick(dialog.lineEdit, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // Two searches for "motor" and one for "s" make three; closing with Escape adds none.
        QCOMPARE(spy.count(), 3);
    }

    void replaceFlags()
    {
        replaceDialog::resetSearchStarted();
        replaceDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy search(&dialog, &replaceDialog::searchSignal);
        QSignalSpy replace(&dialog, &replaceDialog::replaceSignal);
        QTest::keyClicks(dialog.lineEdit_old, "a");
        QTest::keyClicks(dialog.lineEdit_new, "b");
        QTest::mouseClick(dialog.btn_replace, Qt::LeftButton);
        QCOMPARE(replace.last().at(4).toBool(), false);
        QCOMPARE(replace.last().at(5).toBool(), false);
        QTest::mouseClick(dialog.btn_next, Qt::LeftButton);
        QTest::mouseClick(dialog.btn_next, Qt::LeftButton);
        // The replace click above does not count as a started search, so the first of the two
        // clicks still sends false.
        QCOMPARE(search.at(0).at(4).toBool(), false);
        QCOMPARE(search.at(1).at(4).toBool(), true);
        QTest::mouseClick(dialog.btn_replaceAll, Qt::LeftButton);
        QCOMPARE(replace.last().at(0).toString(), QString("a"));
        QCOMPARE(replace.last().at(1).toString(), QString("b"));
        QCOMPARE(replace.last().at(4).toBool(), true);
        // Argument 5 separates the two buttons: false for the single replace, true for
        // replace-all.
        QCOMPARE(replace.last().at(5).toBool(), true);
    }

    void toolBar()
    {
        CommonHelper::instance()->setControllerType(1, false);
        QWidget window;
        // The window is the parent and deletes the bar, so the bar needs no delete of its own.
        auto *bar = new codeedittoolbar(&window);
        window.resize(1000, 100);
        window.show();
        window.activateWindow();
        // Qt delivers a shortcut to the active window, so being exposed is not enough for the F4
        // press below.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QSignalSpy toFlow(bar, &codeedittoolbar::toFlowSignal);
        QLineEdit *field = bar->nameEdit()->findChild<QLineEdit *>();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F4);
        QTRY_COMPARE(toFlow.count(), 1); // the shortcut animates a click

        QSignalSpy view(bar, &codeedittoolbar::chgViewSignal);
        QAction *treeEntry = bar->viewActions().at(0);
        treeEntry->trigger();
        treeEntry->trigger();
        // Choosing the current view again still emits, and the entry stays checked instead of
        // toggling off.
        QCOMPARE(view.count(), 2);
        QCOMPARE(view.at(1).at(0).toInt(), 1);
        QVERIFY(treeEntry->isChecked());

        QSignalSpy download(bar, &codeedittoolbar::downloadSignal);
        QTest::mouseClick(bar->button("k_download"), Qt::LeftButton);
        QCOMPARE(download.count(), 1);
        QCOMPARE(download.at(0).at(0).toString(), QString());

        QSignalSpy undo(bar, &codeedittoolbar::undoOrredoSignal);
        QTest::mouseClick(bar->button("k_revoke"), Qt::LeftButton);
        QTest::mouseClick(bar->button("k_recovery"), Qt::LeftButton);
        QCOMPARE(undo.at(0).at(0).toBool(), false);
        QCOMPARE(undo.at(1).at(0).toBool(), true);
    }
};

// The macro supplies a main with a QApplication, which widgets need. The .moc include belongs here
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
