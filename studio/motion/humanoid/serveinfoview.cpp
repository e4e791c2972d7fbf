/*
 * Shows a scrollable list of servo rows and refreshes it by polling. showEvent starts the
 * single-shot timer when the channel is linked, onTimeout sends a request, and
 * onReadServeValueReceive updates the rows and starts the timer again while the view is visible.
 * The items map, keyed by servo number, decides which rows exist, and adjustContentSize fits the
 * list and the dialog to it. The event filter on the contents lets the user scroll by dragging.
 */
#include "serveinfoview.h"

#include "actionchannel.h"
#include "notificationcenter.h"
#include "protocol.h"
#include "serveinfoitem.h"
#include "transporterasync.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

// Fallback sizes for when there is no primary screen. They are static, so all views share what the
// constructor works out.
int ServeInfoView::itemHeight = 30;
int ServeInfoView::itemWidth = 80;

ServeInfoView::ServeInfoView(QWidget *p_canvas) : zvDialog(p_canvas), m_canvas(p_canvas)
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // A screen with 1040 usable pixels gives rows 62 high and 248 wide.
        itemHeight = int(screen->availableGeometry().height() * 0.06);
        itemWidth = 4 * itemHeight;
    }
    auto *box = new QHBoxLayout(content());
    box->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(content());
    scrollArea->setObjectName(QStringLiteral("ChartBar_scroll"));
    scrollArea->setStyleSheet(QStringLiteral(
        "QWidget#ChartBar_scroll{background-color: rgba(255, 115, 25, 0%); border:none;}"
        "QWidget#qt_scrollarea_vcontainer{background-color: rgba(0, 0, 0, 0%); border:none;}"));
    scrollArea->viewport()->setObjectName(QStringLiteral("ChartBar_scroll_viewport"));
    scrollArea->viewport()->setStyleSheet(
        QStringLiteral("QWidget#ChartBar_scroll_viewport{background-color: rgba(0, 0, 0, 0%);border:none;}"));
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{width:8px;background:transparent;}"
        "QScrollBar::handle:vertical{background:rgb(230,112,23);min-height:80px;border-radius:4px;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{background:transparent;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;}"));
    box->addWidget(scrollArea);
    contents = new QWidget;
    contents->setObjectName(QStringLiteral("ChartBar_contents"));
    contents->setStyleSheet(QStringLiteral("QWidget#ChartBar_contents{background-color: rgba(0, 0, 0, 0%);}"));
    itemsLayout = new QVBoxLayout(contents);
    itemsLayout->setContentsMargins(5, 5, 5, 5);
    itemsLayout->setSpacing(2);
    scrollArea->setWidget(contents);
    contents->installEventFilter(this);

    // Runs once control is back in the event loop, after construction has finished.
    QTimer::singleShot(0, this, &ServeInfoView::adjustContentSize);
    connect(this, &zvDialog::animationShowFinished, this, &ServeInfoView::onAnimationShowFinished);
    transporter = new TransporterAsync;
    // Queued, so the rows are changed from this view's event loop and not inside the transporter's
    // own call.
    connect(transporter, &TransporterAsync::received, this, &ServeInfoView::onReadServeValueReceive,
            Qt::QueuedConnection);
    pollTimer = new QTimer(this);
    // Single shot, because the next poll is scheduled only after an answer was handled; a slow
    // answer delays the following request.
    pollTimer->setSingleShot(true);
    connect(pollTimer, &QTimer::timeout, this, &ServeInfoView::onTimeout);
    // Withdrawn in the destructor, so that the handler never outlives the view.
    m_hideObserver = notification::NotificationCenter::instance()->addObserver(
        QStringLiteral("com.ServeInfoView.Hide"), [this](const notification::Event &) { hide(); });
}

ServeInfoView::~ServeInfoView()
{
    notification::NotificationCenter::instance()->removeObserver(m_hideObserver);
    // The transporter has no parent to delete it. deleteLater leaves that to the event loop, so it
    // is not destroyed in the middle of one of its own calls.
    transporter->deleteLater();
}

bool ServeInfoView::isPolling() const
{
    // False while an answer is awaited, since the single-shot timer has already run out by then.
    return pollTimer->isActive();
}

void ServeInfoView::showEvent(QShowEvent *p_event)
{
    zvDialog::showEvent(p_event);
    hidden = false;
    if (actions::ActionChannel::instance()->isLinked())
        pollTimer->start(0);
    else
        actions::ActionChannel::instance()->link();
}

void ServeInfoView::hideEvent(QHideEvent *p_event)
{
    zvDialog::hideEvent(p_event);
    // An answer that arrives after this still updates the rows, but it does not schedule another
    // poll.
    hidden = true;
}

// Without a link no request is sent, and the timer checks again one second later.
void ServeInfoView::onTimeout()
{
    if (actions::ActionChannel::instance()->isLinked())
        transporter->request(protocol::makeServoInfoRequest(), 2000);
    else
        pollTimer->start(1000);
}

void ServeInfoView::onAnimationShowFinished()
{
    adjustContentSize();
}

