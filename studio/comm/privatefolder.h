#pragma once

#include <QString>

// A folder of this user's own on this machine, for the local links between the studio and
// the simulated controllers: under XDG_RUNTIME_DIR when set, else under the temp folder
// with the user id in its name. Only a folder the user owns and no one else may enter is
// trusted, so another account cannot plant a port or a socket there.
namespace privatefolder {

// The path of the folder called name (not created).
QString path(const QString& name);
// Whether path is a real folder (no link) of this user with no access for group or others.
bool isPrivate(const QString& path);
// Creates the folder when missing; true when it exists and is private.
bool make(const QString& path);

}  // namespace privatefolder
