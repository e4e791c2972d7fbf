/*
 * Runs an update in three separate steps, each reporting to stdout as framed JSON. check() only
 * compares records: it fetches the server's record and sends it beside the local one. download()
 * fills the staging folder file by file, verifying each MD5, and writes the record there last.
 * fix() starts from that staged record, waits for the parent process, copies the files into place
 * and clears the staging folder. The steps share no state in memory beyond the application folder,
 * so what download() hands to fix() is what lies on disk.
 */
#include "updater.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cstdio>
#include <csignal>

namespace {

// A file that can't be opened, malformed JSON and JSON that is no object all give an empty object,
// so callers test isEmpty() rather than an error.
QJsonObject readJson(const QString &p_path)
{
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// QSaveFile writes to a temporary file and renames it on commit(), so a failed or short write
// leaves the previous target untouched. The parent folders are created first because record keys
// may name subfolders.
bool writeWhole(const QString &p_path, const QByteArray &p_data)
{
    QDir().mkpath(QFileInfo(p_path).absolutePath());
    QSaveFile file(p_path);
    return file.open(QIODevice::WriteOnly) && file.write(p_data) == p_data.size() && file.commit();
}

QString md5Hex(const QByteArray &p_data)
{
    return QString::fromLatin1(QCryptographicHash::hash(p_data, QCryptographicHash::Md5).toHex());
}

// Signal 0 delivers nothing and only tests whether the process can be signalled. Ids of 0 and
// below are ruled out first because kill() would take them as process groups.
bool processAlive(qint64 p_pid)
{
    return p_pid > 0 && ::kill(pid_t(p_pid), 0) == 0;
}

}

Updater::Updater(const QString &p_appFolder) : m_appFolder(QDir::cleanPath(p_appFolder)) {}

// Layout: 4 marker bytes, a 2-byte CRC, a 4-byte payload length, then compact JSON, with both
// numbers little-endian. The CRC covers length and payload but not the marker. A payload of 11
// bytes has the length bytes 0B 00 00 00 and makes a frame of 4 + 2 + 4 + 11 = 21 bytes.
QByteArray Updater::frame(const QJsonObject &p_object)
{
    const QByteArray payload = QJsonDocument(p_object).toJson(QJsonDocument::Compact);
    QByteArray body(4, '\0');
    qToLittleEndian<qint32>(payload.size(), body.data());
    body += payload;
    QByteArray crc(2, '\0');
    qToLittleEndian<quint16>(qChecksum(body.constData(), uint(body.size())), crc.data());
    return QByteArray("\xA0\xB0\xC0\xD0", 4) + crc + body;
}

// The hashed bytes are Version as 4 little-endian bytes, then AppVersion and Hash in UTF-8 with no
// separators; version 258 begins 02 01 00 00. Absent fields count as 0 or as empty text. Changing
// the order or width changes the sum of every record.
QString Updater::checkSum(const QJsonObject &p_record)
{
    QByteArray data(4, '\0');
    qToLittleEndian<qint32>(p_record.value(QStringLiteral("Version")).toInt(), data.data());
    data += p_record.value(QStringLiteral("AppVersion")).toString().toUtf8();
    data += p_record.value(QStringLiteral("Hash")).toString().toUtf8();
    return md5Hex(data);
}

void Updater::send(const QJsonObject &p_object)
{
    const QByteArray bytes = frame(p_object);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // Without the flush, stdout on a pipe is buffered and progress would reach the reader late.
    std::fflush(stdout);
}

// Ids in use: 2 transfer, 3 bad server record, 4 name outside the folder, 5 MD5 mismatch, 6 write,
// 7 nothing staged. The result is 1 for all of them, so only the message tells them apart.
int Updater::fail(int p_id, const QString &p_message)
{
    send({{QStringLiteral("errorId"), p_id}, {QStringLiteral("errorMessage"), p_message}});
    return 1;
}

// Blocks in a local event loop until the reply finishes. On false p_error is set, and p_body may
// already hold a partial body.
bool Updater::fetch(const QString &p_url, QByteArray &p_body, QString &p_error)
{
    // The files replace the studio's own: they come whole over https or not at all.
    if (QUrl(p_url).scheme() != QLatin1String("https")) {
        p_error = QStringLiteral("not an https address: %1").arg(p_url);
        return false;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(p_url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A stalled transfer is aborted after 30 seconds, which also emits finished() and so ends the
    // loop below.
    request.setTransferTimeout(30000);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Deletion is deferred, so the reply can still be read below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        p_error = reply->errorString();
        return false;
    }
    if (reply->url().scheme() != QLatin1String("https")) {
        p_error = QStringLiteral("the transfer did not end over https");
        return false;
    }
    p_body = reply->readAll();
    // Without a length a connection closed halfway looks like the end of the file.
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (!known || length != p_body.size()) {
        p_error = QStringLiteral("incomplete transfer");
        return false;
    }
    return true;
}

// The prefix test includes the slash: with the folder /opt/app, "../app2/x" cleans to /opt/app2/x
// and is refused, while "a/../b" cleans to /opt/app/b and passes. It relies on the constructor
// having cleaned m_appFolder.
bool Updater::inside(const QString &p_relative) const
{
    if (p_relative.isEmpty() || QDir::isAbsolutePath(p_relative) || p_relative.contains(QLatin1Char('\\')))
        return false;
    return QDir::cleanPath(m_appFolder + QLatin1Char('/') + p_relative).startsWith(m_appFolder + QLatin1Char('/'));
}

QString Updater::stagingFolder() const
{
    return m_appFolder + QStringLiteral("/.hotfix-staging");
}

// Writes nothing to disk. p_url must end with a slash, as names are appended directly. With no
// readable local record, OldVersion is an empty object.
int Updater::check(const QString &p_url)
{
    QByteArray body;
    QString error;
    if (!fetch(p_url + QStringLiteral("UpdateInfo.json"), body, error))
        return fail(2, error);
    QJsonParseError parse;
    const QJsonDocument remote = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError || !remote.isObject())
        return fail(3, QStringLiteral("invalid UpdateInfo.json on the server"));
    send({{QStringLiteral("cmd"), QStringLiteral("check_result")},
          {QStringLiteral("OldVersion"), readJson(m_appFolder + QStringLiteral("/UpdateInfo.json"))},
          {QStringLiteral("NewVersion"), remote.object()}});
    return 0;
}

int Updater::download(const QString &p_url)
{
    QByteArray body;
    QString error;
    if (!fetch(p_url + QStringLiteral("UpdateInfo.json"), body, error))
        return fail(2, error);
    QJsonObject record = QJsonDocument::fromJson(body).object();
    const QJsonObject files = record.value(QStringLiteral("Files")).toObject();
    if (record.isEmpty())
        return fail(3, QStringLiteral("invalid UpdateInfo.json on the server"));
    // Cleared only once the new record has been read, so a failed fetch leaves an earlier download
    // in place. Leftovers from another version must not mix with this one.
    QDir(stagingFolder()).removeRecursively();
    int done = 0;
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (!inside(it.key()))
            return fail(4, QStringLiteral("file outside the application folder: %1").arg(it.key()));
        QByteArray data;
        if (!fetch(p_url + QStringLiteral("files/") + it.key(), data, error))
            return fail(2, error);
        // The comparison is case-sensitive and toHex() gives lowercase, so the record must list
        // lowercase sums.
        if (md5Hex(data) != it.value().toString())
            return fail(5, QStringLiteral("check sum mismatch: %1").arg(it.key()));
        if (!writeWhole(stagingFolder() + QLatin1Char('/') + it.key(), data))
            return fail(6, QStringLiteral("cannot write %1").arg(it.key()));
        ++done;
        // Counts files, not bytes: the first of four reports 25. Reaching 100 is not the end,
        // since the record is still to be written.
        send({{QStringLiteral("cmd"), QStringLiteral("download_progress")},
              {QStringLiteral("progress"), done * 100.0 / files.size()},
              {QStringLiteral("message"), it.key()}});
    }
    // The record goes in last because fix() takes its presence as the sign that there is something
    // to install.
    record.insert(QStringLiteral("CheckSum"), checkSum(record));
    if (!writeWhole(stagingFolder() + QStringLiteral("/UpdateInfo.json"), QJsonDocument(record).toJson()))
        return fail(6, QStringLiteral("cannot write UpdateInfo.json"));
    send({{QStringLiteral("cmd"), QStringLiteral("download_completed")}});
    return 0;
}

