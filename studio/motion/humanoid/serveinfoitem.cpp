/*
 * Builds a row with a caption, a value and two icon buttons, and passes the button releases on as
 * its own signals without acting on them. The strings key and value are public, but a change to
 * them shows only after updateTexts. The signals carry no servo number, so a receiver has to
 * identify the sending row and read its key.
 */
#include "serveinfoitem.h"

#include "humanoidresources.h"
#include "trtext.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

ServeInfoItem::ServeInfoItem(const QString &p_key, const QString &p_value, QWidget *p_parent)
    : QFrame(p_parent), key(p_key), value(p_value), keyLabel(new QLabel(this)), valueLabel(new QLabel),
      releaseButton(new QPushButton), restoreButton(new QPushButton)
{
    initHumanoidResources();
    setObjectName(QStringLiteral("ServeInfoItem"));
    // The selector names this object, so the orange background is not inherited by the labels and
    // buttons inside.
    setStyleSheet(QStringLiteral("QFrame#ServeInfoItem{color: rgb(255, 255, 255);background-color: rgba(255, 115, "
                                 "25, 70%); border-radius: 5px;}"));
    keyLabel->setObjectName(QStringLiteral("ServeInfoItem_key"));
    keyLabel->setStyleSheet(QStringLiteral(
        "QWidget#ServeInfoItem_key{color: rgb(255, 255, 255);background-color: rgba(255, 255, 255, 0%);}"));
    valueLabel->setObjectName(QStringLiteral("ServeInfoItem_value"));
    valueLabel->setMargin(5);
    valueLabel->setStyleSheet(QStringLiteral("QWidget#ServeInfoItem_value{color: rgb(0, 0, 0);background-color: "
                                             "rgba(255, 255, 255, 0%); border-radius: 5px;}"));
    // Mouse events pass through the labels to the widgets beneath. This lets a drag that starts on
    // a label reach the list, which ServeInfoView scrolls by dragging.
    for (QLabel *label : {keyLabel, valueLabel})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    releaseButton->setIcon(QIcon(QStringLiteral(":/serve_torque_disable.svg")));
    releaseButton->setToolTip(TRText::instance()->text(QStringLiteral("释放力矩")));
    releaseButton->setStyleSheet(QStringLiteral(
        "QPushButton{color: rgb(0, 0, 0);background-color: rgba(255, 255, 255, 50%); border-radius: 5px; "
        "}QPushButton:hover {background-color: rgba(255, 255, 255, 60%);}QPushButton:pressed {background-color: "
        "rgba(0, 0, 0, 10%);}"));
    restoreButton->setIcon(QIcon(QStringLiteral(":/serve_torque_enable.svg")));
    restoreButton->setToolTip(TRText::instance()->text(QStringLiteral("恢复力矩")));
    restoreButton->setStyleSheet(QStringLiteral(
        "QPushButton{color: rgb(0, 0, 0);background-color: rgba(255, 255, 255, 50%); border-radius: "
        "5px;}QPushButton:hover {background-color: rgba(255, 255, 255, 60%);}QPushButton:pressed "
        "{background-color: rgba(0, 0, 0, 10%);}"));
    for (QPushButton *button : {releaseButton, restoreButton}) {
        button->setMaximumSize(30, 30);
        button->setIconSize(QSize(30, 30));
    }
    for (QWidget *widget : std::initializer_list<QWidget *>{keyLabel, valueLabel, releaseButton, restoreButton}) {
        QFont font = widget->font();
        font.setPointSize(16);
        widget->setFont(font);
    }

    auto *valueBox = new QWidget(this);
    // Without a selector this sheet also applies to the child widgets; the label and buttons have
    // sheets of their own, which take precedence.
    valueBox->setStyleSheet(
        QStringLiteral("color: rgb(0, 0, 0);background-color: rgba(255, 255, 255, 70%); border-radius: 5px;"));
    auto *valueRow = new QHBoxLayout(valueBox);
    // Adding the label and buttons to this layout makes valueBox their parent, so they need none
    // when created.
    valueRow->addWidget(valueLabel, 3);
    valueRow->addWidget(releaseButton, 1);
    valueRow->addWidget(restoreButton, 1);
    auto *row = new QHBoxLayout(this);
    row->addWidget(keyLabel, 1);
    row->addWidget(valueBox, 4);

    connect(releaseButton, &QPushButton::released, this, &ServeInfoItem::releaseClicked);
    connect(restoreButton, &QPushButton::released, this, &ServeInfoItem::restoreClicked);
    // The labels are still empty at this point; this call gives them their first text.
    updateTexts();
}

// Call this after changing key or value, as ServeInfoView::setItem does after each reading.
void ServeInfoItem::updateTexts()
{
    keyLabel->setText(TRText::instance()->text(QStringLiteral("k_serve")) + key + QLatin1Char(':'));
    valueLabel->setText(value);
}
