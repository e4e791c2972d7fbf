#include "projectio.h"

#include "blockjson.h"
#include "blockjsonreader.h"
#include "canvasservices.h"
#include "commonhelper.h"
#include "jsoncodecretry.h"
#include "jsonutil.h"
#include "scriptspane.h"
#include "tesseracomment.h"
#include "trtext.h"
#include "wholefilewriter.h"
#include "zipentryreader.h"
#include "zvblockbase.h"

#include <QBuffer>
#include <QFile>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtDebug>
#include <QtGui/private/qzipwriter_p.h>

const char ProjectIO::kProgramEntry[] = "tessera.json";
const char ProjectIO::kActionEntry[] = "action.json";

namespace {

const quint32 kZipSignature = 0x04034B50;

QString openFailedText()
{
    return ProjectIO::tr("打开文件失败");
}

// Reads a project file whole; larger than any archive of two entries within the limit is refused.
bool readWholeFile(const QString &p_path, QByteArray &p_out)
{
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > ProjectIO::kMaxFileSize)
        return false;
    p_out = file.read(ProjectIO::kMaxFileSize + 1);
    return file.error() == QFileDevice::NoError && p_out.size() <= ProjectIO::kMaxFileSize;
}

} // namespace

ProjectIO::ProjectIO(ScriptsPane *p_canvas, QObject *p_parent) : QObject(p_parent), m_canvas(p_canvas) {}

bool ProjectIO::writeProjectJson(QByteArray &p_out)
{
    ProjectParts parts;
    parts.scripts = m_canvas->scripts();
    for (TesseraComment *comment : m_canvas->comments())
        parts.comments << comment;
    updateCommentBlockIndexes(parts.comments, ZVBlockBase::collectAllBlocks(parts.scripts));
    parts.controller = m_canvas->m_controllerType;
    parts.programName = ScriptsPane::programName();
    parts.sceneSize = m_canvas->sceneRect().size().toSize();
    if (const auto &variables = CanvasServices::instance().variablesToJson)
        parts.variables = variables();
    p_out.append(QJsonDocument(buildProjectObject(parts)).toJson(QJsonDocument::Indented));
    return true;
}

bool ProjectIO::readProjectJson(const QByteArray &p_bytes)
{
    QJsonParseError error;
    const QJsonDocument document = parseJsonWithCodecRetry(p_bytes, &error);
    // An array or any other root is not a program either: it must not replace the open one.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        m_errorText = tr("加载文件失败");
        return false;
    }
    const QJsonObject object = document.object();
    if (checkProjectObject(object, &m_errorText) != 0)
        return false;

    // The document is acceptable: only now does the current program go.
    m_canvas->clear();
    ProjectParts parts;
    if (parseProjectObject(object, parts, &m_errorText, true) != 0)
        return false;

    const int type = parts.controller.isValid() ? parts.controller.toInt() : 1;
    m_canvas->m_controllerType = type;
    CommonHelper::instance()->setControllerType(type, true);
    if (parts.programName.isValid())
        m_canvas->setProgramName(parts.programName.toString());
    if (parts.sceneSize.width() >= 0 && parts.sceneSize.height() >= 0)
        m_canvas->setSceneSize(parts.sceneSize.width(), parts.sceneSize.height());
    if (const auto &fromJson = CanvasServices::instance().variablesFromJson)
        fromJson(parts.variables);

    ZVBlockBase *clearedHat = m_canvas->startHat();
    for (ZVBlockBase *top : qAsConst(parts.scripts)) {
        m_canvas->attachItem(top);
        ZVBlockBase *hat = m_canvas->startHat();
        if (hat && hat->m_opcode == top->m_opcode) {
            // A later hat of the same kind takes over; only the cleared canvas's own hat is deleted.
            if (hat == clearedHat) {
                delete hat;
                clearedHat = nullptr;
            }
            m_canvas->setStartHat(top);
        }
    }
    for (QGraphicsItem *comment : qAsConst(parts.comments))
        m_canvas->attachItem(comment);
    attachCommentsByBlockIndex(parts.comments, ZVBlockBase::collectAllBlocks(parts.scripts));
    return true;
}

bool ProjectIO::isZipFile(const QString &p_path)
{
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    if (head.size() != 4)
        return false;
    return quint32(bytesToInt32(head, 0)) == kZipSignature;
}

bool ProjectIO::zipProject(const QString &p_path, const QByteArray &p_program, const QByteArray &p_actions)
{
    // The archive is built in memory so the file is only ever replaced whole.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QZipWriter writer(&buffer);
        if (writer.status() != QZipWriter::NoError) {
            qWarning() << "QZipWriter open error" << writer.status();
            return false;
        }
        writer.addFile(QString::fromLatin1(kProgramEntry), p_program);
        writer.addFile(QString::fromLatin1(kActionEntry), p_actions);
        writer.close();
        if (writer.status() != QZipWriter::NoError) {
            qWarning() << "QZipWriter write error" << writer.status();
            return false;
        }
    }
    WholeFileWriter file(p_path);
    if (!file.write(buffer.data())) {
        qWarning() << "project save failed, the old file is kept:" << p_path << file.errorString();
        return false;
    }
    return true;
}

