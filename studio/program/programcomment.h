#pragma once

#include <QString>

#include <algorithm>
#include <cmath>

// A comment as the project file keeps it: its box, folded or not, and the index of
// the block it belongs to among all blocks of the program (-1: free on the canvas).
struct ProgramComment
{
    // No comment lies or reaches beyond the largest canvas; a file's numbers are held to that.
    static constexpr double kMaxExtent = 90000;
    static constexpr double kDefaultWidth = 200;
    static constexpr double kDefaultHeight = 120;

    // A side from a file, within [0, kMaxExtent]; a value that is no number takes the default.
    static double clampedSide(double p_value, double p_default)
    {
        return std::isnan(p_value) ? p_default : std::clamp(p_value, 0.0, kMaxExtent);
    }
    // A position from a file, within [-kMaxExtent, kMaxExtent]; no number reads as 0.
    static double clampedPosition(double p_value)
    {
        return std::isnan(p_value) ? 0.0 : std::clamp(p_value, -kMaxExtent, kMaxExtent);
    }

    QString id; // empty when the file is older than block ids
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool expanded = true;
    int blockIndex = -1;
    QString text;
};
