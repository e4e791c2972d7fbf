#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QStringList>

class BlockArgBase;
class QGraphicsView;
class ScriptsPane;
class ZVBlockBase;

// Every menu opened on a block, an argument slot or a palette variable: which
// entries it offers and what a choice does on the canvas; also copy and paste of stacks.
class BlockMenus : public QObject
{
    Q_OBJECT
public:
    BlockMenus(ScriptsPane *p_canvas, ZVBlockBase *p_block, BlockArgBase *p_arg, QGraphicsView *p_view);

    // The menu shows in p_view (the canvas, or the palette for its variables).
    static void showMenu(ScriptsPane *p_canvas, const QPointF &p_scenePos, ZVBlockBase *p_block,
                         BlockArgBase *p_arg, const QString &p_menuName, QGraphicsView *p_view);
    // The entries of the block menu of a block (or of none).
    static QStringList blockMenuKeys(const ScriptsPane *p_canvas, ZVBlockBase *p_block);
    static int linkedArgIndex(const QString &p_menuName);

    void onArgMenuChoice(const QString &p_key);
    void onLinkedMenuChoice(const QString &p_key);
    void onVariableMenuChoice(const QString &p_key);
    void onBlockMenuChoice(const QString &p_key);
    void onProcedureMenuChoice(const QString &p_key);

    static void copyBlocks(ScriptsPane *p_canvas, ZVBlockBase *p_block);
    // Pastes the clipboard's stack with its top-left at the scene point; the
    // message of a refused clipboard goes to the toast (and p_message).
    static bool pasteBlocks(ScriptsPane *p_canvas, const QPointF &p_scenePoint, QString *p_message = nullptr);

    ZVBlockBase *block() const { return m_block; }

private:
    static ZVBlockBase *menuBlock(ZVBlockBase *p_block);
    static bool isMainHat(const ZVBlockBase *p_block);
    void presentMenu(const QStringList &p_keys, const QPointF &p_scenePos,
                     void (BlockMenus::*p_handler)(const QString &));
    void deleteBlock();
    // The block with everything below and inside it goes, as one undoable step.
    static void pushMenuDelete(ScriptsPane *p_canvas, const QString &p_blockId);
    void addComment();
    void editProcedure();
    QPointF cursorScenePos() const;

    QPoint m_cursorPos;
    QPointer<ScriptsPane> m_canvas;
    ZVBlockBase *m_block;
    BlockArgBase *m_arg;
    QGraphicsView *m_view;
};
