#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QWidget;
class ZVBlockBase;

// A live monitor panel of the online run as the canvas drives it: the debugger
// value list (one row per debugger block, named by a key) or the chart bar (one
// chart per chart block, named by a chart name). The panel's widget is a child
// of the canvas and owns this interface.
class MonitorPanel
{
public:
    virtual ~MonitorPanel() = default;

    virtual QWidget *widget() = 0;
    virtual bool contains(const ZVBlockBase *p_block) const = 0;
    // An entry of another block than the given one carries the name (any entry for a null block).
    virtual bool hasName(const QString &p_name, const ZVBlockBase *p_block) const = 0;
    // Creates the block's entry when missing and gives it the name.
    virtual void setItemName(ZVBlockBase *p_block, const QString &p_name) = 0;
    virtual void removeItem(ZVBlockBase *p_block) = 0;
    // The blocks that have an entry.
    virtual QList<ZVBlockBase *> blocks() const = 0;
    // A value from a script thread: text for the debugger list, a float for the chart bar.
    virtual void addValue(ZVBlockBase *p_block, const QVariant &p_value) = 0;
    // Whether the panel has ever been shown.
    virtual bool wasShown() const = 0;
    // Shows the panel for the first time (the chart bar lays itself out first).
    virtual void showFirstTime() = 0;
};
