/*
 * Judges a firmware file against the current controller type and the controller's version. The
 * reader keeps the last file's path, version and project id, and fileVersion and notice work from
 * that state, so a file must be read first. Versions the user ignores are kept in the
 * configuration and only affect hasNewLocalFirmware, not notice.
 */
#include "firmwarefilecheck.h"

#include "buildpaths.h"
#include "commonhelper.h"
#include "config.h"
#include "versiontext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

namespace {

int currentType()
{
    return CommonHelper::instance()->controllerType();
}

// The texts are the download dialog's, translated in its context.
QString said(const char *p_text)
{
    // The text arrives as a variable, which the translation tools cannot collect; callers
    // therefore mark their literals with QT_TRANSLATE_NOOP.
    return QCoreApplication::translate("buildDialog", p_text);
}

} // namespace

QString FirmwareFileCheck::fileVersion() const
{
    return versionText(m_reader.m_version);
}

// Loads the current type's own file into the reader, replacing any file read before. The
// controller's version is not consulted: new means only that the model fits and the user has not
// ignored this version.
bool FirmwareFileCheck::hasNewLocalFirmware()
{
    if (!m_reader.read(BuildPaths::firmwarePath(currentType())))
        return false;
    return m_reader.m_projectId == currentModelCode()
           && !Config::getList(ignoreVersionKey()).contains(fileVersion());
}

QString FirmwareFileCheck::ignoreVersionKey() const
{
    const int type = currentType();
    const QString key = QString::fromLatin1(CONFIG_ID_FW_IGNORE_VERSION);
    // Type 1 uses the bare key; other types append a dot and their name, so ignoring a version for
    // one type does not hide it for another.
    return type == 1 ? key : key + QLatin1Char('.') + CommonHelper::controllerTypeName(type);
}

void FirmwareFileCheck::ignoreFirmwareVersion(const QString &p_version)
{
    QStringList list = Config::getList(ignoreVersionKey());
    // Keeps the list free of duplicates and skips a needless save.
    if (list.contains(p_version))
        return;
    list.append(p_version);
    Config::setList(ignoreVersionKey(), list);
    Config::save();
}

// The order of the tests matters: a missing file and a wrong model are reported before versions
// are compared. An empty controller version means unknown, which skips both version tests and
// leaves the current-version line out of the text.
FirmwareFileCheck::Notice FirmwareFileCheck::notice(const QString &p_firstLine,
                                                    const QString &p_controllerVersion) const
{
    qDebug() << "FW_PROJECT_ID  " << currentModelCode();
    const int type = currentType();
    const QString version = fileVersion();
    const QString latest = said(QT_TRANSLATE_NOOP("buildDialog", "当前固件 ")) + p_controllerVersion
                           + QLatin1Char('\n') + said(QT_TRANSLATE_NOOP("buildDialog", "已是最新版本无需升级"));
    Notice notice;
    if (!QFileInfo(m_reader.m_filePath).isFile()) {
        // Nothing to send: not the same fault as a file that is there but wrong.
        notice.text = said(QT_TRANSLATE_NOOP("buildDialog", "未找到固件文件")) + QLatin1Char('\n')
                      + said(QT_TRANSLATE_NOOP("buildDialog", "请点击“选择固件”选择固件文件"));
        notice.sendable = false;
        qWarning() << "no firmware file" << m_reader.m_filePath;
    } else if (m_reader.m_projectId != currentModelCode()) {
        // A file of another model must not be sent to this controller.
        notice.text = said(QT_TRANSLATE_NOOP("buildDialog", "固件格式错误或已损坏"));
        notice.sendable = false;
        qWarning() << notice.text << m_reader.m_projectId << currentModelCode();
    } else if ((type == 16 || type == 19) && !p_controllerVersion.isEmpty()
               && CommonHelper::compareVersions(version.mid(1), p_controllerVersion.mid(1)) <= 0) {
        notice.text = latest;
        // Types 16 and 19 accept only a newer file. The first character, the "V", is cut off
        // before the numbers are compared.
        notice.sendable = false;
    } else if (type != 16 && type != 19 && !p_controllerVersion.isEmpty() && p_controllerVersion == version) {
        // Here sendable stays true, so other types may send the same version again. An older file
        // does not match this test and is offered like a new one.
        notice.text = latest;
    } else {
        notice.text = p_firstLine + QLatin1Char('\n');
        if (!p_controllerVersion.isEmpty())
            notice.text += said(QT_TRANSLATE_NOOP("buildDialog", "当前版本：")) + p_controllerVersion + QLatin1Char('\n');
        notice.text += said(QT_TRANSLATE_NOOP("buildDialog", "新版本：")) + version;
    }
    return notice;
}
