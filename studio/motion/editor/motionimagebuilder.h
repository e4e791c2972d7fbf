#pragma once

#include <QByteArray>

class QWidget;

namespace actions {

class ActionModel;

// The motion image downloaded behind a type 20 program. When pages or steps did not fit
// the image, one warning names them; the download goes on with what fitted.
QByteArray buildMotionImage(ActionModel *p_model, QWidget *p_parent);

}  // namespace actions
