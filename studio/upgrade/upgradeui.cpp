#include "upgradeui.h"

#include <QLabel>
#include <QMetaEnum>
#include <QNetworkReply>

namespace upgradeui {

QString networkErrorName(int p_code)
{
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

}  // namespace upgradeui
