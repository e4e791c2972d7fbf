#pragma once

#include <QGraphicsItem>
#include <QJsonArray>
#include <QList>
#include <QSize>
#include <QVariant>

class ZVBlockBase;

// What a block-program document holds, between the document and the canvas.
struct ProjectParts
{
    QVariant controller;          // int; invalid when the document names none
    QVariant programName;         // text; invalid when absent
    QSize sceneSize{-1, -1};
    QJsonArray variables;
    QList<ZVBlockBase *> scripts; // top blocks, placed at their positions
    QList<QGraphicsItem *> comments;
};
