/*
 * Builds a page of three rows: a title, the connecting animation and a button that leads to the
 * manual page. Both texts are looked up once, during construction. The page reacts to nothing
 * itself; its owner connects the button and sets the controller type on the animation.
 */
#include "autoconnectwidget.h"

#include "animatewidget.h"
#include "trtext.h"
#include "zvbutton.h"

#include <QHBoxLayout>
#include <QLabel>

AutoConnectWidget::AutoConnectWidget(QWidget *p_parent) : QWidget(p_parent)
{
    setObjectName(QStringLiteral("AutoConnectWidget"));
    // The selector names this object, so the transparent background does not spread to the child
    // widgets.
    setStyleSheet(QStringLiteral("QWidget#AutoConnectWidget{background-color: rgba(0, 0, 0, 0%);}"));
    auto *layout = new QVBoxLayout(this);

    m_title = new QLabel(this);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(24);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("QLabel{color: rgb(10, 50, 150);background-color: rgba(0, 0, 0, 0%);}"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setText(TRText::instance()->text(QStringLiteral("k_bt_dialog_auto_connect_bt")));
    layout->addWidget(m_title, 10);

    m_animation = new AnimateWidget(this);
    layout->addWidget(m_animation, 80);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pageButton = new zvButton(this);
    m_pageButton->setObjectName(QStringLiteral("AutoConnectWidget_ok"));
    QFont buttonFont = m_pageButton->font();
    buttonFont.setPointSize(14);
    m_pageButton->setFont(buttonFont);
    m_pageButton->setText(TRText::instance()->text(QStringLiteral("k_bt_dialog_manual_connect")));
    m_pageButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Equal stretches on both sides leave the button the middle third of the row.
    row->addStretch(1);
    row->addWidget(m_pageButton, 1);
    row->addStretch(1);
    layout->addLayout(row, 10);
}
