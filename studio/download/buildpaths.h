#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Where the build tree, the model projects and the firmware files are.
// The build tree is looked up in this order: a folder set by the caller (tests),
// "Brontel_Module_GCC" then "buildtree" beside the executable, and in a build folder
// the source checkout's "buildtree" that the folder's "source-buildtree" file names.
class BuildPaths
{
public:
    static QString applicationFolder();
    // Empty restores the executable's folder.
    static void setApplicationFolder(const QString &p_folder);

    static QString buildTreeRoot();
    static QStringList buildTreeCandidates();
    // Empty restores the lookup.
    static void setBuildTreeRoot(const QString &p_root);

    // The model's project folder below the build tree ("<model>/example").
    static QString modelSubfolder(int p_type);
    static QString modelFolder(int p_type);

    // The folder make builds in: the model folder, or its copy in the per-user data
    // folder when the installed one cannot be written. The copy sits in a build tree of
    // its own ("<data>/buildtree") whose shared rules, sources and ready-made library link
    // to the installed tree, so make runs there with the same arguments as in place.
    static QString writableModelFolder(int p_type);
    static void setUserDataFolder(const QString &p_folder);
    // Decides whether a folder can be built in; tests stand in for a read-only install.
    static void setWritableCheck(std::function<bool(const QString &)> p_check);

    static QString makeProgram();
    static QString firmwarePath(int p_type);
    static QString soundRomPath();

private:
    static bool copyProject(const QString &p_from, const QString &p_to);
    static bool linkSharedParts(const QString &p_root, const QString &p_copyRoot);
};
