/*
 * Shows the found devices as buttons in a scroll area, one per device id, and emits btClicked with
 * the id when a button is pressed. addDevice() either refreshes an existing button or creates one
 * and then has resizeContent() compute the content's size. An event filter on the buttons turns
 * vertical drags into scrolling. List width and button height are file-wide, so resizing one list
 * also affects how another computes its texts and content size.
 */
#include "btlistwidget.h"

#include "commonhelper.h"
#include "zvbutton.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Shared by every list: a quarter of the screen at first, then the width of the last resize.
int g_listWidth = 0;
// Zero until a device is added; addDevice() sets it before resizeContent() multiplies by it.
int g_buttonHeight = 0;

QRect availableGeometry()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

BtListWidget::BtListWidget(QWidget *p_parent) : QWidget(p_parent)
{
    setObjectName(QStringLiteral("BtListWidget"));
    // The studio's style sheet gives the list its tinted, rounded background.
    setAttribute(Qt::WA_StyledBackground);
    const QRect available = availableGeometry();
    g_listWidth = available.width() / 4;
    const int height = available.height() * 8 / 10;
    // An available area of 1920 by 1040 gives a list 480 wide and 832 high at x = 1420, y = 104,
    // which leaves 20 pixels at the right.
    setGeometry(available.width() - g_listWidth - 20, (available.height() - height) / 2, g_listWidth, height);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);
    m_header = new QWidget(this);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("BtListWidget_ScrollView"));
    m_scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea#BtListWidget_ScrollView{background-color: rgba(0, 0, 0, 0%); border-color: rgba(255, 115, 25, "
        "10%); border-radius: 5px;}"));
    if (QScrollBar *bar = m_scrollArea->verticalScrollBar())
        bar->setStyleSheet(QStringLiteral("QScrollBar::sub-line{background-color: rgba(0, 0, 0, 0%); border: "
                                          "none;}QScrollBar::add-line{background-color: rgba(0, 0, 0, 0%); border: "
                                          "none;}"));
    layout->addWidget(m_header);
    layout->addWidget(m_scrollArea);

    m_content = new QWidget(m_scrollArea);
    m_content->setObjectName(QStringLiteral("BtListWidget_contentView"));
    m_content->setStyleSheet(QStringLiteral("QWidget#BtListWidget_contentView{background-color: rgba(0, 0, 0, 0%);}"));
    m_content->installEventFilter(this);
    // The scroll area takes ownership of the content. It does not resize the content by default,
    // which is why resizeContent() has to.
    m_scrollArea->setWidget(m_content);
    m_contentLayout = new QVBoxLayout(m_content);
}

void BtListWidget::addDevice(const QString &p_devId, const QString &p_name, int p_rssi)
{
    // An unknown id gets a new entry here, and its null button marks it as new. A device reported
    // again keeps its button and place and just gets new text and colour.
    Entry &entry = m_devices[p_devId];
    if (entry.button) {
        updateButton(entry.button, p_name, p_rssi);
        return;
    }
    auto *button = new zvButton(m_content);
    button->setObjectName(QStringLiteral("BtListWidget_btn"));
    updateButton(button, p_name, p_rssi);
    // The pressed signal carries no data, so the id travels on the button for onButtonClicked() to
    // read.
    button->setProperty("k_DEVICE_ID", p_devId);
    QFont font = button->font();
    font.setPointSize(18);
    button->setFont(font);
    // With 1040 pixels available a button counts as 1040 * 8 / 100 = 83 high; the icon is a square
    // of that size.
    g_buttonHeight = availableGeometry().height() * 8 / 100;
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const bool d4 = CommonHelper::instance()->controllerType() == 7;
    button->setIcon(QIcon(d4 ? QStringLiteral(":/bt_little_zelvo_d4.png") : QStringLiteral(":/bt_little_zelvo.png")));
    button->setIconSize(QSize(g_buttonHeight, g_buttonHeight));
    entry.button = button;
    m_contentLayout->addWidget(button);
    button->installEventFilter(this);
    connect(button, &QPushButton::pressed, this, &BtListWidget::onButtonClicked);
    resizeContent();
}

