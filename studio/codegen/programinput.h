#pragma once

#include <QJsonArray>
#include <QPointF>
#include <QString>
#include <QVector>

// One top-level script as the generators read it: the block arrays of its stack
// (top block first) and the scene position of its top block, used for ordering.
struct ScriptInput
{
    QJsonArray blocks;
    QPointF position;

    QString topOpcode() const;
};

// A global variable: the name the blocks store and the identifier the program uses.
struct GlobalVariable
{
    QString name;
    QString cName;
};

// Everything one generation reads: the canvas scripts and the variable list in
// creation order. The canvas fills it from its items and its variable list.
struct ProgramInput
{
    QVector<ScriptInput> scripts;
    QVector<GlobalVariable> variables;
};
