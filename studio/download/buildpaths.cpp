/*
 * Works out the folders a build uses and, where the tree cannot be built in place, prepares a
 * per-user copy. A lookup goes from the candidate list to the tree root and on to the model's
 * project folder; writableModelFolder() then returns that folder as it is, or copies the project
 * and links the shared parts beside it. The overrides are file-level variables without a lock, so
 * set them before the lookup that should see them. No root is cached: each lookup goes to the disk
 * again.
 */
#include "buildpaths.h"

#include "commonhelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

namespace {

QString g_applicationFolder;
QString g_buildTreeRoot;
QString g_userDataFolder;
// The root named in the last log line, so that repeated lookups log a root only when it changes.
QString g_loggedRoot;

const QString kInstalledTreeName = QStringLiteral("Brontel_Module_GCC");
// Used twice: as the project of types missing from the table, and as the folder whose presence
// marks a candidate as a build tree.
const QString kDefaultModel = QStringLiteral("Brontel_Module4");

const QMap<int, QString> kModelProjects = {
    {2, QStringLiteral("Brontel_Module7")},
    {3, QStringLiteral("Brontel_Module_Mini")},
    {4, QStringLiteral("Brontel_Module1")},
    {5, QStringLiteral("Brontel_Module0")},
    {6, QStringLiteral("Brontel_Module5")},
    {7, QStringLiteral("Lumio")},
    {8, QStringLiteral("Lumio_D7")},
    {14, QStringLiteral("Brontel_Module1407")},
    {16, QStringLiteral("Brontel_Module3")},
    {17, QStringLiteral("PF_4404")},
    {18, QStringLiteral("PF_4407")},
    {19, QStringLiteral("Zippa7")},
    {20, QStringLiteral("JX_4404")},
};

// A missing folder counts as not writable, so a project without build/gcc takes the copy path.
std::function<bool(const QString &)> g_writableCheck = [](const QString &p_folder) {
    const QFileInfo info(p_folder);
    return info.isDir() && info.isWritable();
};

bool folderWritable(const QString &p_folder)
{
    return g_writableCheck(p_folder);
}

// A build folder carries this file beside its executables (never installed): the path of
// the source checkout's build tree, relative to the file's folder.
const QString kSourceTreeMarker = QStringLiteral("source-buildtree");

QString sourceBuildTree()
{
    const QString folder = QCoreApplication::applicationDirPath();
    QFile marker(folder + QLatin1Char('/') + kSourceTreeMarker);
    if (!marker.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // The trim drops the line end; an empty or absolute path counts as no marker.
    const QString relative = QString::fromUtf8(marker.readLine(4096)).trimmed();
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return QString();
    // With the folder /w/out and the line ../buildtree this gives /w/buildtree.
    return QDir::cleanPath(folder + QLatin1Char('/') + relative);
}

// The source checkout's build tree is never written into, so builds leave the working
// copy clean. It keeps the firmware sources beside it; an installed tree has them in src/.
bool isSourceTree(const QString &p_root)
{
    // Both tests are needed: a tree with no firmware sources in either place is not a source tree
    // and may be built in place.
    return !QFileInfo(p_root + QStringLiteral("/src/firmware/runtime")).isDir()
           && QFileInfo(p_root + QStringLiteral("/../firmware/runtime")).isDir();
}

} // namespace

QString BuildPaths::applicationFolder()
{
    return g_applicationFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_applicationFolder;
}

void BuildPaths::setApplicationFolder(const QString &p_folder)
{
    g_applicationFolder = p_folder;
}

QStringList BuildPaths::buildTreeCandidates()
{
    QStringList candidates;
    if (!g_buildTreeRoot.isEmpty())
        candidates << g_buildTreeRoot;
    // These two are added unconditionally, so the list is never empty and buildTreeRoot() can take
    // its first entry.
    candidates << applicationFolder() + QLatin1Char('/') + kInstalledTreeName
               << applicationFolder() + QStringLiteral("/buildtree");
    const QString source = sourceBuildTree();
    if (!source.isEmpty())
        candidates << source;
    return candidates;
}

QString BuildPaths::buildTreeRoot()
{
    const QStringList candidates = buildTreeCandidates();
    // Stays the answer when no candidate holds the default model, so callers get a path even then.
    // A root set by the caller is passed over in the same way if it lacks that model and a later
    // candidate has it.
    QString root = candidates.first();
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate + QLatin1Char('/') + kDefaultModel).isDir()) {
            root = QDir::cleanPath(candidate);
            break;
        }
    }
    if (root != g_loggedRoot) {
        qInfo() << "build tree" << root << "looked up in" << candidates;
        g_loggedRoot = root;
    }
    return root;
}

void BuildPaths::setBuildTreeRoot(const QString &p_root)
{
    g_buildTreeRoot = p_root;
}

QString BuildPaths::modelSubfolder(int p_type)
{
    // Type 7 gives Lumio/example; a type without an entry, such as 15, gives
    // Brontel_Module4/example.
    return kModelProjects.value(p_type, kDefaultModel) + QStringLiteral("/example");
}

QString BuildPaths::modelFolder(int p_type)
{
    return buildTreeRoot() + QLatin1Char('/') + modelSubfolder(p_type);
}

void BuildPaths::setUserDataFolder(const QString &p_folder)
{
    g_userDataFolder = p_folder;
}

