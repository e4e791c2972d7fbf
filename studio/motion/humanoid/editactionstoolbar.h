/*
 * Declares a tool bar widget that turns its buttons and menu into signals, leaving the work to
 * whoever connects them. HumanEditor does that in connectSignals, and in turn enables the undo and
 * redo buttons and calls OnPlayEndSignal and OnDisConnect to bring the bar back in step with
 * playback and the robot link. The buttons share one list, and the accessors pick from it by
 * position.
 */
#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QMenu;
class QPushButton;

// The 34-pixel tool bar of the humanoid action editor.
class editactionstoolbar : public QWidget
{
    Q_OBJECT
public:
    explicit editactionstoolbar(QWidget *p_parent = nullptr);

    // The shell's about dialog, shown modally over the given parent.
    static void setAboutDialog(std::function<void(QWidget *)> p_show);

    // new, open, save, undo, redo, download, play, connect, disconnect.
    const QList<QPushButton *> &toolButtons() const { return buttons; }
    // The accessors rely on the list order: new, open and save sit at 0 to 2, undo at 3,
    // disconnect at 8. All nine buttons must be in the list before these are called, because
    // QList::at needs a valid index.
    QPushButton *undoButton() const { return buttons.at(3); }
    QPushButton *redoButton() const { return buttons.at(4); }
    QPushButton *downloadButton() const { return buttons.at(5); }
    QPushButton *playButton() const { return buttons.at(6); }
    QPushButton *connectButton() const { return buttons.at(7); }
    QPushButton *disconnectButton() const { return buttons.at(8); }
    QPushButton *toFlowButton() const { return m_toFlow; }
    QPushButton *moreButton() const { return m_more; }
    bool isOnlineRunning() const { return onlineRunning; }

signals:
    void newFileSignal();
    void downloadSignal();
    void uploadSignal();
    void saveSignal();
    void undoSignal();
    void redoSignal();
    void openFileSignal();
    void toFlowSignal();
    void connectSignal();
    void disconnectSignal();
    void setmotorsSignal();
    void getmotorSignal();
    // The editor starts playback at the current page on true, and stops it on false.
    void runOnlineSignal(bool p_playing);

public slots:
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnDownload();
    void OnAbout();
    void OnToFlow();
    void OnOline();
    void OnConncet();
    void OnDisConnect();
    void OnGetMotorsInfo();
    void OnSetMotorsInfo();
    void OnHidnotconnectSignal();
    void OnPlayEndSignal();

protected:
    void resizeEvent(QResizeEvent *p_event) override;

private:
    void setLinkButtons(bool p_enabled);
    void showPlayState();

    QList<QPushButton *> buttons;
    QPushButton *m_toFlow = nullptr;
    QPushButton *m_more = nullptr;
    QMenu *m_menu = nullptr;
    bool onlineRunning = false;
};
