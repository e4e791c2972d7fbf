#pragma once

// Looks at a window as a pupil sees it on a plain desktop (an X server with a window manager
// and no compositor): what the server shows, not what the widgets believe they painted.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace windowcheck {

// The window's pixels as the screen shows them.
inline QImage grab(QWidget *p_window)
{
    // The window manager maps and the window paints after it is exposed.
    p_window->raise();
    p_window->activateWindow();
    QTest::qWait(300);
    p_window->repaint();
    QCoreApplication::processEvents();
    const QRect area(p_window->mapToGlobal(QPoint(0, 0)), p_window->size());
    QScreen *screen = p_window->screen() ? p_window->screen() : QGuiApplication::primaryScreen();
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pictures go where CI keeps them: $TF_PICTURES_DIR, else test-pictures beside the test.
inline QString save(const QImage &p_image, const QString &p_name)
{
    QString folder = QString::fromLocal8Bit(qgetenv("TF_PICTURES_DIR"));
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath() + QStringLiteral("/test-pictures");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + p_name + QStringLiteral(".png");
    p_image.save(path);
    return path;
}

inline QString describe(const QWidget *p_widget)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(p_widget))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(p_widget))
        text = button->text();
    return QStringLiteral("%1 \"%2\" '%3'")
        .arg(QString::fromLatin1(p_widget->metaObject()->className()), p_widget->objectName(), text.left(40));
}

// Whether a scroll area's viewport holds the widget: what it cuts off is scrolled away.
inline bool insideScrolledArea(const QWidget *p_widget)
{
    for (const QWidget *parent = p_widget->parentWidget(); parent && !parent->isWindow(); parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(parent))
            return true;
    }
    return false;
}

inline bool hasWords(const QWidget *p_widget)
{
    if (auto *label = qobject_cast<const QLabel *>(p_widget))
        return !label->text().isEmpty();
    if (auto *button = qobject_cast<const QAbstractButton *>(p_widget))
        return !button->text().isEmpty();
    return false;
}

inline bool oneColour(const QImage &p_image, const QRect &p_rect)
{
    const QRect area = p_rect.intersected(p_image.rect());
    if (area.isEmpty())
        return false;
    const QRgb first = p_image.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(p_image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((line[x] & 0xFFFFFF) != (first & 0xFFFFFF))
                return false;
        }
    }
    return true;
}

inline double blackShare(const QImage &p_image)
{
    qint64 black = 0;
    for (int y = 0; y < p_image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(p_image.constScanLine(y));
        for (int x = 0; x < p_image.width(); ++x) {
            if (qRed(line[x]) < 12 && qGreen(line[x]) < 12 && qBlue(line[x]) < 12)
                ++black;
        }
    }
    return p_image.width() * p_image.height() ? double(black) / (p_image.width() * p_image.height()) : 0.0;
}

inline bool drawsSomething(const QAbstractButton *p_button)
{
    if (!p_button->text().isEmpty() || !p_button->icon().isNull())
        return true;
    if (p_button->styleSheet().contains(QStringLiteral("image")))
        return true;
    // A picture widget laid on the button (a drawing over a round button).
    for (const QWidget *child : p_button->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            return true;
    }
    // A rule of the application's style sheet that gives the button a picture.
    const QString name = p_button->objectName();
    if (name.isEmpty() || !qApp)
        return false;
    const QString sheet = qApp->styleSheet();
    for (int at = sheet.indexOf(QLatin1Char('#') + name); at >= 0; at = sheet.indexOf(QLatin1Char('#') + name, at + 1)) {
        const int open = sheet.indexOf(QLatin1Char('{'), at);
        const int close = sheet.indexOf(QLatin1Char('}'), open);
        if (open > 0 && close > open && sheet.mid(open, close - open).contains(QStringLiteral("image")))
            return true;
    }
    return false;
}

// The widest left and right padding a button's own style sheet gives it in any state.
inline int styledPadding(const QWidget *p_widget)
{
    static const QRegularExpression padding(QStringLiteral("padding-(left|right)\\s*:\\s*(\\d+)px"));
    int left = 0;
    int right = 0;
    for (auto match = padding.globalMatch(p_widget->styleSheet()); match.hasNext();) {
        const QRegularExpressionMatch one = match.next();
        int &side = one.captured(1) == QLatin1String("left") ? left : right;
        side = qMax(side, one.captured(2).toInt());
    }
    return left + right;
}

