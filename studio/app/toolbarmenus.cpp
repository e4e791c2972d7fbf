/*
 * Fills three menus owned elsewhere and wires their entries to the tool bar's slots. The More menu
 * also depends on the controller type: buildMoreMenu() makes the entries for the first type, and
 * followType() later adds or deletes two of them. buildMoreMenu() has to run first, because
 * followType() uses the actions it stored as insertion points without checking them.
 */
#include "toolbarmenus.h"

#include "controllerchoice.h"
#include "language.h"
#include "trtext.h"
#include "zwtoolbar.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

// Together with the next set this decides the optional More entries: type 4 gets both settings and
// the vision upgrade, type 19 gets neither, and a type in neither set, such as 1, gets settings
// alone.
const QSet<int> ToolBarMenus::visionUpgradeTypes = {4, 14, 16};
const QSet<int> ToolBarMenus::noSettingsTypes = {19};

namespace {

// Language ids whose More menu is narrow (simplified and traditional Chinese).
const QSet<int> kNarrowMenuLanguages = {1, 3};

QString k(const char *p_key)
{
    return TRText::instance()->text(QLatin1String(p_key));
}

// The texts belong to the tool bar's translations.
QString tr_(const char *p_source)
{
    return QCoreApplication::translate("ZWToolBar", p_source);
}

} // namespace

// The menus are held by reference, so they must outlive this object.
ToolBarMenus::ToolBarMenus(ZWToolBar *p_bar, QMenu &p_file, QMenu &p_code, QMenu &p_more)
    : m_bar(p_bar), m_file(p_file), m_code(p_code), m_more(p_more)
{
}

void ToolBarMenus::buildFileMenu()
{
    m_file.addAction(k("k_new_file"), m_bar, &ZWToolBar::OnNew, QKeySequence(QStringLiteral("Ctrl+N")));
    m_file.addAction(k("k_open"), m_bar, &ZWToolBar::OnOpen, QKeySequence(QStringLiteral("Ctrl+O")));
    m_file.addAction(k("k_save"), m_bar, &ZWToolBar::OnSave, QKeySequence(QStringLiteral("Ctrl+S")));
    m_file.addAction(k("k_save_as_file"), m_bar, &ZWToolBar::OnSaveAs, QKeySequence(QStringLiteral("Ctrl+A")));
    m_file.addSeparator();
    m_file.addAction(k("k_routine"), m_bar, &ZWToolBar::OnExample, QKeySequence(QStringLiteral("Ctrl+E")));
    m_file.addSeparator();
    m_file.addAction(k("k_close"), m_bar, &ZWToolBar::OnQuit, QKeySequence(QStringLiteral("Ctrl+Q")));
}

void ToolBarMenus::buildCodeMenu()
{
    m_code.addAction(k("k_c_comparison"), m_bar, &ZWToolBar::OnShowCode);
    m_code.addAction(k("k_switch_c_edit"), m_bar, &ZWToolBar::OnEditCode);
    m_code.addAction(k("k_Python_comparison"), m_bar, &ZWToolBar::OnShowPythonCode);
    m_code.addAction(k("k_switch_Python_edit"), m_bar, &ZWToolBar::OnEditPython);
}

void ToolBarMenus::buildMoreMenu(int p_type)
{
    m_more.setObjectName(QStringLiteral("ZWToolBar_More_Menu"));
    Language::instance()->createMenu(&m_more);
    m_controllerAction = m_more.addAction(ControllerChoice::entryText(p_type), m_bar, &ZWToolBar::onControllerType);
    if (!noSettingsTypes.contains(p_type))
        m_settingsAction = m_more.addAction(tr_("设置"), m_bar, &ZWToolBar::onSettingDialog);
    m_toolsAction = m_more.addAction(QStringLiteral("Tools"), m_bar, &ZWToolBar::onToolsDialog);
    // Hidden but kept in the menu, since followType() inserts a recreated settings entry in front
    // of it.
    m_toolsAction->setVisible(false);
    m_more.addSeparator();
    m_more.addAction(k("k_firmware_update"), m_bar, &ZWToolBar::OnControlUpdate);
    if (visionUpgradeTypes.contains(p_type))
        m_visionAction = m_more.addAction(tr_("AI视觉模组") + tr_("升级"), m_bar, &ZWToolBar::onKFlashClicked);
    // Also marks the place where followType() puts the vision entry back.
    m_appUpgradeAction = m_more.addAction(k("k_app_upgrade"), m_bar, &ZWToolBar::appUpgradeSignal);
    m_more.addSeparator();
    m_more.addAction(k("k_about"), m_bar, &ZWToolBar::OnAbout);
    // The language's width at least; a menu as wide as its longest entry where that needs more,
    // sized anew each time it opens, so entries that change with the controller fit too.
    m_more.setMinimumWidth(kNarrowMenuLanguages.contains(Language::instance()->languageId()) ? 160 : 260);
}

// Repeating the same type changes nothing but refreshes the controller text. Going from 4 to 19
// deletes both optional entries, and going back creates both again. Pointers taken from
// settingsAction() or visionUpgradeAction() must therefore not be kept across this call.
void ToolBarMenus::followType(int p_type)
{
    m_controllerAction->setText(ControllerChoice::entryText(p_type));
    if (noSettingsTypes.contains(p_type)) {
        // Deleting a QAction also takes it out of the menu, and deleting null is harmless. The
        // pointer is cleared so that the accessor reports no entry and a later type can create it
        // anew.
        delete m_settingsAction;
        m_settingsAction = nullptr;
    } else if (!m_settingsAction) {
        m_settingsAction = makeSettingsAction();
        m_more.insertAction(m_toolsAction, m_settingsAction);
    }
    if (!visionUpgradeTypes.contains(p_type)) {
        delete m_visionAction;
        m_visionAction = nullptr;
    } else if (!m_visionAction) {
        m_visionAction = makeVisionAction();
        m_more.insertAction(m_appUpgradeAction, m_visionAction);
    }
}

// The text and slot repeat those in buildMoreMenu(), so change both together. The menu is made the
// parent because insertAction() does not take ownership.
QAction *ToolBarMenus::makeSettingsAction()
{
    auto *action = new QAction(tr_("设置"), &m_more);
    QObject::connect(action, &QAction::triggered, m_bar, &ZWToolBar::onSettingDialog);
    return action;
}

// Pairs with the vision entry in buildMoreMenu() in the same way.
QAction *ToolBarMenus::makeVisionAction()
{
    auto *action = new QAction(tr_("AI视觉模组") + tr_("升级"), &m_more);
    QObject::connect(action, &QAction::triggered, m_bar, &ZWToolBar::onKFlashClicked);
    return action;
}
