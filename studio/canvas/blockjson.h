#pragma once

#include "programblock.h"

#include <QColor>
#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <functional>

class QGraphicsItem;
class ZVBlockBase;

// Builds one block: (label spec, type letter, colour, opcode, default values, parent item).
using BlockFactory = std::function<ZVBlockBase *(const QString &, const QString &, const QColor &, const QString &,
                                                 const QStringList &, QGraphicsItem *)>;

// The factory of the current block style, stored once at start-up.
void registerBlockFactory();
// Start-up of another block style hands its own factory.
void registerBlockFactory(const BlockFactory &p_factory);
ZVBlockBase *createBlockItem(const QString &p_spec, const QString &p_type, const QColor &p_color,
                             const QString &p_opcode, const QStringList &p_defaults, QGraphicsItem *p_parent);

// The items are read into program values in one place (programBlockOf); their JSON is
// those values as the project file writes them.
QJsonArray writeBlockJson(ZVBlockBase *p_block);
QJsonArray writeStackJson(ZVBlockBase *p_top);
QJsonArray blockStackToJson(ZVBlockBase *p_top);
QString blockStackToJsonText(ZVBlockBase *p_top);
// The stack as program values, straight from the items.
ProgramStack programStackOf(ZVBlockBase *p_top);
// The block with what it holds (its slots, reporters and mouths), without the blocks below it.
ProgramBlock programBlockOf(ZVBlockBase *p_block);
// The block as a stack of its own, without the blocks below it.
QString blockToJsonText(ZVBlockBase *p_block);
// Reads a stack written by blockStackToJsonText, keeping its ids; null unless the
// text is a JSON array document with at least one block.
ZVBlockBase *blockStackFromJsonText(const QString &p_text);
// Same blocks, fresh ids.
ZVBlockBase *cloneBlockStack(ZVBlockBase *p_top);
