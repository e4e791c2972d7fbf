// Draws the pictures the package and the documents ship:
//   iconrender SVG SIZE PNG            the application icon's SVG as a square PNG of SIZE pixels
//   iconrender --scale PNG WIDTH OUT   a screenshot scaled to WIDTH pixels, in 256 colours
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int renderIcon(const QString &p_svg, const QByteArray &p_size, const QString &p_png)
{
    QSvgRenderer renderer(p_svg);
    bool ok = false;
    const int size = p_size.toInt(&ok);
    if (!renderer.isValid() || !ok || size < 1 || size > 1024) {
        std::fprintf(stderr, "iconrender: cannot render %s at %s\n", qPrintable(p_svg), p_size.constData());
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image.save(p_png, "PNG") ? 0 : 1;
}

int scalePicture(const QString &p_in, const QByteArray &p_width, const QString &p_out)
{
    const QImage image(p_in);
    bool ok = false;
    const int width = p_width.toInt(&ok);
    if (image.isNull() || !ok || width < 1 || width > 4096) {
        std::fprintf(stderr, "iconrender: cannot scale %s to %s\n", qPrintable(p_in), p_width.constData());
        return 1;
    }
    const QImage scaled = image.scaledToWidth(qMin(width, image.width()), Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    return scaled.save(p_out, "PNG", 0) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--scale")
        return scalePicture(QString::fromLocal8Bit(argv[2]), argv[3], QString::fromLocal8Bit(argv[4]));
    if (argc == 4)
        return renderIcon(QString::fromLocal8Bit(argv[1]), argv[2], QString::fromLocal8Bit(argv[3]));
    std::fprintf(stderr, "usage: iconrender SVG SIZE PNG | iconrender --scale PNG WIDTH OUT\n");
    return 2;
}
