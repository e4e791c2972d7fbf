/*
 * Turns a project's JSON document into a Program and back. Reading has a fixed order: the header
 * fields are checked, the arrays' shape settles the version, the document is measured against the
 * bounds, and only then are blocks and comments built. They go into a local program that replaces
 * the caller's at the very end, so a refusal leaves the caller's program unchanged. The same
 * templates serve the light reader and QJsonDocument, which keeps both routes to the same rules.
 * Writing produces the version 3 shape, whatever version was read.
 */
#include "projectformat.h"

#include "controllertypes.h"
#include "jsoncodecretry.h"
#include "lightjson.h"
#include "programjson.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QtDebug>

#include <algorithm>

namespace {

// The messages keep the translation context they have always had.
QString trText(const char *p_text)
{
    return QCoreApplication::translate("ProjectIO", p_text);
}

// The readers below take QJsonDocument's values and the light reader's alike.

// 32 hexadecimal digits; like the pattern ^[0-9A-Fa-f]{32}$, a final line feed is let through.
template <typename Value> bool isBlockId(const Value &p_value)
{
    if (!p_value.isString())
        return false;
    const QString text = p_value.toString();
    if (text.size() != 32 && !(text.size() == 33 && text.at(32) == QLatin1Char('\n')))
        return false;
    // Only the first 32 characters are tested, since a 33rd can be nothing but the line feed by
    // now.
    for (int i = 0; i < 32; ++i) {
        const ushort c = text.at(i).unicode();
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// The seven fields after the id keep their order in both shapes: x is at 0 and the text at 6 in
// older arrays, at 1 and 7 in version 3. The version must therefore be the settled one, or each
// field would be read from its neighbour's place.
template <typename Array> ProgramComment readComment(const Array &p_array, int p_version)
{
    ProgramComment comment;
    // Version 3 puts the comment's id first.
    int at = 0;
    if (p_version > 2 && !p_array.isEmpty()) {
        comment.id = p_array.first().toString();
        at = 1;
    }
    comment.x = ProgramComment::clampedPosition(p_array.at(at).toDouble());
    comment.y = ProgramComment::clampedPosition(p_array.at(at + 1).toDouble());
    comment.width = ProgramComment::clampedSide(p_array.at(at + 2).toDouble(), ProgramComment::kDefaultWidth);
    comment.height = ProgramComment::clampedSide(p_array.at(at + 3).toDouble(), ProgramComment::kDefaultHeight);
    comment.expanded = p_array.at(at + 4).toBool();
    comment.blockIndex = p_array.at(at + 5).toInt(-1);
    comment.text = p_array.at(at + 6).toString();
    return comment;
}

// The order must match what readComment() expects with the id in front. The casts drop fractions,
// so an x of 10.7 is saved as 10.
QJsonArray writeComment(const ProgramComment &p_comment)
{
    return QJsonArray{p_comment.id,           int(p_comment.x),      int(p_comment.y),
                      int(p_comment.width),   int(p_comment.height), p_comment.expanded,
                      p_comment.blockIndex,   p_comment.text};
}

// A document without the field counts as version 1; a text that is no integer, such as "2.5",
// gives 0 and so passes the check for newer versions.
template <typename Object> int fileVersionOf(const Object &p_object)
{
    if (!p_object.contains(QStringLiteral("Version")))
        return 1;
    // Only a text counts: a number (or anything else) reads as 0, and the arrays' shape decides.
    return p_object.value(QStringLiteral("Version")).toString().toInt();
}

// Edition and Controller are checked only when present, so a document lacking them is accepted.
// The first refusal ends the check, and its message is the one reported; p_error may be null.
template <typename Object> int checkOf(const Object &p_object, QString *p_error)
{
    auto refuse = [p_error](int p_code, const char *p_text) {
        if (p_error)
            *p_error = trText(p_text);
        return p_code;
    };
    if (fileVersionOf(p_object) > 3)
        return refuse(ProjectFormat::NewerVersion, "该版本软件不支持新版本文件,请升级软件");
    if (p_object.contains(QStringLiteral("Edition"))
        && p_object.value(QStringLiteral("Edition")).toString() != QLatin1String("standard"))
        return refuse(ProjectFormat::OtherEdition, "该文件不是标准版");
    if (p_object.contains(QStringLiteral("Controller"))) {
        const int type = ControllerTypes::fromName(p_object.value(QStringLiteral("Controller")).toString());
        if (!ControllerTypes::isSupported(type))
            return refuse(ProjectFormat::OtherController, "软件控制器类型与文件的不一致,请切换软件当前控制器类型");
    }
    return ProjectFormat::Accepted;
}

// How many arrays carry ids and how many do not. The count may stop at the first
// array of the kind named: one of them is enough to tell the answer sought.
struct ArrayShapes
{
    int withIds = 0;
    int withoutIds = 0;
};
enum class StopAt { Never, FirstWithIds, FirstWithoutIds };

// A script is an array of x, y and stack, hence the index 2. Only the blocks directly in that
// stack are looked at, not those in slots or mouths.
template <typename Object> ArrayShapes countArrayShapes(const Object &p_object, StopAt p_stop)
{
    ArrayShapes shapes;
    const auto enough = [&] {
        return (p_stop == StopAt::FirstWithIds && shapes.withIds > 0)
               || (p_stop == StopAt::FirstWithoutIds && shapes.withoutIds > 0);
    };
    const auto scripts = p_object.value(QStringLiteral("Scripts")).toArray();
    for (int s = 0; s < scripts.size(); ++s) {
        const auto stack = scripts.at(s).toArray().at(2).toArray();
        for (int b = 0; b < stack.size(); ++b) {
            const auto array = stack.at(b).toArray();
            // An empty array is a placeholder block and tells nothing about ids.
            if (array.isEmpty())
                continue;
            // In an older block index 1 is the first slot, which may well hold a text. Only a text
            // shaped like an id counts: ["setVar:to:", "speed", 5] goes to the arrays without ids.
            ++(array.size() > 1 && isBlockId(array.at(1)) ? shapes.withIds : shapes.withoutIds);
            if (enough())
                return shapes;
        }
    }
    // Comments of version 3 start with their id, older ones with their x position.
    const auto comments = p_object.value(QStringLiteral("scriptComments")).toArray();
    for (int c = 0; c < comments.size(); ++c) {
        // A first entry that is neither text nor number counts for neither side.
        const auto first = comments.at(c).toArray().at(0);
        if (first.isString())
            ++shapes.withIds;
        else if (first.isDouble())
            ++shapes.withoutIds;
        if (enough())
            return shapes;
    }
    return shapes;
}

// Counts of 4 with and 0 without ids give 3, and 0 with and 4 without give 2, which stands for all
// shapes without ids. A mix, or no arrays at all, gives 0: the shape decides nothing.
int versionOfShapes(const ArrayShapes &p_shapes)
{
    if (p_shapes.withIds > 0 && p_shapes.withoutIds == 0)
        return 3;
    if (p_shapes.withoutIds > 0 && p_shapes.withIds == 0)
        return 2;
    return 0;
}

template <typename Object> int readVersionOf(const Object &p_object)
{
    const int declared = fileVersionOf(p_object);
    // The shape overrules "Version" only where no array agrees with it: the first array
    // that agrees settles it, and a large program is not read through twice.
    const int shape = versionOfShapes(
            countArrayShapes(p_object, declared >= 3 ? StopAt::FirstWithIds : StopAt::FirstWithoutIds));
    // Stopping early cannot upset this. With 2 declared, the count runs until an array without ids
    // turns up; the result is then 0 or 2, and neither overrules the declared version. Only if no
    // such array exists and at least one has an id does the shape become 3.
    if (shape == 3 && declared < 3) {
        qWarning() << "project \"Version\"" << lightjson::jsonValueOf(p_object.value(QStringLiteral("Version")))
                   << "over arrays with ids: read as version 3";
        return 3;
    }
    if (shape == 2 && declared >= 3) {
        qWarning() << "project \"Version\"" << lightjson::jsonValueOf(p_object.value(QStringLiteral("Version")))
                   << "over arrays without ids: read as version 2";
        return 2;
    }
    // A declared 0, 1 or 2 may come back here; the block and comment readers treat them alike, as
    // arrays without ids.
    return declared;
}

// The counts a document brings, before anything of it is built.
struct DocumentMeasure
{
    qint64 blocks = 0;
    int nesting = 0;
    qint64 comments = 0;
};

// The bounds are inclusive: a program exactly at a limit passes. When several are exceeded, depth
// is reported before blocks and blocks before comments.
int boundsRefusal(const DocumentMeasure &p_measure, const ProjectFormat::Bounds &p_bounds, QString *p_error)
{
    auto refuse = [p_error](int p_code, const char *p_text, int p_bound) {
        // The number is put in after translation, so one translated text serves whatever bound the
        // caller sets.
        if (p_error)
            *p_error = trText(p_text).arg(p_bound);
        return p_code;
    };
    if (p_measure.nesting > p_bounds.nesting)
        return refuse(ProjectFormat::TooDeep, "该文件中的积木串过长(超过%1块),无法打开", p_bounds.nesting);
    if (p_measure.blocks > p_bounds.blocks)
        return refuse(ProjectFormat::TooManyBlocks, "该文件中的积木过多(超过%1块),无法打开", p_bounds.blocks);
    if (p_measure.comments > p_bounds.comments)
        return refuse(ProjectFormat::TooManyComments, "该文件中的注释过多(超过%1个),无法打开", p_bounds.comments);
    return ProjectFormat::Accepted;
}

template <typename Object> DocumentMeasure measureOf(const Object &p_object, int p_version)
{
    DocumentMeasure measure;
    const auto scripts = p_object.value(QStringLiteral("Scripts")).toArray();
    for (int s = 0; s < scripts.size(); ++s) {
        // A stack of three blocks whose second holds a mouth of four plain ones measures 3 + 4 = 7
        // blocks, and 2 + 4 = 6 deep. The version passed must be the one readStack() gets later,
        // because it decides at which index the slots start.
        const ProgramJson::Measure stack = ProgramJson::measureStack(scripts.at(s).toArray().at(2).toArray(), p_version);
        // Blocks add up over all scripts, while nesting keeps the deepest single script.
        measure.blocks += stack.blocks;
        measure.nesting = std::max(measure.nesting, stack.nesting);
    }
    measure.comments = p_object.value(QStringLiteral("scriptComments")).toArray().size();
    return measure;
}

template <typename Object>
int readObjectOf(const Object &p_object, Program &p_program, QString *p_error, const ProjectFormat::Bounds &p_bounds)
{
    int code = checkOf(p_object, p_error);
    if (code != ProjectFormat::Accepted)
        return code;
    const int version = readVersionOf(p_object);
    const DocumentMeasure measure = measureOf(p_object, version);
    code = boundsRefusal(measure, p_bounds, p_error);
    if (code != ProjectFormat::Accepted) {
        qWarning() << "project refused before it is built:" << measure.blocks << "blocks, a stack" << measure.nesting
                   << "deep," << measure.comments << "comments";
        return code;
    }
    // Keys absent from the document leave their fields as a new Program has them.
    Program program;
    if (p_object.contains(QStringLiteral("Controller")))
        program.controllerType = ControllerTypes::fromName(p_object.value(QStringLiteral("Controller")).toString());
    if (p_object.contains(QStringLiteral("programName")))
        program.programName = p_object.value(QStringLiteral("programName")).toString();
    // The variables are taken over as raw JSON, without looking into the entries; toObject()
    // writes them back the same way.
    if (p_object.contains(QStringLiteral("variables")))
        program.variables = lightjson::jsonValueOf(p_object.value(QStringLiteral("variables"))).toArray();
    if (p_object.contains(QStringLiteral("sceneSize"))) {
        const auto size = p_object.value(QStringLiteral("sceneSize")).toObject();
        program.sceneSize = QSize(size.value(QStringLiteral("w")).toInt(), size.value(QStringLiteral("h")).toInt());
    }
    const auto scripts = p_object.value(QStringLiteral("Scripts")).toArray();
    for (int s = 0; s < scripts.size(); ++s) {
        const auto script = scripts.at(s).toArray();
        ProgramScript read;
        read.blocks = ProgramJson::readStack(script.at(2).toArray(), version);
        // Only a stack without any entry is dropped; [[]] holds one empty block and stays. As a
        // dropped script has no blocks, the block indexes kept in comments do not shift.
        if (read.blocks.empty())
            continue;
        read.pos = QPointF(script.at(0).toInt(), script.at(1).toInt());
        program.scripts.append(std::move(read));
    }
    const auto comments = p_object.value(QStringLiteral("scriptComments")).toArray();
    for (int c = 0; c < comments.size(); ++c)
        program.comments.append(readComment(comments.at(c).toArray(), version));
    p_program = std::move(program);
    return ProjectFormat::Accepted;
}

} // namespace

bool ProjectFormat::read(const QByteArray &p_bytes, Program &p_program, QString *p_error)
{
    return read(p_bytes, p_program, p_error, Bounds());
}

// The refusal code is reduced to true or false here; the reason is left in p_error, set below for
// bytes that do not parse and by readObjectOf() for the rest.
bool ProjectFormat::read(const QByteArray &p_bytes, Program &p_program, QString *p_error, const Bounds &p_bounds)
{
    // Plain documents (nearly all) are read by the light reader; it leaves the others,
    // and those it cannot read exactly as QJsonDocument does, to QJsonDocument.
    lightjson::Document light;
    // Once the light reader has parsed the bytes its answer stands: a refused document is not read
    // again through QJsonDocument.
    if (light.parse(p_bytes))
        return readObjectOf(light.root().toObject(), p_program, p_error, p_bounds) == Accepted;
    QJsonParseError error;
    const QJsonDocument document = parseJsonWithCodecRetry(p_bytes, &error);
    // An array or any other root is not a program either.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        if (p_error)
            *p_error = trText("加载文件失败");
        return false;
    }
    return readObjectOf(document.object(), p_program, p_error, p_bounds) == Accepted;
}

int ProjectFormat::readObject(const QJsonObject &p_object, Program &p_program, QString *p_error)
{
    return readObjectOf(p_object, p_program, p_error, Bounds());
}

int ProjectFormat::readObject(const QJsonObject &p_object, Program &p_program, QString *p_error,
                              const Bounds &p_bounds)
{
    return readObjectOf(p_object, p_program, p_error, p_bounds);
}

QByteArray ProjectFormat::write(const Program &p_program, const QString &p_appName)
{
    return QJsonDocument(toObject(p_program, p_appName)).toJson(QJsonDocument::Indented);
}

QJsonObject ProjectFormat::toObject(const Program &p_program, const QString &p_appName)
{
    // Positions are cut to whole numbers, 12.9 to 12, which is the form the reader's toInt()
    // takes.
    QJsonArray scripts;
    for (const ProgramScript &script : p_program.scripts)
        scripts.append(
            QJsonArray{int(script.pos.x()), int(script.pos.y()), ProgramJson::writeStack(script.blocks)});
    QJsonArray comments;
    for (const ProgramComment &comment : p_program.comments)
        comments.append(writeComment(comment));

    QJsonObject object;
    // The version has to be a text: fileVersionOf() would read the number 3 as 0.
    object.insert(QStringLiteral("Version"), QStringLiteral("3"));
    object.insert(QStringLiteral("Company"), QStringLiteral("ZelvoRine"));
    object.insert(QStringLiteral("App"), p_appName);
    // checkOf() accepts no other edition, so changing this text would make saved projects
    // unreadable here.
    object.insert(QStringLiteral("Edition"), QStringLiteral("standard"));
    object.insert(QStringLiteral("Controller"),
                  ControllerTypes::name(ControllerTypes::storedType(p_program.controllerType)));
    // An unset name is written as an empty text, so after saving and reading the two can no longer
    // be told apart.
    object.insert(QStringLiteral("programName"), p_program.programName.value_or(QString()));
    object.insert(QStringLiteral("sceneSize"), QJsonObject{{QStringLiteral("w"), p_program.sceneSize.width()},
                                                           {QStringLiteral("h"), p_program.sceneSize.height()}});
    object.insert(QStringLiteral("variables"), p_program.variables);
    object.insert(QStringLiteral("Scripts"), scripts);
    object.insert(QStringLiteral("scriptComments"), comments);
    return object;
}

// Looks at the header fields only; neither the arrays' shape nor the bounds are examined.
int ProjectFormat::check(const QJsonObject &p_object, QString *p_error)
{
    return checkOf(p_object, p_error);
}

// Holds a program already in memory to the limits and order of refusal used for documents. Only
// the code is returned, without a message.
int ProjectFormat::checkBounds(const Program &p_program, const Bounds &p_bounds)
{
    DocumentMeasure measure;
    measure.blocks = p_program.blockCount();
    measure.nesting = p_program.nesting();
    measure.comments = p_program.comments.size();
    return boundsRefusal(measure, p_bounds, nullptr);
}

// Gives the declared version alone, which may differ from the one readVersion() settles on after
// looking at the arrays.
int ProjectFormat::fileVersion(const QJsonObject &p_object)
{
    return fileVersionOf(p_object);
}

// The count must run to the end here: stopping at the first array would hide a mix and give 2 or 3
// where the answer is 0.
int ProjectFormat::arraysVersion(const QJsonObject &p_object)
{
    return versionOfShapes(countArrayShapes(p_object, StopAt::Never));
}

int ProjectFormat::readVersion(const QJsonObject &p_object)
{
    return readVersionOf(p_object);
}
