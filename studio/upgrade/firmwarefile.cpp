#include "firmwarefile.h"

#include "fwinforeader.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace firmwarefile {

Result replace(const QString &p_downloaded, const QString &p_target, const QString &p_projectId,
               int p_versionOffset, int p_projectIdOffset)
{
    FwInfoReader reader;
    if (!p_projectId.isEmpty() && (!reader.read(p_downloaded, p_versionOffset, p_projectIdOffset) || reader.m_projectId != p_projectId
        || reader.versionString().isEmpty())) {
        qWarning() << "firmware header refused" << p_downloaded << reader.m_projectId << "expected" << p_projectId;
        return Result::WrongProject;
    }
    QFile source(p_downloaded);
    if (!source.open(QIODevice::ReadOnly))
        return Result::WriteFailed;
    QDir().mkpath(QFileInfo(p_target).absolutePath());
    QSaveFile target(p_target);
    if (!target.open(QIODevice::WriteOnly))
        return Result::WriteFailed;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            break;
        }
    }
    if (!target.commit()) {
        qWarning() << "firmware not written" << p_target << target.errorString();
        return Result::WriteFailed;
    }
    return Result::Replaced;
}

}
