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

#include "outlinehost.h"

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

    // Registry.
    static ZVBlockBase *blockById(const QString &p_id);
    void setBlockId(const QString &p_id);
    // Blocks of a scene that only waits to be deleted are no longer found by id; the
    // mark is withdrawn when the scene is gone (its address may be used again).
    static void setSceneRetired(const QGraphicsScene *p_scene, bool p_retired);
    static QString newBlockId();
    // The next block made takes p_id instead of a new id (a block read with its id);
    // an empty p_id withdraws it.
    static void giveNextBlockId(const QString &p_id);
    // The next block made leaves out the layout at the end of its construction: its
    // maker sets its values and reporters first and lays it out once (a block read
    // from a file). False withdraws it.
    static void deferNextLayout(bool p_defer);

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

    // Navigation and geometry.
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
    const QStringList &paramNames() const { return m_paramNames; }
    void setParamNames(const QStringList &p_names) { m_paramNames = p_names; }
    bool procedureFlag() const { return m_procedureFlag; }
    void setProcedureFlag(bool p_flag) { m_procedureFlag = p_flag; }
    int paramIndex() const { return m_paramIndex; }
    void setParamIndex(int p_index) { m_paramIndex = p_index; }

    // Links and parts.
    ZVBlockBase *nextBlock() const { return m_nextBlock; }
    ZVBlockBase *subStack1() const { return m_subStack1; }
    ZVBlockBase *subStack2() const { return m_subStack2; }
    // Sets the block below without laying the stack out again (for a stack being read).
    void linkBelow(ZVBlockBase *p_block);
    // Hangs fresh blocks without parents one below the other and lays the stack out,
    // at a cost that grows with its length alone.
    static void linkFreshStack(const std::vector<ZVBlockBase *> &p_blocks);
    ZVBlockShapeBase *outline() const { return m_outline; }
    const QList<QGraphicsItem *> &parts() const { return m_parts; }
    // Adds a part of the given kind at the end of the row (the caller lays it out).
    void appendPart(QGraphicsItem *p_part, const QString &p_kind);
    // Slots hidden by a reporter, by argument index.
    const QMap<int, QGraphicsItem *> &hiddenSlots() const { return m_hiddenSlots; }
    // Forgets the slot hidden at an argument index and hands it to the caller.
    QGraphicsItem *takeHiddenSlot(int p_argIndex) { return m_hiddenSlots.take(p_argIndex); }
    QGraphicsSimpleTextItem *elseLabel() const { return m_elseLabel; }
    BlockAnimetion *animation() const { return m_animation; }

    // Where a drag took the block from (see saveDragOrigin).
    QGraphicsItem *originParent() const { return m_originParent; }
    int originKind() const { return m_originKind; }
    int originArgIndex() const { return m_originArgIndex; }
    QPointF originScenePos() const { return m_originScenePos; }
    // A copy just taken from the palette, not yet dropped.
    bool isFreshCopy() const { return m_isFreshCopy; }
    void setFreshCopy(bool p_fresh) { m_isFreshCopy = p_fresh; }

signals:
    void argChanged(BlockArgBase *p_arg, int p_index);
    void blockDestroyed(ZVBlockBase *p_block);

public slots:
    void onArgChanged();
    void onArgUndo();
    void onArgRedo();

public:
    // A slot this block made reports its text change, or its text edit to be
    // pushed as an undo command.
    void argTextChanged(BlockArgBase *p_slot);
    void argTextEdited(BlockArgBase *p_slot, const QString &p_originValue, int p_oldPos, const QString &p_newValue,
                       int p_newPos);

protected:
    QVariant itemChange(GraphicsItemChange p_change, const QVariant &p_value) override;
    // The item classes of this folder lay blocks out and link them.
    friend class ZVBlock;
    friend class ZVBlockH;

    QString m_spec;
    QString m_type;
    QString m_opcode;
    // Given by whoever built the block off a canvas; null: its canvas's, or the built-in one.
    const SlotValueSource *m_slotValues = nullptr;
    QList<QGraphicsItem *> m_argItems;
    QStringList m_defaultArgs;
    int m_paramIndex = -1;
    QStringList m_paramNames;
    bool m_procedureFlag = false;
    bool m_isHat = false;
    bool m_isReporter = false;
    bool m_isCap = false;
    ZVBlockBase *m_nextBlock = nullptr;
    ZVBlockBase *m_subStack1 = nullptr;
    ZVBlockBase *m_subStack2 = nullptr;
    ZVBlockShapeBase *m_outline = nullptr;
    QGraphicsItem *m_originParent = nullptr;
    int m_originKind = 0;
    int m_originArgIndex = -1;
    QPointF m_originScenePos;
    bool m_isFreshCopy = false;
    QList<QGraphicsItem *> m_parts;
    QMap<int, QGraphicsItem *> m_hiddenSlots;
    QStringList m_partKinds;
    QGraphicsSimpleTextItem *m_elseLabel = nullptr;
    QString m_id;
    BlockAnimetion *m_animation = nullptr;
    // Set while the block is built for a maker that lays it out itself (deferNextLayout).
    bool m_layoutDeferred = false;

    void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;

    // Puts a loose block on the canvas beside p_beside, centred on its height.
    static void placeBeside(ZVBlockBase *p_beside, ZVBlockBase *p_loose, QGraphicsView *p_canvas);
    // The slot lost to a reporter at argument index p_argIndex, or a new one from the token.
    QGraphicsItem *slotForPart(int p_partIndex, int p_argIndex);
    int argIndexOfPart(int p_partIndex) const;
    void placeElseLabelDefault();
    // A label this block paints itself: a text part (or "else") kept out of the item tree.
    static bool isPaintedLabel(const QGraphicsItem *p_part);
    // Paints the labels that are not items of the scene (parts and "else" kept without
    // a parent item) where they would stand as children.
    void paintLabels(QPainter *p_painter, QWidget *p_widget) const;
    // The rest of a copy made by duplicate: parameters, arguments (slots only when
    // bare), the copied children and, unless bare, position and layout.
    void finishDuplicate(ZVBlockBase *p_copy, bool p_bare, bool p_passOn) const;
    // Deletes the blocks hanging below this one without a call per block on the stack.
    void deleteBlocksBelow();
};

// Hands a block or argument menu request to the menus of the canvas the view shows,
// else of the canvas the argument or block lies on.
void openBlockMenu(const QPointF &p_pos, ZVBlockBase *p_block, BlockArgBase *p_arg, const QString &p_menu,
                   QGraphicsView *p_canvas);
