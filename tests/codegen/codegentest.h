#pragma once

#include "blockcatalog.h"
#include "codegen.h"
#include "programinput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QtTest>

// Shared by the code generation tests: block arrays written as JSON text, and the
// rows of the per-family tables (block in, C text and Python text out).
namespace codegen_test {

// A block array from JSON text such as ["actionMotor",0,"A","50"].
inline QJsonArray blocks(const char *p_json)
{
    return QJsonDocument::fromJson(QByteArray(p_json)).array();
}

inline ScriptInput script(const char *p_json, double p_x = 0, double p_y = 0)
{
    return ScriptInput{blocks(p_json), QPointF(p_x, p_y)};
}

// The columns "block", "c" and "python".
void addColumns();
// A statement call: C ends with ";\n", Python with "\n".
void statement(const char *p_name, const char *p_block, const QString &p_call);
// The same text in both languages.
void same(const char *p_name, const char *p_block, const QString &p_text);
void both(const char *p_name, const char *p_block, const QString &p_c, const QString &p_python);

// One table per block family.
void addControlRows();
void addDataRows();
void addMotionRows();
void addPatrolRows();
void addSensorRows();
void addDisplayRows();
void addRecognitionRows();
void addMachineLearningRows();
void addModuleR3Rows();
void addModuleR9Rows();
void addModuleJ4Rows();
void addModuleAiPatrolRows();
void addFaultRows();

// C name of a variable as the canvas makes it.
QString variableCName(const QString &p_name);

} // namespace codegen_test
