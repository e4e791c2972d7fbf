#pragma once

#include <QString>

// Puts a downloaded firmware image in place of a kept one, only when its header
// names the expected project: the old file stays until the new one is whole.
namespace firmwarefile {

// An empty project id copies without looking at the header.
enum class Result { Replaced, WrongProject, WriteFailed };

Result replace(const QString &p_downloaded, const QString &p_target, const QString &p_projectId,
               int p_versionOffset, int p_projectIdOffset);

}
