#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

#include "controllertypes.h"

#include <atomic>
#include <climits>

class QThread;
class QWidget;
class MainWindowHooks;

// Types linked over a serial port.
extern const QSet<int> serialControllerTypes;
// Types whose Bluetooth scan starts in mode 0.
extern const QSet<int> scanModeZeroTypes;

extern const QString projectFileSuffix;
extern const QString cFileSuffix;
extern const QString pythonFileSuffix;

// Marks a size that has not been given.
constexpr QSize unsetSize(INT_MIN, INT_MIN);

// The controller type table (controllertypetable.cpp).
extern const QMap<int, QString> controllerDisplayNames;
extern const QMap<int, QString> controllerModelCodes;
// Firmware files below the application folder; ids without a row use the default.
extern const QMap<int, QString> controllerFirmwareFiles;
extern const char defaultFirmwareFile[];

QString controllerDisplayName(int p_type);
QString controllerModelCode(int p_type);
QString currentModelCode();
int controllerTypeOfCode(const QString &p_code);

// Little-endian fields of controller replies; a byte past the end reads 0.
quint16 bytesToUInt16(const QByteArray &p_bytes, int p_index);
qint32 bytesToInt32(const QByteArray &p_bytes, int p_offset);
QString bytesToLatin1(const QByteArray &p_bytes, int p_position, int p_length);

// The process-wide controller profile and the helpers that live beside it.
class CommonHelper : public QObject
{
    Q_OBJECT
public:
    static CommonHelper *instance();
    static void destroyInstance();

    // The type the studio works for; link and script threads read it too.
    int controllerType() const { return m_controllerType.load(std::memory_order_acquire); }
    // Set on the GUI thread only, following the open document (or a controller's report).
    void setControllerType(int p_type, bool p_notify);
    // The current type from "controller_type", then block style 1.
    void initControllerType();
    void initProjectPath();

    static QString controllerTypeName(int p_type);
    static int controllerTypeFromName(const QString &p_name);
    static bool isSupportedController(int p_type);
    static QString firmwarePath(int p_type);
    static QString firmwareExtension();
    static QString projectFilePath(const QString &p_name);

    // The main window registers itself; the requests do nothing before that.
    static void setMainWindow(MainWindowHooks *p_window);
    static MainWindowHooks *mainWindow();
    static void refreshPalette();
    static void restartApplication();
    static void switchMainPage(int p_page);

    static void initLogger(const QString &p_level);
    // The log folder: "log" beside the executable, else in the per-user data folder;
    // after initLogger, the one whose log file could be opened.
    static QString logDirectory();
    static QString logFilePath();

    static int compareVersions(const QString &p_a, const QString &p_b);
    static QString colorToHex(const QColor &p_color);
    static QColor colorFromHex(const QString &p_hex);
    static QColor colorFromRgb(int p_rgb);
    static QString separatorToken(int p_gap);
    static bool isSeparatorToken(const QString &p_text);
    static int separatorGap(const QString &p_text);
    static int clamp0To100(int p_value);
    static int clampMinus100To100(int p_value);
    static int randomInt(int p_low, int p_high);
    static QString buildDate();
    // Turns a compiler date text such as "Dec 21 2022" into "2022-12-21".
    static QString formatBuildDate(const QString &p_dateText);
    static QString windowTitle(const QString &p_fileName, bool p_readOnly);
    static QString lastOpenPath();
    // Where the open and save dialogs start: the last folder used, the home folder the first time.
    static QString dialogFolder();
    static void setLastOpenPath(const QString &p_path);
    static QString getSaveFileName(QWidget *p_parent, const QString &p_caption,
                                   const QString &p_folder, const QString &p_filter,
                                   const QString &p_defaultSuffix);
    static QFont appFont();
    static void loadStyleSheet(const QString &p_path);
    static void paintStyledBackground(QWidget *p_widget);
    static void dumpBytes(const unsigned char *p_data, int p_length);
    static void processEventsFor(int p_milliseconds);

    QString m_projectsPath;
    QString m_deviceModelCode;
    QString m_deviceFirmwareVersion;
    int m_blockStyle = 1;
    QThread *m_workerThread = nullptr;

signals:
    void controllerTypeChanged(int p_type);

private:
    CommonHelper();
    ~CommonHelper() override;

    std::atomic<int> m_controllerType{1};
};
