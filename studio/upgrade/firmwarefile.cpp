/*
 * Checks the header of a downloaded image against the expected project id and then copies the
 * image over the target, leaving the downloaded file for the caller to remove.
 */
#include "firmwarefile.h"

#include "fwinforeader.h"
#include "wholefilewriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace firmwarefile {

Result replace(const QString &p_downloaded, const QString &p_target, const QString &p_projectId,
               int p_versionOffset, int p_projectIdOffset)
{
    FwInfoReader reader;
    // The order matters: the reader's project id and version are looked at only after read()
    // succeeded. A matching id with an empty version is refused too.
    if (!p_projectId.isEmpty() && (!reader.read(p_downloaded, p_versionOffset, p_projectIdOffset) || reader.m_projectId != p_projectId
        || reader.versionString().isEmpty())) {
        qWarning() << "firmware header refused" << p_downloaded << reader.m_projectId << "expected" << p_projectId;
        return Result::WrongProject;
    }
    QFile source(p_downloaded);
    if (!source.open(QIODevice::ReadOnly))
        return Result::WriteFailed;
    QDir().mkpath(QFileInfo(p_target).absolutePath());
    // Every write checked before the rename: a full disk keeps the old image, never half a new one.
    WholeFileWriter target(p_target);
    if (!target.copyFrom(source)) {
        qWarning() << "firmware not written" << p_target << target.errorString();
        return Result::WriteFailed;
    }
    return Result::Replaced;
}

}
