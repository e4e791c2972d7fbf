/*
 * Drives a separate updater program and swaps in new files for that updater. check() and
 * download() run it as a child process; the JSON objects it prints pass through onReadData() and
 * dispatch() and leave as signals. fix() starts it detached instead and reads nothing back.
 * fixUpdaterIn() needs no process: it renames files delivered with a .hotfix suffix over the old
 * ones once their MD5 matches UpdateInfo.json.
 */
#include "hotfix.h"

#include "deviceinfo.h"
#include "jsonutil.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QtEndian>

QString Hotfix::updaterPath;
QPointer<Hotfix> Hotfix::s_current;

namespace {

// Runs during static initialisation, so the type can already travel through queued signals when
// the first object is made.
[[maybe_unused]] const int s_updateInfoType = qRegisterMetaType<Hotfix::UpdateInfo>("Hotfix::UpdateInfo");

QString stringOf(const QJsonValue &p_value)
{
    return p_value.isString() ? p_value.toString() : QString();
}

QMap<QString, QString> stringMap(const QJsonObject &p_object)
{
    QMap<QString, QString> map;
    for (auto it = p_object.begin(); it != p_object.end(); ++it)
        map.insert(it.key(), stringOf(it.value()));
    return map;
}

QString appFolder()
{
    return QCoreApplication::applicationDirPath();
}

// An updater key names a file inside the folder, never outside it.
bool staysInside(const QString &p_folder, const QString &p_key)
{
    if (p_key.isEmpty() || QDir::isAbsolutePath(p_key) || p_key.contains(QLatin1Char('\\')))
        return false;
    // cleanPath() resolves ".." in the text. With the folder /app, the key "a/../b" becomes /app/b
    // and passes, while "../app2/x" becomes /app2/x and fails; the slash after the root is what
    // tells /app2 from /app.
    const QString root = QDir::cleanPath(p_folder);
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + p_key);
    return path.startsWith(root + QLatin1Char('/'));
}

}

Hotfix::UpdateInfo Hotfix::UpdateInfo::fromJson(const QJsonObject &p_object)
{
    UpdateInfo info;
    const QJsonValue version = p_object.value(QLatin1String("Version"));
    // Accepts whole numbers in int range only: for 3.5 toInt() gives 0, the comparison fails and
    // Version keeps its default.
    if (version.isDouble() && version.toDouble() == double(version.toInt()))
        info.Version = version.toInt();
    info.AppVersion = stringOf(p_object.value(QLatin1String("AppVersion")));
    info.Hash = stringOf(p_object.value(QLatin1String("Hash")));
    if (p_object.contains(QLatin1String("CheckSum")))
        info.CheckSum = stringOf(p_object.value(QLatin1String("CheckSum")));
    info.Description = stringMap(p_object.value(QLatin1String("Description")).toObject());
    if (p_object.contains(QLatin1String("Updater")))
        info.Updater = stringMap(p_object.value(QLatin1String("Updater")).toObject());
    return info;
}

