/*
 * Declares the constant id and opcode pairs that blockids.cpp indexes both ways.
 */
#pragma once

struct BlockIdRow {
    int id;
    const char *opcode;
};

extern const BlockIdRow kBlockIdRows[];
extern const int kBlockIdRowCount;
