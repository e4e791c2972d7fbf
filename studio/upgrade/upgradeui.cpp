/*
 * Turns network error codes into log text and builds the label and background that the update
 * windows start from.
 */
#include "upgradeui.h"

#include <QLabel>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QVBoxLayout>

namespace upgradeui {

QString networkErrorName(int p_code)
{
    // valueToKey() returns null for a number the enum doesn't list; 0 gives "NoError".
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(p_code);
    return name ? QString::fromLatin1(name) : QString::number(p_code);
}

QLabel *sizedLabel(int p_pixelSize, QWidget *p_parent)
{
    auto *label = new QLabel(p_parent);
    QFont font = label->font();
    font.setPixelSize(p_pixelSize);
    label->setFont(font);
    return label;
}

QLabel *backgroundPanel(QWidget *p_window)
{
    p_window->resize(518, 478);
    auto *outer = new QVBoxLayout(p_window);
    // Without zero margins the layout would leave a border around the background.
    outer->setContentsMargins(0, 0, 0, 0);
    auto *background = new QLabel(p_window);
    background->setObjectName(QStringLiteral("UpgradeDialog_bg"));
    outer->addWidget(background);
    return background;
}

}  // namespace upgradeui
