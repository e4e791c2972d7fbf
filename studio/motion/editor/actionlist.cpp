/*
 * Lists the model's pages and turns the user's choice into a row number sent by currentChanged.
 * New pages come from appendPage, which inserts at the end and makes the new row current; onNew
 * then opens its name for editing, while MainWidget calls appendPage alone to add a page without
 * that. Selection moves and clicks both end in the same signal, so a receiver must cope with
 * getting the same row twice.
 */
#include "actionlist.h"

#include "actionitemdelegate.h"
#include "actionmodel.h"
#include "trtext.h"
#include "zvlistview.h"

#include <QAction>
#include <QDebug>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace actions {

namespace {

QString tr_(const char *p_key)
{
    return TRText::instance()->text(QLatin1String(p_key));
}

QFont pixelFont(int p_size)
{
    QFont font;
    font.setPixelSize(p_size);
    return font;
}

}  // namespace

ActionList::ActionList(QWidget *p_parent) : QFrame(p_parent)
{
    setObjectName(QStringLiteral("actionList"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *strip = new QWidget(this);
    strip->setFixedHeight(20);
    layout->addWidget(strip);
    auto *header = new QLabel(tr_("k_actionList"), this);
    header->setFont(pixelFont(18));
    layout->addWidget(header);

    m_listView = new zvListView(this);
    m_listView->setObjectName(QStringLiteral("actionList_listView"));
    m_listView->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_delegate = new ActionItemDelegate(m_listView);
    m_listView->setItemDelegate(m_delegate);
    m_listView->viewport()->setStyleSheet(QStringLiteral("border:none; "));
    // With this policy Qt builds the context menu from the actions added to the view below; the
    // view is their parent and deletes them.
    m_listView->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *newAction = new QAction(tr_("k_action_new"), m_listView);
    auto *renameAction = new QAction(tr_("k_action_rename"), m_listView);
    auto *deleteAction = new QAction(tr_("k_delete"), m_listView);
    connect(newAction, &QAction::triggered, this, &ActionList::onNew);
    connect(renameAction, &QAction::triggered, this, &ActionList::onRename);
    connect(deleteAction, &QAction::triggered, this, &ActionList::onDel);
    m_listView->addActions({newAction, renameAction, deleteAction});
    connect(m_listView, &zvListView::currentChangedSignal, this, &ActionList::onCurrentChanged);
    connect(m_listView, &QAbstractItemView::clicked, this, &ActionList::listViewClicked);
    layout->addWidget(m_listView);

    m_newButton = new QPushButton(tr_("k_newAction"), this);
    m_newButton->setObjectName(QStringLiteral("actionList_newAction"));
    m_newButton->setFont(pixelFont(18));
    m_newButton->setFixedHeight(40);
    m_newButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_newButton, &QPushButton::clicked, this, &ActionList::onNew);
    layout->addWidget(m_newButton);
}

void ActionList::setModel(ActionModel *p_model)
{
    m_model = p_model;
    m_listView->setModel(p_model);
}

void ActionList::appendPage()
{
    if (!m_model)
        return;
    // Taken before the insert, the old count is the index of the new row: with 3 pages the new one
    // is row 3.
    const int row = m_model->rowCount();
    m_model->insertRows(row, 1);
    m_listView->setCurrentIndex(m_model->index(row, 0));
}

void ActionList::onNew(bool)
{
    appendPage();
    if (m_model)
        m_listView->edit(m_listView->currentIndex());
}

void ActionList::onRename(bool)
{
    const QModelIndex current = m_listView->currentIndex();
    if (current.isValid())
        m_listView->edit(current);
}

void ActionList::onDel(bool)
{
    const QModelIndex current = m_listView->currentIndex();
    if (current.isValid() && m_model)
        m_model->removeRows(current.row(), 1);
}

// An invalid index becomes -1, on which MainWidget empties the step editor.
void ActionList::onCurrentChanged(const QModelIndex &current, const QModelIndex &)
{
    emit currentChanged(current.isValid() ? current.row() : -1);
}

// A click on the row that is already current changes no selection, so this is what lets the user
// call that page up again.
void ActionList::listViewClicked(const QModelIndex &index)
{
    emit currentChanged(index.isValid() ? index.row() : -1);
}

// Gets the right clicks outside the list, such as on the header. As the event is not ignored, it
// does not travel on to the parent.
void ActionList::contextMenuEvent(QContextMenuEvent *)
{
    qDebug() << Q_FUNC_INFO;
}

}  // namespace actions
