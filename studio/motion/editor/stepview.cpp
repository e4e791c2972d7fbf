/*
 * Shows one step as a row of servo cards with a number and a time edit, and gives the edited step
 * back. Cards are children of this widget and are listed in m_serves; the drop marker is kept
 * apart and joins the row only in children_(), which both the layout and the size hint use. Edits
 * on the cards or in the time field end in dataChanged(), while setStep() and addServe() do not
 * emit it themselves.
 */
#include "stepview.h"

#include "serveview.h"
#include "stepmessageview.h"

#include <QLabel>
#include <QLineEdit>

namespace actions {

StepView::StepView(QWidget *p_parent) : QWidget(p_parent)
{
    m_background = new QLabel(this);
    m_numberLabel = new QLabel(QStringLiteral("10"), this);
    m_numberLabel->setGeometry(2, 2, 30, 20);
    m_numberLabel->setAlignment(Qt::AlignCenter);
    m_numberLabel->setStyleSheet(
        QStringLiteral("color:rgb(0,173,204); background-color: rgb(229,250,255); border-radius:10px;"));
    m_timeEdit = new QLineEdit(QStringLiteral("500ms"), this);
    m_timeEdit->setObjectName(QStringLiteral("StepView_time"));
    m_timeEdit->setAlignment(Qt::AlignCenter);
    m_timeEdit->setStyleSheet(QStringLiteral(
        "QLineEdit#StepView_time{color:rgb(255,255,255); background-color:rgb(128,128,128); border-radius:4px;}"));
    // Up to four digits, the first not zero, followed by the fixed letters "ms".
    m_timeEdit->setInputMask(QStringLiteral("d000ms"));
    m_timeEdit->setText(QStringLiteral("500ms"));
    m_marker = new QLabel(this);
    m_marker->setObjectName(QStringLiteral("StepView_insertPoint"));
    m_marker->hide();
    connect(m_timeEdit, &QLineEdit::editingFinished, this, &StepView::onTimeEditingFinished);
    restyle();
}

// exists() is asked first because instance() would create a note just to be checked.
StepView::~StepView()
{
    // The note is shared; it must not die with this card.
    if (StepMessageView::exists() && StepMessageView::instance()->parentWidget() == this)
        StepMessageView::instance()->detach();
}

// Replaces all cards, so ServeView pointers taken earlier are invalid afterwards. The hold time
// has no field on the card and is only remembered for step().
void StepView::setStep(int p_number, const ActionModel::ActionStep_t &p_step)
{
    setNumber(p_number);
    m_duration = p_step.duration;
    m_waitTime = p_step.waitTime;
    m_timeEdit->setText(QStringLiteral("%1ms").arg(p_step.duration));
    // Done before the cards are deleted, because it lays out m_serves, which must not hold dead
    // pointers then.
    removeMarker();
    qDeleteAll(m_serves);
    m_serves.clear();
    for (const ActionModel::Serve_t &serve : p_step.serves) {
        auto *card = new ServeView(false, this);
        card->setServe(serve);
        card->show();
        connect(card, &ServeView::rotateChanged, this, &StepView::onServeRotateChanged);
        m_serves << card;
    }
    updateGeometry();
    placeChildren();
}

void StepView::setNumber(int p_number)
{
    m_number = p_number;
    m_numberLabel->setText(QString::number(p_number));
}

// Cuts off the "ms" before converting: "500ms" gives 500. With no digits left the result is 0.
int StepView::timeOfEdit() const
{
    QString text = m_timeEdit->text();
    text.chop(2);
    return text.trimmed().toInt();
}

// Reads the time from the edit and not from m_duration, so a value still being typed is included.
void StepView::step(ActionModel::ActionStep_t &p_out) const
{
    p_out.duration = timeOfEdit();
    p_out.waitTime = m_waitTime;
    p_out.serves.clear();
    for (ServeView *card : m_serves)
        p_out.serves << card->serve();
}

// Relies on the cards being in ascending servo order, since the search stops at the first higher
// number. With cards 1, 3 and 5, servo 4 gets place 2, and servo 3 is refused. Any earlier marker
// is gone even when the result is false.
bool StepView::addServe(const ServeView *p_paletteCard, bool p_preview)
{
    removeMarker();
    const int id = p_paletteCard->serveId();
    int place = m_serves.size();
    for (int i = 0; i < m_serves.size(); ++i) {
        if (m_serves.at(i)->serveId() == id)
            return false;
        if (m_serves.at(i)->serveId() > id) {
            place = i;
            break;
        }
    }
    if (p_preview) {
        m_markerIndex = place;
        m_marker->show();
    } else {
        auto *card = new ServeView(false, this);
        card->setServe({id, 0.0, true});
        card->show();
        connect(card, &ServeView::rotateChanged, this, &StepView::onServeRotateChanged);
        m_serves.insert(place, card);
    }
    // The size hint depends on the number of items, so the parent layout is told; the children are
    // placed here as well because a resize may not follow.
    updateGeometry();
    placeChildren();
    return true;
}

void StepView::removeMarker()
{
    m_markerIndex = -1;
    m_marker->hide();
    updateGeometry();
    placeChildren();
}

bool StepView::markerShown() const
{
    return m_markerIndex >= 0;
}

// Ignores a card that is not in this step; otherwise the card is deleted at once and the caller's
// pointer dies with it.
void StepView::removeServe(ServeView *p_card)
{
    if (!m_serves.removeOne(p_card))
        return;
    delete p_card;
    updateGeometry();
    placeChildren();
}

QList<QWidget *> StepView::children_() const
{
    QList<QWidget *> list;
    for (ServeView *card : m_serves)
        list << card;
    // The marker takes its place in the row and pushes later cards one slot right. The index is
    // capped at the end of the list.
    if (m_markerIndex >= 0)
        list.insert(qMin(m_markerIndex, list.size()), m_marker);
    return list;
}

// Each card tests the point in its own coordinates; the marker is not a hit.
ServeView *StepView::servoViewAt(const QPoint &p_global) const
{
    for (ServeView *card : m_serves) {
        if (card->rect().contains(card->mapFromGlobal(p_global)))
            return card;
    }
    return nullptr;
}

ServeView *StepView::servoView(int p_number) const
{
    for (ServeView *card : m_serves) {
        if (card->serveId() == p_number)
            return card;
    }
    return nullptr;
}

void StepView::setSelected(bool p_selected)
{
    m_selected = p_selected;
    restyle();
}

void StepView::setPlaying(bool p_playing)
{
    m_playing = p_playing;
    restyle();
}

// Selection picks the fill and playing adds a border, so both states can show together.
void StepView::restyle()
{
    QString style = QStringLiteral("border-radius:12px;");
    style += m_selected ? QStringLiteral("background-color: rgb(255, 250, 240);")
                        : QStringLiteral("background-color: rgb(255, 255, 255);");
    if (m_playing)
        style += QStringLiteral("border-style: solid; border-width: 2px; border-color:rgb(255,115,25);");
    m_background->setStyleSheet(style);
}

void StepView::showMessage(const QString &p_text)
{
    StepMessageView::instance()->show(p_text, this);
}

QSize StepView::sizeHint() const
{
    // Each item takes 76 pixels plus a 20 pixel gap, with one more gap at the left: three items
    // need 308.
    return QSize(96 * children_().size() + 20, 160);
}

void StepView::placeChildren()
{
    const QList<QWidget *> list = children_();
    for (int i = 0; i < list.size(); ++i)
        list.at(i)->setGeometry(20 + 96 * i, 20, 76, 100);
}

void StepView::resizeEvent(QResizeEvent *)
{
    m_background->setGeometry(0, 0, width(), height());
    m_background->lower();
    placeChildren();
    m_timeEdit->setGeometry((width() - 76) / 2, height() - 25, 76, 20);
}

void StepView::onTimeEditingFinished()
{
    const int value = timeOfEdit();
    // Leaving the field without a new value must not count as a change.
    if (value == m_duration)
        return;
    m_duration = value;
    emit dataChanged();
}

void StepView::onServeRotateChanged(int)
{
    // The signal carries only the angle, so the servo is found through sender(); a direct call has
    // no sender and does nothing.
    auto *card = qobject_cast<ServeView *>(sender());
    if (!card)
        return;
    emit serveRotateChanged(card->serveId(), card->angle());
    emit dataChanged();
}

}  // namespace actions
