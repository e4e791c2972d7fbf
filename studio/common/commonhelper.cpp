/*
 * Holds the controller type, projects folder and worker thread in one object made on first use,
 * and works out names, firmware paths and log paths. A type change goes through setControllerType,
 * which stores it atomically and can emit a signal. The free functions at the end look ids up in
 * the controller tables and decode little-endian reply bytes. Log start-up tries up to two folders
 * and remembers its choice in s_logDirectory. initProjectPath has to run before projectFilePath
 * can give a path below the projects folder.
 */
#include "commonhelper.h"

#include "abstractstringappender.h"
#include "config.h"
#include "fileappender.h"
#include "logger.h"
#include "mainwindowhooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QtDebug>

static CommonHelper *s_instance = nullptr;
static MainWindowHooks *s_mainWindow = nullptr;

CommonHelper *CommonHelper::instance()
{
    // Creation takes no lock, so the first call has to be over before other threads ask for the
    // instance.
    if (!s_instance)
        s_instance = new CommonHelper();
    return s_instance;
}

void CommonHelper::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

CommonHelper::CommonHelper()
{
    m_workerThread = new QThread();
    m_workerThread->setObjectName(QStringLiteral("workerThread"));
    m_workerThread->start(QThread::InheritPriority);
    // setPriority acts only on a running thread, so it has to follow start.
    m_workerThread->setPriority(QThread::HighPriority);
}

CommonHelper::~CommonHelper()
{
    // quit ends the event loop and wait blocks until the thread has finished; deleting a QThread
    // that still runs would crash the process.
    m_workerThread->quit();
    m_workerThread->wait();
    delete m_workerThread;
    m_workerThread = nullptr;
}

void CommonHelper::setControllerType(int p_type, bool p_notify)
{
    // An unchanged type emits nothing even with p_notify set: from the default 1, a configured
    // type 1 stays silent.
    if (p_type == controllerType())
        return;
    // Stored before the signal, so a directly connected slot that calls controllerType already
    // reads the new value.
    m_controllerType.store(p_type, std::memory_order_release);
    if (p_notify)
        emit controllerTypeChanged(p_type);
}

void CommonHelper::initControllerType()
{
    int type = controllerTypeFromName(Config::getString(CONFIG_ID_CONTROLLER_TYPE));
    if (!isSupportedController(type))
        type = 1;
    setControllerType(type, true);
    m_blockStyle = 1;
    qInfo() << "controllerName: " << controllerTypeName(type) << type;
}

void CommonHelper::initProjectPath()
{
    m_projectsPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                     + QStringLiteral("/projects");
    QDir dir(m_projectsPath);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    qInfo() << "projectPath " << m_projectsPath;
    qInfo() << "exists " << dir.exists();
}

QString CommonHelper::controllerTypeName(int p_type)
{
    return ControllerTypes::name(p_type);
}

int CommonHelper::controllerTypeFromName(const QString &p_name)
{
    return ControllerTypes::fromName(p_name);
}

bool CommonHelper::isSupportedController(int p_type)
{
    return ControllerTypes::isSupported(p_type);
}

QString CommonHelper::firmwarePath(int p_type)
{
    return QCoreApplication::applicationDirPath()
           + controllerFirmwareFiles.value(p_type, QString::fromLatin1(defaultFirmwareFile));
}

QString CommonHelper::firmwareExtension()
{
    return instance()->controllerType() == 14 ? QStringLiteral("zw1") : QStringLiteral("bin");
}

QString CommonHelper::projectFilePath(const QString &p_name)
{
    // The multi-argument arg fills all places in one pass, so a name that itself contains %1 stays
    // intact; "demo" ends up as "demo.zvj" in the projects folder.
    return QStringLiteral("%1/%2.%3").arg(instance()->m_projectsPath, p_name, projectFileSuffix);
}

void CommonHelper::setMainWindow(MainWindowHooks *p_window)
{
    // The window is borrowed: nothing here deletes it, and passing null switches the requests off
    // again.
    s_mainWindow = p_window;
}

MainWindowHooks *CommonHelper::mainWindow()
{
    return s_mainWindow;
}

void CommonHelper::refreshPalette()
{
    if (s_mainWindow)
        s_mainWindow->updateBlockPalette();
}

