#pragma once

#include <QFrame>
#include <QModelIndex>

class QPushButton;
class zvListView;

namespace actions {

class ActionItemDelegate;
class ActionModel;

// The column of action pages: numbered rows renamed in place, a button and a context
// menu to create, rename and delete pages, and which page the user chose.
class ActionList : public QFrame
{
    Q_OBJECT
public:
    explicit ActionList(QWidget *p_parent = nullptr);

    void setModel(ActionModel *p_model);
    void appendPage();
    zvListView *listView() const { return m_listView; }
    QPushButton *newButton() const { return m_newButton; }

signals:
    void currentChanged(int p_idx);

public slots:
    void listViewClicked(const QModelIndex &index);
    void onCurrentChanged(const QModelIndex &current, const QModelIndex &previous);
    void onNew(bool p_bool = false);
    void onDel(bool p_bool = false);
    void onRename(bool p_bool = false);

protected:
    void contextMenuEvent(QContextMenuEvent *p_event) override;

private:
    zvListView *m_listView;
    ActionModel *m_model = nullptr;
    ActionItemDelegate *m_delegate;
    QPushButton *m_newButton;
};

}  // namespace actions
