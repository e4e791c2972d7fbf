#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

#include "portfetch.h"

class HidConnecting;
class MotorWidget;
class PortWidget;
class QLabel;
class QPushButton;
class QTimer;
class SendCommand;
class TipsBar;

// The debugger window: a live monitor of the sensor ports and four motor speed
// boxes for a controller on the USB HID link. Nothing goes out before the
// connected controller is known to be of the selected type; changes made
// meanwhile are held back and the last of them goes out after a good check.
class SimulatorDialog : public QWidget
{
    Q_OBJECT
public:
    explicit SimulatorDialog(QWidget *p_parent);

    void motorRequest(int p_motor, int p_speed);
    void applyPorts();
    void updatePortDisplay(const PortFetch::PortValue &p_record);

    // True when the link is up and the controller is not known to be of another type.
    bool linkUsable() const;
    bool typeMismatch() const { return m_typeMismatch; }
    bool typeCheckPending() const { return m_typeCheck != nullptr; }

    const QMap<int, PortWidget *> &portWidgets() const { return m_portWidgets; }
    const QList<MotorWidget *> &motorWidgets() const { return m_motorWidgets; }
    PortFetch *portFetch() const { return m_portFetch; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QWidget *pictureWidget() const { return m_picture; }
    QPushButton *stopAllButton() const { return m_stopAllButton; }
    QPushButton *closeButton() const { return m_closeButton; }
    TipsBar *tipsBar() const { return m_tips; }

public slots:
    void onConnectCompleted(bool p_success);
    void onCheckControllerTypeCompleted(int p_error);
    void onMotorValueChanged(int p_value);
    void onPortToggled(bool p_checked);
    void onPortValueChanged();
    void onCleanupButtonRelease();

protected:
    void showEvent(QShowEvent *p_event) override;
    void hideEvent(QHideEvent *p_event) override;

private:
    void setupUi();
    void startConnecting();
    void holdBack();
    void onWatchTimeout();

    QMap<int, PortWidget *> m_portWidgets;
    QList<MotorWidget *> m_motorWidgets;
    PortFetch *m_portFetch = nullptr;
    HidConnecting *m_connecting = nullptr;
    QMap<int, PortWidget *> m_activePorts;
    TipsBar *m_tips = nullptr;
    QLabel *m_statusLabel = nullptr;
    QTimer *m_watchTimer = nullptr;
    bool m_portsPending = false;
    int m_pendingSpeed = 0;
    int m_pendingMotor = 0;
    bool m_motorPending = false;
    SendCommand *m_typeCheck = nullptr;
    bool m_typeMismatch = false;

    QWidget *m_picture = nullptr;
    QPushButton *m_stopAllButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
