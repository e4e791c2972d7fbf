/*
 * Turns a program name, source text and task count into a make call and reads the results back.
 * check judges the request, plan fixes folder, image path and arguments, writeCode stores the
 * source, and the error readers sort make's output. Both check and plan resolve the name through
 * target, which asks for the current controller type, so the type must stay the same between them.
 * writeMotionImage comes last, on the finished image.
 */
#include "buildjob.h"

#include "buildpaths.h"
#include "commonhelper.h"
#include "programslottable.h"
#include "wholefilewriter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QRegularExpression>

BuildPlan BuildJob::plan(const QString &p_name, int p_taskCount)
{
    const int type = CommonHelper::instance()->controllerType();
    BuildPlan plan;
    const ProgramSlot slot = target(p_name);
    plan.targetName = slot.targetName;
    plan.programSlot = slot.slot;
    plan.folder = BuildPaths::writableModelFolder(type);
    // Built from the resolved target name, not p_name, because make gets that same name as
    // TARGET_NAME.
    plan.imagePath = plan.folder + QStringLiteral("/build/gcc/objects/") + plan.targetName + QLatin1Char('.')
                     + CommonHelper::firmwareExtension();
    plan.program = BuildPaths::makeProgram();
    plan.workingDirectory = BuildPaths::buildTreeRoot();
    // Variables on make's command line override ordinary assignments in the makefile.
    plan.arguments << QStringLiteral("-C") << plan.folder + QStringLiteral("/build/gcc")
                   << QStringLiteral("TARGET_NAME=") + plan.targetName
                   << QStringLiteral("USER_TASK_NUMBER=") + QString::number(p_taskCount);
    return plan;
}

ProgramSlot BuildJob::target(const QString &p_name)
{
    if (usesProgramSlots(CommonHelper::instance()->controllerType()) && programSlotTable.contains(p_name))
        return programSlotTable.value(p_name);
    // Slot 0 marks a name taken as it stands, which check then has to judge.
    return ProgramSlot{p_name, p_name, 0};
}

BuildJob::Refusal BuildJob::check(const QString &p_name, int p_taskCount)
{
    if (target(p_name).slot == 0 && !isAllowedProgramName(p_name))
        return Refusal::ProgramName;
    // Both ends are accepted: 0 and kMaxTaskCount pass.
    if (p_taskCount < 0 || p_taskCount > kMaxTaskCount)
        return Refusal::TaskCount;
    return Refusal::None;
}

bool BuildJob::writeCode(const QString &p_folder, const QString &p_code, QString *p_error)
{
    const QString path = p_folder + QStringLiteral("/user_main.c");
    WholeFileWriter file(path);
    // Without a direct write fallback a folder that forbids new files still takes the rewrite.
    file.setDirectWriteFallback(true);
    if (!file.write(p_code.toUtf8())) {
        qWarning() << Q_FUNC_INFO << "open file error" << path << file.errorString();
        if (p_error)
            *p_error = file.errorString();
        return false;
    }
    return true;
}

QStringList BuildJob::compileErrors(const QString &p_output)
{
    // "In file included from …/user_main.c:1:" names a place and says nothing: no row of its own.
    static const QRegularExpression placeOnly(QStringLiteral("user_main\\.c:[0-9:,]*\\s*$"));
    QStringList errors;
    const QStringList lines = p_output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.contains(QStringLiteral("user_main.c:")) && !placeOnly.match(line).hasMatch())
            errors << line.mid(line.indexOf(QLatin1Char(':')) + 1);
    }
    return errors;
}

QStringList BuildJob::toolErrors(const QString &p_output, int p_maxLines)
{
    // Yields nothing once the program has its own errors, so the two lists never both hold lines.
    if (!compileErrors(p_output).isEmpty())
        return {};
    QStringList lines;
    for (const QString &line : p_output.split(QLatin1Char('\n'))) {
        const QString text = line.trimmed();
        if (!text.isEmpty())
            lines << text;
    }
    // Error lines first (the compiler's context lines and make's notes only fill up).
    const QRegularExpression errorLine(QStringLiteral("error|\\*\\*\\*|No such file|not found"),
                                       QRegularExpression::CaseInsensitiveOption);
    QStringList errors = lines.filter(errorLine);
    // Without a recognisable error line, the first non-blank lines of the output are returned
    // instead.
    if (errors.isEmpty())
        errors = lines;
    return errors.mid(0, p_maxLines);
}

bool BuildJob::writeMotionImage(const QString &p_imagePath, const QByteArray &p_motion, int p_type,
                                QString *p_error)
{
    QFile image(p_imagePath);
    // No image or no motion data counts as success, and nothing is written.
    if (!image.exists() || p_motion.isEmpty())
        return true;
    // An image ending exactly at the offset still fits. Type 20 needs a freshly built image: once
    // motion data is in, the file is longer than the offset and a second call is refused.
    if (p_type == 20 && image.size() > kMotionImageOffset) {
        qCritical() << "program image of" << image.size() << "bytes reaches the motion image at" << kMotionImageOffset;
        // Shown in the download dialog.
        if (p_error)
            *p_error = QCoreApplication::translate("BuildJob", "程序有 %1 字节，超出了动作数据开始的位置 %2")
                               .arg(image.size())
                               .arg(kMotionImageOffset);
        return false;
    }
    // ReadWrite keeps the program bytes; WriteOnly alone would truncate the file.
    if (!image.open(QIODevice::ReadWrite)) {
        if (p_error)
            *p_error = image.errorString();
        return false;
    }
    // Other types get the data appended: 200 bytes after a 1000-byte image start at 1000.
    const qint64 offset = p_type == 20 ? kMotionImageOffset : image.size();
    // Seeking past the end leaves a gap that reads as zero bytes.
    const bool ok = image.seek(offset) && image.write(p_motion) == p_motion.size();
    if (!ok && p_error)
        *p_error = image.errorString();
    image.close();
    return ok;
}