bool ProjectIO::unzipProject(const QString &p_path, QByteArray &p_program, QByteArray &p_actions)
{
    QByteArray bytes;
    return readWholeFile(p_path, bytes) && unzipProjectBytes(bytes, p_program, p_actions);
}

bool ProjectIO::unzipProjectBytes(const QByteArray &p_archive, QByteArray &p_program, QByteArray &p_actions)
{
    const ZipEntryReader reader(p_archive, kMaxEntrySize);
    if (!reader.isValid())
        return false;
    const QStringList files = reader.fileNames();
    const QString program = QString::fromLatin1(kProgramEntry);
    const QString actions = QString::fromLatin1(kActionEntry);
    if (!zipContainsEntry(files, program) || !zipContainsEntry(files, actions))
        return false;
    QByteArray programBytes;
    QByteArray actionBytes;
    if (!reader.read(program, programBytes) || !reader.read(actions, actionBytes))
        return false;
    p_program = programBytes;
    p_actions = actionBytes;
    return true;
}

bool ProjectIO::readProjectFile(const QString &p_path, QByteArray &p_program, QByteArray &p_actions,
                                QString *p_error)
{
    QByteArray bytes;
    const bool ok = readWholeFile(p_path, bytes) && readProjectBytes(bytes, p_program, p_actions);
    if (!ok && p_error)
        *p_error = openFailedText();
    return ok;
}

bool ProjectIO::readProjectBytes(const QByteArray &p_file, QByteArray &p_program, QByteArray &p_actions)
{
    if (p_file.size() >= 4 && quint32(bytesToInt32(p_file, 0)) == kZipSignature)
        return unzipProjectBytes(p_file, p_program, p_actions);
    if (p_file.size() > kMaxEntrySize)
        return false;
    p_program = p_file;
    p_actions.clear();
    return true;
}

