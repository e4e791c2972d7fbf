#pragma once

#include "programinput.h"
#include "programvariable.h"

#include <QVector>

struct Program;

// The generators' input from the program's scripts and the document's variables
// (a renamed variable keeps its C name).
ProgramInput programInputOf(const Program &p_program, const QVector<ProgramVariable> &p_variables);
