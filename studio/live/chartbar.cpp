/*
 * Keeps a row and a floating chart window for each chart block and passes names, values and the
 * run state on to the windows. setItemName creates the pair for an unknown block, while values for
 * such a block are dropped. The rows ignore the mouse; the event filter on the contents widget
 * scrolls on a drag and, on a click, emits the row's released signal, which opens or closes the
 * window. The windows are children of the canvas, so either side may delete them, and m_items has
 * to follow.
 */
#include "chartbar.h"

#include "chartview.h"
#include "commonhelper.h"
#include "liveviewstyle.h"
#include "trtext.h"
#include "zvbutton.h"

#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtDebug>

namespace {
const char kChartProperty[] = "PropertyName_Chart";
// A QPointer turns null by itself when its bar is destroyed; a newer bar takes the place of an
// older one.
QPointer<ChartBar> s_current;
} // namespace

ChartBar::ChartBar(QWidget *p_parent)
    : zvDialog(p_parent)
{
    setObjectName(QStringLiteral("ChartBar"));
    setTitle(tr("图表"));
    setMinimumWidth(200);
    m_contents = buildLiveScrollArea(content(), &m_scrollArea, this);
    m_rowsLayout = new QVBoxLayout(m_contents);
    m_rowsLayout->setContentsMargins(5, 5, 5, 5);
    m_rowsLayout->setSpacing(5);
    connect(this, &zvDialog::animationShowFinished, this, &ChartBar::onAnimationShowFinished);
    s_current = this;
}

ChartBar::~ChartBar()
{
    // The chart windows are the canvas's children, not ours.
    const QMap<ZVBlockBase *, Item> items = m_items;
    // Emptied first: each delete below fires the destroyed handler, which then finds no entry,
    // while the loop runs over the copy.
    m_items.clear();
    for (const Item &item : items)
        delete item.view;
}

ChartBar *ChartBar::current()
{
    return s_current.data();
}

ChartBar::Item &ChartBar::createItem(ZVBlockBase *p_block)
{
    QWidget *canvas = parentWidget();
    auto *view = new ChartView(canvas);
    const int width = canvas ? canvas->width() : 0;
    const int height = canvas ? canvas->height() : 0;
    const int r1 = CommonHelper::randomInt(0, 100);
    const int r2 = CommonHelper::randomInt(0, 100);
    // With r1 and r2 between 0 and 100, the window ends 0 to 100 pixels short of the canvas's
    // right edge and sits within 50 pixels of its vertical middle. A canvas of 1200 x 800 gives x
    // from 600 to 700 and y from 150 to 250.
    QPoint place(width + r1 - 600, int(r2 + height * 0.5 - 200 - 50));
    // A chart window is a tool window of its own: the place is on the canvas.
    if (canvas && view->isWindow())
        place = canvas->mapToGlobal(place);
    view->setGeometry(QRect(place, QSize(500, 400)));
    view->show();

    auto *button = new zvButton(m_contents);
    button->setStyleSheet(QStringLiteral(
        "QPushButton {color: rgb(255, 255, 255); background-color: rgba(0, 0, 0, 5%);border-radius: 5px; "
        "border: 2px solid rgba(230,112,23,20%);}"
        "QPushButton:hover {background-color: rgba(255, 255, 255, 10%);}"
        "QPushButton:pressed {background-color: rgba(0, 0, 0, 10%);}"));
    button->setMinimumHeight(kRowHeight);
    QFont font = button->font();
    font.setPointSize(16);
    button->setFont(font);
    // All mouse input lands on the contents widget, which tells a click from a drag.
    button->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setProperty(kChartProperty, QVariant::fromValue(view));
    // eventFilter emits released on the button itself, so sender() in the slot is the row that was
    // hit.
    connect(button, &QPushButton::released, this, &ChartBar::onButtonClocked);
    // The canvas may delete its chart windows before this panel (raising a widget
    // reorders its parent's children): a gone window is forgotten, never deleted twice.
    connect(view, &QObject::destroyed, this, [this, p_block] {
        const auto entry = m_items.find(p_block);
        if (entry != m_items.end())
            entry->view = nullptr;
    });
    m_rowsLayout->addWidget(button);
    // The returned reference points into m_items and holds only while this entry stays there. The
    // entry has to be in before adjustContentSize, which counts them.
    auto entry = m_items.insert(p_block, Item{p_block, view, button, QString()});
    adjustContentSize();
    return *entry;
}

void ChartBar::setItemName(ZVBlockBase *p_block, const QString &p_name)
{
    auto entry = m_items.find(p_block);
    Item &item = entry != m_items.end() ? *entry : createItem(p_block);
    // Stored without the prefix, since hasName compares bare names.
    item.name = p_name;
    const QString text = TRText::instance()->text(QStringLiteral("k_chart")) + p_name;
    item.button->setText(text);
    if (item.view)
        item.view->setTitle(text);
}

void ChartBar::appendValue(ZVBlockBase *p_block, float p_value)
{
    const auto entry = m_items.constFind(p_block);
    if (entry != m_items.constEnd() && entry->view)
        entry->view->appendValue(p_value);
}

void ChartBar::addValue(ZVBlockBase *p_block, const QVariant &p_value)
{
    appendValue(p_block, p_value.toFloat());
}

bool ChartBar::contains(const ZVBlockBase *p_block) const
{
    return m_items.contains(const_cast<ZVBlockBase *>(p_block));
}

