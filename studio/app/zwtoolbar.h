#pragma once

#include "modulesid.h"
#include "controllerchoice.h"
#include "seriallinkstate.h"
#include "simulatordialog.h"
#include "toolbarmenus.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QWidget>

class AppNameEdit;
class ProgramDocument;
class QAction;
class QHBoxLayout;
class QPushButton;


// The command strip across the top of the block editor. Every command becomes a
// signal the main window handles, or opens a modal dialog.
class ZWToolBar : public QWidget
{
    Q_OBJECT
public:
    static const QSet<int> serialButtonTypes;
    static const QSet<int> &visionUpgradeTypes;
    static const QSet<int> firmwareNoticeTypes;
    static const QSet<int> &noSettingsTypes;
    static const QSet<int> actionEditorTypes;

    // p_dialogParent (the main window) parents the controller question and owns the simulator.
    explicit ZWToolBar(QWidget *p_parent = nullptr, QWidget *p_dialogParent = nullptr);

    // The name field shows and edits the document's program name; without a
    // document it keeps its own text.
    void setDocument(ProgramDocument *p_document);
    QString programName() const;
    void setProgramName(const QString &p_name);
    void setSerialPortConnected(bool p_connected, const QString &p_portName);

    // The folder File > Example opens: "examples" beside the executable, or the one a test set.
    static QString exampleFolder();
    static void setExampleFolder(const QString &p_folder);

    // Days from "fw.update_time" to p_today; 0 also for a text that does not parse.
    static bool firmwareNoticeDue(const QString &p_stored, const QDate &p_today);

    QPushButton *undoButton() const { return m_undoButton; }
    QPushButton *redoButton() const { return m_redoButton; }
    QPushButton *debuggerButton() const { return m_simuButton; }
    QPushButton *moreButton() const { return m_moreButton; }
    SimulatorDialog *simulator() const { return m_simulator; }
    QPushButton *actionEditorButton() const { return m_actionEditorButton; }
    AppNameEdit *nameEdit() const { return m_nameEdit; }
    QWidget *firmwareNotice() const { return m_notice; }
    // The File, Code and More menus with their kept entries.
    const ToolBarMenus &menus() const { return m_menus; }
    // The serial-port button and the link state it shows.
    const SerialLinkState &link() const { return m_link; }

signals:
    void newFileSignal();
    void zoomSceneSignal(int);
    void undoSignal();
    void redoSignal();
    void switchSubProgram(modulesId);
    void downloadSignal(QString name);
    void saveSignal();
    void openFileSignal();
    void saveAsSignal();
    void showCodeSignal(int type);
    void chgToCodeSignal();
    void chgToPyhtonSignal();
    void activatedSignal();
    void appUpgradeSignal();
    void serialPortButtonClicked(bool);
    // An example project was chosen; it opens as an untitled copy.
    void openExampleSignal(const QString &p_path);

public slots:
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnExample();
    void OnQuit();
    void OnMain();
    void OnShowCode();
    void OnShowPythonCode();
    void OnEditCode();
    void OnEditPython();
    void OnZoomIn();
    void OnZoomNormal();
    void OnZoomOut();
    void OnDownload();
    void OnSimulator();
    void OnAbout();
    void OnControlUpdate();
    void onSettingDialog();
    void onToolsDialog();
    void onControllerTypeChanged(int p_type);
    void OnBleStateChanged(bool state);

private slots:
    void onControllerType();
    void onInfoButtonClicked();
    void onKFlashClicked();

protected:
    void paintEvent(QPaintEvent *p_event) override;

private:
    // The menus connect their entries to the private slots.
    friend class ToolBarMenus;

    void initUi();
    QPushButton *createButton(const char *p_name);
    void showFirmwareNotice(const QString &p_text);
    void showDocumentName(const QString &p_name);

    QPushButton *m_fileButton = nullptr;
    QMenu m_fileMenu;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_undoButton = nullptr;
    QPushButton *m_redoButton = nullptr;
    QPushButton *m_codeButton = nullptr;
    QMenu m_codeMenu;
    QPushButton *m_zoomInButton = nullptr;
    QPushButton *m_zoomNormalButton = nullptr;
    QPushButton *m_zoomOutButton = nullptr;
    QPushButton *m_toMainButton = nullptr;
    QPushButton *m_downloadButton = nullptr;
    QPushButton *m_simuButton = nullptr;
    QPointer<SimulatorDialog> m_simulator;
    QPointer<QWidget> m_dialogParent;
    QPushButton *m_serialPortButton = nullptr;
    QPushButton *m_moreButton = nullptr;
    QMenu m_moreMenu;
    AppNameEdit *m_nameEdit = nullptr;
    ProgramDocument *m_document = nullptr;
    QLabel m_nameLabel;
    QPushButton *m_actionEditorButton = nullptr;
    ToolBarMenus m_menus;
    ControllerChoice m_controllerChoice;
    QHBoxLayout *m_noticeLayout = nullptr;
    QWidget *m_notice = nullptr;
    SerialLinkState m_link;
};
