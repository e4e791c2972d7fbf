#include "../common/testhome.h"

#include "application.h"
#include "blockcatalog.h"
#include "commonhelper.h"
#include "config.h"
#include "language.h"
#include "mainwindow.h"
#include "startup.h"
#include "trtext.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QtTest>

namespace {

// Han characters: a text a pupil reads in English, French or Korean holds none of them.
bool hasHan(const QString &p_text)
{
    for (const QChar c : p_text) {
        const ushort u = c.unicode();
        if ((u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF))
            return true;
    }
    return false;
}

int languageUnderTest()
{
    const QByteArray name = qgetenv("TF_TEST_LANGUAGE");
    if (name == "fr")
        return Language::French;
    if (name == "ko")
        return Language::Korean;
    return Language::English;
}

} // namespace

// The studio in one language: no text of its windows, menus or blocks in another.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The studio asks its update services as it starts: here they are on this machine.
        Config::setString(QStringLiteral("upgrade.version_service_url"), QStringLiteral("http://127.0.0.1:9"));
        Config::setString(QStringLiteral("upgrade.hotfix_resource_url"), QStringLiteral("http://127.0.0.1:9"));
        Language::instance()->loadTranslator(languageUnderTest());
        TRText::instance()->init();
    }

    void mainWindowTexts_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {1, 2, 3, 5, 6, 19, 20})
            QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type;
    }

    void mainWindowTexts()
    {
        QFETCH(int, type);
        if (!m_window) {
            m_window = startup::createMainWindow();
            QVERIFY(QTest::qWaitForWindowExposed(m_window));
        }
        CommonHelper::instance()->setControllerType(type, true);
        QTest::qWait(100);
        QStringList mixed;
        collect(m_window, mixed);
        QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join(QLatin1Char('\n'))));
    }

    void blockTexts()
    {
        BlockCatalog::init();
        QStringList mixed;
        for (const BlockSpec &spec : BlockCatalog::specs()) {
            const QString text = TRText::instance()->text(spec.value(spec_field::Label));
            if (hasHan(text))
                mixed << spec.value(spec_field::Opcode) + QStringLiteral(": ") + text;
        }
        for (auto it = BlockCatalog::menus().cbegin(); it != BlockCatalog::menus().cend(); ++it) {
            for (const QString &entry : it.value()) {
                const QString text = TRText::instance()->text(entry);
                if (hasHan(text))
                    mixed << it.key() + QStringLiteral(" menu: ") + text;
            }
        }
        mixed.removeDuplicates();
        for (const QString &text : mixed)
            qWarning().noquote() << "not translated:" << text;
        QVERIFY2(mixed.isEmpty(), qPrintable(QStringLiteral("%1 texts not translated").arg(mixed.size())));
    }

    void cleanupTestCase() { delete m_window; }

private:
    static void collect(QWidget *p_window, QStringList &p_mixed)
    {
        const auto note = [&p_mixed](const QObject *p_object, const QString &p_text) {
            if (hasHan(p_text))
                p_mixed << QStringLiteral("%1 \"%2\": %3").arg(QString::fromLatin1(p_object->metaObject()->className()),
                                                              p_object->objectName(), p_text);
        };
        note(p_window, p_window->windowTitle());
        for (QWidget *widget : p_window->findChildren<QWidget *>()) {
            if (!widget->isVisible())
                continue;
            note(widget, widget->toolTip());
            if (auto *label = qobject_cast<QLabel *>(widget))
                note(label, label->text());
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                note(button, button->text());
        }
        for (QMenu *menu : p_window->findChildren<QMenu *>()) {
            note(menu, menu->title());
            for (QAction *action : menu->actions())
                note(action, action->text());
        }
        p_mixed.removeDuplicates();
    }

    MainWindow *m_window = nullptr;
};

int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    startup::initServices();
    TestLanguages test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_languages.moc"
