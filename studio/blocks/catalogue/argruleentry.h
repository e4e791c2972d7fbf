#pragma once

#include <QList>

class ArgValidator;
class BaseValidator;

// The rules registered for one (opcode, argument index).
struct ArgRuleEntry {
    QList<BaseValidator *> validators;
    ArgValidator *argValidator = nullptr;
};
