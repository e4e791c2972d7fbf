// The small shared helpers that live beside the controller profile.
#include "commonhelper.h"

#include "config.h"
#include "trtext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QStyleOption>
#include <QTime>
#include <QUrl>
#include <QtDebug>

// Compares part by part as numbers, so "1.10" is newer than "1.9" (10 > 9), which a text
// comparison would reverse. The result is 1 when p_a is newer, -1 when p_b is, and 0 for identical
// text. A part that is no number counts as 0.
int CommonHelper::compareVersions(const QString &p_a, const QString &p_b)
{
    if (p_a == p_b)
        return 0;
    const QStringList a = p_a.split(QLatin1Char('.'));
    const QStringList b = p_b.split(QLatin1Char('.'));
    const int common = qMin(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        const int x = a.at(i).toInt();
        const int y = b.at(i).toInt();
        if (x != y)
            return x > y ? 1 : -1;
    }
    // All shared parts are equal here, so the longer version is the newer: "1.2.1" against "1.2"
    // gives 1.
    return a.size() >= b.size() ? 1 : -1;
}

// The alpha value is dropped, and colorFromHex restores every colour as opaque.
QString CommonHelper::colorToHex(const QColor &p_color)
{
    return QString::asprintf("#%02X%02X%02X", p_color.red(), p_color.green(), p_color.blue());
}

QColor CommonHelper::colorFromHex(const QString &p_hex)
{
    // Any other length gives an invalid QColor, which callers can test with isValid. "#FF8000" is
    // cut into FF, 80 and 00, giving 255, 128, 0.
    if (p_hex.size() != 7)
        return QColor();
    const int red = p_hex.mid(1, 2).toInt(nullptr, 16);
    const int green = p_hex.mid(3, 2).toInt(nullptr, 16);
    const int blue = p_hex.mid(5, 2).toInt(nullptr, 16);
    return QColor(red, green, blue, 255);
}

QColor CommonHelper::colorFromRgb(int p_rgb)
{
    // 0xFF8000 gives 255, 128, 0; bits above the lowest 24 are ignored.
    return QColor((p_rgb >> 16) & 0xff, (p_rgb >> 8) & 0xff, p_rgb & 0xff, 255);
}

QString CommonHelper::separatorToken(int p_gap)
{
    return QStringLiteral("separator=%1").arg(p_gap);
}

bool CommonHelper::isSeparatorToken(const QString &p_text)
{
    return p_text.startsWith(QLatin1String("separator="));
}

int CommonHelper::separatorGap(const QString &p_text)
{
    // "separator=12" splits into two parts and gives 12. Text without exactly one '=' gives 0, and
    // the word before it is not checked, so ask isSeparatorToken first.
    const QStringList parts = p_text.split(QLatin1Char('='));
    return parts.size() == 2 ? parts.at(1).toInt() : 0;
}

int CommonHelper::clamp0To100(int p_value)
{
    return qBound(0, p_value, 100);
}

int CommonHelper::clampMinus100To100(int p_value)
{
    return qBound(-100, p_value, 100);
}

int CommonHelper::randomInt(int p_low, int p_high)
{
    if (p_low == p_high)
        return p_low;
    // The random block may pass its bounds in either order.
    const qint64 low = qMin(p_low, p_high);
    // Computed in 64 bits because the full int range has 4294967296 values. Both ends are
    // included: for bounds 5 and 1, low is 1 and span is 5, so a draw of 13 gives 1 + 3 = 4.
    const qint64 span = qint64(qMax(p_low, p_high)) - low + 1;
    // Seeded once with qsrand at start-up, like every other user of qrand.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const qint64 draw = qrand();
    QT_WARNING_POP
    return int(low + draw % span);
}

QString CommonHelper::buildDate()
{
    // The compiler fills in __DATE__, so this is the day on which this source was last compiled,
    // not necessarily the whole program.
    return formatBuildDate(QStringLiteral(__DATE__));
}

QString CommonHelper::formatBuildDate(const QString &p_dateText)
{
    static const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // __DATE__ pads a one-digit day with a second space, as in "Mar  5"; simplified() merges the
    // two so that the day stays at index 1.
    const QStringList parts = p_dateText.simplified().split(QLatin1Char(' '));
    const QString monthName = parts.value(0).left(3);
    // indexOf counts from 0, so "Mar" gives 2 + 1 = 3. An unknown name gives -1 + 1 = 0. Month and
    // day are written without leading zeros.
    const int month = months.indexOf(monthName) + 1;
    const int day = parts.value(1).toInt();
    const int year = parts.value(2).toInt();
    qDebug() << p_dateText << month << year;
    return QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day);
}

