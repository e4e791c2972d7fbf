#pragma once

#include <QString>

class QPushButton;

// The link state the tool bar shows: the serial-port button's checked state and tool tip,
// and the last state reported while the link is Bluetooth LE (which has no button).
class SerialLinkState
{
public:
    void setButton(QPushButton *p_button) { m_button = p_button; }
    QPushButton *button() const { return m_button; }
    void show(bool p_connected, const QString &p_portName);
    // A reported link state: kept when the link is Bluetooth LE (false), else true with the
    // port name to show.
    bool report(bool p_state, QString *p_portName);
    bool bluetoothState() const { return m_bluetoothState; }

private:
    QPushButton *m_button = nullptr;
    bool m_bluetoothState = false;
};
