/*
 * Stands in for the monitor panel with a real widget that keeps names, values and shows in public
 * containers, where a test can read them back.
 */
#pragma once

#include "monitorpanel.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QVariant>
#include <QWidget>

// A monitor panel that records what the canvas asks of it.
class FakePanel : public QWidget, public MonitorPanel
{
public:
    explicit FakePanel(QWidget *p_parent) : QWidget(p_parent) { resize(120, 80); }

    QWidget *widget() override { return this; }
    bool contains(const ZVBlockBase *p_block) const override { return names.contains(p_block); }
    // The block's own entry is passed over, so a block may keep its present name; a clash needs
    // another block.
    bool hasName(const QString &p_name, const ZVBlockBase *p_block) const override
    {
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            if (it.value() == p_name && it.key() != p_block)
                return true;
        return false;
    }
    void setItemName(ZVBlockBase *p_block, const QString &p_name) override { names.insert(p_block, p_name); }
    void removeItem(ZVBlockBase *p_block) override { names.remove(p_block); }
    void addValue(ZVBlockBase *p_block, const QVariant &p_value) override { values << qMakePair(p_block, p_value); }
    bool wasShown() const override { return shownOnce; }
    void showFirstTime() override
    {
        // The flag latches while the counter goes on, so a repeated first show can be told from a
        // single one.
        shownOnce = true;
        ++firstShows;
        show();
    }

    QMap<const ZVBlockBase *, QString> names;
    QList<QPair<ZVBlockBase *, QVariant>> values;
    bool shownOnce = false;
    int firstShows = 0;
};