// Makes the rows match the answer: servos that are missing from it lose their row, the others are
// updated or added. Empty data leaves the map empty and so clears the list.
void ServeInfoView::onReadServeValueReceive(const QByteArray &p_data)
{
    QMap<int, int> positions;
    if (!p_data.isEmpty())
        protocol::parseServoInfo(p_data, positions);
    for (auto it = items.begin(); it != items.end();) {
        if (positions.contains(it.key())) {
            ++it;
            continue;
        }
        itemsLayout->removeWidget(it.value());
        // Deleted later, so that a row whose signal is still being handled stays valid until that
        // is done.
        it.value()->deleteLater();
        // erase returns the next entry, which is why the loop header does not advance the
        // iterator.
        it = items.erase(it);
        adjustContentSize();
    }
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
        setItem(it.key(), QString::number(it.value()));
    if (!hidden)
        pollTimer->start(1000);
}

void ServeInfoView::setItem(int p_serve, const QString &p_text)
{
    ServeInfoItem *row = items.value(p_serve);
    if (!row) {
        row = new ServeInfoItem(QString::number(p_serve), p_text, contents);
        row->setMinimumHeight(itemHeight);
        connect(row, &ServeInfoItem::releaseClicked, this, &ServeInfoView::onReleaseTorqueClicked);
        connect(row, &ServeInfoItem::restoreClicked, this, &ServeInfoView::onRestoreTorqueClicked);
        // New rows go to the end. If servos 1 and 5 are already listed, a servo 3 that appears
        // later is shown below 5.
        itemsLayout->addWidget(row);
        items.insert(p_serve, row);
    }
    row->value = p_text;
    row->updateTexts();
    adjustContentSize();
}

// The row is found through sender(), so this works only as a slot of a row's signal. Its key is
// the servo number as text. Without a link the click has no effect.
void ServeInfoView::onReleaseTorqueClicked()
{
    auto *row = qobject_cast<ServeInfoItem *>(sender());
    if (row && actions::ActionChannel::instance()->isLinked())
        actions::ActionChannel::instance()->setServeEnable(row->key.toInt(), false);
}

void ServeInfoView::onRestoreTorqueClicked()
{
    auto *row = qobject_cast<ServeInfoItem *>(sender());
    if (row && actions::ActionChannel::instance()->isLinked())
        actions::ActionChannel::instance()->setServeEnable(row->key.toInt(), true);
}

void ServeInfoView::adjustContentSize()
{
    // An empty list is sized like one row, so the panel does not collapse.
    const int n = qMax(int(items.size()), 1);
    const QMargins margins = itemsLayout->contentsMargins();
    const int m = margins.top();
    const int s = itemsLayout->spacing();
    const int h = itemHeight;
    const int w = itemWidth;
    // With rows of 60 by 240, margins of 5 and spacing of 2, three rows need 240 by 3 * 60 + 10 +
    // 4 = 194.
    contents->resize(w + 2 * m - 10, n * h + 2 * m + (n >= 2 ? (n - 1) * s : 0));
    const int canvasHeight = m_canvas ? m_canvas->height() : 0;
    auto heightFor = [&](int p_rows) { return p_rows * h + 2 * m + (p_rows - 1) * s + 40; };
    // Finds how many rows fit, leaving 100 pixels of the canvas free but never going below five.
    // With rows 60 high and a canvas of 800, ten rows need 668 and eleven need 730, so the limit
    // is ten; longer lists scroll.
    int rows = 5;
    while (heightFor(rows + 1) <= canvasHeight - 100)
        ++rows;
    rows = qMin(rows, n);
    resize(w + 2 * m, heightFor(rows));
}

bool ServeInfoView::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched != contents)
        return zvDialog::eventFilter(p_watched, p_event);
    switch (p_event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(p_event);
        // Global coordinates, because the contents move under the pointer while scrolling and
        // local positions would shift with them.
        pressPos = mouse->globalPos();
        pressScrollValue = scrollArea->verticalScrollBar()->value();
        return true;
    }
    case QEvent::MouseButtonRelease:
        // INT_MIN marks that no drag is in progress; the move handler tests for it.
        pressPos = QPoint(INT_MIN, INT_MIN);
        return true;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(p_event);
        QScrollBar *bar = scrollArea->verticalScrollBar();
        if (pressPos.x() != INT_MIN && height() < contents->height()) {
            const int dy = pressPos.y() - mouse->globalPos().y();
            // Integer division: a scroll range of 620 and a height difference of 580 give 1, so
            // the list follows the pointer pixel by pixel. The minimum of 1 keeps the divisor
            // positive.
            const int ratio = bar->maximum() / qMax(1, contents->height() - height());
            // Measured from the press, not from the last move. A drag 30 pixels up from scroll
            // value 100 at ratio 1 gives 130, which is then kept within the bar's range.
            const int target = int(float(dy) * float(ratio) + float(pressScrollValue));
            bar->setValue(qBound(0, target, bar->maximum()));
        }
        return true;
    }
    default:
        return zvDialog::eventFilter(p_watched, p_event);
    }
}
