#include "config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The config reader on any file content: it never fails, and a file that is a JSON
// object reads back the same after it was written again.
namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

QTemporaryDir* s_home = nullptr;

}  // namespace

// Debian's Qt 5.15 JSON parser leaks a little on some malformed documents, and its
// frames stop the fast unwinder, so leaks are matched by the library they end in.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt5Core.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    s_home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tf-config-fuzz-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(s_home->path()));
    QCoreApplication::setApplicationName(QStringLiteral("Zelvorine tessera"));
    qInstallMessageHandler(quiet);
    Config::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QFile file(Config::filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(bytes);
    file.close();

    Config::clear();
    Config::load();

    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return 0;
    const QJsonObject object = document.object();
    QMap<QString, QString> texts;
    QMap<QString, QStringList> lists;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        texts.insert(it.key(), Config::getString(it.key()));
        lists.insert(it.key(), Config::getList(it.key()));
        if (it.value().isString() && Config::getString(it.key()) != it.value().toString())
            __builtin_trap();
    }
    if (!Config::writeFile())
        return 0;
    Config::clear();
    Config::load();
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
        if (Config::getString(it.key()) != it.value() || Config::getList(it.key()) != lists.value(it.key()))
            __builtin_trap();
    }
    return 0;
}
