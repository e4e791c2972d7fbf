#include "updater.h"

#include <QCoreApplication>
#include <QFile>
#include <QSslConfiguration>
#include <QStringList>

// tile-foundry-updater -cmd check|download -url <resource address> -pack true
// tile-foundry-updater -cmd fix -ppid <studio pid> -ppfp <studio path> -pack true -ui true
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Certificates named the way OpenSSL's own tools take them are trusted beside the system's.
    const QString extraCertificates = QFile::decodeName(qgetenv("SSL_CERT_FILE"));
    if (!extraCertificates.isEmpty()) {
        QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        trusted.addCaCertificates(extraCertificates);
        QSslConfiguration::setDefaultConfiguration(trusted);
    }
    const QStringList arguments = app.arguments();
    auto value = [&arguments](const QString &p_key) {
        const int at = arguments.indexOf(p_key);
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    };
    Updater updater(QCoreApplication::applicationDirPath());
    const QString command = value(QStringLiteral("-cmd"));
    QString url = value(QStringLiteral("-url"));
    if (!url.isEmpty() && !url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    if (command == QLatin1String("check"))
        return updater.check(url);
    if (command == QLatin1String("download"))
        return updater.download(url);
    if (command == QLatin1String("fix"))
        return updater.fix(value(QStringLiteral("-ppid")).toLongLong(), value(QStringLiteral("-ppfp")));
    return 2;
}
