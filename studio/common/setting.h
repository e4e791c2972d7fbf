#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Start-up choices from the command line and the serial auto-link flag.
class Setting : public QObject
{
    Q_OBJECT
public:
    static Setting *instance();

    void parseCommandLine(const QStringList &p_arguments);
    void loadConfig();
    void logSettings();

    QString loglevel;
    bool commTcp = false;
    bool autoLinkSerial = true;

private:
    explicit Setting(QObject *p_parent);
};
