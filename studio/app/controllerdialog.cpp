#include "controllerdialog.h"

#include "controllerselector.h"
#include "widgetmover.h"

#include <QHBoxLayout>

ControllerDialog::ControllerDialog(QWidget *p_parent)
    : QDialog(p_parent)
{
    resize(720, 580);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Opaque whatever the window manager: without a compositor a see-through window shows black.
    setObjectName(QStringLiteral("ControllerDialog"));
    setStyleSheet(QStringLiteral("QDialog#ControllerDialog{background-color:rgb(255,255,255);}"));
    new WidgetMover(this);
    auto *layout = new QHBoxLayout(this);
    m_selector = new ControllerSelector(this);
    layout->addWidget(m_selector);
    connect(m_selector, &ControllerSelector::controllerChanged, this, &ControllerDialog::onControllerSelected);
    connect(m_selector, &ControllerSelector::closeButtonClicked, this, &QDialog::reject);
}

void ControllerDialog::onControllerSelected()
{
    // Confirming without a tile is no choice: the dialog stays open.
    if (m_selector->currentType() == 0)
        return;
    accept();
}
