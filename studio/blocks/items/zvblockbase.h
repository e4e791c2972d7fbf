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

#include "blockdefinition.h"
#include "blocklinks.h"
#include "blockparts.h"
#include "blockrecords.h"
#include "outlinehost.h"

class BlockArgBase;
class BlockLabel;
class SlotValueSource;
class QGraphicsView;
class TesseraComment;
class ZVBlockShapeBase;

// The graphics item of one block: definition, parts, argument slots, links into
// its script and the program-wide id under which the registry finds it. Layout
// belongs to the style subclass; the block paints its outline and its labels itself.
// The work behind its operations lies with its collaborators: BlockRegistry (ids),
// BlockPartFactory and SlotValueWriter (parts and values), BlockChain (walking and
// linking stacks), BlockPlacement (joining and loosing), BlockCopier (copies),
// BlockLabels (painted labels), HiddenSlots, DragOrigin and ProcedureInfo. Its definition,
// links, parts and records are the small classes it derives from.
class ZVBlockBase : public QGraphicsObject,
                    public OutlineHost,
                    public BlockDefinition,
                    public BlockLinks,
                    public BlockParts,
                    public BlockRecords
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
    BlockLabel *makeLabel(const QString &p_key);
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

    QList<QGraphicsItem *> m_argItems;
    // Set while the block is built for a maker that lays it out itself (BlockRegistry::deferNextLayout).
    bool m_layoutDeferred = false;

    void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;
};

// Hands a block or argument menu request to the menus of the canvas the view shows,
// else of the canvas the argument or block lies on.
void openBlockMenu(const QPointF &p_pos, ZVBlockBase *p_block, BlockArgBase *p_arg, const QString &p_menu,
                   QGraphicsView *p_canvas);
