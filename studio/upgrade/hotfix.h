#pragma once

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include "hotfixframedecoder.h"

#include <functional>

// Resource hot fixes through the external updater program: starts it, decodes
// its framed JSON messages and turns them into signals. Each instance handles
// the frames of its own process.
class Hotfix : public QObject
{
    Q_OBJECT
public:
    struct UpdateInfo
    {
        qint32 Version = 0;
        QString AppVersion;
        QString Hash;
        QString CheckSum;
        QMap<QString, QString> Description;
        QMap<QString, QString> Updater;

        static UpdateInfo fromJson(const QJsonObject &p_object);
        QString checkSum() const;
    };

    Hotfix(const QString &p_url, QObject *p_parent);

    void check();
    void download();
    void fix();
    void fixUpdater();
    // The same in a given folder (the application folder for fixUpdater).
    static void fixUpdaterIn(const QString &p_folder);

    static bool updaterExists();
    static bool readUpdateInfo(const QString &p_path, UpdateInfo &p_out);
    static QString fileMd5Hex(const QString &p_path);

    // The instance the shell's tools reach; set by the main window, null once it is gone.
    static Hotfix *current() { return s_current.data(); }
    static void setCurrent(Hotfix *p_hotfix) { s_current = p_hotfix; }

    QProcess *process;
    QString url;
    static QString updaterPath;

signals:
    void checkResult(Hotfix::UpdateInfo oldVersion, Hotfix::UpdateInfo newVersion);
    void downloadProgress(int value, QString message);
    void downloadCompletion();
    void error(int errorId, QString errorMsg);

public slots:
    void onReadData();
    void onErrorOccurred(QProcess::ProcessError error);

private:
    static void computeUpdaterPath();
    void dispatch(const QJsonObject &p_object);

    HotfixFrameDecoder m_decoder;
    QHash<QString, std::function<void(const QJsonObject &)>> m_handlers;
    static QPointer<Hotfix> s_current;
};

Q_DECLARE_METATYPE(Hotfix::UpdateInfo)
