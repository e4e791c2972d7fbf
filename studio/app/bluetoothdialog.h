#pragma once

#include <QElapsedTimer>
#include <QWidget>

class AutoConnectWidget;
class ManualConnectWidget;
class QPushButton;
class TransporterAsync;

// The overlay that connects the studio to a Bluetooth LE controller: an
// automatic page that takes the first near device, a manual page that lists the
// controllers found. It closes itself once a connection is up.
class BluetoothDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDeferredConnectEvent = 1100;

    explicit BluetoothDialog(QWidget *p_parent);
    ~BluetoothDialog() override;

    bool isBluetoothOn();
    void disconnectDevice();
    void startScan();
    void setControllerType(int p_type);

    int page() const { return m_page; }
    AutoConnectWidget *autoPage() const { return m_autoPage; }
    ManualConnectWidget *manualPage() const { return m_manualPage; }
    QPushButton *closeButton() const { return m_closeButton; }

public slots:
    void OnCloce();
    void OnConnectBle(bool p_state);
    void onDiscoveryBtDevice(QString p_devId, QString p_name, int p_rssi);
    void onBtItemClicked(QString p_devId);
    void onAutoButtonRelease();
    void onManualButtonRelease();
    void onRefreshReleased();
    void onReceive(QByteArray data);

protected:
    void showEvent(QShowEvent *p_event) override;
    void hideEvent(QHideEvent *p_event) override;
    bool event(QEvent *p_event) override;

private:
    void layoutPanel();

    AutoConnectWidget *m_autoPage = nullptr;
    ManualConnectWidget *m_manualPage = nullptr;
    QWidget *m_panel = nullptr;
    QWidget *m_mask = nullptr;
    QPushButton *m_closeButton = nullptr;
    int m_page = 2;
    TransporterAsync *m_transporter = nullptr;
    QElapsedTimer m_clock;
    quint32 m_lastAutoConnect = 0;
};
