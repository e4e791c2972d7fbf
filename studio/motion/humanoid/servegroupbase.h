#pragma once

#include "actionmodel.h"

#include <QFrame>
#include <QList>

// The servo panel of the humanoid editor: it shows the servo values of one step and
// reports every change the user makes. It keeps no document of its own.
class ServeGroupBase : public QFrame
{
    Q_OBJECT
public:
    using QFrame::QFrame;

signals:
    // p_motor is the servo index: the servo number minus one.
    void motorEnableChange(int p_motor, bool p_enabled);
    void motorValueChange(int p_motor, double p_angleVal);
    void enableTorque();
    void disableTorque();
    void undo();
    void redo();

public slots:
    virtual void setData(const actions::ActionModel::ActionStep_t &p_step) = 0;
    virtual void reset() = 0;
    virtual void setRobotInfo(const actions::RobotInfo_t &p_info) { Q_UNUSED(p_info) }
    virtual void clearRobotValues() {}
    // Enables or disables the panel's own controls (not the whole widget).
    virtual void setEnabled(bool p_on) { Q_UNUSED(p_on) }
    virtual int currentServe() { return 0; }
    virtual QList<int> lockedServes() { return {}; }
};
