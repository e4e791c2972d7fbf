/*
 * Runs the change of controller type from the chooser to the restart. run asks choose for a type,
 * store writes it to the configuration, and only a type that differs from the current one leads to
 * askRestart. Two replaceable functions, shared by the whole process, can stand in for the dialog
 * and the question.
 */
#include "controllerchoice.h"

#include "commonhelper.h"
#include "config.h"
#include "controllerdialog.h"
#include "controllerselector.h"
#include "trtext.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// An empty function means the built-in message box is used. Being a local static, it is
// constructed at the first call, so it can be set at any time.
std::function<bool()> &restartQuestion()
{
    static std::function<bool()> question;
    return question;
}

std::function<int(int)> &controllerChooser()
{
    static std::function<int(int)> chooser;
    return chooser;
}

// The texts belong to the tool bar's translations.
QString tr_(const char *p_source)
{
    return QCoreApplication::translate("ZWToolBar", p_source);
}

} // namespace

void ControllerChoice::setRestartQuestion(const std::function<bool()> &p_question)
{
    restartQuestion() = p_question;
}

void ControllerChoice::setChooser(const std::function<int(int)> &p_chooser)
{
    controllerChooser() = p_chooser;
}

QString ControllerChoice::entryText(int p_type)
{
    return QStringLiteral("%1(%2)").arg(tr_("选择控制器"), controllerDisplayName(p_type));
}

// The choice is saved even when it is unchanged; only the answer differs. store(1, 19) returns
// true and store(1, 1) returns false.
bool ControllerChoice::store(int p_current, int p_chosen)
{
    Config::setString(QLatin1String(CONFIG_ID_CONTROLLER_TYPE), CommonHelper::controllerTypeName(p_chosen));
    Config::save();
    return p_chosen != p_current;
}

void ControllerChoice::run(QWidget *p_parent)
{
    const int current = CommonHelper::instance()->controllerType();
    // Type 6 has no tile of its own, so tile 1 is preselected for it. Confirming that tile runs
    // store(6, 1), which counts as a change and brings up the restart question.
    const int chosen = choose(current == 6 ? 1 : current);
    // No tile chosen is no choice.
    if (chosen == 0)
        return;
    if (!store(current, chosen))
        return;
    if (askRestart(p_parent))
        CommonHelper::restartApplication();
}

int ControllerChoice::choose(int p_preselect)
{
    if (controllerChooser())
        return controllerChooser()(p_preselect);
    ControllerDialog dialog;
    dialog.selector()->setCurrentType(p_preselect);
    // Cancelling or closing the dialog gives 0, which run takes as no choice, so nothing is
    // written.
    if (dialog.exec() == QDialog::Accepted)
        return dialog.selector()->currentType();
    return 0;
}

bool ControllerChoice::askRestart(QWidget *p_parent)
{
    if (restartQuestion())
        return restartQuestion()();
    QMessageBox box(QMessageBox::Question, tr_("提示"), tr_("已经切换控制器,是否重启软件?"), QMessageBox::NoButton,
                    p_parent);
    QPushButton *yes = box.addButton(TRText::instance()->text(QStringLiteral("k_yes")), QMessageBox::YesRole);
    box.addButton(TRText::instance()->text(QStringLiteral("k_No")), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    // Only the yes button agrees; leaving the box in another way means no restart.
    return box.clickedButton() == yes;
}
