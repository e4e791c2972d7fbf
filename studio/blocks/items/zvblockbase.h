#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

#include "dragorigin.h"
#include "hiddenslots.h"
#include "outlinehost.h"
#include "procedureinfo.h"

class BlockAnimetion;
class BlockArgBase;
class SlotValueSource;
class QGraphicsSimpleTextItem;
class QGraphicsView;
class TesseraComment;
class ZVBlockShapeBase;

// The graphics item of one block: definition, parts, argument slots, links into
// its script and the program-wide id under which the registry finds it. Layout
// belongs to the style subclass; the block paints its outline and its labels itself.
// The work behind its operations lies with its collaborators: BlockRegistry (ids),
// BlockPartFactory and SlotValueWriter (parts and values), BlockChain (walking and
// linking stacks), BlockPlacement (joining and loosing), BlockCopier (copies),
// BlockLabels (painted labels), HiddenSlots, DragOrigin and ProcedureInfo.
class ZVBlockBase : public QGraphicsObject, public OutlineHost
{
    Q_OBJECT
public:
    // Item type of every block (slots are BlockArgBase::Type).
    enum { Type = UserType + 2 };

    ZVBlockBase(const QString &p_spec, const QString &p_type, const QColor &p_color, const QString &p_opcode,
                const QStringList &p_defaults, QGraphicsItem *p_parent);
    ~ZVBlockBase() override;

    virtual void init(const QString &p_spec, const QString &p_type, const QColor &p_color,
                      const QString &p_opcode, const QStringList &p_defaults) = 0;
    virtual void setSpec(const QString &p_spec, const QStringList &p_defaults) = 0;
    virtual void fixStackLayout() = 0;
    virtual void fixArgLayout() = 0;
    virtual void fixLayoutUpward() = 0;
    virtual ZVBlockBase *duplicate(bool p_bare, bool p_passOn) = 0;
    virtual void setSubStackHeight(int p_height);
    virtual void parseSpec(const QString &p_spec, const QColor &p_color) = 0;
    virtual void putAbove(ZVBlockBase *p_stackTop);
    virtual void wrapIn(ZVBlockBase *p_cBlock);

    // Registry (BlockRegistry keeps the map and what the next block made takes).
    static ZVBlockBase *blockById(const QString &p_id);
    void setBlockId(const QString &p_id);

    // Spec and parts.
    QGraphicsItem *makeParts(const QString &p_token, const QColor &p_color);
    QGraphicsSimpleTextItem *makeLabel(const QString &p_key);
    void wireArgs(const QString &p_spec, const QColor &p_color);
    void updateArgList();
    const QList<QGraphicsItem *> &args() const { return m_argItems; }
    BlockArgBase *argAt(int p_index) const;
    QString argValueText(int p_index) const;
    QString partKindOf(QGraphicsItem *p_item) const;
    const QStringList &partKinds() const { return m_partKinds; }

    // Values.
    void setArgValue(int p_index, const QVariant &p_value);
    void setArgValues(const QStringList &p_values);
    // Where the slots look up variables and LED pictures: the source this block or a block
    // around it was given, else that of the canvas it lies on, else the built-in one.
    const SlotValueSource &slotValues() const;
    void setSlotValues(const SlotValueSource *p_source) { m_slotValues = p_source; }
    void applyArgValue(BlockArgBase *p_slot, const QVariant &p_value);
    void setArgMenu(const QString &p_menu, int p_index);
    void applyArgLinkages(int p_stage);

    // Structure.
    void setNextBlock(ZVBlockBase *p_block);
    void appendToStack(ZVBlockBase *p_stack);
    void setSubStack1(ZVBlockBase *p_block);
    void setSubStack2(ZVBlockBase *p_block);
    void removeBlock(ZVBlockBase *p_child);
    void insertReporter(int p_index, ZVBlockBase *p_reporter);
    void replaceArgItem(int p_index, QGraphicsObject *p_item);
    void detachReporter(QGraphicsItem *p_oldItem, QGraphicsObject *p_newItem, QGraphicsView *p_canvas);
    void updateSpec(const QString &p_spec, const QStringList &p_defaults);
    void renameVariable(const QString &p_name);
    void cloneArgValuesFrom(const QList<QGraphicsItem *> &p_source);
    void cloneArgSlotsFrom(const QList<QGraphicsItem *> &p_source);

    // Navigation and geometry (BlockChain walks the stacks).
    ZVBlockBase *bottomBlock();
    ZVBlockBase *topBlock();
    ZVBlockBase *enclosingBlock();
    QRectF stackSceneRect() const;
    QRectF stackRect() const;
    static void collectBlocks(ZVBlockBase *p_block, const std::function<void(ZVBlockBase *)> &p_f);
    static QList<ZVBlockBase *> collectAllBlocks(const QList<ZVBlockBase *> &p_tops);

