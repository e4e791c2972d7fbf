#pragma once

#include "zvblockbase.h"

// The block of the stacked style: a row of parts in an outline, stacks of blocks
// snapped under each other and into the mouths of C blocks.
class ZVBlock : public ZVBlockBase
{
    Q_OBJECT
public:
    // p_values: where the slots look up variables and LED pictures (see SlotValueWriter::sourceOf).
    static ZVBlock *create(const QString &p_spec, const QString &p_type, const QColor &p_color,
                           const QString &p_opcode, const QStringList &p_defaults, QGraphicsItem *p_parent,
                           const SlotValueSource *p_values = nullptr);
    static ZVBlock *createByOpcode(const QString &p_opcode);
    static ZVBlock *createRawCodeBlock();

    ZVBlock *createPrototype();

    void init(const QString &p_spec, const QString &p_type, const QColor &p_color, const QString &p_opcode,
              const QStringList &p_defaults) override;
    void setSpec(const QString &p_spec, const QStringList &p_defaults) override;
    void fixStackLayout() override;
    void fixArgLayout() override;
    void fixLayoutUpward() override;
    ZVBlockBase *duplicate(bool p_bare, bool p_passOn) override;
    void parseSpec(const QString &p_spec, const QColor &p_color) override;

    // While held, slot changes do not lay the block out upward; whoever holds it lays
    // the block out once when done (a block being built from a file, say).
    void holdUpwardLayout() { ++m_suspendUpward; }
    void releaseUpwardLayout();

    int edgeInset(QGraphicsItem *p_part) const;
    static int mouthContentHeight(ZVBlockBase *p_stackTop);
    void placeElseLabel();

private:
    int m_minWidth = 36;
    int m_minHatWidth = 80;
    int m_minCWidth = 80;
    int m_padTop = 4;
    int m_padBottom = 4;
    int m_padLeft = 8;
    int m_padRight = 4;

    // While setSpec applies the default values, the slots' upward layouts wait
    // for the one layout at the end.
    int m_suspendUpward = 0;
    bool m_upwardPending = false;

    ZVBlock(const QString &p_spec, const QString &p_type, const QColor &p_color, const QString &p_opcode,
            const QStringList &p_defaults, QGraphicsItem *p_parent);
};