void CommonHelper::restartApplication()
{
    if (s_mainWindow)
        s_mainWindow->requestRestart();
}

void CommonHelper::switchMainPage(int p_page)
{
    if (s_mainWindow)
        s_mainWindow->switchCentralWidget(p_page);
}

namespace {

const QString kLogFileName = QStringLiteral("tessera-log.txt");

// Empty until the logger starts; then the folder whose log file could be opened.
QString s_logDirectory;

QString programLogDirectory()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/log");
}

QString userLogDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/log");
}

// Starts a fresh log file in the folder; false when the file cannot be opened there.
bool startLogFile(const QString &p_folder)
{
    if (!QDir().mkpath(p_folder))
        return false;
    QFile file(p_folder + QLatin1Char('/') + kLogFileName);
    // Append mode would keep the records of the previous run, so the old file goes first.
    file.remove();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    file.close();
    return true;
}

} // namespace

QString CommonHelper::logDirectory()
{
    if (!s_logDirectory.isEmpty())
        return s_logDirectory;
    const QString appDir = QCoreApplication::applicationDirPath();
    if (QFileInfo(appDir).isWritable())
        return programLogDirectory();
    // An installed studio usually sits in a folder the user cannot write.
    return userLogDirectory();
}

QString CommonHelper::logFilePath()
{
    return logDirectory() + QLatin1Char('/') + kLogFileName;
}

void CommonHelper::initLogger(const QString &p_level)
{
    // The program folder may be writable while its log folder or file is not (or is
    // something else): every record would then be lost, so the per-user folder takes over.
    s_logDirectory.clear();
    const QString preferred = logDirectory();
    if (startLogFile(preferred)) {
        s_logDirectory = preferred;
    } else if (preferred != userLogDirectory() && startLogFile(userLogDirectory())) {
        s_logDirectory = userLogDirectory();
    } else {
        // Neither folder worked, yet logFilePath still needs one; append then retries the open
        // with each record until it succeeds.
        s_logDirectory = preferred;
    }
    const QString file = logFilePath();

    auto *appender = new FileAppender(file);
    appender->setThreshold(p_level.isEmpty() ? QStringLiteral("info") : p_level);
    appender->setPattern(QStringLiteral("[%{type:-7}] <%{function}> %{message}\n"));
    Logger::instance()->addAppender(appender);
}

quint16 bytesToUInt16(const QByteArray &p_bytes, int p_index)
{
    quint16 value = 0;
    // Runs from the high byte down: 34 12 at the index gives 0x12, then 0x1234; if the reply ends
    // after 34, the result is 0x0034.
    for (int i = 1; i >= 0; --i) {
        const int at = p_index + i;
        const quint8 byte = (at >= 0 && at < p_bytes.size()) ? quint8(p_bytes.at(at)) : 0;
        value = quint16((value << 8) | byte);
    }
    return value;
}

qint32 bytesToInt32(const QByteArray &p_bytes, int p_offset)
{
    // Built unsigned so that the top bit shifts in without signed overflow: FE FF FF FF gives
    // 0xFFFFFFFE, returned as -2, while a reply of only FE FF gives 65534.
    quint32 value = 0;
    for (int i = 3; i >= 0; --i) {
        const int at = p_offset + i;
        const quint8 byte = (at >= 0 && at < p_bytes.size()) ? quint8(p_bytes.at(at)) : 0;
        value = (value << 8) | byte;
    }
    return qint32(value);
}

QString bytesToLatin1(const QByteArray &p_bytes, int p_position, int p_length)
{
    return QString::fromLatin1(p_bytes.mid(p_position, p_length));
}

QString controllerDisplayName(int p_type)
{
    return controllerDisplayNames.value(p_type, QStringLiteral("RK 404"));
}

QString controllerModelCode(int p_type)
{
    return controllerModelCodes.value(p_type);
}

QString currentModelCode()
{
    return controllerModelCode(CommonHelper::instance()->controllerType());
}

int controllerTypeOfCode(const QString &p_code)
{
    for (auto it = controllerModelCodes.constBegin(); it != controllerModelCodes.constEnd(); ++it) {
        // Keys ascend, so the lowest id wins where codes repeat: "RK4404" belongs to 1 and 3 and
        // gives 1. An unknown code gives 0.
        if (it.value() == p_code)
            return it.key();
    }
    return 0;
}