QString Hotfix::UpdateInfo::checkSum() const
{
    // The digest covers the version as four little-endian bytes, so 258 is 02 01 00 00 on every
    // machine, followed by the UTF-8 text of AppVersion and Hash without separators. Changing the
    // order or the width changes every checksum.
    QByteArray data(4, '\0');
    qToLittleEndian<qint32>(Version, data.data());
    data += AppVersion.toUtf8();
    data += Hash.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

Hotfix::Hotfix(const QString &p_url, QObject *p_parent) : QObject(p_parent), process(new QProcess(this)), url(p_url)
{
    computeUpdaterPath();
    process->setProgram(updaterPath);
    process->setWorkingDirectory(appFolder());
    process->setReadChannel(QProcess::StandardOutput);
    connect(process, &QProcess::readyReadStandardOutput, this, &Hotfix::onReadData);
    connect(process, &QProcess::errorOccurred, this, &Hotfix::onErrorOccurred);

    // The handlers are keyed by the "cmd" value that dispatch() looks up, so a further command of
    // the updater needs only another entry here. A missing version object reads as an empty one.
    m_handlers.insert(QStringLiteral("check_result"), [this](const QJsonObject &p_object) {
        emit checkResult(UpdateInfo::fromJson(p_object.value(QLatin1String("OldVersion")).toObject()),
                         UpdateInfo::fromJson(p_object.value(QLatin1String("NewVersion")).toObject()));
    });
    m_handlers.insert(QStringLiteral("download_progress"), [this](const QJsonObject &p_object) {
        emit downloadProgress(int(p_object.value(QLatin1String("progress")).toDouble()),
                              stringOf(p_object.value(QLatin1String("message"))));
    });
    m_handlers.insert(QStringLiteral("download_completed"),
                      [this](const QJsonObject &) { emit downloadCompletion(); });
}

void Hotfix::computeUpdaterPath()
{
#ifdef Q_OS_WIN
    updaterPath = appFolder()
                  + (DeviceInfo::isNative64Bit() ? QStringLiteral("/ZelvorineUpdater-x64.exe")
                                                 : QStringLiteral("/ZelvorineUpdater-x32.exe"));
#else
    // The updater is this build's own program; the resource server names its files in
    // "UpdateInfo.json", so no peer depends on this name.
    updaterPath = appFolder() + QStringLiteral("/tile-foundry-updater");
#endif
}

bool Hotfix::updaterExists()
{
    // This is callable before any Hotfix object has been made, when the constructor has not yet
    // filled in the path.
    if (updaterPath.isEmpty())
        computeUpdaterPath();
    return QFileInfo::exists(updaterPath);
}

void Hotfix::check()
{
    qInfo() << "Hotfix::check";
    const QStringList arguments{QStringLiteral("-cmd"), QStringLiteral("check"), QStringLiteral("-url"), url,
                                QStringLiteral("-pack"), QStringLiteral("true")};
    // Set again before each start, so a path changed since construction takes effect.
    process->setProgram(updaterPath);
    process->setArguments(arguments);
    // check() and download() share one QProcess, which refuses to start while it is running, so
    // one has to end before the other is called.
    process->start(QIODevice::ReadWrite);
    qDebug() << process->program() << arguments;
}

void Hotfix::download()
{
    process->setProgram(updaterPath);
    process->setArguments({QStringLiteral("-cmd"), QStringLiteral("download"), QStringLiteral("-url"), url,
                           QStringLiteral("-pack"), QStringLiteral("true")});
    process->start(QIODevice::ReadWrite);
}

void Hotfix::fix()
{
    // Started detached so that the updater outlives this program, whose process id and executable
    // path it is given. A failed start is only logged; no signal tells the caller.
    const QStringList arguments{QStringLiteral("-cmd"),  QStringLiteral("fix"),
                                QStringLiteral("-ppid"), QString::number(QCoreApplication::applicationPid()),
                                QStringLiteral("-ppfp"), QCoreApplication::applicationFilePath(),
                                QStringLiteral("-pack"), QStringLiteral("true"),
                                QStringLiteral("-ui"),   QStringLiteral("true")};
    if (!QProcess::startDetached(updaterPath, arguments, appFolder()))
        qWarning() << "hot fix updater did not start" << updaterPath;
}

void Hotfix::onReadData()
{
    // A read can end in the middle of an object or hold several, so the bytes go through a decoder
    // kept between calls.
    const QByteArray bytes = process->readAllStandardOutput();
    for (const QJsonObject &object : m_decoder.feed(bytes))
        dispatch(object);
}

void Hotfix::dispatch(const QJsonObject &p_object)
{
    // An error message takes precedence over a command in the same object. An errorId that is
    // missing or not a whole number is reported as 0.
    if (p_object.contains(QLatin1String("errorMessage"))) {
        const QJsonValue id = p_object.value(QLatin1String("errorId"));
        const int errorId = id.isDouble() && id.toDouble() == double(id.toInt()) ? id.toInt() : 0;
        emit error(errorId, stringOf(p_object.value(QLatin1String("errorMessage"))));
        return;
    }
    if (!p_object.contains(QLatin1String("cmd")))
        return;
    // A command without a handler is ignored.
    const auto handler = m_handlers.constFind(stringOf(p_object.value(QLatin1String("cmd"))));
    if (handler != m_handlers.constEnd())
        (*handler)(p_object);
}

void Hotfix::onErrorOccurred(QProcess::ProcessError p_error)
{
    // Every process failure is reported under id 1; the number in the text is Qt's enum value, for
    // instance 0 when the program failed to start.
    emit error(1, QStringLiteral("ZelvorineUpdater.exe error %1").arg(int(p_error)));
}

bool Hotfix::readUpdateInfo(const QString &p_path, UpdateInfo &p_out)
{
    const QJsonObject object = jsonFromFile(p_path);
    // An empty object counts as a failure, and p_out is then left as it was.
    if (object.isEmpty())
        return false;
    p_out = UpdateInfo::fromJson(object);
    return true;
}

QString Hotfix::fileMd5Hex(const QString &p_path)
{
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The hash reads the open file itself, so a large file need not be held in memory.
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

void Hotfix::fixUpdater()
{
    qInfo() << "Hotfix::fixUpdater";
    fixUpdaterIn(appFolder());
}

void Hotfix::fixUpdaterIn(const QString &p_folder)
{
    UpdateInfo info;
    if (!readUpdateInfo(p_folder + QStringLiteral("/UpdateInfo.json"), info) || info.Updater.isEmpty())
        return;
    QStringList kept;
    for (auto it = info.Updater.constBegin(); it != info.Updater.constEnd(); ++it) {
        if (!it.key().endsWith(QLatin1String(".hotfix")))
            continue;
        // Both the delivered name and the name without its suffix must stay inside, since cutting
        // can change where a key leads: "...hotfix" is a plain file name, but without its last 7
        // characters it is "..", the parent folder.
        if (!staysInside(p_folder, it.key()) || !staysInside(p_folder, it.key().chopped(7))) {
            qWarning() << "updater entry outside the application folder skipped" << it.key();
            continue;
        }
        if (QFileInfo::exists(p_folder + QLatin1Char('/') + it.key()))
            kept << it.key();
    }
    for (const QString &key : qAsConst(kept)) {
        const QString source = p_folder + QLatin1Char('/') + key;
        const QString digest = fileMd5Hex(source);
        const QString expected = info.Updater.value(key);
        // A file with the wrong digest stays where it is and the old updater file is kept; the
        // remaining entries are still handled.
        if (expected != digest) {
            qWarning() << "file corruption " << source << expected << digest;
            continue;
        }
        const QString target = p_folder + QLatin1Char('/') + key.left(key.size() - 7);
        // QFile::rename() does not overwrite, so the old file has to go first. After a success the
        // .hotfix file no longer exists, and the next run passes over that entry.
        if (QFileInfo::exists(target))
            QFile::remove(target);
        if (!QFile::rename(source, target))
            qWarning() << "rename file failed " << source << target;
    }
}
