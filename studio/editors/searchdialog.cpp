/*
 * Lays out the find popup and emits searchSignal with the text, the options, the direction and
 * whether the search continues an earlier one. That last part is g_started: OnSearch sends its old
 * value and then sets it, while a changed text or a clicked box clears it. setFindText fills the
 * field from outside and leaves it selected, ready to be typed over.
 */
#include "searchdialog.h"

#include "trtext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Separate from the replace dialog's variable of the same name: the unnamed namespace keeps one
// per source file.
bool g_started = false;
}

searchDialog::searchDialog(QWidget *p_parent)
    : EditorPopup(QStringLiteral("searchDialog"), QStringLiteral(":/find-popup-bg-400x190.png"), QSize(400, 190), p_parent)
    , btn_findnext(new QPushButton(this))
    , pushButton_2(new QPushButton(this))
    , lineEdit(new QLineEdit(this))
    , checkBox_wholeword(new QCheckBox(this))
    , checkBox_caseSen(new QCheckBox(this))
    , checkBox_up(new QCheckBox(this))
    , checkBox_down(new QCheckBox(this))
{
    const TRText *texts = TRText::instance();
    titleLabel()->setText(texts->text(QStringLiteral("查找")));
    btn_findnext->setObjectName(QStringLiteral("btn_findnext"));
    btn_findnext->setGeometry(290, 51, 80, 24);
    btn_findnext->setText(texts->text(QStringLiteral("查找下一个")));
    // Enter in the text field presses this button. The cancel button gives up auto-default below,
    // so it can't take over that role.
    btn_findnext->setDefault(true);
    pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
    pushButton_2->setGeometry(290, 91, 80, 24);
    pushButton_2->setText(texts->text(QStringLiteral("取消")));
    pushButton_2->setAutoDefault(false);
    auto *label = new QLabel(texts->text(QStringLiteral("查找内容：")), this);
    label->setObjectName(QStringLiteral("label_2"));
    label->setGeometry(28, 57, 81, 20);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(118, 52, 113, 20);
    checkBox_wholeword->setObjectName(QStringLiteral("checkBox_wholeword"));
    checkBox_wholeword->setGeometry(40, 90, 161, 20);
    checkBox_wholeword->setText(texts->text(QStringLiteral("全字匹配")));
    checkBox_caseSen->setObjectName(QStringLiteral("checkBox_caseSen"));
    checkBox_caseSen->setGeometry(40, 130, 161, 20);
    checkBox_caseSen->setText(texts->text(QStringLiteral("区分大小写")));
    checkBox_up->setObjectName(QStringLiteral("checkBox_up"));
    checkBox_up->setGeometry(210, 90, 61, 20);
    checkBox_up->setText(texts->text(QStringLiteral("向上")));
    checkBox_down->setObjectName(QStringLiteral("checkBox_down"));
    checkBox_down->setGeometry(210, 130, 61, 20);
    checkBox_down->setText(texts->text(QStringLiteral("向下")));
    checkBox_down->setChecked(true);
    // The direction boxes end before the buttons, as wide as their words; the others take the rest.
    const QFontMetrics metrics = checkBox_up->fontMetrics();
    // The wider word plus 24, but at least 61. A word of 50 gives a width of 74, x becomes 290 - 4
    // - 74 = 212, and the two option boxes get 212 - 4 - 20 = 188.
    const int directionWidth = qMax(61, qMax(metrics.horizontalAdvance(checkBox_up->text()),
                                             metrics.horizontalAdvance(checkBox_down->text())) + 24);
    const int directionX = btn_findnext->x() - 4 - directionWidth;
    checkBox_up->setGeometry(directionX, 90, directionWidth, 20);
    checkBox_down->setGeometry(directionX, 130, directionWidth, 20);
    for (QCheckBox *box : {checkBox_wholeword, checkBox_caseSen})
        box->setGeometry(20, box->y(), directionX - 4 - 20, 20);
    auto *direction = new QButtonGroup(this);
    // Makes the two check boxes act as radio buttons: ticking one clears the other, and a click
    // can't clear the ticked one, so one direction stays chosen.
    direction->setExclusive(true);
    direction->addButton(checkBox_up);
    direction->addButton(checkBox_down);

    connect(btn_findnext, &QPushButton::clicked, this, &searchDialog::OnSearch);
    connect(pushButton_2, &QPushButton::clicked, this, &QDialog::close);
    connect(lineEdit, &QLineEdit::textChanged, this, [] { g_started = false; });
    // clicked follows a click, not a setChecked() from code, which leaves the mark as it is.
    for (QCheckBox *box : {checkBox_wholeword, checkBox_caseSen, checkBox_up, checkBox_down})
        connect(box, &QCheckBox::clicked, this, [] { g_started = false; });
}

bool searchDialog::searchStarted()
{
    return g_started;
}

void searchDialog::resetSearchStarted()
{
    g_started = false;
}

void searchDialog::setFindText(const QString &p_text)
{
    // textChanged fires only if the text differs, so filling in the same words again keeps the
    // mark.
    lineEdit->setText(p_text);
    lineEdit->selectAll();
    lineEdit->setFocus();
}

void searchDialog::OnSearch()
{
    const QString text = lineEdit->text();
    // Nothing to look for: no signal goes out and the mark keeps its value.
    if (text.isEmpty())
        return;
    // The direction argument is true when the down box is ticked.
    emit searchSignal(text, checkBox_wholeword->isChecked(), checkBox_caseSen->isChecked(), checkBox_down->isChecked(),
                      g_started);
    lineEdit->selectAll();
    lineEdit->setFocus();
    g_started = true;
}