void BuildPaths::setWritableCheck(std::function<bool(const QString &)> p_check)
{
    g_writableCheck = std::move(p_check);
}

QString BuildPaths::writableModelFolder(int p_type)
{
    const QString installed = modelFolder(p_type);
    // A missing project is left for make to report.
    if (!QFileInfo(installed).isDir())
        return installed;
    // The source tree is ruled out first, however writable it is. The project folder and its
    // build/gcc are then checked separately, since one may be writable without the other.
    if (!isSourceTree(buildTreeRoot()) && folderWritable(installed)
        && folderWritable(installed + QStringLiteral("/build/gcc")))
        return installed;
    const QString dataFolder = g_userDataFolder.isEmpty()
                                   ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                   : g_userDataFolder;
    const QString copyRoot = dataFolder + QStringLiteral("/buildtree");
    const QString copy = copyRoot + QLatin1Char('/') + modelSubfolder(p_type);
    // Copied again on every build so that an updated studio brings its makefiles along.
    if (!copyProject(installed, copy))
        qWarning() << "cannot copy the model project" << installed << "to" << copy;
    if (!linkSharedParts(buildTreeRoot(), copyRoot))
        qWarning() << "cannot link the build tree" << buildTreeRoot() << "into" << copyRoot;
    // Returned even after a failed copy or link, which only the log records.
    return copy;
}

bool BuildPaths::copyProject(const QString &p_from, const QString &p_to)
{
    // The sources and makefiles only; objects are rebuilt in the copy.
    QDirIterator it(p_from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // One failed file does not end the loop; the rest are still copied and the result turns false.
    bool ok = true;
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(p_from).relativeFilePath(source);
        // Two tests because the relative path has no leading slash: build/gcc/objects/a.o matches
        // the first, objects/a.o only the second.
        if (relative.contains(QStringLiteral("/objects/")) || relative.startsWith(QStringLiteral("objects/")))
            continue;
        const QString target = p_to + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(target).path());
        // QFile::copy() does not overwrite, so the file of the previous build has to go first.
        QFile::remove(target);
        ok = QFile::copy(source, target) && ok;
        // The copy takes over the source's permissions; a read-only installed file would otherwise
        // stay read-only here.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    // A source without files leaves ok true, so the build folder itself is looked for too.
    return ok && QFileInfo::exists(p_to + QStringLiteral("/build/gcc"));
}

bool BuildPaths::linkSharedParts(const QString &p_root, const QString &p_copyRoot)
{
    // An installed tree carries its sources in src/; the source checkout has them beside it.
    const QString sourceRoot = QFileInfo(p_root + QStringLiteral("/src/firmware/runtime")).isDir()
                                   ? p_root + QStringLiteral("/src")
                                   : QDir::cleanPath(p_root + QStringLiteral("/.."));
    // The tree's ready-made library is linked where the tree has one (an installed tree
    // built with the ARM compiler): the copy's projects then compile only the user's program.
    struct SharedPart
    {
        QString from;
        QString name;
        bool optional;
    };
    const QList<SharedPart> links = {
        {p_root + QStringLiteral("/mk"), QStringLiteral("mk"), false},
        {p_root + QStringLiteral("/ld"), QStringLiteral("ld"), false},
        {sourceRoot + QStringLiteral("/firmware"), QStringLiteral("src/firmware"), false},
        {sourceRoot + QStringLiteral("/platform"), QStringLiteral("src/platform"), false},
        {p_root + QStringLiteral("/lib"), QStringLiteral("lib"), true},
    };
    bool ok = true;
    for (const SharedPart &link : links) {
        const QString target = p_copyRoot + QLatin1Char('/') + link.name;
        const QFileInfo info(target);
        // Only an optional part is looked for on disk. When it is absent, the code below still
        // clears an old link to it but makes no new one.
        const bool present = !link.optional || QFileInfo(link.from).isDir();
        // symLinkTarget() is an absolute path, so the wanted one is made absolute and clean before
        // comparing. A link to another tree does not match and is replaced.
        if (present && info.isSymLink()
            && info.symLinkTarget() == QDir::cleanPath(QFileInfo(link.from).absoluteFilePath()))
            continue;
        QDir().mkpath(info.path());
        // The link test must come before isDir(), which follows links: a linked folder would
        // otherwise be emptied recursively, deleting files of the installed tree.
        if (info.isSymLink() || info.isFile())
            QFile::remove(target);
        else if (info.isDir())
            QDir(target).removeRecursively();
        if (present)
            ok = QFile::link(link.from, target) && ok;
    }
    return ok;
}

QString BuildPaths::makeProgram()
{
    // Empty when make is not found on the PATH.
    return QStandardPaths::findExecutable(QStringLiteral("make"));
}

QString BuildPaths::firmwarePath(int p_type)
{
    // The common helper roots the file at the executable's folder; keep its relative part.
    const QString full = CommonHelper::firmwarePath(p_type);
    const QString exeFolder = QCoreApplication::applicationDirPath();
    // With the executable in /opt/studio and the application folder /data, /opt/studio/a.bin
    // becomes /data/a.bin. A path that does not start with the executable's folder is appended
    // whole.
    const QString relative = full.startsWith(exeFolder) ? full.mid(exeFolder.size()) : full;
    return applicationFolder() + relative;
}

QString BuildPaths::soundRomPath()
{
    return applicationFolder() + QStringLiteral("/firmwares/SOUND_ROM.bin");
}
