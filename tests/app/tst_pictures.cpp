#include "../common/testhome.h"
#include "application.h"
#include "builddialog.h"
#include "codeedittoolbar.h"
#include "commonhelper.h"
#include "editactionstoolbar.h"
#include "editactionwindow.h"
#include "humaneditor.h"
#include "mainwindow.h"
#include "servegroupwidget.h"
#include "startup.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// Every picture path the studio's sources name: quoted resource paths with a picture suffix, and
// whatever a style sheet's url() names, suffix or not.
QMap<QString, QString> namedPictures()
{
    static const QRegularExpression quoted(
        QStringLiteral("\"(?:qrc)?:(/[^\"\\s%]+\\.(?:png|svg|jpg|jpeg|gif|bmp|ico))\""));
    static const QRegularExpression styled(QStringLiteral("url\\((?:qrc)?:(/[^)\\s%]+)\\)"));
    QMap<QString, QString> found;  // path -> first file naming it
    QDirIterator files(qEnvironmentVariable("TF_SOURCE_DIR") + QStringLiteral("/studio"),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qss")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpression *pattern : {&quoted, &styled}) {
            auto matches = pattern->globalMatch(text);
            while (matches.hasNext()) {
                const QString path = QLatin1Char(':') + matches.next().captured(1);
                if (!found.contains(path))
                    found.insert(path, files.fileInfo().fileName());
            }
        }
    }
    return found;
}

bool oneColour(const QImage &p_image)
{
    const QImage image = p_image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

// Saves a grab beside the test's others when TF_GRAB_DIR names a folder, for a person to look at.
void keepGrab(const QImage &p_image, const QString &p_name)
{
    const QString folder = qEnvironmentVariable("TF_GRAB_DIR");
    if (!folder.isEmpty())
        p_image.save(folder + QLatin1Char('/') + p_name + QStringLiteral(".png"));
}

}  // namespace

// The pictures a pupil sees: every one the code names is in the resources, readable, not blank,
// and the tool bars and form buttons show them.
class TestPictures : public QObject
{
    Q_OBJECT

    MainWindow *m_window = nullptr;

