#pragma once

#include "programblock.h"
#include "programcomment.h"

#include <QJsonArray>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector>

#include <optional>

// A top-level stack and where it stands on the canvas.
struct ProgramScript
{
    QPointF pos; // files keep whole pixels
    ProgramStack blocks;
};

// The block program as plain values: what a project document holds.
struct Program
{
    int controllerType = 1;
    std::optional<QString> programName; // absent: the document names none
    QSize sceneSize{-1, -1};
    QJsonArray variables;
    QVector<ProgramScript> scripts;
    QVector<ProgramComment> comments;

    int blockCount() const;
    // Every block, script by script, in the order the comments' block indexes count.
    std::vector<const ProgramBlock *> allBlocks() const;
    // How many blocks deep the deepest script hangs (ProgramBlock::nesting).
    int nesting() const;
};
