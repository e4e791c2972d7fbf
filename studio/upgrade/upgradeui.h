#pragma once

#include <QString>

class QLabel;
class QWidget;

// Small pieces both update windows use.
namespace upgradeui {

// The name of a network error code for the log, or the number when it has none.
QString networkErrorName(int p_code);
// A label in a font of the given pixel size.
QLabel *sizedLabel(int p_pixelSize, QWidget *p_parent);
// Sizes an update window and fills it with its background picture, on which the
// window's widgets are then laid out.
QLabel *backgroundPanel(QWidget *p_window);

}  // namespace upgradeui
