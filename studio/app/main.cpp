#include "commonhelper.h"
#include "config.h"
#include "language.h"
#include "mainwindow.h"
#include "setting.h"
#include "trtext.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSysInfo>
#include <QTime>
#include <QtDebug>

static void logEnvironment()
{
    qInfo() << "application" << QCoreApplication::applicationName()
            << QCoreApplication::applicationVersion();
    qInfo() << "Qt version" << qVersion();
    qInfo() << "system" << QSysInfo::prettyProductName() << QSysInfo::currentCpuArchitecture();
    qInfo() << "application folder" << QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    qInfo() << "log file" << QDir::toNativeSeparators(CommonHelper::logFilePath());
}

int main(int argc, char *argv[])
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(uint(QTime(0, 0).secsTo(QTime::currentTime())));
    QT_WARNING_POP

    auto *app = new QApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvorine tessera"));
    QApplication::setApplicationVersion(QStringLiteral(TF_APP_VERSION));

    Setting *setting = Setting::instance();
    setting->parseCommandLine(QCoreApplication::arguments());
    Config::init();
    setting->loadConfig();
    setting->logSettings();

    CommonHelper *profile = CommonHelper::instance();
    profile->initProjectPath();
    CommonHelper::initLogger(setting->loglevel);
    logEnvironment();
    profile->initControllerType();

    Language::instance()->init();
    TRText::instance()->init();

    CommonHelper::loadStyleSheet(QStringLiteral(":/style-outside-school.qss"));
    QFont font = CommonHelper::appFont();
    font.setPixelSize(12);
    QApplication::setFont(font);
    QGuiApplication::setApplicationDisplayName(
        TRText::instance()->text(QStringLiteral("k_zelvorine_tessera")));

    auto *window = new MainWindow();
    window->showMaximized();

    int result = app->exec();
    if (result == 100) {
        QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                QCoreApplication::arguments().mid(1));
        result = 0;
    }

    CommonHelper::destroyInstance();
    delete window;
    delete app;
    return result;
}
