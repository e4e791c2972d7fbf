/*
 * Keeps one note label that is created on first use and moved from card to card. Showing it
 * parents it to the card and starts a timer; the timeout or detach() hides it and leaves it
 * without a parent.
 */
#include "stepmessageview.h"

#include <QFontMetrics>

namespace actions {

namespace {
StepMessageView *s_instance = nullptr;
}

StepMessageView::StepMessageView() : QLabel(nullptr)
{
    setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 90%); border-radius:12px;"));
    setAlignment(Qt::AlignCenter);
    QLabel::hide();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &StepMessageView::msgTimeout);
}

StepMessageView *StepMessageView::instance()
{
    if (!s_instance)
        s_instance = new StepMessageView;
    return s_instance;
}

bool StepMessageView::exists()
{
    return s_instance != nullptr;
}

void StepMessageView::release()
{
    delete s_instance;
    s_instance = nullptr;
}

void StepMessageView::show(const QString &p_text, QWidget *p_card)
{
    // setParent() hides a widget, hence the QLabel::show() further down.
    setParent(p_card);
    setText(p_text);
    const QRect box = fontMetrics().boundingRect(p_text);
    // A 60x15 text on a 212x160 card gives an 80x35 note at (66, 105).
    const int w = qMin(box.width() + 20, p_card->width());
    const int h = qMin(box.height() + 20, p_card->height());
    setGeometry((p_card->width() - w) / 2, p_card->height() - h - 20, w, h);
    QLabel::show();
    raise();
    // Restarting gives a new text its full two seconds.
    m_timer.start(2000);
}

void StepMessageView::detach()
{
    m_timer.stop();
    QLabel::hide();
    setParent(nullptr);
}

void StepMessageView::msgTimeout()
{
    QLabel::hide();
    setParent(nullptr);
}

}  // namespace actions
