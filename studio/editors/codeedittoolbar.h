/*
 * Declares a tool bar that a window drives through signals and slots. The window listens to the
 * signals, and may also call the public slots itself, as codeEditView does to open its output
 * pane. Two flags mirror the ticks of the view menu and change together with them.
 */
#pragma once

#include <QList>
#include <QMenu>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
class ProgramNameField;

// The tool bar of the C and Python editor windows. It edits nothing itself: every
// button becomes a signal that the window connects to its own slots.
class codeedittoolbar : public QWidget
{
    Q_OBJECT

public:
    codeedittoolbar(QWidget *p_parent = nullptr, Qt::WindowFlags p_flags = {}, bool p_hideCodeTreeEntry = false);
    ~codeedittoolbar() override;

    // The modal about box; the shell plugs its own in.
    static void setAboutRunner(std::function<void(QWidget *)> p_runner);

    QLabel *titleLabel() const { return m_greyLabel; }
    ProgramNameField *nameEdit() const { return m_appNameEdit; }
    // Returns null when no button carries the key.
    QPushButton *button(const QString &p_toolTipKey) const;
    QMenu *fileMenu() { return &m_fileMenu; }
    QMenu *viewMenu() { return &m_viewMenu; }
    QMenu *moreMenu() { return &m_moreMenu; }
    // The code tree entry comes first, then the output entry; both exist once the constructor has
    // run.
    QList<QAction *> viewActions() const { return {m_codeTreeAction, m_outputAction}; }

signals:
    void newFileSignal();
    void openFileSignal();
    void saveSignal();
    void saveAsSignal();
    // Carries the text of the name field as it stands at the click.
    void downloadSignal(QString name);
    // Asks for a toggle and does not carry the new state: 1 means the code tree, 2 the output
    // pane.
    void chgViewSignal(int n);
    // True asks for redo, false for undo.
    void undoOrredoSignal(bool b);
    void gotoSignal();
    void searchSignal();
    void findSignal();
    void replaceSignal();
    void toFlowSignal();
    // The close command; the window closes itself and then the studio.
    void quitSignal();

public slots:
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnExample();
    void OnRecent();
    void OnQuit();
    void OnCompileView();
    void OnCodeTreeView();
    void OnSearch();
    void OnReplace();
    void OnGoto();
    void OnUndo();
    void OnRedo();
    void OnDownload();
    void OnAbout();
    void OnToFlow();
    void onControllerTypeChanged(int p_type);

protected:
    void paintEvent(QPaintEvent *p_event) override;

private:
    QPushButton *makeButton(const QString &p_key, const QString &p_normal, const QString &p_hover,
                            const QString &p_pressed);

    QPushButton *m_fileButton = nullptr;
    // The menus are held by value without a parent, so the bar owns them and the buttons must not
    // delete them.
    QMenu m_fileMenu;
    QMenu m_recentMenu;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_viewButton = nullptr;
    QMenu m_viewMenu;
    QMenu m_moreMenu;
    QPushButton *m_findButton = nullptr;
    QPushButton *m_replaceButton = nullptr;
    QPushButton *m_gotoButton = nullptr;
    QPushButton *m_undoButton = nullptr;
    QPushButton *m_redoButton = nullptr;
    QPushButton *m_downloadButton = nullptr;
    QPushButton *m_toFlowButton = nullptr;
    QPushButton *m_moreButton = nullptr;
    ProgramNameField *m_appNameEdit = nullptr;
    QLabel *m_nameLabel = nullptr;
    QList<QObject *> m_owned;
    QAction *m_codeTreeAction = nullptr;
    QAction *m_outputAction = nullptr;
    // Has to agree with the tick set in the constructor, because a toggle flips this flag and
    // copies it to the action.
    bool m_outputShown = true;
    bool m_codeTreeShown = true;
    QLabel *m_greyLabel = nullptr;
};
