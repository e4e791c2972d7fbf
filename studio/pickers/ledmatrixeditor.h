#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class BlockArgBase;
class LedMatrixWidget;
class QAction;
class QMenu;
class ZVBlockBase;

// The modal dialog in which the user paints a "custom" LED argument; OK records
// the image as one undoable argument edit.
class LedMatrixEditor : public QDialog
{
    Q_OBJECT
public:
    LedMatrixEditor(ZVBlockBase *p_block, BlockArgBase *p_argument, QWidget *p_parent = nullptr);

    // Runs the editor for the argument's block; the canvas's openLedMatrixEditor.
    static void run(BlockArgBase *p_argument);

    LedMatrixWidget *m_canvas = nullptr;
    QString m_blockId;
    int m_argIndex = -1;
    QString m_oldValue;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QMenu *m_menu = nullptr;

public slots:
    void onComfirmBtnClicked();
    void onCopy();
    void onPaste();

protected:
    void contextMenuEvent(QContextMenuEvent *p_event) override;
};