QString CommonHelper::windowTitle(const QString &p_fileName, bool p_readOnly)
{
    // Qt replaces "[*]" with the modified mark according to the window's windowModified state, so
    // it must stay in the title.
    QString title = QStringLiteral("%1[*]").arg(p_fileName) + QLatin1Char(' ');
    if (p_readOnly)
        title += TRText::instance()->text(QStringLiteral("[只读]"));
    return title;
}

QString CommonHelper::lastOpenPath()
{
    return Config::getString(CONFIG_ID_FILE_OPEN_PATH);
}

QString CommonHelper::dialogFolder()
{
    const QString last = lastOpenPath();
    return last.isEmpty() ? QDir::homePath() : last;
}

void CommonHelper::setLastOpenPath(const QString &p_path)
{
    const QFileInfo info(p_path);
    // The path of an existing file is reduced to its folder; anything else is stored as given.
    const QString folder = info.isFile() ? info.absolutePath() : p_path;
    Config::setString(CONFIG_ID_FILE_OPEN_PATH, folder);
    Config::save();
}

QString CommonHelper::getSaveFileName(QWidget *p_parent, const QString &p_caption,
                                      const QString &p_folder, const QString &p_filter,
                                      const QString &p_defaultSuffix)
{
    // A dialog object is needed because QFileDialog's static function takes no default suffix.
    // Cancelling returns an empty string, as does a chosen URL that is not a local file.
    QFileDialog dialog(p_parent, p_caption, p_folder, p_filter);
    if (!p_defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(p_defaultSuffix);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QList<QUrl> urls = dialog.selectedUrls();
    return urls.isEmpty() ? QString() : urls.first().toLocalFile();
}

// Q_INIT_RESOURCE may not be used inside a namespace; the static library needs it called.
static void initFontResource()
{
    Q_INIT_RESOURCE(gamefont);
}

QFont CommonHelper::appFont()
{
    // Must come before the ":/GameFont.TTF" path is opened below.
    initFontResource();
    QFont font;
    QStringList candidates = {QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")};
    // The id is -1 when the font cannot be loaded; its families are then left out and the search
    // goes on.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/GameFont.TTF"));
    if (id >= 0)
        candidates += QFontDatabase::applicationFontFamilies(id);
    candidates += font.family();

    const QFontDatabase database;
    // The order is the preference: the two system names, the bundled font, then the application's
    // default family. If none is found, font keeps its default value.
    for (const QString &family : qAsConst(candidates)) {
        if (database.hasFamily(family)) {
            font = QFont(family);
            break;
        }
    }
    qDebug() << "current font " << font;
    return font;
}

void CommonHelper::loadStyleSheet(const QString &p_path)
{
    // An unreadable file leaves the text empty, which removes the current style sheet instead of
    // keeping it.
    QFile file(p_path);
    QString text;
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll());
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        app->setStyleSheet(text);
}

// For use in p_widget's own paintEvent, since Qt allows painting on a widget only there. A plain
// QWidget subclass does not draw its style sheet background unless it does this.
void CommonHelper::paintStyledBackground(QWidget *p_widget)
{
    QStyleOption option;
    option.initFrom(p_widget);
    QPainter painter(p_widget);
    p_widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, p_widget);
}

void CommonHelper::dumpBytes(const unsigned char *p_data, int p_length)
{
    QString line;
    for (int i = 0; i < p_length; ++i) {
        line += QString::asprintf("%d ", p_data[i]);
        // Breaks after every 16 values; 20 bytes give one line of 16 and one of 4, the latter
        // written after the loop.
        if ((i + 1) % 16 == 0) {
            qDebug().noquote() << line;
            line.clear();
        }
    }
    if (!line.isEmpty())
        qDebug().noquote() << line;
}

void CommonHelper::processEventsFor(int p_milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // Slots, timers and user input run inside this loop, so the caller's state may have changed
    // when it returns. It does not sleep between rounds, and a duration of 0 or less processes
    // nothing.
    while (timer.elapsed() < p_milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}
