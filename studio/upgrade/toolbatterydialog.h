/*
 * Declares a two-button dialog that connects to the controller, sends the chosen permission and
 * shows the result in a label.
 */
#pragma once

#include <QDialog>

class HidConnecting;
class HidReplyWait;
class QLabel;
class QPushButton;
class QTimer;

// Switches the controller's permission to change its battery type over HID.
class ToolBatteryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ToolBatteryDialog(QWidget *parent = nullptr);
    ~ToolBatteryDialog() override;

    QPushButton *allowButton() const { return m_allow; }
    QPushButton *forbidButton() const { return m_forbid; }
    QLabel *tipLabel() const { return m_tip; }

    // 1 allows and 0 forbids. The button slots write it, and it is read again when the reply is
    // checked.
    int allowSetting = 0;

public slots:
    void on_AllowSetting_released();
    void on_UnallowSetting_released();
    void onConnectCompleted(bool p_success);
    void onSetBatteryResponse();
    void onTipsHide();

private:
    void showTip(const QString &p_text);

    QPushButton *m_allow;
    QPushButton *m_forbid;
    QLabel *m_tip;
    QTimer *m_tipTimer;
    HidConnecting *m_connecting;
    HidReplyWait *m_wait;
};
