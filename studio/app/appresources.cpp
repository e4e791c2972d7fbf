#include "appresources.h"

#include "pictures.h"

#include <QtGlobal>

void initAppResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(audio);
    initPictures();
}
