/*
 * Turns a reported link state into the state of a checkable button; report() sorts out Bluetooth
 * LE reports first, and show() does nothing until setButton() has supplied the button.
 */
#include "seriallinkstate.h"

#include "commchannelinstance.h"
#include "serialport.h"

#include <QCoreApplication>
#include <QPushButton>

void SerialLinkState::show(bool p_connected, const QString &p_portName)
{
    if (!m_button)
        return;
    m_button->setChecked(p_connected);
    m_button->setToolTip(QCoreApplication::translate("ZWToolBar", "串口") + QLatin1Char(' ') + p_portName);
}

bool SerialLinkState::report(bool p_state, QString *p_portName)
{
    // The Bluetooth branch leaves *p_portName untouched, so a caller may read it after true.
    if (CommChannelInstance::instance()->currentKind() == CommChannelInstance::KindBluetooth) {
        m_bluetoothState = p_state;
        return false;
    }
    *p_portName = p_state ? SerialPort::portName() : QString();
    return true;
}
