/*
 * Lays out the manual Bluetooth page: title and refresh button on top, the device list in the
 * middle and the button for the automatic page at the foot. The constructor only creates and
 * places these widgets and connects no signals.
 */
#include "manualconnectwidget.h"

#include "btlistwidget.h"
#include "trtext.h"
#include "zvbutton.h"

#include <QHBoxLayout>
#include <QLabel>

ManualConnectWidget::ManualConnectWidget(QWidget *p_parent) : QWidget(p_parent)
{
    // Shares the automatic page's name, and so its look.
    setObjectName(QStringLiteral("AutoConnectWidget"));
    setStyleSheet(QStringLiteral("QWidget#AutoConnectWidget{background-color: rgba(0, 0, 0, 0%);}"));
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(this);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(24);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("QLabel{color: rgb(10, 50, 150);background-color: rgba(0, 0, 0, 0%);}"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setText(TRText::instance()->text(QStringLiteral("k_bt_dialog_connect_bt")));
    m_refreshButton = new zvButton(this);
    m_refreshButton->setObjectName(QStringLiteral("ManualConnectWidget_refrushBtn"));
    m_refreshButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The factors add up to 100, so the title gets about a fifth of the row, before spacing and
    // minimum sizes.
    top->addWidget(m_title, 20);
    top->addWidget(m_refreshButton, 10);
    top->addStretch(70);
    layout->addLayout(top, 10);

    m_list = new BtListWidget(this);
    layout->addWidget(m_list, 80);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pageButton = new zvButton(this);
    m_pageButton->setObjectName(QStringLiteral("ManualConnectWidget_ok"));
    QFont buttonFont = m_pageButton->font();
    // Set in points, so this text follows the screen's DPI, while the title's pixel size does not.
    buttonFont.setPointSize(14);
    m_pageButton->setFont(buttonFont);
    m_pageButton->setText(TRText::instance()->text(QStringLiteral("k_bt_dialog_auto_connect")));
    m_pageButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Equal stretches on both sides keep the button in the middle third.
    row->addStretch(1);
    row->addWidget(m_pageButton, 1);
    row->addStretch(1);
    layout->addLayout(row, 10);
}