QByteArray ProjectIO::newActionDocument()
{
    const QJsonObject object{{QStringLiteral("version"), 1}, {QStringLiteral("actions"), QJsonArray()}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QJsonObject buildProjectObject(const ProjectParts &p_parts)
{
    int type = p_parts.controller.toInt();
    if (type == 6)
        type = 1;
    else if (type == 14)
        type = 4;

    QJsonArray scripts;
    for (ZVBlockBase *top : p_parts.scripts)
        scripts.append(QJsonArray{int(top->x()), int(top->y()), blockStackToJson(top)});
    QJsonArray comments;
    for (QGraphicsItem *item : p_parts.comments) {
        auto *comment = dynamic_cast<TesseraComment *>(item);
        if (!comment)
            continue;
        QJsonArray entry{comment->m_commentId};
        for (const QJsonValue &value : comment->toJson())
            entry.append(value);
        comments.append(entry);
    }

    QJsonObject object;
    object.insert(QStringLiteral("Version"), QStringLiteral("3"));
    object.insert(QStringLiteral("Company"), QStringLiteral("ZelvoRine"));
    object.insert(QStringLiteral("App"), TRText::instance()->text(QStringLiteral("k_zelvorine_tessera")));
    object.insert(QStringLiteral("Edition"), QStringLiteral("standard"));
    object.insert(QStringLiteral("Controller"), CommonHelper::controllerTypeName(type));
    object.insert(QStringLiteral("programName"), p_parts.programName.toString());
    object.insert(QStringLiteral("sceneSize"), sizeToJson(p_parts.sceneSize));
    object.insert(QStringLiteral("variables"), p_parts.variables);
    object.insert(QStringLiteral("Scripts"), scripts);
    object.insert(QStringLiteral("scriptComments"), comments);
    return object;
}

int projectFileVersion(const QJsonObject &p_object)
{
    if (!p_object.contains(QStringLiteral("Version")))
        return 1;
    const QJsonValue value = p_object.value(QStringLiteral("Version"));
    if (value.isDouble())
        return int(value.toDouble());
    return value.toString().toInt();
}

namespace {

bool isBlockId(const QJsonValue &p_value)
{
    static const QRegularExpression idPattern(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    return p_value.isString() && idPattern.match(p_value.toString()).hasMatch();
}

} // namespace

int projectArraysVersion(const QJsonObject &p_object)
{
    int withIds = 0;
    int withoutIds = 0;
    for (const QJsonValue &entry : p_object.value(QStringLiteral("Scripts")).toArray()) {
        for (const QJsonValue &block : entry.toArray().at(2).toArray()) {
            const QJsonArray array = block.toArray();
            if (array.isEmpty())
                continue;
            ++(array.size() > 1 && isBlockId(array.at(1)) ? withIds : withoutIds);
        }
    }
    // Comments of version 3 start with their id, older ones with their x position.
    for (const QJsonValue &entry : p_object.value(QStringLiteral("scriptComments")).toArray()) {
        const QJsonValue first = entry.toArray().at(0);
        if (first.isString())
            ++withIds;
        else if (first.isDouble())
            ++withoutIds;
    }
    if (withIds > 0 && withoutIds == 0)
        return 3;
    if (withoutIds > 0 && withIds == 0)
        return 2;
    return 0;
}

int projectReadVersion(const QJsonObject &p_object)
{
    const int declared = projectFileVersion(p_object);
    const int shape = projectArraysVersion(p_object);
    if (shape == 3 && declared < 3) {
        qWarning() << "project \"Version\"" << p_object.value(QStringLiteral("Version"))
                   << "over arrays with ids: read as version 3";
        return 3;
    }
    if (shape == 2 && declared >= 3) {
        qWarning() << "project \"Version\"" << p_object.value(QStringLiteral("Version"))
                   << "over arrays without ids: read as version 2";
        return 2;
    }
    return declared;
}

int checkProjectObject(const QJsonObject &p_object, QString *p_error)
{
    if (projectFileVersion(p_object) > 3) {
        *p_error = ProjectIO::tr("该版本软件不支持新版本文件,请升级软件");
        return 1;
    }
    if (p_object.contains(QStringLiteral("Edition"))
        && p_object.value(QStringLiteral("Edition")).toString() != QLatin1String("standard")) {
        *p_error = ProjectIO::tr("该文件不是标准版");
        return 2;
    }
    if (p_object.contains(QStringLiteral("Controller"))) {
        const int type = CommonHelper::controllerTypeFromName(p_object.value(QStringLiteral("Controller")).toString());
        if (!CommonHelper::isSupportedController(type)) {
            *p_error = ProjectIO::tr("软件控制器类型与文件的不一致,请切换软件当前控制器类型");
            return 3;
        }
    }
    return 0;
}

int parseProjectObject(const QJsonObject &p_object, ProjectParts &p_parts, QString *p_error, bool p_keepIds)
{
    const int code = checkProjectObject(p_object, p_error);
    if (code != 0)
        return code;
    const int version = projectReadVersion(p_object);
    if (p_object.contains(QStringLiteral("Controller")))
        p_parts.controller =
            CommonHelper::controllerTypeFromName(p_object.value(QStringLiteral("Controller")).toString());
    if (p_object.contains(QStringLiteral("programName")))
        p_parts.programName = p_object.value(QStringLiteral("programName")).toString();
    if (p_object.contains(QStringLiteral("variables")))
        p_parts.variables = p_object.value(QStringLiteral("variables")).toArray();
    if (p_object.contains(QStringLiteral("sceneSize")))
        p_parts.sceneSize = sizeFromJson(p_object.value(QStringLiteral("sceneSize")).toObject());

    const BlockJsonReader reader(version, p_keepIds);
    for (const QJsonValue &entry : p_object.value(QStringLiteral("Scripts")).toArray()) {
        const QJsonArray script = entry.toArray();
        if (ZVBlockBase *top = reader.readStack(script.at(2).toArray())) {
            top->setPos(script.at(0).toInt(), script.at(1).toInt());
            p_parts.scripts << top;
        }
    }
    for (const QJsonValue &entry : p_object.value(QStringLiteral("scriptComments")).toArray()) {
        QJsonArray array = entry.toArray();
        QString id;
        if (version > 2) {
            id = array.isEmpty() ? QString() : array.first().toString();
            if (!array.isEmpty())
                array.removeFirst();
        }
        TesseraComment *comment = TesseraComment::fromJson(array);
        if (!comment)
            continue;
        if (version > 2 && p_keepIds && !id.isEmpty())
            comment->setCommentId(id);
        p_parts.comments << comment;
    }
    return 0;
}

bool zipContainsEntry(const QStringList &p_files, const QString &p_name)
{
    return p_files.contains(p_name);
}

void updateCommentBlockIndexes(const QList<QGraphicsItem *> &p_comments, const QList<ZVBlockBase *> &p_blocks)
{
    for (QGraphicsItem *item : p_comments)
        if (auto *comment = dynamic_cast<TesseraComment *>(item))
            comment->updateBlockIndex(p_blocks);
}

void attachCommentsByBlockIndex(const QList<QGraphicsItem *> &p_comments, const QList<ZVBlockBase *> &p_blocks)
{
    for (QGraphicsItem *item : p_comments)
        if (auto *comment = dynamic_cast<TesseraComment *>(item))
            comment->attachToBlockIndex(p_blocks);
}