    HumanEditor *humanoidEditor() { return qobject_cast<HumanEditor *>(m_window->actionEditorPage()); }

private slots:
    void initTestCase()
    {
        m_window = startup::createMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase() { delete m_window; }

    void scanFindsThePicturesOfEveryWindow()
    {
        const QMap<QString, QString> named = namedPictures();
        for (const char *path : {":/action/action-human.png", ":/action/new-icon-nol-48x34.png",
                                 ":/action/torque_nol_56x24", ":/icon-download--hover-48x34.png",
                                 ":/error-icon-30x30.png", ":/hori_editor_del.svg", ":/loading.gif",
                                 ":/code_zoom_bg_std.png"})
            QVERIFY2(named.contains(QLatin1String(path)), path);
    }

    void namedPictureLoads_data()
    {
        QTest::addColumn<QString>("path");
        const QMap<QString, QString> named = namedPictures();
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            QTest::newRow(qPrintable(it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')'))) << it.key();
    }
    void namedPictureLoads()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(path), "in no resource file");
        QImage image;
        if (path.endsWith(QLatin1String(".svg"))) {
            QSvgRenderer drawing(path);
            QVERIFY(drawing.isValid());
            image = QImage(drawing.defaultSize(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            drawing.render(&painter);
        } else {
            QImageReader reader(path);
            image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        }
        QVERIFY(!image.isNull());
        QVERIFY2(!oneColour(image), "blank or one colour");
        // A size in the name is the size the windows lay the picture out for.
        static const QRegularExpression sized(QStringLiteral("(\\d+)x(\\d+)(?:\\.\\w+)?$"));
        const QRegularExpressionMatch size = sized.match(path);
        if (size.hasMatch())
            QCOMPARE(image.size(), QSize(size.captured(1).toInt(), size.captured(2).toInt()));
    }

    // The humanoid editor's tool bar and form buttons show their pictures on their own colours.
    void humanoidEditorButtonsAreVisible()
    {
        HumanEditor *editor = humanoidEditor();
        QVERIFY(editor);
        editor->resize(1366, 768);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        editactionstoolbar *bar = editor->findChild<editactionstoolbar *>();
        keepGrab(bar->grab().toImage(), QStringLiteral("humanoid-toolbar"));
        for (QPushButton *button : bar->findChildren<QPushButton *>()) {
            if (button->isVisible())
                QVERIFY2(!oneColour(button->grab().toImage()), qPrintable(button->toolTip()));
        }
        editActionWindow *form = editor->findChild<editActionWindow *>();
        for (QPushButton *button : {form->btn_add_page, form->btn_del_page, form->btn_add, form->btn_del, form->btn_up,
                                    form->btn_down, form->solveFaultButton, form->lrSwitchingButton}) {
            // White text on the button's own picture: without it, white on the white panel.
            QVERIFY2(!oneColour(button->grab().toImage()), qPrintable(button->text()));
        }
        keepGrab(editor->grab().toImage(), QStringLiteral("humanoid-editor"));
        editor->hide();
    }

    // Types 4 and 14 edit servos in a table panel with a dial and torque switches.
    void servoTablePanelIsVisible()
    {
        ServeGroupWidget panel;
        panel.resize(1000, 820);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QList<QWidget *> widgets = {panel.btn_addAngle, panel.btn_reduceAngle, panel.checkBox_torque,
                                          panel.checkBox_untorque, panel.btn_zero};
        for (QWidget *widget : widgets)
            QVERIFY2(!oneColour(widget->grab().toImage()), qPrintable(widget->objectName()));
        keepGrab(panel.grab().toImage(), QStringLiteral("servo-table-panel"));
    }

    // The download dialog's icon in each state: busy, failed, done.
    void downloadDialogShowsItsIcon_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("icon");
        QTest::newRow("compiling") << 0 << ":/download-icon-30x30.png";
        QTest::newRow("connect failed") << 1 << ":/error-icon-30x30.png";
        QTest::newRow("downloaded") << 2 << ":/download-completed-icon-30x30.png";
    }
    void downloadDialogShowsItsIcon()
    {
        QFETCH(int, state);
        QFETCH(QString, icon);
        buildDialog dialog;
        dialog.showCompiling();
        if (state == 1)
            dialog.onConnectCompleted(false);
        else if (state == 2)
            dialog.onFileSendCompleted(false, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.iconPath(), icon);
        const QImage grab = dialog.grab().toImage();
        keepGrab(grab, QStringLiteral("download-dialog-%1").arg(state));
        QVERIFY(!oneColour(grab.copy(89, 80, 30, 30)));
        // The title strip behind the white title text is not white.
        QVERIFY(grab.pixelColor(200, 4).lightness() < 230);
    }

    // The C and Python editors' tool bar: every button shows its picture, none falls back to its text.
    void codeEditorToolBarShowsPictures()
    {
        codeedittoolbar bar;
        bar.resize(1200, 34);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        keepGrab(bar.grab().toImage(), QStringLiteral("code-editor-toolbar"));
        const QList<QPushButton *> buttons = bar.findChildren<QPushButton *>();
        QVERIFY(buttons.size() >= 11);
        for (QPushButton *button : buttons) {
            QVERIFY2(button->text().isEmpty(), qPrintable(button->text()));
            QVERIFY2(!oneColour(button->grab().toImage()), qPrintable(button->toolTip()));
        }
        // The white symbols sit on the strip's colour, not on the light default.
        const QColor strip = bar.grab().toImage().pixelColor(bar.width() - 150, 17);
        QVERIFY2(strip.lightness() < 200, qPrintable(strip.name()));
    }
};

int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    CommonHelper::instance()->setControllerType(20, false);
    startup::initServices();
    CommonHelper::instance()->setControllerType(20, false);
    TestPictures test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_pictures.moc"