// Waits at most 600 × 100 ms, one minute; a parent id of 0 or below skips the wait.
int Updater::fix(qint64 p_parentPid, const QString &p_parentPath)
{
    // The studio closes itself; its files are replaced once it has gone.
    for (int i = 0; i < 600 && processAlive(p_parentPid); ++i)
        QThread::msleep(100);
    const QJsonObject record = readJson(stagingFolder() + QStringLiteral("/UpdateInfo.json"));
    if (record.isEmpty())
        return fail(7, QStringLiteral("nothing downloaded"));
    const QJsonObject files = record.value(QStringLiteral("Files")).toObject();
    for (auto it = files.begin(); it != files.end(); ++it) {
        // The record is read afresh from disk, so its names are checked again; here a bad name is
        // skipped instead of ending the run.
        if (!inside(it.key()))
            continue;
        const QString target = m_appFolder + QLatin1Char('/') + it.key();
        QFile source(stagingFolder() + QLatin1Char('/') + it.key());
        if (!source.open(QIODevice::ReadOnly) || !writeWhole(target, source.readAll()))
            return fail(6, QStringLiteral("cannot replace %1").arg(it.key()));
    }
    // Written after the files, so a run that fails on a file keeps the old record and the staging
    // folder, and fix() can be run again.
    if (!writeWhole(m_appFolder + QStringLiteral("/UpdateInfo.json"), QJsonDocument(record).toJson()))
        return fail(6, QStringLiteral("cannot write UpdateInfo.json"));
    QDir(stagingFolder()).removeRecursively();
    if (!p_parentPath.isEmpty())
        QProcess::startDetached(p_parentPath, {});
    return 0;
}