    // Drag support.
    void saveDragOrigin();
    ZVBlockBase *blockToDrag();
    bool isInProcDef() const;
    bool isDeclarationParam() const;

    // Free-code parts.
    void setRawCodeSize(const QSizeF &p_size);
    void setRawCodeText(const QString &p_text, int p_cursor);
    void setRawCodeEnabled(bool p_enabled);
    QList<TesseraComment *> attachedComments() const;

    void setMovable(bool p_movable);
    void startAnimation();
    void stopAnimation();

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;
    // The outline is the block's own painting: its bounds are the block's.
    void outlineGeometryChanging() override { prepareGeometryChange(); }
    void outlineNeedsRepaint() override { update(); }

    // The linked-menu table: menu name -> index of the argument whose menu it switches.
    static const QMap<QString, int> &linkedMenuRegistry();

    // Definition.
    const QString &spec() const { return m_spec; }
    // The shape letter of the definition ("c", "r", "b", "h", "p", …).
    const QString &blockType() const { return m_type; }
    const QString &opcode() const { return m_opcode; }
    const QStringList &defaultArgs() const { return m_defaultArgs; }
    void setDefaultArgs(const QStringList &p_defaults) { m_defaultArgs = p_defaults; }
    bool isHat() const { return m_isHat; }
    bool isReporter() const { return m_isReporter; }
    bool isCap() const { return m_isCap; }
    const QString &id() const { return m_id; }

    // Procedures: a definition's parameter names and flag; a parameter reporter's index.
    const ProcedureInfo &procedure() const { return m_procedure; }
    ProcedureInfo &procedure() { return m_procedure; }

    // Links and parts.
    ZVBlockBase *nextBlock() const { return m_nextBlock; }
    ZVBlockBase *subStack1() const { return m_subStack1; }
    ZVBlockBase *subStack2() const { return m_subStack2; }
    ZVBlockShapeBase *outline() const { return m_outline; }
    const QList<QGraphicsItem *> &parts() const { return m_parts; }
    // Adds a part of the given kind at the end of the row (the caller lays it out).
    void appendPart(QGraphicsItem *p_part, const QString &p_kind);
    // Slots hidden by a reporter, by argument index.
    const HiddenSlots &hiddenSlots() const { return m_hiddenSlots; }
    HiddenSlots &hiddenSlots() { return m_hiddenSlots; }
    QGraphicsSimpleTextItem *elseLabel() const { return m_elseLabel; }
    BlockAnimetion *animation() const { return m_animation; }

    // Where a drag took the block from (see saveDragOrigin).
    const DragOrigin &dragOrigin() const { return m_dragOrigin; }
    DragOrigin &dragOrigin() { return m_dragOrigin; }

signals:
    void argChanged(BlockArgBase *p_arg, int p_index);
    void blockDestroyed(ZVBlockBase *p_block);

public slots:
    void onArgChanged();
    void onArgUndo();
    void onArgRedo();

protected:
    QVariant itemChange(GraphicsItemChange p_change, const QVariant &p_value) override;
    // The item classes of this folder lay blocks out and link them.
    friend class ZVBlock;
    friend class ZVBlockH;
    friend class BlockChain;
    friend class BlockCopier;
    friend class BlockPlacement;

    QString m_spec;
    QString m_type;
    QString m_opcode;
    // Given by whoever built the block off a canvas; null: its canvas's, or the built-in one.
    const SlotValueSource *m_slotValues = nullptr;
    QList<QGraphicsItem *> m_argItems;
    QStringList m_defaultArgs;
    ProcedureInfo m_procedure;
    bool m_isHat = false;
    bool m_isReporter = false;
    bool m_isCap = false;
    ZVBlockBase *m_nextBlock = nullptr;
    ZVBlockBase *m_subStack1 = nullptr;
    ZVBlockBase *m_subStack2 = nullptr;
    ZVBlockShapeBase *m_outline = nullptr;
    DragOrigin m_dragOrigin;
    QList<QGraphicsItem *> m_parts;
    HiddenSlots m_hiddenSlots;
    QStringList m_partKinds;
    QGraphicsSimpleTextItem *m_elseLabel = nullptr;
    QString m_id;
    BlockAnimetion *m_animation = nullptr;
    // Set while the block is built for a maker that lays it out itself (BlockRegistry::deferNextLayout).
    bool m_layoutDeferred = false;

    void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;
};

// Hands a block or argument menu request to the menus of the canvas the view shows,
// else of the canvas the argument or block lies on.
void openBlockMenu(const QPointF &p_pos, ZVBlockBase *p_block, BlockArgBase *p_arg, const QString &p_menu,
                   QGraphicsView *p_canvas);
