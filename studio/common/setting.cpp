/*
 * Turns the start-up arguments and one configuration value into public fields; each field keeps
 * its default until its loader has run.
 */
#include "setting.h"

#include "config.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QtDebug>

static Setting *s_setting = nullptr;

Setting::Setting(QObject *p_parent)
    : QObject(p_parent)
{
}

Setting *Setting::instance()
{
    if (!s_setting) {
        s_setting = new Setting(QCoreApplication::instance());
        // Deleted with the application object; a later call starts afresh.
        QObject::connect(s_setting, &QObject::destroyed, [] { s_setting = nullptr; });
    }
    return s_setting;
}

void Setting::parseCommandLine(const QStringList &p_arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption loglevelOption(
        QStringLiteral("loglevel"),
        QStringLiteral("log level [trace,debug,info,warning,error,fatal]"),
        QStringLiteral("loglevel"));
    const QCommandLineOption tcpOption(QStringLiteral("tcp"),
                                       QStringLiteral("use tcp channel communication"),
                                       QStringLiteral("tcp"));
    parser.addOption(loglevelOption);
    parser.addOption(tcpOption);
    // process() itself ends the application on an unknown option or after printing help or
    // version, so the lines below see only accepted arguments.
    parser.process(p_arguments);

    // Empty when the option is absent: the third constructor argument above is the value's name in
    // the help, not a default.
    loglevel = parser.value(loglevelOption).toLower();
    commTcp = parser.isSet(tcpOption);
}

void Setting::loadConfig()
{
    const QString value = Config::getString(CONFIG_ID_SERIAL_AUTO_LINK);
    // An empty value counts as on. Otherwise "0" switches off, as does text that is no number, for
    // which toInt() gives 0.
    autoLinkSerial = value.isEmpty() || value.toInt() != 0;
}

void Setting::logSettings()
{
    qInfo() << "Setting::commTcp" << commTcp;
    qInfo() << "Setting::loglevel" << loglevel;
    qInfo() << "Setting::autoLinkSerial" << autoLinkSerial;
}
