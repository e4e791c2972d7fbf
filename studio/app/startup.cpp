/*
 * Brings the process up in dependency order, opens the main window and takes the services down
 * after the event loop. initServices() reads the settings first, because logging, controller type
 * and later steps draw on them, and then creates the shared singletons. Online blocks reach the
 * media player through a small adapter that is installed once the player exists and withdrawn
 * before the player is destroyed. finishRun() turns the event loop's result into either the
 * process result or a restart.
 */
#include "startup.h"

#include "application.h"
#include "appresources.h"
#include "arglinkage.h"
#include "argvalidator.h"
#include "blockcatalog.h"
#include "bluetoothinstance.h"
#include "blockjson.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "config.h"
#include "hidcommuncation.h"
#include "language.h"
#include "ledtables.h"
#include "mainwindow.h"
#include "mediaplayer.h"
#include "modulesid.h"
#include "primitivetable.h"
#include "pythonscript.h"
#include "setting.h"
#include "shellwiring.h"
#include "soundoutput.h"
#include "trtext.h"

#include <QDir>
#include <QFileOpenEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QOperatingSystemVersion>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QtDebug>

namespace startup {

// Qt builds the application-specific standard paths from this name, so it has to be set before
// anything resolves a configuration or data folder. logEnvironment() reads the version back from
// here.
void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zelvorine tessera"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TF_APP_VERSION));
}

// Called after initLogger(), so these lines go through the logger at the configured level. It
// needs the application object to exist, since it asks qApp for the pixel ratio.
static void logEnvironment()
{
    qInfo() << "Starting Tessera version" << QCoreApplication::applicationVersion();
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    qInfo() << "Windows version" << os.name() << os.majorVersion() << os.minorVersion() << os.microVersion()
            << QSysInfo::prettyProductName();
    qInfo() << "number of logical cores =" << QThread::idealThreadCount();
    qInfo() << "locale =" << QLocale();
    qInfo() << "install dir =" << QCoreApplication::applicationDirPath();
    qInfo() << "device pixel ratio =" << qApp->devicePixelRatio();
    qInfo() << "main thread Id =" << QThread::currentThreadId();
    qInfo() << "AppConfigLocation " << QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    qInfo() << "AppDataLocation " << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    qInfo() << "AppLocalDataLocation " << QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    qInfo() << "TempLocation " << QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    qInfo() << "Q_LITTLE_ENDIAN";
}

namespace {

// Sounds of online blocks play through the process's media player.
class MediaSoundOutput : public online::SoundOutput
{
public:
    void play(const QUrl &p_url) override
    {
        // The player is looked up on each call instead of being kept, so a sound requested before
        // the player is created or after it is destroyed is simply dropped.
        if (MediaPlayer *player = MediaPlayer::instance())
            player->play(p_url);
    }
    void waitForFinished(int p_timeoutMs, const std::function<bool()> &p_cancel) override
    {
        // With no player there is nothing to wait for and the call returns at once, without
        // consulting p_cancel.
        if (MediaPlayer *player = MediaPlayer::instance())
            player->waitForFinished(p_timeoutMs, p_cancel);
    }
    void stop() override
    {
        if (MediaPlayer *player = MediaPlayer::instance())
            player->stop();
    }
};

// Static storage keeps the adapter alive for as long as its address is installed, from
// initServices() to releaseServices().
MediaSoundOutput g_soundOutput;

}  // namespace

void initServices()
{
    initAppResources();
    // Comes before Config::init() so that the notice for settings that cannot be saved is already
    // in place when the configuration is first used.
    installShellWiring();

    Setting *setting = Setting::instance();
    // The logger below takes its level from this object, so both the command line and the
    // configuration must have been read by then.
    setting->parseCommandLine(QCoreApplication::arguments());
    Config::init();
    setting->loadConfig();
    setting->logSettings();

    CommonHelper *profile = CommonHelper::instance();
    profile->initProjectPath();
    CommonHelper::initLogger(setting->loglevel);
    logEnvironment();

    // Unknown or unsupported names fall back to type 1; block style 1.
    profile->initControllerType();
    registerBlockFactory();

    // Bluetooth LE: the process-wide object on its own thread, over the BluetoothAPI library.
    BluetoothInstance::createInstance();

    Language::instance()->init();
    TRText::instance()->init();

    initLedEmoticons();
    initLedSymbols();
    primitives::initPrimitives();

    if (QScreen *screen = QGuiApplication::primaryScreen())
        qDebug() << "primaryScreen" << screen->size();

    QApplication::setWindowIcon(applicationIcon());
    CommonHelper::loadStyleSheet(QStringLiteral(":/style-outside-school.qss"));
    QFont font = CommonHelper::appFont();
    font.setPixelSize(12);
    QApplication::setFont(font);
    // Needs TRText to be initialised above, since the display name is a translated text.
    QGuiApplication::setApplicationDisplayName(TRText::instance()->text(QStringLiteral("k_zelvorine_tessera")));

    // Registration lets modulesId values travel through queued signal connections, which look the
    // type up at run time.
    qRegisterMetaType<modulesId>("modulesId");

    ArgValidator::registerAll();
    ArgLinkage::initRegistry();
    BlockCatalog::init();

    MediaPlayer::createInstance();
    online::SoundOutput::install(&g_soundOutput);
    PythonScript::createInstance();
    hidCommuncation::createInstance();

    // Takes the type that initControllerType() settled earlier, so this cannot move above that
    // call.
    CommandList::instance()->setType(profile->controllerType());
}

MainWindow *createMainWindow()
{
    auto *window = new MainWindow();
    // Without a window manager showMaximized keeps the default size: start at the
    // available screen area so the window is maximised either way.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    return window;
}

// Element 0 is the program itself, so a file needs at least two arguments. A missing path or a
// folder gives false and posts nothing. The event is handled once the event loop runs, which lets
// the caller finish its start-up first.
bool postCommandLineFile(const QStringList &p_arguments)
{
    if (p_arguments.size() < 2 || !QFileInfo(p_arguments.at(1)).isFile())
        return false;
    // The event must be on the heap, because postEvent() takes ownership and deletes it after
    // delivery.
    QCoreApplication::postEvent(QCoreApplication::instance(), new QFileOpenEvent(p_arguments.at(1)),
                                Qt::NormalEventPriority);
    return true;
}

// A loop result of 3 comes back as 3 and starts nothing. A result of 100 restarts the program and
// gives 0, whether or not the new process could be started.
int finishRun(int p_loopResult, const QString &p_program, const QStringList &p_arguments,
              const std::function<void(const QString &)> &p_notify)
{
    if (p_loopResult != 100)
        return p_loopResult;
    // mid(1) drops the program path that leads the argument list: {app, demo} is passed on as
    // {demo}.
    Application::restartDetached(p_program, p_arguments.mid(1), p_notify);
    return 0;
}

void releaseServices()
{
    // Withdrawn before the player goes, so the adapter is no longer reachable through SoundOutput
    // while the services are being torn down.
    online::SoundOutput::install(nullptr);
    MediaPlayer::destroyInstance();
    BluetoothInstance::destroyInstance();
    ArgValidator::cleanup();
    primitives::releasePrimitives();
    CommonHelper::destroyInstance();
    PythonScript::destroyInstance();
    if (hidCommuncation::instance()) {
        hidCommuncation::instance()->close();
        hidCommuncation::destroyInstance();
    }
}

} // namespace startup
