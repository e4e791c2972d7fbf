/*
 * Runs ZWToolBar, its menus and its program name field under Qt Test, inside a real Application.
 * The controller type, the language and the style sheet live outside the bar and outlast a single
 * test, so a test sets what it needs before building a bar and puts type 1 back afterwards. Tests
 * with a _data() partner run once per row of that table, fetching columns by name. Most checks
 * read the bar's state directly; those on outgoing requests record its signals with QSignalSpy.
 */
#include "../common/testhome.h"

#include "appnameedit.h"
#include "appresources.h"
#include "application.h"
#include "commonhelper.h"
#include "config.h"
#include "language.h"
#include "programdocument.h"
#include "simulatordialog.h"
#include "trtext.h"
#include "zwtoolbar.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestToolBar : public QObject
{
    Q_OBJECT

private:
    // Built together with the test object, so it exists before initTestCase() calls Config::init()
    // and is destroyed only after the last test has run.
    TestHome m_home;

    // Passes false as the second argument; moreMenuWidthByLanguage() calls the helper itself with
    // true for the switch it makes while its bar is alive.
    void setType(int p_type) { CommonHelper::instance()->setControllerType(p_type, false); }

private slots:
    void initTestCase()
    {
        // The set-up runs once for the whole class, before the first test function, so the tests
        // can build bars without repeating it.
        Config::init();
        TRText::instance()->init();
        initAppResources();
    }

    void visibilityPerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<bool>("debugger");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("vision");
        QTest::addColumn<bool>("actionEditor");
        // Each row gives the type and then the five expected flags in column order. Type 16 is the
        // only one here with both the serial and the debugger button, 19 shows the serial button
        // alone, and 20 is the only one with the action editor.
        QTest::newRow("1") << 1 << false << true << true << false << false;
        QTest::newRow("2") << 2 << false << true << true << false << false;
        QTest::newRow("4") << 4 << false << true << true << true << false;
        QTest::newRow("14") << 14 << false << true << true << true << false;
        QTest::newRow("16") << 16 << true << true << true << true << false;
        QTest::newRow("19") << 19 << true << false << false << false << false;
        QTest::newRow("20") << 20 << false << true << true << false << true;
    }

    void visibilityPerType()
    {
        QFETCH(int, type);
        setType(type);
        QWidget host;
        // The host owns the bar as its parent, so the bar goes when the stack widget does and
        // needs no delete.
        auto *bar = new ZWToolBar(&host);
        // isVisible() is true only when the ancestors are shown as well; without this line each
        // button would read as hidden, whatever the type.
        host.show();
        // QTEST compares with the named column of the current row. Buttons are judged by
        // visibility, while the settings and vision entries are judged by whether the action
        // exists at all.
        QTEST(bar->link().button()->isVisible(), "serial");
        QTEST(bar->debuggerButton()->isVisible(), "debugger");
        QTEST(bar->menus().settingsAction() != nullptr, "settings");
        QTEST(bar->menus().visionUpgradeAction() != nullptr, "vision");
        QTEST(bar->actionEditorButton()->isVisible(), "actionEditor");
        // There is no column for this one: the tools entry must stay hidden for each type in the
        // table.
        QVERIFY(!bar->menus().toolsAction()->isVisible());
        QCOMPARE(host.findChild<ZWToolBar *>(), bar);
        setType(1);
    }

    void debuggerButtonOpensOneSimulator()
    {
        setType(1);
        QWidget host;
        auto *bar = new ZWToolBar(&host);
        host.show();
        QVERIFY(!bar->simulator());
        QTest::mouseClick(bar->debuggerButton(), Qt::LeftButton);
        // A QPointer turns null when its object is deleted. After the close click, the check for a
        // non-null but invisible dialog therefore proves that closing only hides it.
        QPointer<SimulatorDialog> simulator = bar->simulator();
        QVERIFY(simulator && simulator->isVisible());
        QCOMPARE(simulator->parentWidget(), &host);
        QTest::mouseClick(simulator->closeButton(), Qt::LeftButton);
        QVERIFY(simulator && !simulator->isVisible());
        QTest::mouseClick(bar->debuggerButton(), Qt::LeftButton);
        // The second click must bring back the same object; a newly built dialog would fail here
        // even if it looked the same.
        QCOMPARE(bar->simulator(), simulator.data());
        QVERIFY(simulator->isVisible());
    }

    // The More menu as it opens under its button: the language's width where its entries fit
    // in it, wider where they do not, with every entry whole, also the highlighted one's larger
    // letters, and the language sub-menu's arrow inside the menu.
    void moreMenuWidthByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("firstType");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        // firstType is in force while the bar is built and type is switched to afterwards; where
        // they differ, the row tests a menu that changes at run time. Languages 1 and 3 expect 160
        // px, the others 260 px.
        QTest::newRow("zh_CN") << 1 << 1 << 1 << 160;
        QTest::newRow("zh_CN RK 404s") << 1 << 2 << 2 << 160;
        QTest::newRow("zh_CN vision entry") << 1 << 4 << 4 << 160;
        QTest::newRow("zh_CN switched to RK 404s") << 1 << 1 << 2 << 160;
        QTest::newRow("zh_CN switched to RK 304") << 1 << 19 << 16 << 160;
        QTest::newRow("en") << 2 << 1 << 1 << 260;
        QTest::newRow("en vision entry") << 2 << 1 << 16 << 260;
        QTest::newRow("zh_TW") << 3 << 2 << 2 << 160;
        QTest::newRow("zh_TW switched to RK 107") << 3 << 1 << 14 << 160;
        QTest::newRow("fr") << 4 << 2 << 2 << 260;
        QTest::newRow("fr vision entry") << 4 << 1 << 4 << 260;
        QTest::newRow("ko") << 5 << 2 << 2 << 260;
        QTest::newRow("ko vision entry") << 5 << 1 << 16 << 260;
    }

    void moreMenuWidthByLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, firstType);
        QFETCH(int, type);
        QFETCH(int, width);
        CommonHelper::loadStyleSheet(QStringLiteral(":/style-outside-school.qss"));
        // The translator is loaded before TRText is initialised again, and both come before the
        // bar is built, so that the menu is made with the row's language in place.
        Language::instance()->loadTranslator(language);
        TRText::instance()->init();
        setType(firstType);
        QWidget host;
        host.resize(900, 300);
        auto *bar = new ZWToolBar(&host);
        bar->setGeometry(0, 0, 900, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The switch happens with the bar already built and shown, so the menu measured below is
        // the updated one, not the one from construction.
        CommonHelper::instance()->setControllerType(type, true);
        QMenu *menu = bar->menus().moreMenu();

        // The button opens its menu in a loop of its own: look while it is open.
        QStringList wrong;
        // These locals carry the findings out of the timer callback. A QVERIFY inside the lambda
        // would only return from the lambda, so problems are gathered as text and checked after
        // the menu has closed.
        int shownWidth = 0;
        bool fitsLanguageWidth = true;
        int widest = 0;
        // Queued before the click, so it fires once the menu's own event loop runs. Capturing by
        // reference works because mouseClick() does not return before the menu closes, which keeps
        // the locals alive.
        QTimer::singleShot(0, menu, [&] {
            shownWidth = menu->width();
            QFont highlighted = menu->font();
            highlighted.setPixelSize(16);
            // 26 px on either side of the text, so an entry with 100 px of letters needs 152 px.
            const int padding = 2 * 26;
            for (QAction *action : menu->actions()) {
                if (!action->isVisible() || action->isSeparator())
                    continue;
                const QRect item = menu->actionGeometry(action);
                const int text = QFontMetrics(highlighted).horizontalAdvance(action->text());
                // The language's width holds the entries whose letters, padding, frame and a
                // sub-menu arrow's room fit in it with ease.
                widest = qMax(widest, text + padding);
                // The room beyond the letters is 52 + 2 + 24 = 78 px, so text up to 82 px fits a
                // 160 px menu and up to 182 px a 260 px one. A single longer entry clears the flag
                // for the whole menu.
                fitsLanguageWidth &= text + padding + 2 + 24 <= width;
                if (!menu->rect().contains(item))
                    wrong << QStringLiteral("'%1' reaches out of the menu").arg(action->text());
                if (item.width() < text + padding)
                    wrong << QStringLiteral("'%1' needs %2 px, has %3").arg(action->text()).arg(text + padding).arg(item.width());
            }
            // Closing ends the menu's loop and lets the mouseClick() below return; without it the
            // test would hang there.
            menu->close();
        });
        QTest::mouseClick(bar->findChild<QPushButton *>("ZWToolBar_More"), Qt::LeftButton);
        // Language 2, an empty style sheet and type 1 are put back before the checks, because a
        // failing check leaves the function at once and would carry this row's set-up into the
        // next test.
        Language::instance()->loadTranslator(2);
        TRText::instance()->init();
        qApp->setStyleSheet(QString());
        setType(1);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
        QVERIFY(shownWidth >= width);
        // With 120 px as the longest text at width 160, 120 + 78 exceeds 160, so the exact width
        // is not demanded: the menu may be anything from 160 up to 120 + 52 + 40 = 212 px.
        if (fitsLanguageWidth)
            QCOMPARE(shownWidth, width);
        else
            QVERIFY2(shownWidth <= qMax(width, widest + 40), qPrintable(QString::number(shownWidth))); // no wider than its entries
    }

    void fileMenuShortcuts()
    {
        ZWToolBar bar;
        QSignalSpy saveAs(&bar, &ZWToolBar::saveAsSignal);
        QAction *found = nullptr;
        for (QAction *action : bar.menus().fileMenu()->actions()) {
            // The action is found by its shortcut, not its text, so the test does not depend on
            // the language.
            if (action->shortcut() == QKeySequence("Ctrl+A"))
                found = action;
            QVERIFY(action->shortcut() != QKeySequence("Ctrl+Shift+S"));
        }
        QVERIFY(found);
        // trigger() activates the action without opening the menu or showing the bar.
        found->trigger();
        QCOMPARE(saveAs.count(), 1);
    }

    void signalsCarryValues()
    {
        ZWToolBar bar;
        QSignalSpy zoom(&bar, &ZWToolBar::zoomSceneSignal);
        QSignalSpy code(&bar, &ZWToolBar::showCodeSignal);
        QSignalSpy download(&bar, &ZWToolBar::downloadSignal);
        bar.OnZoomIn();
        bar.OnZoomNormal();
        bar.OnZoomOut();
        // Pins the signal's sign convention: zooming in sends -1, the normal size 0 and zooming
        // out 1.
        QCOMPARE(zoom.at(0).at(0).toInt(), -1);
        QCOMPARE(zoom.at(1).at(0).toInt(), 0);
        QCOMPARE(zoom.at(2).at(0).toInt(), 1);
        bar.OnShowPythonCode();
        QCOMPARE(code.at(0).at(0).toInt(), 2);
        // "Abc1" is not a slot name, so this relies on type 1, left in force by the earlier tests,
        // whose field takes free text.
        bar.setProgramName("Abc1");
        bar.OnDownload();
        QCOMPARE(download.at(0).at(0).toString(), QString("Abc1"));
    }

    void linkStateReachesSerialButtonOnly()
    {
        setType(1);
        ZWToolBar bar;
        bar.OnBleStateChanged(true);
        QVERIFY(bar.link().bluetoothState());
        QVERIFY(!bar.link().button()->isChecked());

        // The type changes under the existing bar, and the next state report must already follow
        // it: the same call that left the button unchecked for type 1 checks it for type 16.
        setType(16);
        bar.OnBleStateChanged(true);
        QVERIFY(bar.link().button()->isChecked());
        bar.OnBleStateChanged(false);
        QVERIFY(!bar.link().button()->isChecked());
        // With the link down, only the label and its trailing space remain in the tip. Calling
        // tr() through the bar looks the text up in ZWToolBar's translation context instead of the
        // test's.
        QCOMPARE(bar.link().button()->toolTip(), bar.tr("串口") + " ");
        setType(1);
    }

    void firmwareNotice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("due");
        // A fixed day keeps the rows independent of the clock. firmwareNotice() passes the same
        // day, so both must be changed together.
        const QDate today(2026, 12, 17);
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("today evening") << "2026-12-17 23:10:00" << true;
        QTest::newRow("yesterday") << "2026-12-16 08:00:00" << false;
        // Text that cannot be read as a time counts as due, unlike an empty value, which means no
        // notice.
        QTest::newRow("unreadable") << "soon" << true;
    }

    void firmwareNotice()
    {
        QFETCH(QString, stored);
        QTEST(ZWToolBar::firmwareNoticeDue(stored, QDate(2026, 12, 17)), "due");
    }

    void firmwareNoticeShownForTypes4And14()
    {
        // Storing the present moment makes the notice due today, so the outcome in the two blocks
        // below differs only through the type.
        Config::setString(CONFIG_ID_FW_UPDATE_TIME,
                          QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
        setType(4);
        {
            // The notice has to exist straight after construction; no other call is made on the
            // bar.
            ZWToolBar bar;
            QVERIFY(bar.firmwareNotice());
        }
        setType(1);
        {
            ZWToolBar bar;
            QVERIFY(!bar.firmwareNotice());
        }
        // An empty value is never due, so bars built by later tests come up without the notice.
        Config::setString(CONFIG_ID_FW_UPDATE_TIME, QString());
    }

    void controllerEntryAndTypeChange()
    {
        setType(19);
        ZWToolBar bar;
        QCOMPARE(bar.nameEdit()->currentPage(), 1);
        QCOMPARE(bar.menus().controllerAction()->text(), ControllerChoice::entryText(19));
        QVERIFY(ControllerChoice::entryText(1).endsWith("(RK 404)"));
        // A run-time change gives the field the type's slots, as a start with it would.
        bar.onControllerTypeChanged(16);
        QCOMPARE(bar.nameEdit()->currentPage(), 1);
        // Type 19 has six slots and type 16 two, so a count of 2 shows that the old entries were
        // replaced and not added to.
        QCOMPARE(bar.nameEdit()->comboBox()->count(), 2);
        bar.onControllerTypeChanged(1);
        QCOMPARE(bar.nameEdit()->currentPage(), 0);
        bar.onControllerTypeChanged(2);
        QCOMPARE(bar.nameEdit()->currentPage(), 1);
        QCOMPARE(bar.nameEdit()->comboBox()->count(), 3);
        setType(1);
    }

    void nameEditPerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("slotKeys");
        QTest::addColumn<int>("page");
        // Page 1 is the slot drop-down and page 0 the free text field. Type 1 has a slot table
        // too, although its field shows free text.
        QTest::newRow("19") << 19 << QStringList{"P1", "P2", "P3", "P4", "P5", "P6"} << 1;
        QTest::newRow("16") << 16 << QStringList{"P1", "P2"} << 1;
        QTest::newRow("2") << 2 << QStringList{"P1", "P2", "P3"} << 1;
        QTest::newRow("1") << 1 << QStringList{"P1", "P2", "P3"} << 0;
    }

    void nameEditPerType()
    {
        QFETCH(int, type);
        QFETCH(QStringList, slotKeys);
        setType(type);
        AppNameEdit edit;
        edit.updateForController();
        QTEST(edit.currentPage(), "page");
        QCOMPARE(AppNameEdit::slotTable().keys(), slotKeys);
        QCOMPARE(AppNameEdit::slotTable().value("P2").targetName, QString("APP_2"));
        if (edit.currentPage() == 1) {
            QCOMPARE(edit.text(), QString("P1"));
            // No type here has a slot P9, so the drop-down must stay on its first entry.
            edit.setText("P9");
            QCOMPARE(edit.text(), QString("P1"));
        } else {
            QCOMPARE(edit.text(), QString("RunA"));
        }
        setType(1);
    }

    // The name field is a view of the document's name: it shows what the document holds
    // and every edit lands there; a slot drop-down corrects a name it has no slot for.
    void nameFollowsDocument_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("shownForRunA");
        QTest::newRow("free text") << 1 << "RunA";
        QTest::newRow("slots") << 16 << "P1";
    }

    void nameFollowsDocument()
    {
        QFETCH(int, type);
        QFETCH(QString, shownForRunA);
        setType(type);
        // Resets the type even when a failing check returns early. Declared before the document
        // and the bar, it runs after both have been destroyed.
        auto restore = qScopeGuard([this] { setType(1); });
        ProgramDocument document;
        document.setProgramName("RunA");
        ZWToolBar bar;
        bar.setDocument(&document);
        AppNameEdit *edit = bar.nameEdit();
        QCOMPARE(edit->text(), shownForRunA);
        // The correction travels back: under type 16 the field turns RunA into P1 and the document
        // must then hold P1 as well.
        QCOMPARE(document.programName(), shownForRunA);

        QVERIFY(document.open(R"({"programName":"P2"})", nullptr));
        QCOMPARE(edit->text(), QString("P2"));

        if (edit->currentPage() == 1) {
            // The document has just been set to P2, so choosing index 0 is a real change and must
            // be written back as P1.
            edit->comboBox()->setCurrentIndex(0);
            QCOMPARE(document.programName(), QString("P1"));
        } else {
            // Cleared first, since typing would otherwise be added to the P2 already in the field.
            edit->lineEdit()->clear();
            QTest::keyClicks(edit->lineEdit(), "Car7");
            QCOMPARE(document.programName(), QString("Car7"));
        }
        QSignalSpy download(&bar, &ZWToolBar::downloadSignal);
        bar.OnDownload();
        QCOMPARE(download.at(0).at(0).toString(), document.programName());
    }

    void nameEditValidator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        // Six characters is the longest acceptable name, and an empty one is acceptable too.
        QTest::newRow("six") << "Abc123" << true;
        QTest::newRow("seven") << "Abc1234" << false;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("underscore") << "a_b" << false;
        QTest::newRow("non-ascii") << "程序" << false;
    }

    void nameEditValidator()
    {
        QFETCH(QString, text);
        AppNameEdit edit;
        // validate() takes the text and the cursor position by reference, so both have to be
        // variables.
        int pos = 0;
        QTEST(edit.lineEdit()->validator()->validate(text, pos) == QValidator::Acceptable, "acceptable");
        // Text set by the program is not checked against the pattern.
        edit.setText("LongerName");
        QCOMPARE(edit.text(), QString("LongerName"));
    }

    // A stored slot the controller does not have leaves the first slot chosen.
    void missingSlotKeepsFirst()
    {
        setType(16);
        auto restore = qScopeGuard([this] { setType(1); });
        ProgramDocument document;
        ZWToolBar bar;
        bar.setDocument(&document);
        // Opening succeeds although type 16 has only P1 and P2; it is the name field that replaces
        // P3, not the loader that rejects it.
        QVERIFY(document.open(R"({"programName":"P3"})", nullptr));
        QCOMPARE(bar.nameEdit()->text(), QStringLiteral("P1"));
        QCOMPARE(bar.programName(), QStringLiteral("P1"));
    }

    // Typed by the user: a seventh character and anything but ASCII letters and digits
    // stay out, and the download carries what the field shows.
    void typedProgramName()
    {
        setType(1);
        ZWToolBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QLineEdit *edit = bar.nameEdit()->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // An emptied field is a legal state, and the bar reports it as an empty name without
        // falling back to a default.
        QCOMPARE(bar.programName(), QString());
        // Each character is sent as an event carrying its own text, because QTest::keyClick()
        // takes a plain char, which cannot hold 程. The underscore, space, hyphen and 程 are
        // refused; C, a, r, 7, x and Y fill the six places, so z and 9 no longer fit.
        for (const QChar c : QStringLiteral("Car_ 7-x程Yz9"))
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(edit->text(), QStringLiteral("Car7xY"));
        QSignalSpy download(&bar, &ZWToolBar::downloadSignal);
        QTest::mouseClick(bar.findChild<QPushButton *>(QStringLiteral("ZWToolBar_Download")), Qt::LeftButton);
        QCOMPARE(download.size(), 1);
        QCOMPARE(download.at(0).at(0).toString(), QStringLiteral("Car7xY"));
    }
};

int main(int argc, char **argv)
{
    // Created before the test object, because widgets need a running application object. The
    // number of failed tests returned by qExec() becomes the exit code.
    Application app(argc, argv);
    TestToolBar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolbar.moc"