inline int textWidth(const QWidget *p_widget, QString p_text)
{
    p_text.remove(QLatin1Char('&'));
    int widest = 0;
    for (const QString &line : p_text.split(QLatin1Char('\n')))
        widest = qMax(widest, p_widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// The share of black in the window's outer ring, where a see-through frame shows.
inline double blackFrameShare(const QImage &p_image, int p_width = 4)
{
    const QRect inner = p_image.rect().adjusted(p_width, p_width, -p_width, -p_width);
    qint64 black = 0;
    qint64 all = 0;
    for (int y = 0; y < p_image.height(); ++y) {
        for (int x = 0; x < p_image.width(); ++x) {
            if (inner.contains(x, y))
                continue;
            const QRgb pixel = p_image.pixel(x, y);
            ++all;
            if (qRed(pixel) < 12 && qGreen(pixel) < 12 && qBlue(pixel) < 12)
                ++black;
        }
    }
    return all ? double(black) / all : 0.0;
}

// Whether the pupil can scroll a header's view to what the header's own frame hides.
inline bool scrollsAlong(const QHeaderView *p_header)
{
    auto *view = qobject_cast<const QAbstractScrollArea *>(p_header->parentWidget());
    if (!view)
        return false;
    const QScrollBar *bar = p_header->orientation() == Qt::Horizontal ? view->horizontalScrollBar() : view->verticalScrollBar();
    return bar->isVisible() && bar->maximum() > bar->minimum();
}

// Header sections whose text does not fit: each line across, all lines down, in the part of the
// section the header shows. A header that highlights sections draws a selected column's text
// bold, so the bold text has to fit too.
inline QStringList clippedHeaderTexts(const QHeaderView *p_header)
{
    QStringList found;
    const QAbstractItemModel *model = p_header->model();
    if (!model)
        return found;
    const Qt::Orientation orientation = p_header->orientation();
    const QRect shown = p_header->viewport()->rect();
    int firstShown = -1;
    int lastShown = -1;
    for (int visual = 0; visual < p_header->count(); ++visual) {
        if (!p_header->isSectionHidden(p_header->logicalIndex(visual))) {
            firstShown = firstShown < 0 ? visual : firstShown;
            lastShown = visual;
        }
    }
    for (int visual = firstShown; visual >= 0 && visual <= lastShown; ++visual) {
        const int logical = p_header->logicalIndex(visual);
        const QString text = model->headerData(logical, orientation, Qt::DisplayRole).toString();
        if (p_header->isSectionHidden(logical) || p_header->sectionSize(logical) == 0 || text.isEmpty())
            continue;
        const int position = p_header->sectionViewportPosition(logical);
        const QRect section = orientation == Qt::Horizontal
                                  ? QRect(position, 0, p_header->sectionSize(logical), p_header->viewport()->height())
                                  : QRect(0, position, p_header->viewport()->width(), p_header->sectionSize(logical));
        if (!section.intersects(shown))
            continue;
        QStyleOptionHeader option;
        option.initFrom(p_header);
        option.orientation = orientation;
        option.section = logical;
        option.rect = section;
        option.text = text;
        option.position = firstShown == lastShown ? QStyleOptionHeader::OnlyOneSection
                          : visual == firstShown   ? QStyleOptionHeader::Beginning
                          : visual == lastShown    ? QStyleOptionHeader::End
                                                   : QStyleOptionHeader::Middle;
        const QVariant alignment = model->headerData(logical, orientation, Qt::TextAlignmentRole);
        option.textAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : p_header->defaultAlignment();
        QRect label = p_header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, p_header);
        QFont font = p_header->font();
        const QVariant sectionFont = model->headerData(logical, orientation, Qt::FontRole);
        if (sectionFont.canConvert<QFont>())
            font = sectionFont.value<QFont>().resolve(font);
        if (p_header->highlightSections())
            font.setBold(true);
        const QSize needed = QFontMetrics(font).size(0, text);
        const QRect drawn = QStyle::alignedRect(p_header->layoutDirection(), option.textAlignment, needed, label);
        if (!scrollsAlong(p_header))
            label &= shown;
        // A pixel of the letters' side bearings may touch the edge.
            if (!label.adjusted(-1, -1, 1, 1).contains(drawn))
            found << QStringLiteral("QHeaderView \"%1\" section %2 '%3': text clipped (%4 x %5 px in %6 x %7)")
                         .arg(p_header->parentWidget() ? p_header->parentWidget()->objectName() : QString())
                         .arg(logical)
                         .arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).left(40))
                         .arg(needed.width()).arg(needed.height()).arg(label.width()).arg(label.height());
    }
    return found;
}

