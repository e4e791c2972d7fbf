/*
 * Has ActionWriter turn the model into bytes, lists anything left out in one modal warning, and
 * returns the bytes either way.
 */
#include "motionimagebuilder.h"

#include "actionwriter.h"
#include "trtext.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace actions {

QByteArray buildMotionImage(ActionModel *p_model, QWidget *p_parent)
{
    QByteArray image;
    ActionWriter writer(p_model);
    writer.write(image);
    // Asked only after write has run; an empty list skips the warning.
    const QStringList leftOut = writer.leftOut();
    if (!leftOut.isEmpty()) {
        const QString text =
            QCoreApplication::translate("MotionImage", "动作镜像最多容纳128页,以下动作页(或其步骤)未写入:\n%1")
                .arg(leftOut.join(QLatin1Char('\n')));
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MotionImage", "提示"), text,
                        QMessageBox::Ok, p_parent);
        box.exec();
    }
    return image;
}

}  // namespace actions