void BtListWidget::resizeContent()
{
    const int count = m_devices.size();
    const QMargins margins = m_contentLayout->contentsMargins();
    const int margin = margins.left();
    const int spacing = m_contentLayout->spacing();
    const int width = g_listWidth - 2 * margin;
    // Three buttons 83 high with margins of 9 and a spacing of 6 need 3 * 83 + 18 + 12 = 279. The
    // left margin stands for all sides, so the layout's margins must stay equal.
    int height = count * g_buttonHeight + 2 * margin;
    if (count >= 2)
        height += (count - 1) * spacing;
    m_content->resize(width, height);
    if (QScrollBar *bar = m_scrollArea->verticalScrollBar())
        bar->setMaximum(height);
}

void BtListWidget::updateButton(QPushButton *p_button, const QString &p_name, int p_rssi)
{
    const QString text = QStringLiteral("%1(%2)").arg(p_name).arg(p_rssi);
    // In a list 480 wide with margins of 9 the text may take 480 - (18 + 30) = 432 pixels; a
    // longer one is cut in the middle, which keeps the signal value at its end visible.
    const int room = g_listWidth - (2 * m_contentLayout->contentsMargins().left() + 30);
    p_button->setText(QFontMetrics(p_button->font()).elidedText(text, Qt::ElideMiddle, room));
    QPalette palette = p_button->palette();
    // A signal value of 56 or more is drawn in red, 55 and below in white.
    palette.setColor(QPalette::All, QPalette::ButtonText, p_rssi > 55 ? QColor(255, 0, 0) : QColor(255, 255, 255));
    p_button->setPalette(palette);
}

void BtListWidget::clearDevices()
{
    for (const Entry &entry : qAsConst(m_devices)) {
        if (!entry.button)
            continue;
        // The button leaves the layout at once, so buttons() no longer finds it, while
        // deleteLater() lets it finish any event it is still handling.
        m_contentLayout->removeWidget(entry.button);
        entry.button->deleteLater();
    }
    m_devices.clear();
}

QList<QPushButton *> BtListWidget::buttons() const
{
    QList<QPushButton *> list;
    // Walking the layout gives the buttons in the order they were added. Items that are not push
    // buttons are passed over.
    for (int index = 0; index < m_contentLayout->count(); ++index)
        if (auto *button = qobject_cast<QPushButton *>(m_contentLayout->itemAt(index)->widget()))
            list << button;
    return list;
}

void BtListWidget::onButtonClicked()
{
    qDebug() << "BtListWidget::onButtonClicked";
    // sender() is null when this is called directly and not through a signal; nothing is emitted
    // then.
    if (QObject *button = sender())
        emit btClicked(button->property("k_DEVICE_ID").toString());
}

bool BtListWidget::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (!qobject_cast<QPushButton *>(p_watched))
        return false;
    QScrollBar *bar = m_scrollArea->verticalScrollBar();
    if (p_event->type() == QEvent::MouseButtonPress) {
        // Global coordinates are used because the button moves with the content during a drag,
        // which would shift local ones.
        const QPoint global = static_cast<QMouseEvent *>(p_event)->globalPos();
        m_pressValue = bar ? bar->value() : 0;
        m_pressX = global.x();
        m_pressY = global.y();
        qDebug() << " QEvent::MouseButtonPress " << global << m_pressValue;
    } else if (p_event->type() == QEvent::MouseMove) {
        qDebug() << " QEvent::MouseMove ";
        // The content follows the pointer: pressed at y = 500 with the bar at 120, a move to y =
        // 470 sets 120 - (470 - 500) = 150. The bar itself keeps the value within its range.
        if (bar)
            bar->setValue(m_pressValue - (static_cast<QMouseEvent *>(p_event)->globalPos().y() - m_pressY));
    }
    // Returning false passes the event on, so the button still reacts to presses.
    return false;
}

void BtListWidget::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    // The new width takes effect when a button is next added or updated; texts already shown are
    // not cut again here.
    g_listWidth = width();
}
