/*
 * Keeps a controller's settings and the radio buttons on screen in step. The public slots are the
 * stages of the exchange, from the connection result through the replies to the user's clicks, and
 * the private send() ties each request to the slot that handles its answer.
 */
#pragma once

#include <QDialog>

class HidConnecting;
class HidReplyWait;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TipsBar;

// Reads and sets the controller's battery type, debug mode and language over HID.
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    // Created in buildForm() with the dialog or one of its group boxes as parent, so Qt deletes
    // them; outside code may use the pointers but does not own them.
    QRadioButton *m_lithiumCell;
    QRadioButton *m_dry_battery;
    QRadioButton *m_debugMode;
    QRadioButton *m_normalMode;
    QRadioButton *m_chinses;
    QRadioButton *m_english;
    QPushButton *m_status;
    QPushButton *m_close;
    TipsBar *tipsBar() const { return m_tips; }
    HidConnecting *connecting() const { return m_connecting; }

public slots:
    void onConnectCompleted(bool p_success);
    void onGetBatteryTypeResponse();
    void onSetBatteryTypeResponse();
    void onBatteryButtonReleased(int p_id);
    void onModeButtonReleased(int p_id);
    void onLangButtonReleased(int p_id);
    void onSetDebugModeResponse();
    void onGetDebugModeResponse();
    void onGetLangResponse();
    void onSetLangResponse();
    void on_m_status_released();
    void on_m_lithiumCell_toggled(bool checked);

protected:
    void paintEvent(QPaintEvent *p_event) override;

private:
    void buildForm();
    void setBatteryChecked(int p_type);
    void showStatusOk();
    void showStatusFailed();
    void showStatusWarning();
    void showTip(const QString &p_text);
    void send(const QByteArray &p_payload, void (SettingsDialog::*p_slot)());
    void onReplyTimeout();

    QLabel *m_Title;
    QGroupBox *m_batteryBox;
    QGroupBox *m_modeBox;
    QGroupBox *m_langBox;
    // Connected in setBatteryChecked(), unlike the two groups below.
    QButtonGroup *m_batteryGroup;
    QButtonGroup *m_modeGroup;
    QButtonGroup *m_langGroup;
    HidConnecting *m_connecting;
    HidReplyWait *m_wait;
    TipsBar *m_tips;
};
