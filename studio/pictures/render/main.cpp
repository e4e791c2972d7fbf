// Renders one of the studio's SVG drawings to the picture the windows load: a PNG at the drawing's
// own size, or, for a name ending in ".gif", a looping animation of the drawing turning on its centre.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QVector>

#include <cstdio>

namespace {

// Twelve frames are 30 degrees apart, the last at 330, so the jump back to the first is one more
// equal step. At 8 hundredths of a second each, a turn takes 0.96 seconds.
constexpr int kGifFrames = 12;
constexpr int kGifDelayHundredths = 8;

QImage render(QSvgRenderer &p_renderer, qreal p_degrees, const QColor &p_background)
{
    const QSize size = p_renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(p_background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the centre, turns, and moves it back, so the drawing rotates in place.
    // The image keeps its size, so corners that swing past the edge are cut off.
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    painter.rotate(p_degrees);
    painter.translate(-size.width() / 2.0, -size.height() / 2.0);
    p_renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return image;
}

// GIF's LZW, kept at 9-bit codes: only single pixels are sent, with a clear code before the table
// would grow past 512 entries. Larger than a real compressor's output, and every decoder reads it.
class GifCodeStream
{
public:
    // Packs codes lowest bit first and emits each full byte. Codes 256 and then 5 give 0x00 with
    // one bit left over, then 0x0b with two left. At most 7 bits wait between calls, so 16 are the
    // most held at once.
    void put(int p_code)
    {
        m_bits |= quint32(p_code) << m_count;
        m_count += 9;
        while (m_count >= 8) {
            m_bytes.append(char(m_bits & 0xff));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    QByteArray finish()
    {
        // The last partial byte is padded with zero bits. The state is not reset, so each frame
        // needs its own stream.
        if (m_count > 0)
            m_bytes.append(char(m_bits & 0xff));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_bits = 0;
    int m_count = 0;
};

// Low byte first, as GIF stores its numbers: 300 becomes 0x2c, 0x01.
void putShort(QByteArray &p_out, int p_value)
{
    p_out.append(char(p_value & 0xff));
    p_out.append(char((p_value >> 8) & 0xff));
}

bool writeGif(QSvgRenderer &p_renderer, const QString &p_path)
{
    QVector<QImage> frames;
    for (int i = 0; i < kGifFrames; ++i)
        frames.append(render(p_renderer, 360.0 * i / kGifFrames, Qt::white).convertToFormat(QImage::Format_RGB32));

    // One palette for all frames; colours are coarsened until they fit in 256 entries.
    QHash<QRgb, int> index;
    quint32 mask = 0xffffffff;
    for (int shift = 0; shift < 8; ++shift) {
        // Clears the lowest bits of each channel, and the alpha with them: a shift of 3 gives
        // 0xf8f8f8. At a shift of 7 each channel has two values left, so at most 8 colours remain.
        mask = (0xffu >> shift << shift) * 0x010101u;
        index.clear();
        for (const QImage &frame : frames) {
            // Stops scanning at the end of the row that passes 256 colours, as this mask has then
            // failed; the remaining frames are skipped by the same test.
            for (int y = 0; y < frame.height() && index.size() <= 256; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
                for (int x = 0; x < frame.width(); ++x) {
                    const QRgb colour = line[x] & mask;
                    if (!index.contains(colour))
                        index.insert(colour, index.size());
                }
            }
        }
        if (index.size() <= 256)
            break;
    }
    if (index.size() > 256)
        return false;
    // Always 256 entries, because the header below announces a table of that size; unused ones
    // stay black.
    QVector<QRgb> palette(256, 0);
    for (auto it = index.cbegin(); it != index.cend(); ++it)
        palette[it.value()] = it.key();

    const int width = frames.first().width();
    const int height = frames.first().height();
    QByteArray out("GIF89a");
    putShort(out, width);
    putShort(out, height);
    out.append(char(0xf7)).append(char(0)).append(char(0));
    for (QRgb colour : palette)
        out.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    // The length is given because the literal contains zero bytes, which would otherwise end it
    // early. The zero loop count makes the animation repeat forever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage &frame : frames) {
        out.append("\x21\xf9\x04\x00", 4);
        putShort(out, kGifDelayHundredths);
        out.append(char(0)).append(char(0));
        out.append(char(0x2c));
        putShort(out, 0);
        putShort(out, 0);
        putShort(out, width);
        putShort(out, height);
        out.append(char(0));
        // Pixel values are 8 bits wide, which makes 256 the clear code, 257 the end code and 9
        // bits the starting code width.
        out.append(char(8));
        GifCodeStream codes;
        const int clear = 256;
        int sinceClear = 0;
        codes.put(clear);
        for (int y = 0; y < height; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                // A decoder adds an entry for each pixel code after the first, so 200 codes fill
                // 258 to 456. Clearing there keeps it from reaching 512 and switching to 10-bit
                // codes.
                if (sinceClear == 200) {
                    codes.put(clear);
                    sinceClear = 0;
                }
                // Needs the same mask that built the index; another one would produce colours the
                // lookup does not know, which come back as 0.
                codes.put(index.value(line[x] & mask));
                ++sinceClear;
            }
        }
        codes.put(clear + 1);
        const QByteArray data = codes.finish();
        // A data block's length must fit in one byte, so 600 bytes go out as 255, 255 and 90. The
        // zero byte after the loop ends the frame's data.
        for (int at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            out.append(char(block.size())).append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3b));
    QFile file(p_path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

}  // namespace

int main(int argc, char *argv[])
{
    // Lets the tool run without a display, unless the caller has chosen a platform. It must be set
    // before the application object is created, which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after QGuiApplication has removed the options it handles itself from argc and argv.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s drawing.svg picture.png|picture.gif\n", argv[0]);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(source);
    // An empty size would give a null image with nothing to paint on.
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "%s: not a drawing with a size\n", argv[1]);
        return 1;
    }
    // The ending is matched in lower case only; any other name gets a PNG, unrotated and with a
    // transparent background.
    const bool written = target.endsWith(QLatin1String(".gif"))
                             ? writeGif(renderer, target)
                             : render(renderer, 0, Qt::transparent).save(target, "PNG");
    if (!written) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
