#include "humanoidresources.h"

#include "pictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE may not be used inside a namespace; the static library needs it
// called once before the first picture is used.
void initHumanoidResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(humanoid);
    initPictures();
}

QPixmap humanoidPicture(const QString &p_path)
{
    initHumanoidResources();
    return QPixmap(p_path);
}
