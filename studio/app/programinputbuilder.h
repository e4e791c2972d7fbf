#pragma once

#include "programinput.h"

struct Program;

// The generators' input from the program's scripts and the variable list.
ProgramInput programInputOf(const Program &p_program);
