#pragma once

#include "programvalue.h"

#include <QJsonValue>
#include <QString>

#include <vector>

struct ProgramElement;
struct ProgramBlock;
using ProgramStack = std::vector<ProgramBlock>;

// One block of a program with everything its block JSON array holds after the
// opcode and the id, in the order of the array: slot values, plugged reporter
// blocks and the stacks in its mouths.
struct ProgramBlock
{
    QString opcode;
    QString id;
    std::vector<ProgramElement> elements;

    // This block, then the blocks in its slots and mouths, depth first.
    int blockCount() const;
    void collect(std::vector<const ProgramBlock *> &p_out) const;

    // How many blocks deep the canvas hangs a stack: each block under the one above
    // it, the blocks in a mouth and a plugged reporter under their block.
    static int nesting(const ProgramStack &p_stack);
};

struct ProgramElement
{
    enum Kind { Value, Reporter, Stack };

    Kind kind = Value;
    ProgramValue value;   // Value: text, number, bool, or the raw array of a form that keeps one
    ProgramStack blocks;  // Reporter: the one plugged block; Stack: the stack in the mouth

    const ProgramBlock *reporter() const { return kind == Reporter && !blocks.empty() ? &blocks.front() : nullptr; }
};
