/*
 * Shows the latest value of each block as a row of key and value in a floating panel. setValue and
 * setItemKey may come in either order: whichever is first creates the row, with the other part
 * empty. m_rows finds a row by its block, while m_order and the layout grow together in order of
 * creation. Adding or removing a row ends in adjustContentSize, which fits the panel to the row
 * count. The event filter on the contents widget turns drags into scrolling.
 */
#include "debugview.h"

#include "commonhelper.h"
#include "liveviewstyle.h"
#include "trtext.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

// Shared by all panels and rows. These two values stand only when there is no primary screen;
// otherwise the constructor replaces them.
int DebugView::rowHeight = 30;
int DebugView::rowWidth = 80;

namespace {
QPointer<DebugView> s_current;
} // namespace

DebugView::ItemView::ItemView(ZVBlockBase *p_block, const QString &p_key, const QString &p_value, QWidget *p_parent)
    : QWidget(p_parent), block(p_block), key(p_key), value(p_value)
{
    setObjectName(QStringLiteral("DebugView_item"));
    // Only the background colour differs between the two style sheets.
    if (CommonHelper::instance()->controllerType() == 7)
        setStyleSheet(QStringLiteral("QWidget#DebugView_item{color: rgb(255, 255, 255);background-color: "
                                     "rgba(250,190,0, 70%); border-radius: 5px;}"));
    else
        setStyleSheet(QStringLiteral("QWidget#DebugView_item{color: rgb(255, 255, 255);background-color: "
                                     "rgba(255, 115, 25, 70%); border-radius: 5px;}"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    // Presses on a row fall through to the contents widget, so a drag can start anywhere on the
    // rows.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setMinimumHeight(rowHeight);
    QFont rowFont = font();
    rowFont.setPointSize(16);
    setFont(rowFont);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    keyLabel = new QLabel(this);
    keyLabel->setObjectName(QStringLiteral("DebugView_item_key"));
    keyLabel->setStyleSheet(QStringLiteral(
        "QWidget#DebugView_item_key{color: rgb(255, 255, 255);background-color: rgba(255, 255, 255, 0%);}"));
    valueLabel = new QLabel(this);
    valueLabel->setObjectName(QStringLiteral("DebugView_item_value"));
    valueLabel->setMargin(5);
    valueLabel->setStyleSheet(QStringLiteral("QWidget#DebugView_item_value{color: rgb(0, 0, 0);background-color: "
                                             "rgba(255, 255, 255, 70%); border-radius: 5px;}"));
    for (QLabel *label : {keyLabel, valueLabel}) {
        label->setFont(rowFont);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    layout->addWidget(keyLabel, 1);
    // Stretch 3 against 1: the value gets about three quarters of the row's width.
    layout->addWidget(valueLabel, 3);
}

void DebugView::ItemView::refresh()
{
    keyLabel->setText(TRText::instance()->text(QStringLiteral("k_data")) + key + QLatin1Char(':'));
    valueLabel->setText(value);
}

DebugView::DebugView(QWidget *p_parent)
    : zvDialog(p_parent)
{
    setObjectName(QStringLiteral("DebugView"));
    setTitle(tr("调试数据"));
    m_contents = buildLiveScrollArea(content(), &m_scrollArea, this);
    m_rowsLayout = new QVBoxLayout(m_contents);
    m_rowsLayout->setContentsMargins(5, 5, 5, 5);
    m_rowsLayout->setSpacing(2);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // A usable screen height of 1040 gives 62.4, cut to 62, and a row width of 248. This has
        // to happen before the panel's first row is built, because a row takes over rowHeight in
        // its constructor.
        rowHeight = int(0.06 * screen->availableGeometry().height());
        rowWidth = 4 * rowHeight;
    }
    // Runs once control is back in the event loop, after the caller has finished setting up. With
    // this as the context, the call is dropped if the panel is destroyed first.
    QTimer::singleShot(0, this, &DebugView::adjustContentSize);
    connect(this, &zvDialog::animationShowFinished, this, &DebugView::onAnimationShowFinished);
    s_current = this;
}

DebugView *DebugView::current()
{
    return s_current.data();
}

DebugView::ItemView *DebugView::rowOf(const ZVBlockBase *p_block) const
{
    // The cast serves the lookup only: the map's keys are non-const pointers, and the block isn't
    // touched.
    return m_rows.value(const_cast<ZVBlockBase *>(p_block));
}

bool DebugView::contains(const ZVBlockBase *p_block) const
{
    return m_rows.contains(const_cast<ZVBlockBase *>(p_block));
}

void DebugView::setValue(ZVBlockBase *p_block, const QString &p_text)
{
    ItemView *row = m_rows.value(p_block);
    if (!row) {
        // The key stays empty until setItemKey fills it in.
        row = new ItemView(p_block, QString(), p_text, m_contents);
        m_rowsLayout->addWidget(row);
        m_rows.insert(p_block, row);
        m_order.append(p_block);
    }
    row->value = p_text;
    row->refresh();
    adjustContentSize();
}

void DebugView::setItemKey(ZVBlockBase *p_block, const QString &p_key)
{
    // Creates the row with an empty value, so the lookup below can't return null.
    if (!m_rows.contains(p_block))
        setValue(p_block, QString());
    ItemView *row = m_rows.value(p_block);
    row->key = p_key;
    row->refresh();
}

void DebugView::removeItem(ZVBlockBase *p_block)
{
    if (ItemView *row = m_rows.value(p_block)) {
        m_rowsLayout->removeWidget(row);
        // deleteLater() waits for the event loop; hiding takes the row off the screen at once.
        row->hide();
        row->deleteLater();
        m_rows.remove(p_block);
    }
    m_order.removeAll(p_block);
    // Counts m_rows, so it has to come after the removal.
    adjustContentSize();
}

bool DebugView::hasKey(const QString &p_key, const ZVBlockBase *p_block) const
{
    for (const ItemView *row : m_rows) {
        qDebug() << "DebugView::hasKey " << static_cast<const void *>(row->block)
                 << static_cast<const void *>(p_block) << row->key << p_key;
        // A block's own row is passed over, so its present key is no clash with itself.
        if (row->block != p_block && row->key == p_key)
            return true;
    }
    return false;
}

void DebugView::showFirstTime()
{
    adjustContentSize();
    show();
}

void DebugView::adjustContentSize()
{
    const int m = m_rowsLayout->contentsMargins().top();
    const int s = m_rowsLayout->spacing();
    const int r = rowHeight;
    const int n = qMax(1, m_rows.size());
    const int w = rowWidth + 2 * m;
    // Tall enough for all rows, while the panel shows at most k of them. With a row width of 248
    // and margins of 5, the panel is 258 wide and the contents 248.
    m_contents->resize(w - 10, rowGaps(s, n) + n * r + 2 * m);

    const auto h = [&](int p_rows) { return rowGaps(s, p_rows) + p_rows * r + 2 * m + 40; };
    const int limit = (parentWidget() ? parentWidget()->height() : height()) - 100;
    // Counts up to the first number of rows that no longer fits the limit, starting at 5. If 9 fit
    // and 10 don't, k is 10: 4 rows give a panel for 4, and 30 rows one for 10.
    int k = 5;
    while (h(k) <= limit)
        ++k;
    resize(w, h(qMin(k, n)));
}

void DebugView::onAnimationShowFinished()
{
    adjustContentSize();
}

bool DebugView::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched != m_contents)
        return zvDialog::eventFilter(p_watched, p_event);
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    switch (p_event->type()) {
    case QEvent::MouseButtonPress: {
        m_pressPos = static_cast<QMouseEvent *>(p_event)->globalPos();
        m_pressScrollValue = bar->value();
        p_event->accept();
        return true;
    }
    case QEvent::MouseMove: {
        // Scrolls only after a press, and only when the rows are taller than the panel. The
        // distance is taken from the press point and paired with the scroll value saved there, so
        // single moves don't add up errors.
        if (m_pressPos != kUnsetPoint && m_contents->height() > height()) {
            const QPoint d = m_pressPos - static_cast<QMouseEvent *>(p_event)->globalPos();
            bar->setValue(dragScrollValue(d.y(), m_pressScrollValue, bar->maximum(), m_contents->height(), height()));
        }
        p_event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Marks that no drag is going on, so a move without a new press scrolls nothing. Unlike in
        // the chart panel, a release here triggers no row.
        m_pressPos = kUnsetPoint;
        p_event->accept();
        return true;
    default:
        return zvDialog::eventFilter(p_watched, p_event);
    }
}
