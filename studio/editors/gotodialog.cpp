/*
 * Popup that asks for a line number and hands it on through gotoSignal, converted from the 1-based
 * number the user types to a 0-based one. The constructor builds the controls and limits the
 * input; OnGoto converts and emits, but leaves the dialog open.
 */
#include "gotodialog.h"

#include <QRegularExpressionValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

gotoDialog::gotoDialog(QWidget *p_parent)
    : EditorPopup(QStringLiteral("gotoDialog"), QStringLiteral(":/jump-popup-bg-400x158.png"), QSize(400, 158), p_parent)
    , lineEdit(new QLineEdit(this))
    , btn_ok(new QPushButton(this))
    , btn_cancel(new QPushButton(this))
{
    titleLabel()->setText(tr("跳转"));
    auto *label = new QLabel(tr("行号:"), this);
    label->setGeometry(45, 60, 51, 24);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(100, 60, 140, 24);
    // 1 to 999999; a leading 0 is refused as typed.
    lineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]{0,5}")), lineEdit));
    btn_ok->setObjectName(QStringLiteral("btn_ok"));
    btn_ok->setGeometry(270, 50, 75, 23);
    btn_ok->setText(tr("确定"));
    // Enter in the line edit triggers OK. Cancel gives up autoDefault below, because a QDialog
    // button that has it becomes the default when focused.
    btn_ok->setDefault(true);
    btn_cancel->setObjectName(QStringLiteral("btn_cancel"));
    btn_cancel->setGeometry(270, 90, 75, 23);
    btn_cancel->setText(tr("取消"));
    btn_cancel->setAutoDefault(false);
    connect(btn_ok, &QPushButton::clicked, this, &gotoDialog::OnGoto);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::close);
}

// "1" gives 0 and "120" gives 119. An empty field gives -1, so receivers must handle a negative
// line. Six digits at most can be typed, which keeps toInt() well within range.
void gotoDialog::OnGoto()
{
    const QString text = lineEdit->text();
    emit gotoSignal(text.isEmpty() ? -1 : text.toInt() - 1);
}
