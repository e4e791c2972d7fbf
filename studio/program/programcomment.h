#pragma once

#include <QString>

// A comment as the project file keeps it: its box, folded or not, and the index of
// the block it belongs to among all blocks of the program (-1: free on the canvas).
struct ProgramComment
{
    QString id; // empty when the file is older than block ids
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool expanded = true;
    int blockIndex = -1;
    QString text;
};
