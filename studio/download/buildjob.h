#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ProgramSlot;

// What one build of a program for the current controller type runs and produces.
struct BuildPlan
{
    QString targetName;
    int programSlot = 0;
    // The project folder that receives user_main.c and that make builds.
    QString folder;
    QString imagePath;
    QString program;
    QString workingDirectory;
    QStringList arguments;
};

// The widget-free half of the build: the make call, user_main.c, the compiler's
// error lines and the motion image.
class BuildJob
{
public:
    // The motion image of type 20 sits at this offset of the built image.
    static constexpr qint64 kMotionImageOffset = 0x20000;

    // The highest task count the build tree takes.
    static constexpr int kMaxTaskCount = 999;

    // Why a request must not reach make: its values come from project files and editors.
    enum class Refusal { None, ProgramName, TaskCount };

    static BuildPlan plan(const QString &p_name, int p_taskCount);
    // The target name and slot a program name builds as on the current controller type
    // (slot 0: the name itself).
    static ProgramSlot target(const QString &p_name);
    // A slot's target name comes from the studio's own table; any other name must keep the
    // program-name rule, since it becomes a file name and a word of make's command line.
    static Refusal check(const QString &p_name, int p_taskCount);
    // Writes the whole program or nothing; false with a message on failure.
    static bool writeCode(const QString &p_folder, const QString &p_code, QString *p_error = nullptr);
    // The lines of make's error output about user_main.c, without their path prefix.
    static QStringList compileErrors(const QString &p_output);
    // The first error lines of make's output when the build failed for another reason than
    // the user's program (a tool missing, a broken tree); empty when user_main.c is to blame.
    static QStringList toolErrors(const QString &p_output, int p_maxLines = 3);
    // Puts the motion image into the built image: at 0x20000 for type 20, at the end for
    // other types. Refuses a type-20 program that reaches that offset.
    static bool writeMotionImage(const QString &p_imagePath, const QByteArray &p_motion, int p_type,
                                 QString *p_error = nullptr);
};
