#pragma once

#include "program.h"
#include "programinput.h"
#include "programjson.h"

#include <QJsonArray>
#include <QJsonDocument>

// The programs the C generation benchmarks write.
namespace codegenbench {

// A main script of about p_blocks blocks: loops holding motor, sensor and display blocks.
inline ProgramInput bigProgram(int p_blocks)
{
    ProgramInput program;
    program.variables = {{QStringLiteral("speed"), QStringLiteral("var_speed")}};
    // Appended: braces around a lone array would copy it under clang.
    QJsonArray main;
    main.append(QJsonArray{QStringLiteral("main"), 0});
    int blocks = 1;
    while (blocks < p_blocks) {
        const QJsonArray body{
            QJsonArray{QStringLiteral("actionMotor"), 100, QStringLiteral("A"),
                       QJsonArray{QStringLiteral("readVariable"), 800, QStringLiteral("speed")}},
            QJsonArray{QStringLiteral("setVar:to:"), 801, QStringLiteral("speed"),
                       QJsonArray{QStringLiteral("sensorLight"), 200, QStringLiteral("1")}},
            QJsonArray{QStringLiteral("actionDisplay"), 105, QStringLiteral("k_line1"), QStringLiteral("hi")},
            QJsonArray{QStringLiteral("controlWait"), 305, QStringLiteral("0.5")},
        };
        main.append(QJsonArray{QStringLiteral("controlFor"), 301, QStringLiteral("3"), body});
        blocks += 7;
    }
    program.scripts.append({main, QPointF()});
    return program;
}

// Sixteen blocks, as a pupil's program: a loop holding an if-else on a sensor, motors,
// the display, a procedure call, a wait and variable arithmetic; the procedure with a
// parameter.
inline ProgramInput smallProgram()
{
    const char *const mainStack = R"([
        ["main", 0],
        ["setVar:to:", 0, "speed", "50"],
        ["controlFor", 0, "10", [
            ["controlIfElse", 0, ["<", 0, ["sensorLight", 0, "1"], "50"],
                [["actionMotor", 0, "A", ["readVariable", 0, "speed"]], ["actionDisplay", 0, "k_line1", "hi"]],
                [["actionMotor", 0, "A", "0"], ["call", 0, "turn %n", "90"]]],
            ["controlWait", 0, "0.5"],
            ["setVar:to:", 0, "speed", ["+", 0, ["readVariable", 0, "speed"], "1"]]]]
    ])";
    const char *const procedure = R"([
        ["procDef", 0, "turn %n", ["angle"], ["0"], false],
        ["actionMotor", 0, "B", ["getParam", 0, "angle"]]
    ])";
    ProgramInput program;
    program.variables = {{QStringLiteral("speed"), QStringLiteral("var_speed")}};
    program.scripts.append({QJsonDocument::fromJson(mainStack).array(), QPointF(40, 40)});
    program.scripts.append({QJsonDocument::fromJson(procedure).array(), QPointF(400, 40)});
    return program;
}

// The program model of block arrays, as the canvas records it.
inline Program modelOf(const ProgramInput &p_input)
{
    Program program;
    for (const ScriptInput &script : p_input.scripts)
        program.scripts.append({script.position, ProgramJson::readStack(script.blocks, 3)});
    return program;
}

} // namespace codegenbench
