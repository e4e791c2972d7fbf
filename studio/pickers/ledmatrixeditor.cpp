/*
 * Runs a modal painting dialog for one LED argument. The constructor loads the argument's text
 * into the canvas's drawer, and painting, copying and pasting then work on that drawer alone, so
 * Cancel leaves the argument as it was. OK turns the drawer back into text and pushes an argument
 * edit that carries both the new and the old value.
 */
#include "ledmatrixeditor.h"

#include "blockargbase.h"
#include "clipboard.h"
#include "editcommandfactory.h"
#include "ledmatrixdrawer.h"
#include "ledmatrixwidget.h"
#include "scriptcanvashooks.h"
#include "trtext.h"
#include "zvblockbase.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

LedMatrixEditor::LedMatrixEditor(ZVBlockBase *p_block, BlockArgBase *p_argument, QWidget *p_parent)
    : QDialog(p_parent)
{
    // The edit is recorded by id and position, so nothing here points into the scene.
    m_blockId = p_block ? p_block->id() : QString();
    // p_argument must not be null from here on, whereas p_block may be; run() turns a null
    // argument away before it gets this far.
    m_argIndex = p_argument->argIndex();
    m_oldValue = p_argument->value().toString();

    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("情感屏编辑"));

    m_menu = new QMenu(this);
    m_copyAction = m_menu->addAction(TRText::instance()->text(QStringLiteral("k_copy")), this, &LedMatrixEditor::onCopy,
                                     QKeySequence(QStringLiteral("Ctrl+C")));
    m_pasteAction = m_menu->addAction(TRText::instance()->text(QStringLiteral("k_paste")), this,
                                      &LedMatrixEditor::onPaste, QKeySequence(QStringLiteral("Ctrl+V")));
    // A pop-up menu's shortcuts do not fire while it is hidden, so the actions are also added to
    // the dialog itself.
    addAction(m_copyAction);
    addAction(m_pasteAction);

    auto *layout = new QVBoxLayout(this);
    m_canvas = new LedMatrixWidget(this);
    m_canvas->setGeometry(0, 0, 320, 320);
    m_canvas->setMinimumSize(320, 320);
    m_canvas->m_drawer->fromText(m_oldValue);
    layout->addWidget(m_canvas);

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(10);
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->addStretch(3);
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setMinimumSize(100, 30);
    ok->setObjectName(QStringLiteral("LME_comfirm"));
    connect(ok, &QPushButton::released, this, &LedMatrixEditor::onComfirmBtnClicked);
    buttons->addWidget(ok);
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setMinimumSize(100, 30);
    cancel->setObjectName(QStringLiteral("LME_cnacel"));
    connect(cancel, &QPushButton::released, this, &LedMatrixEditor::reject);
    buttons->addWidget(cancel);
    buttons->addStretch(3);
    layout->addLayout(buttons);
}

void LedMatrixEditor::run(BlockArgBase *p_argument)
{
    if (!p_argument)
        return;
    // exec() blocks in its own event loop until the dialog is closed, which is why the editor can
    // live on the stack.
    LedMatrixEditor editor(p_argument->block(), p_argument);
    editor.exec();
}

void LedMatrixEditor::onComfirmBtnClicked()
{
    const QString text = m_canvas->m_drawer->toText();
    // The block may have been deleted while the dialog was open, so it is looked up by id again
    // rather than kept as a pointer.
    const ZVBlockBase *block = m_blockId.isEmpty() ? nullptr : ZVBlockBase::blockById(m_blockId);
    ScriptCanvasHooks::push(block, [&](EditCommandFactory &p_factory) {
        return p_factory.argEdit(m_blockId, m_argIndex, text, m_oldValue);
    });
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(block))
        canvas->notifyScriptsChanged();
    accept();
}

void LedMatrixEditor::onCopy()
{
    // The clipboard takes ownership of this object, so it is not deleted here.
    auto *data = new QMimeData();
    data->setData(ledMatrixMimeType, m_canvas->m_drawer->toText().toUtf8());
    QApplication::clipboard()->setMimeData(data);
}

void LedMatrixEditor::onPaste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // QMimeData gives an empty array for a format it does not hold, so foreign clipboard content
    // ends at the empty check below and leaves the painted image alone.
    const QString text = data ? QString::fromUtf8(data->data(ledMatrixMimeType)) : QString();
    if (text.isEmpty())
        return;
    m_canvas->m_drawer->fromText(text);
    m_canvas->update();
}

void LedMatrixEditor::contextMenuEvent(QContextMenuEvent *p_event)
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    m_pasteAction->setEnabled(data && data->hasFormat(ledMatrixMimeType));
    // popup() returns at once; the menu stays alive because it belongs to the dialog.
    m_menu->popup(p_event->globalPos());
}
