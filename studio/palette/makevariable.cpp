/*
 * Asks for a variable name and adds or renames the variable through Variables; setRenameName,
 * called before the dialog runs, selects renaming. The OK button applies the change at once and
 * then updates the canvas's undo stack, so an accepted dialog means the change is already made. A
 * refused name keeps the dialog open and shows the last error for three seconds.
 */
#include "makevariable.h"

#include "scriptspane.h"
#include "undocommandgroup.h"
#include "varcreatecommand.h"
#include "variables.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

MakeVariable::MakeVariable(QWidget *p_parent)
    : QDialog(p_parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    resize(300, 150);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("MV_Edit"));
    m_toolTipTimer = new QTimer(this);
    m_toolTipTimer->setSingleShot(true);
    connect(m_toolTipTimer, &QTimer::timeout, this, &MakeVariable::onToolTipTimeout);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    form->addRow(tr("变量名:"), m_nameEdit);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(10);
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->addStretch();
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("MV_okBtn"));
    ok->setMinimumSize(100, 30);
    connect(ok, &QPushButton::released, this, &MakeVariable::onButtonClicked);
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("MV_cancelBtn"));
    cancel->setMinimumSize(100, 30);
    connect(cancel, &QPushButton::released, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
}

void MakeVariable::setRenameName(const QString &p_name)
{
    m_renameMode = true;
    m_oldName = p_name;
    m_nameEdit->setText(p_name);
}

void MakeVariable::onButtonClicked()
{
    const QString text = m_nameEdit->text();
    Variables *variables = Variables::instance();
    // The text is passed on as typed; Variables decides whether it is acceptable.
    const bool ok = m_renameMode ? variables->renameVariable(m_oldName, text) : variables->addVariable(text);
    if (!ok) {
        showToolTip(10, 70, variables->lastError());
        return;
    }
    // Without a canvas the change still stands, but no undo step is recorded.
    if (ScriptsPane *canvas = variables->canvas()) {
        if (m_renameMode) {
            // The rename is not undoable, and older commands name the variable by its old name.
            canvas->undoStack()->clear();
            canvas->notifyScriptsChanged();
        } else {
            auto *group = new UndoCommandGroup(canvas);
            // The command is held by the group it is given as parent, and push hands the group to
            // the undo stack. Push also runs redo at once, when addVariable has already added the
            // name.
            new VarCreateCommand(canvas->document(), text, group);
            canvas->undoStack()->push(group);
        }
    }
    accept();
}

void MakeVariable::showToolTip(int p_x, int p_y, const QString &p_text)
{
    // The label is made on the first error, so toolTipLabel() is null until then.
    if (!m_toolTip) {
        m_toolTip = new QLabel(this);
        m_toolTip->setObjectName(QStringLiteral("toolTip"));
        m_toolTip->setStyleSheet(QStringLiteral("QLabel#toolTip{background-color:rgb(255,255,255); border: 1px solid ; "
                                                "border-color:rgb(118,118,118); color:rgb(118,118,118);}"));
        m_toolTip->setAlignment(Qt::AlignCenter);
    }
    const QSize size = m_toolTip->fontMetrics().size(Qt::TextSingleLine, p_text) + QSize(10, 10);
    m_toolTip->resize(size);
    // p_y is the bottom edge of the label: with p_y 70 and a text 16 high, the label is 26 high
    // and starts at y 44, so taller text grows upwards.
    m_toolTip->move(p_x, p_y - size.height());
    m_toolTip->setText(p_text);
    m_toolTip->show();
    // Starting a running timer restarts it, so a second error gets its full three seconds.
    m_toolTipTimer->start(3000);
}

void MakeVariable::onToolTipTimeout()
{
    if (m_toolTip)
        m_toolTip->hide();
}
