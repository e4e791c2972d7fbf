#pragma once

#include "zvblockbase.h"

#include <QJsonObject>

class BlockArgH;
class ZVBlockShapeH;

// The block of the icon style: a row of pictures and labels above a row of
// argument slots, read from the block's JSON definition. Blocks chain left to
// right, bottom-aligned; sub-stacks sit in the mouth of a C block.
class ZVBlockH : public ZVBlockBase
{
    Q_OBJECT
public:
    // p_values: where the slots look up variables and LED pictures (see SlotValueWriter::sourceOf).
    static ZVBlockH *create(const QString &p_spec, const QString &p_type, const QColor &p_color,
                            const QString &p_opcode, const QStringList &p_defaults, QGraphicsItem *p_parent,
                            const SlotValueSource *p_values = nullptr);
    ~ZVBlockH() override;

    void init(const QString &p_spec, const QString &p_type, const QColor &p_color, const QString &p_opcode,
              const QStringList &p_defaults) override;
    void setSpec(const QString &p_spec, const QStringList &p_defaults) override;
    void fixStackLayout() override;
    void fixArgLayout() override { fixArgLayout(true); }
    void fixArgLayout(bool p_alsoStack);
    void fixLayoutUpward() override;
    ZVBlockBase *duplicate(bool p_dataOnly, bool p_stage) override;
    void setSubStackHeight(int p_size) override;
    void parseSpec(const QString &p_spec, const QColor &p_color) override;
    void putAbove(ZVBlockBase *p_other) override;
    void wrapIn(ZVBlockBase *p_cBlock) override;

    ZVBlockH *createPrototype();
    ZVBlockShapeH *outlineH() const;
    void placeElseLabel();

    // Width of a chain: the first block's width less 2, each further one less its 5 px tab.
    static int stackWidth(ZVBlockBase *p_block);
    // Height of the tallest block of a chain.
    static int stackHeight(ZVBlockBase *p_block);
    // The two half-widths of the socket under an argument item.
    static QPair<int, int> argSocketHalves(QGraphicsItem *p_item);

    // The left padding of the body, half the height for a hat.
    int padLeft() const { return m_padLeft; }

private:
    int m_minCommandHeight = 60;
    int m_minHatHeight = 60;
    int m_minCHeight = 60;
    int m_padTop = 0;
    int m_padBottom = 0;
    int m_padLeft = 16;
    int m_padRight = 16;
    QList<QGraphicsItem *> m_argDecorations;

    bool m_isRReporter = false;
    bool m_isHHat = false;
    bool m_variant = false;
    bool m_layoutLocked = false;

    ZVBlockH(const QString &p_spec, const QString &p_type, const QColor &p_color, const QString &p_opcode,
             const QStringList &p_defaults, QGraphicsItem *p_parent);

    QGraphicsItem *makeBodyItem(const QJsonObject &p_element, const QColor &p_color);
    void makeArgSlot(const QJsonObject &p_description, const QColor &p_color);
};

// The part kinds of a block that begin with "%", in order.
QStringList specArgTokens(const ZVBlockBase *p_block);
