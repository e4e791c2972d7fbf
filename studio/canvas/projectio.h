#pragma once

#include "program.h"
#include "projectarchive.h"
#include "projectformat.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class ScriptsPane;

// The canvas's side of the project file: the program on the canvas to document
// bytes and back, and the archive written whole.
class ProjectIO : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxEntrySize = ProjectArchive::kMaxEntrySize;
    static constexpr qint64 kMaxFileSize = ProjectArchive::kMaxFileSize;

    explicit ProjectIO(ScriptsPane *p_canvas, QObject *p_parent = nullptr);

    bool writeProjectJson(QByteArray &p_out);
    // The whole save: document, archive, commit; the undo history goes only after a commit.
    // A program too large to be read back is refused with the error text set.
    bool saveProjectFile(const QString &p_path, const QByteArray &p_actions);
    // Checks the document first; only an accepted one clears the canvas and is built.
    bool readProjectJson(const QByteArray &p_bytes);
    QString errorText() const { return m_errorText; }
    // What a document may bring to this canvas: the stack nesting the view can show.
    static ProjectFormat::Bounds readBounds();
    // Whether every block of the program is one the block style builds whole.
    static bool fitsBlockStyle(const Program &p_program, int p_blockStyle);

    // The application's name as documents record it.
    static QString appName();

    // Written to a temporary file and committed only when every byte went out.
    static bool zipProject(const QString &p_path, const QByteArray &p_program, const QByteArray &p_actions);
    static bool unzipProject(const QString &p_path, QByteArray &p_program, QByteArray &p_actions)
    {
        return ProjectArchive::unzipFile(p_path, p_program, p_actions);
    }
    static bool unzipProjectBytes(const QByteArray &p_archive, QByteArray &p_program, QByteArray &p_actions)
    {
        return ProjectArchive::unzipBytes(p_archive, p_program, p_actions);
    }
    static bool readProjectFile(const QString &p_path, QByteArray &p_program, QByteArray &p_actions,
                                QString *p_error)
    {
        return ProjectArchive::readFile(p_path, p_program, p_actions, p_error);
    }
    static bool readProjectBytes(const QByteArray &p_file, QByteArray &p_program, QByteArray &p_actions)
    {
        return ProjectArchive::readBytes(p_file, p_program, p_actions);
    }
    static bool isZipFile(const QString &p_path) { return ProjectArchive::isZipFile(p_path); }
    static QByteArray newActionDocument() { return ProjectArchive::newActionDocument(); }

private:
    // Whether a reader would take these entries and the canvas's program back.
    bool readableAgain(const QByteArray &p_program, const QByteArray &p_actions) const;

    ScriptsPane *m_canvas;
    QString m_errorText;
};
