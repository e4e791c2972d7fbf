/*
 * Registers the compiled-in resources once per process and draws the application icon from an SVG
 * among them.
 */
#include "appresources.h"

#include "pictures.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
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

QIcon applicationIcon()
{
    initAppResources();
    // Rendered here rather than through Qt's SVG icon plugin, which need not be installed.
    QSvgRenderer renderer(QStringLiteral(":/tile-foundry.svg"));
    QIcon icon;
    // An SVG that cannot be loaded gives an empty icon.
    if (!renderer.isValid())
        return icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage starts with undefined pixels, so it is cleared before drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        // Painting has to end before the image is read.
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
