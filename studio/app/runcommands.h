#pragma once

#include <QObject>
#include <QString>

#include <functional>

class LinkProbe;
class MainWindow;
class QWidget;
class USBListenerBase;
class zvButton;

// The main window's run commands: the play button and the online run over Bluetooth LE,
// or over the serial port or TCP for the serial controllers, with the link set-up and
// controller check off the GUI thread; the serial port button and hot-plugged ports.
class RunCommands : public QObject
{
    Q_OBJECT
public:
    // Installs the listener for plugged and unplugged ports.
    explicit RunCommands(MainWindow *p_window);
    // The link probe and its busy bar over the main page, once the page is built.
    void createLinkProbe();
    // Plugged serial ports reach the window when the type links over one and auto-link is on.
    void connectHotPlug(int p_type);

    // The floating run toggle of the types that have one.
    zvButton *playButton() const { return m_playButton; }
    void createPlayButton();
    void placePlayButton();
    // Creates or removes the play button for a type announced as changed.
    void followControllerType(int p_type);

    // The canvas scripts in interpreter threads.
    void runScripts();
    void stopScripts();
    bool isRunning() const;

    void play(bool p_checked);
    void serialPortPlay();
    bool connectSerialPort();
    bool connectTcp();
    void serialPortButton();
    void portAdded(const QString &p_name);
    void portRemoved(const QString &p_name);
    void runStatusChanged(bool p_isRunning);
    // One connect dialog over the main window, created on first use and kept.
    void showBluetoothDialog();
    void disconnectBluetooth();

    // Link set-up and the controller check still running off the GUI thread.
    bool isLinkBusy() const;
    QWidget *linkBusyIndicator() const { return m_linkBusy; }

private:
    bool askTcpHost();
    void startLinkProbe(std::function<bool()> p_link, const QByteArray &p_request, bool p_run);
    void onLinkProbeFinished(int p_outcome);
    void onLinkStateChanged(bool p_connected);
    void uncheckPlayButton();

    MainWindow *m_window;
    USBListenerBase *m_usbListener = nullptr;
    zvButton *m_playButton = nullptr;
    LinkProbe *m_linkProbe = nullptr;
    QWidget *m_linkBusy = nullptr;
    // What the running probe is for; None once the user has stopped the run meanwhile.
    enum class ProbePurpose { None, Link, Run };
    ProbePurpose m_probePurpose = ProbePurpose::None;
};
