/*
 * Lays out the find-and-replace popup and turns button presses into signals that carry the texts
 * and the options. Next goes out through searchSignal; Replace and Replace All share one slot,
 * which tells them apart by the sender. Both signals also carry g_started, the mark that a search
 * with the current text and options was already requested. Next sets it; changing the find text or
 * clicking an option clears it.
 */
#include "replacedialog.h"

#include "trtext.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Outside the class, so the static accessors work without a dialog. All replaceDialog objects
// share it, and it outlasts each of them.
bool g_started = false;

QPushButton *button(QWidget *p_parent, const char *p_name, const QRect &p_geometry, const QString &p_text)
{
    auto *result = new QPushButton(p_text, p_parent);
    result->setObjectName(QString::fromLatin1(p_name));
    result->setGeometry(p_geometry);
    // Buttons in a QDialog are auto-default unless told otherwise; left that way, Enter in a line
    // edit could press one of them.
    result->setAutoDefault(false);
    return result;
}
} // namespace

replaceDialog::replaceDialog(QWidget *p_parent)
    : EditorPopup(QStringLiteral("replaceDialog"), QStringLiteral(":/replace-popup-bg-400x238.png"), QSize(400, 238),
                  p_parent)
    , lineEdit_old(new QLineEdit(this))
    , lineEdit_new(new QLineEdit(this))
{
    const TRText *texts = TRText::instance();
    titleLabel()->setText(texts->text(QStringLiteral("替换")));
    auto *findLabel = new QLabel(texts->text(QStringLiteral("查找内容：")), this);
    findLabel->setObjectName(QStringLiteral("label_2"));
    findLabel->setGeometry(14, 51, 104, 20);
    auto *replaceLabel = new QLabel(texts->text(QStringLiteral("替换为：")), this);
    replaceLabel->setObjectName(QStringLiteral("label_3"));
    replaceLabel->setGeometry(14, 88, 104, 20);
    lineEdit_old->setObjectName(QStringLiteral("lineEdit_old"));
    lineEdit_old->setGeometry(120, 45, 140, 24);
    lineEdit_new->setObjectName(QStringLiteral("lineEdit_new"));
    lineEdit_new->setGeometry(120, 85, 140, 24);
    btn_next = button(this, "btn_next", QRect(300, 45, 75, 24), texts->text(QStringLiteral("查找下一个")));
    btn_replace = button(this, "btn_replace", QRect(300, 85, 75, 23), texts->text(QStringLiteral("替换")));
    btn_replaceAll = button(this, "btn_replaceAll", QRect(300, 125, 75, 23), texts->text(QStringLiteral("全部替换")));
    btn_cancel = button(this, "btn_cancel", QRect(300, 165, 75, 23), texts->text(QStringLiteral("取消")));
    // A button as wide as its words, its right edge kept.
    for (QPushButton *each : {btn_next, btn_replace, btn_replaceAll, btn_cancel}) {
        // 16 pixels more than the words. A text 90 wide needs 106: the right edge stays at 300 +
        // 75 = 375 and x moves to 269. The + 1 is needed because QRect::right() is x + width - 1.
        const int needed = each->fontMetrics().horizontalAdvance(each->text()) + 16;
        if (needed > each->width())
            each->setGeometry(each->geometry().right() + 1 - needed, each->y(), needed, each->height());
    }
    checkBox_whole = new QCheckBox(texts->text(QStringLiteral("全字匹配")), this);
    checkBox_whole->setObjectName(QStringLiteral("checkBox_whole"));
    checkBox_whole->setGeometry(60, 140, 201, 24);
    checkBox_caseSen = new QCheckBox(texts->text(QStringLiteral("区分大小写")), this);
    checkBox_caseSen->setObjectName(QStringLiteral("checkBox_caseSen"));
    checkBox_caseSen->setGeometry(60, 170, 201, 24);

    connect(btn_next, &QPushButton::clicked, this, &replaceDialog::OnNext);
    connect(btn_replace, &QPushButton::clicked, this, &replaceDialog::OnReplace);
    connect(btn_replaceAll, &QPushButton::clicked, this, &replaceDialog::OnReplace);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::close);
    // Only the find text clears the mark; a new replacement text leaves it set.
    connect(lineEdit_old, &QLineEdit::textChanged, this, [] { g_started = false; });
    for (QCheckBox *box : {checkBox_whole, checkBox_caseSen})
        connect(box, &QCheckBox::clicked, this, [] { g_started = false; });
}

bool replaceDialog::searchStarted()
{
    return g_started;
}

void replaceDialog::resetSearchStarted()
{
    g_started = false;
}

void replaceDialog::setFindText(const QString &p_text)
{
    lineEdit_old->setText(p_text);
}

void replaceDialog::OnNext()
{
    emit searchSignal(lineEdit_old->text(), checkBox_whole->isChecked(), checkBox_caseSen->isChecked(), true, g_started);
    // Raised after the emit, so the first press sends false and the following ones true until
    // something clears it.
    g_started = true;
}

void replaceDialog::OnReplace()
{
    // sender() is null when the slot is called directly, which then counts as a single replace.
    const bool all = sender() == btn_replaceAll;
    emit replaceSignal(lineEdit_old->text(), lineEdit_new->text(), checkBox_whole->isChecked(),
                       checkBox_caseSen->isChecked(), all, g_started);
}
