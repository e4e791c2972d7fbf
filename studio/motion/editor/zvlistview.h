#pragma once

#include <QListView>

// A list view that reports current-row changes as a signal and does nothing else with them.
class zvListView : public QListView
{
    Q_OBJECT
public:
    explicit zvListView(QWidget *p_parent = nullptr) : QListView(p_parent) {}

signals:
    void currentChangedSignal(const QModelIndex &current, const QModelIndex &previous);

protected:
    void currentChanged(const QModelIndex &p_current, const QModelIndex &p_previous) override
    {
        emit currentChangedSignal(p_current, p_previous);
    }
};
