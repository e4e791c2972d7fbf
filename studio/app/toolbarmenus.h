#pragma once

#include <QSet>

class QAction;
class QMenu;
class ZWToolBar;

// The tool bar's File, Code and More menus: their entries, and the More menu's entries
// that come and go with the controller type.
class ToolBarMenus
{
public:
    static const QSet<int> visionUpgradeTypes;
    static const QSet<int> noSettingsTypes;

    ToolBarMenus(ZWToolBar *p_bar, QMenu &p_file, QMenu &p_code, QMenu &p_more);

    void buildFileMenu();
    void buildCodeMenu();
    void buildMoreMenu(int p_type);
    // The entries construction chose by type follow a type announced later.
    void followType(int p_type);

    QAction *controllerAction() const { return m_controllerAction; }
    QAction *toolsAction() const { return m_toolsAction; }
    QAction *settingsAction() const { return m_settingsAction; }
    QAction *visionUpgradeAction() const { return m_visionAction; }
    QMenu *fileMenu() const { return &m_file; }
    QMenu *moreMenu() const { return &m_more; }

private:
    QAction *makeSettingsAction();
    QAction *makeVisionAction();

    ZWToolBar *m_bar;
    QMenu &m_file;
    QMenu &m_code;
    QMenu &m_more;
    QAction *m_controllerAction = nullptr;
    QAction *m_toolsAction = nullptr;
    QAction *m_settingsAction = nullptr;
    QAction *m_visionAction = nullptr;
    QAction *m_appUpgradeAction = nullptr;
};
