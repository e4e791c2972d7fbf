#pragma once

#include "lightjson.h"
#include "programblock.h"

#include <QJsonArray>

// Block JSON to program blocks and back. Version 3 arrays carry the block id at
// index 1; older ones do not, and their blocks get fresh ids when read.
class ProgramJson
{
public:
    static ProgramStack readStack(const QJsonArray &p_stack, int p_version);
    static ProgramStack readStack(const lightjson::Array &p_stack, int p_version);
    static ProgramBlock readBlock(const QJsonArray &p_array, int p_version);
    // Always in the version-3 shape.
    static QJsonArray writeStack(const ProgramStack &p_stack);
    static QJsonArray writeBlock(const ProgramBlock &p_block);

    // What a stack array would bring, read off the arrays before any block is made:
    // its blocks in all (ProgramBlock::blockCount) and how deep they hang
    // (ProgramBlock::nesting).
    struct Measure
    {
        int blocks = 0;
        int nesting = 0;
    };
    static Measure measureStack(const QJsonArray &p_stack, int p_version);
    static Measure measureStack(const lightjson::Array &p_stack, int p_version);

    static QString newBlockId();
};