ChartView *ChartBar::chartOf(const ZVBlockBase *p_block) const
{
    // An unknown block yields a default Item, whose view is null.
    return m_items.value(const_cast<ZVBlockBase *>(p_block)).view;
}

void ChartBar::removeItem(ZVBlockBase *p_block)
{
    const auto entry = m_items.constFind(p_block);
    if (entry == m_items.constEnd())
        return;
    // A copy, because the entry goes before its widgets do. With the entry gone, the destroyed
    // handler finds nothing to change when the view is deleted.
    const Item item = *entry;
    m_rowsLayout->removeWidget(item.button);
    m_items.remove(p_block);
    delete item.button;
    delete item.view;
    adjustContentSize();
}

bool ChartBar::hasName(const QString &p_name, const ZVBlockBase *p_block) const
{
    for (const Item &item : m_items) {
        // The block's own entry doesn't count, so a block may keep its name.
        if (item.block != p_block && item.name == p_name)
            return true;
    }
    return false;
}

bool ChartBar::hasKeyOfOtherBlock(const QString &p_key, ZVBlockBase *p_block) const
{
    return hasName(p_key, p_block);
}

QPoint ChartBar::itemGlobalPos(QWidget *p_view) const
{
    for (const Item &item : m_items) {
        if (item.view == p_view && item.button->parentWidget())
            return item.button->parentWidget()->mapToGlobal(item.button->pos());
    }
    // No row belongs to this view: the panel's own top left corner stands in.
    return mapToGlobal(QPoint(0, 0));
}

void ChartBar::showFirstTime()
{
    adjustContentSize();
    show();
}

int ChartBar::canvasHeight() const
{
    return parentWidget() ? parentWidget()->height() : height();
}

void ChartBar::adjustContentSize()
{
    const QMargins margins = m_rowsLayout->contentsMargins();
    const int m = margins.top();
    const int s = m_rowsLayout->spacing();
    // An empty panel keeps the height of one row.
    const int n = qMax(1, m_items.size());
    m_contents->resize(width() - 10, rowGaps(s, n) + 2 * m + kRowHeight * n);

    const auto h = [&](int p_rows) { return rowGaps(s, p_rows) + 2 * m + kRowHeight * p_rows + 40; };
    const int limit = canvasHeight() - 100;
    // k ends at the first row count whose height passes the limit, and never below 5. If 7 rows
    // fit and 8 don't, k is 8: 3 entries then give a panel of 3 rows, 20 entries one of 8, and the
    // rest is reached by scrolling.
    int k = 5;
    while (h(k) <= limit)
        ++k;
    resize(width(), h(qMin(k, n)));
}

void ChartBar::onAnimationShowFinished()
{
    adjustContentSize();
}

void ChartBar::onButtonClocked()
{
    auto *button = qobject_cast<QWidget *>(sender());
    if (!button)
        return;
    auto *view = qobject_cast<ChartView *>(button->property(kChartProperty).value<ChartView *>());
    if (!view)
        return;
    // The row's top left corner in screen coordinates; pos() is relative to the parent, so the
    // parent does the mapping.
    const QPoint point = button->parentWidget() ? button->parentWidget()->mapToGlobal(button->pos())
                                                : button->mapToGlobal(QPoint(0, 0));
    if (view->isVisible())
        view->hideAnimated(point);
    else
        view->showAnimated(point);
}

void ChartBar::onRunStatusChanged(bool p_isRunning)
{
    for (const Item &item : qAsConst(m_items)) {
        if (!item.view)
            continue;
        // start() throws away the samples of the last run; stop() leaves the line standing.
        if (p_isRunning)
            item.view->start();
        else
            item.view->stop();
    }
}

bool ChartBar::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched != m_contents)
        return zvDialog::eventFilter(p_watched, p_event);
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    switch (p_event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(p_event);
        m_moved = false;
        m_pressPos = mouse->globalPos();
        m_pressScrollValue = bar->value();
        qDebug() << "ChartBar MouseButtonPress " << m_moved << m_pressScrollValue;
        p_event->accept();
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(p_event);
        // A move with no press before it is swallowed and scrolls nothing.
        if (m_pressPos == kUnsetPoint) {
            p_event->accept();
            return true;
        }
        const QPoint d = m_pressPos - mouse->globalPos();
        // Manhattan length adds both axes: 6 across and 5 down make 11, a drag. It is worked out
        // anew on each move, so coming back to within 10 pixels of the press makes it a click
        // again.
        m_moved = d.manhattanLength() > 10;
        if (m_contents->height() > height()) {
            const int value =
                dragScrollValue(d.y(), m_pressScrollValue, bar->maximum(), m_contents->height(), height());
            qDebug() << "ChartBar MouseMove value  " << value;
            bar->setValue(value);
        }
        p_event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(p_event);
        m_pressPos = kUnsetPoint;
        if (!m_moved) {
            for (const Item &item : qAsConst(m_items)) {
                // Both sides are in the coordinates of the contents widget, which is the rows'
                // parent and the receiver of the event.
                if (item.button->geometry().contains(mouse->pos())) {
                    emit item.button->released();
                    break;
                }
            }
        }
        p_event->accept();
        return true;
    }
    default:
        return zvDialog::eventFilter(p_watched, p_event);
    }
}
