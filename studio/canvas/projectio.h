#pragma once

#include "projectparts.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class ScriptsPane;
class TesseraComment;

// The block-program document ("tessera.json") and the project archive that
// carries it beside the servo actions ("action.json").
class ProjectIO : public QObject
{
    Q_OBJECT
public:
    static const char kProgramEntry[];
    static const char kActionEntry[];
    // Entries larger than this are refused, whatever their headers declare.
    static constexpr qint64 kMaxEntrySize = 64 * 1024 * 1024;
    // A project file larger than two entries at the limit cannot be a project.
    static constexpr qint64 kMaxFileSize = 2 * kMaxEntrySize + 1024 * 1024;

    explicit ProjectIO(ScriptsPane *p_canvas, QObject *p_parent = nullptr);

    bool writeProjectJson(QByteArray &p_out);
    // Checks the document first; only an accepted one clears the canvas and is built.
    bool readProjectJson(const QByteArray &p_bytes);
    QString errorText() const { return m_errorText; }

    // Written to a temporary file and committed only when every byte went out.
    static bool zipProject(const QString &p_path, const QByteArray &p_program, const QByteArray &p_actions);
    static bool unzipProject(const QString &p_path, QByteArray &p_program, QByteArray &p_actions);
    static bool unzipProjectBytes(const QByteArray &p_archive, QByteArray &p_program, QByteArray &p_actions);
    // The open command's file step: an archive by its signature, else bare document
    // bytes; false with "打开文件失败" when the file cannot be read.
    static bool readProjectFile(const QString &p_path, QByteArray &p_program, QByteArray &p_actions,
                                QString *p_error);
    // The same for the file's bytes.
    static bool readProjectBytes(const QByteArray &p_file, QByteArray &p_program, QByteArray &p_actions);
    static bool isZipFile(const QString &p_path);
    // What a new project's "action.json" holds: the action document with no actions.
    static QByteArray newActionDocument();

private:
    ScriptsPane *m_canvas;
    QString m_errorText;
};

QJsonObject buildProjectObject(const ProjectParts &p_parts);
// The refusal checks alone: 0, or the code 1 to 3 with the message in p_error.
int checkProjectObject(const QJsonObject &p_object, QString *p_error);
int parseProjectObject(const QJsonObject &p_object, ProjectParts &p_parts, QString *p_error, bool p_keepIds);
// "Version" as a number: a text in decimal (0 when it is not one) or a JSON number; 1 when absent.
int projectFileVersion(const QJsonObject &p_object);
// The version the arrays' own shape shows: 3 with block and comment ids, 2 without,
// 0 when there is nothing to tell or both kinds occur.
int projectArraysVersion(const QJsonObject &p_object);
// The version the arrays are read with: their shape where it disagrees with "Version".
int projectReadVersion(const QJsonObject &p_object);
bool zipContainsEntry(const QStringList &p_files, const QString &p_name);
void updateCommentBlockIndexes(const QList<QGraphicsItem *> &p_comments, const QList<ZVBlockBase *> &p_blocks);
void attachCommentsByBlockIndex(const QList<QGraphicsItem *> &p_comments, const QList<ZVBlockBase *> &p_blocks);