// Blank or one-colour buttons, labels and icons, clipped texts (table headers too), a black window.
inline QStringList problems(QWidget *p_window, const QImage &p_shot)
{
    QStringList found;
    // A shaped window shows only what its mask keeps; the desktop shows around it.
    QImage shown = p_shot;
    if (!p_window->mask().isEmpty()) {
        const QRegion mask = p_window->mask();
        QImage keep(p_shot.size(), QImage::Format_RGB32);
        keep.fill(Qt::black);
        QPainter painter(&keep);
        painter.setClipRegion(mask);
        painter.fillRect(keep.rect(), Qt::white);
        painter.end();
        // Pixels outside the mask take a colour no black test counts.
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (keep.pixel(x, y) != QColor(Qt::white).rgb())
                    shown.setPixel(x, y, qRgb(128, 128, 128));
            }
        }
        shown = shown.copy(mask.boundingRect().intersected(shown.rect()));
    }
    if (oneColour(shown, shown.rect()))
        found << QStringLiteral("the window shows nothing");
    else if (blackShare(shown) > 0.25)
        found << QStringLiteral("the window is mostly black (%1 %)").arg(int(blackShare(shown) * 100));
    else if (blackFrameShare(shown) > 0.5)
        found << QStringLiteral("the window's frame is black");
    const QList<QWidget *> widgets = p_window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisible() || widget->window() != p_window || widget->width() < 6 || widget->height() < 6)
            continue;
        // A header's own viewport covers it: what a pupil sees of its sections is that viewport.
        if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            if (!header->viewport()->visibleRegion().isEmpty())
                found << clippedHeaderTexts(header);
            continue;
        }
        // Only the part its parents let show: a row scrolled half out of its list shows less, but
        // a label or button its own frame cuts off is clipped.
        const QRect shownPart = widget->visibleRegion().boundingRect();
        if (shownPart.width() < widget->width() || shownPart.height() < widget->height()) {
            if (!insideScrolledArea(widget) && !widget->visibleRegion().isEmpty() && hasWords(widget))
                found << describe(widget) + QStringLiteral(": cut off by its parent (%1 x %2 of %3 x %4 shown)")
                                                .arg(shownPart.width()).arg(shownPart.height())
                                                .arg(widget->width()).arg(widget->height());
            continue;
        }
        const QRect rect(widget->mapTo(p_window, QPoint(0, 0)), widget->size());
        if (!p_window->rect().contains(rect.center()))
            continue;
        if (auto *edit = qobject_cast<QTextEdit *>(widget)) {
            // A message shown in a text box (read-only, not selectable) fits without scrolling.
            if (edit->isReadOnly() && edit->textInteractionFlags() == Qt::NoTextInteraction
                && edit->verticalScrollBar()->isVisible())
                found << describe(widget) + QStringLiteral(": message does not fit ('%1')")
                                                .arg(edit->toPlainText().left(40));
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            const bool hasPicture = !label->pixmap(Qt::ReturnByValue).isNull();
            const QString text = label->text();
            if (text.isEmpty() && !hasPicture)
                continue;
            if (oneColour(p_shot, rect))
                found << describe(widget) + QStringLiteral(": blank");
            if (!text.isEmpty() && !hasPicture && !label->wordWrap() && !Qt::mightBeRichText(text)
                && textWidth(label, text) > label->contentsRect().width() - 2 * label->margin() + 1)
                found << describe(widget) + QStringLiteral(": text clipped (%1 px in %2)")
                                                .arg(textWidth(label, text)).arg(label->contentsRect().width());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (!drawsSomething(button)) {
                // A button with no words, icon or picture is an empty box to a pupil.
                if (button->isEnabled() && !button->isCheckable() && button->width() >= 12 && button->height() >= 12)
                    found << describe(widget) + QStringLiteral(": nothing on it");
                continue;
            }
            // A disabled control may be drawn faint on purpose, but its words still fit.
            if (button->isEnabled() && oneColour(p_shot, rect))
                found << describe(widget) + QStringLiteral(": blank");
            if (!button->text().isEmpty()) {
                int room = button->contentsRect().width() - styledPadding(button);
                if (!button->icon().isNull())
                    room -= button->iconSize().width() + 4;
                if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
                    room -= 20;
                if (textWidth(button, button->text()) > room)
                    found << describe(widget) + QStringLiteral(": text clipped (%1 px in %2)")
                                                    .arg(textWidth(button, button->text())).arg(room);
            }
        }
    }
    return found;
}

} // namespace windowcheck
