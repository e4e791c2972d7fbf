/*
 * Edits one servo angle as text, and that text is the only store of the value: value() parses it
 * and setValue() rewrites it. Typing, the spin buttons, the wheel and outside callers all end in
 * the line edit's textChanged signal, where the range is enforced and motorValueChange is emitted.
 * The spin buttons repeat through two single-shot timers that each tick restarts. The frame
 * picture follows the enabled state, and the value read back from the robot has its own label that
 * never touches the edited angle.
 */
#include "serveedit.h"

#include "humanoidresources.h"
#include "makebuttonstylesheet.h"

#include <QBoxLayout>
#include <QCursor>
#include <QDoubleValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgWidget>
#include <QTimer>
#include <QWheelEvent>

namespace {

struct FrameColour {
    QColor colour;
    const char *frame;
};

// setColor finds an entry by its HSV value, which is the largest of the three channels: 252, 213
// and 226 here. An added entry needs a value of its own, or the earlier one wins.
const FrameColour kColours[] = {
    {QColor(252, 107, 18), ":/action/serve_edit_frame_orange.svg"},
    {QColor(146, 213, 11), ":/action/serve_edit_frame_green.svg"},
    {QColor(1, 160, 226), ":/action/serve_edit_frame_blue.svg"},
};

QString buttonStyle(const QString &p_normal, const QString &p_pressed)
{
    return makeButtonStyleSheet(p_normal, p_normal, p_pressed, QStringLiteral("rgb(0,0,0)"));
}

}  // namespace

ServeEdit::ServeEdit(QWidget *p_parent)
    : QFrame(p_parent), m_frame(new QSvgWidget(this)), m_buttonsPanel(nullptr),
      m_buttonsContainer(new QWidget(this)), m_lineEdit(new QLineEdit(this)), m_idLabel(new QLabel(this)),
      m_increaseTimer(new QTimer(this)), m_decreaseTimer(new QTimer(this)), m_increaseButton(nullptr),
      m_decreaseButton(nullptr), m_realValueLabel(new QLabel(this))
{
    initHumanoidResources();
    m_frame->load(QStringLiteral(":/action/serve_edit_frame_orange.svg"));
    // framePath stays empty here, so event() leaves this first frame alone until setFramePath has
    // been called.
    m_shownFrame = QStringLiteral(":/action/serve_edit_frame_orange.svg");
    m_frame->lower();

    m_buttonsContainer->setObjectName(QStringLiteral("m_buttonsContainer"));
    // The square button panel inside the container is in no layout; the filter places it whenever
    // the container is resized.
    m_buttonsContainer->installEventFilter(this);
    m_buttonsPanel = new QWidget(m_buttonsContainer);
    m_increaseButton = new QPushButton(m_buttonsPanel);
    m_decreaseButton = new QPushButton(m_buttonsPanel);
    // With the Ignored policy the size hints don't count, so the layout can shrink or stretch the
    // buttons to fill the panel.
    for (QPushButton *button : {m_increaseButton, m_decreaseButton})
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_increaseButton->setStyleSheet(
        buttonStyle(QStringLiteral(":/action/spin_up.png"), QStringLiteral(":/action/spin_up_pressed.png")));
    m_decreaseButton->setStyleSheet(
        buttonStyle(QStringLiteral(":/action/spin_down.png"), QStringLiteral(":/action/spin_down_pressed.png")));
    auto *buttonsBox = new QVBoxLayout(m_buttonsPanel);
    buttonsBox->setContentsMargins(8, 8, 8, 8);
    buttonsBox->setSpacing(2);
    buttonsBox->addWidget(m_increaseButton);
    buttonsBox->addWidget(m_decreaseButton);

    m_lineEdit->setStyleSheet(QStringLiteral("border: none;"));
    m_lineEdit->setAlignment(Qt::AlignCenter);
    m_lineEdit->setPlaceholderText(QStringLiteral("?"));
    QFont editFont = m_lineEdit->font();
    editFont.setPixelSize(20);
    m_lineEdit->setFont(editFont);
    // The validator restricts typing only, as setText bypasses it; the limit for every source is
    // in onLineEditTextChanged.
    auto *validator = new QDoubleValidator(-150, 150, 2, m_lineEdit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    m_lineEdit->setValidator(validator);
    // Set before textChanged is connected, so construction emits no motorValueChange.
    m_lineEdit->setText(QStringLiteral("0.00"));
    m_lineEdit->installEventFilter(this);

    m_realValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont realFont = m_realValueLabel->font();
    realFont.setPixelSize(14);
    realFont.setWeight(75);
    m_realValueLabel->setFont(realFont);
    m_realValueLabel->setStyleSheet(QStringLiteral(
        "background-color:rgba(0, 0, 0, 40%); color: rgb(255, 255, 255); border-radius: 4px;"));

    m_idLabel->setAlignment(Qt::AlignCenter);
    QFont idFont = m_idLabel->font();
    idFont.setWeight(75);
    idFont.setPixelSize(20);
    m_idLabel->setFont(idFont);
    m_idLabel->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255); "));

    auto *valueColumn = new QVBoxLayout;
    valueColumn->setContentsMargins(0, 0, 0, 0);
    valueColumn->setSpacing(2);
    valueColumn->addSpacing(8);
    valueColumn->addWidget(m_lineEdit, 7);
    valueColumn->addWidget(m_realValueLabel, 3);
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(2, 2, 2, 2);
    box->addWidget(m_buttonsContainer, 14);
    box->addLayout(valueColumn, 30);
    box->addWidget(m_idLabel, 14);

    // Single shot means a repeat goes on only while a tick handler starts its timer again.
    for (QTimer *timer : {m_increaseTimer, m_decreaseTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(100);
    }
    connect(m_lineEdit, &QLineEdit::editingFinished, this, &ServeEdit::onLineEditEditingFinished);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &ServeEdit::onLineEditTextChanged);
    connect(m_increaseTimer, &QTimer::timeout, this, &ServeEdit::onIncreaseTick);
    connect(m_decreaseTimer, &QTimer::timeout, this, &ServeEdit::onDecreaseTick);
    // A press steps one degree at once, waits 200 ms for the first repeat and then repeats every
    // 100 ms until release. A step past the limit is pulled back: 150 becomes 151, and
    // onLineEditTextChanged sets 150 again.
    connect(m_increaseButton, &QPushButton::pressed, this, [this] {
        setValue(value() + 1);
        m_increaseTimer->start(200);
    });
    connect(m_increaseButton, &QPushButton::released, m_increaseTimer, &QTimer::stop);
    connect(m_decreaseButton, &QPushButton::pressed, this, [this] {
        setValue(value() - 1);
        m_decreaseTimer->start(200);
    });
    connect(m_decreaseButton, &QPushButton::released, m_decreaseTimer, &QTimer::stop);
}

// The number is padded to two digits, so 7 shows as "07". Servo 17 is the one whose buttons lie
// side by side.
void ServeEdit::setId(int p_id)
{
    serveId = p_id;
    m_idLabel->setText(QString::asprintf("%02d", p_id));
    setButtonsOrientation(p_id == 17);
}

void ServeEdit::setButtonsOrientation(bool p_horizontal)
{
    m_horizontal = p_horizontal;
    if (p_horizontal) {
        m_decreaseButton->setStyleSheet(buttonStyle(QStringLiteral(":/action/spin_left.png"),
                                                    QStringLiteral(":/action/spin_left_pressed.png")));
        m_increaseButton->setStyleSheet(buttonStyle(QStringLiteral(":/action/spin_right.png"),
                                                    QStringLiteral(":/action/spin_right_pressed.png")));
    } else {
        m_increaseButton->setStyleSheet(
            buttonStyle(QStringLiteral(":/action/spin_up.png"), QStringLiteral(":/action/spin_up_pressed.png")));
        m_decreaseButton->setStyleSheet(buttonStyle(QStringLiteral(":/action/spin_down.png"),
                                                    QStringLiteral(":/action/spin_down_pressed.png")));
    }
    // A widget takes no second layout while it has one, so the old one must go first. Deleting a
    // layout leaves its widgets alive, and the same two buttons are added to the new box.
    delete m_buttonsPanel->layout();
    QBoxLayout *box = p_horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(m_buttonsPanel))
                                   : static_cast<QBoxLayout *>(new QVBoxLayout(m_buttonsPanel));
    box->setContentsMargins(5, 5, 5, 5);
    box->setSpacing(2);
    if (p_horizontal) {
        box->addWidget(m_decreaseButton);
        box->addWidget(m_increaseButton);
    } else {
        box->addWidget(m_increaseButton);
        box->addWidget(m_decreaseButton);
    }
}

// The text takes the matched table colour, not the one passed in. A colour that matches no entry
// changes nothing.
void ServeEdit::setColor(const QColor &p_colour)
{
    for (const FrameColour &known : kColours) {
        if (known.colour.value() != p_colour.value())
            continue;
        m_lineEdit->setStyleSheet(
            QStringLiteral("border: none; color:rgb(%1, %2, %3);background-color:rgba(255, 255, 255, 0%);")
                .arg(known.colour.red())
                .arg(known.colour.green())
                .arg(known.colour.blue()));
        setFramePath(QLatin1String(known.frame));
        return;
    }
}

void ServeEdit::setFramePath(const QString &p_path)
{
    framePath = p_path;
    applyFrame();
}

// framePath is kept while the grey frame is shown, so enabling the field again brings its own
// colour back.
void ServeEdit::applyFrame()
{
    m_shownFrame = isEnabled() ? framePath : QStringLiteral(":/action/serve_edit_frame_gray.svg");
    m_frame->load(m_shownFrame);
}

// A call that changes the text emits motorValueChange just as typing does, so a caller that only
// wants to display a value must block or disconnect that signal. An equal value leaves the text,
// and with it the cursor, untouched.
void ServeEdit::setValue(double p_degrees)
{
    if (!qFuzzyCompare(m_lineEdit->text().toDouble(), p_degrees))
        m_lineEdit->setText(QString::number(p_degrees, 'f', 2));
}

// Text that is no number yet, such as an empty field or a lone minus sign, reads as 0.
double ServeEdit::value() const
{
    return m_lineEdit->text().toDouble();
}

// The status is stored in every case, but one outside 0 to 2 leaves the old text standing. The
// trailing space keeps the right-aligned text off the label's edge.
void ServeEdit::setRealValue(double p_degrees, int p_status)
{
    m_readStatus = p_status;
    switch (p_status) {
    case 0:
        m_realValueLabel->setText(QString::number(p_degrees, 'f', 2) + QLatin1Char(' '));
        break;
    case 1:
        m_realValueLabel->setText(QStringLiteral("--- "));
        break;
    case 2:
        m_realValueLabel->setText(tr("舵机故障") + QLatin1Char(' '));
        break;
    default:
        break;
    }
}

void ServeEdit::onLineEditEditingFinished() {}

void ServeEdit::onLineEditTextChanged(const QString &p_text)
{
    const double typed = p_text.toDouble();
    const double limited = qBound(-150.0, typed, 150.0);
    // Compared in whole hundredths, the precision of the field. Typing 180 gives 15000 against
    // 18000, so setValue(150) changes the text and re-enters this slot, which then emits 150; the
    // return keeps the outer call from emitting as well.
    if (qRound(limited * 100) != qRound(typed * 100)) {
        setValue(limited);
        return;
    }
    // Listeners get a zero-based motor index: servo 17 is sent as 16.
    emit motorValueChange(serveId - 1, m_lineEdit->text().toDouble());
}

void ServeEdit::onIncreaseTick()
{
    // When the pointer has left the held button the timer isn't restarted, so the repeat ends for
    // good; moving back doesn't resume it, only a new press does.
    if (!m_increaseButton->rect().contains(m_increaseButton->mapFromGlobal(QCursor::pos())))
        return;
    setValue(value() + 1);
    m_increaseTimer->start(100);
}

void ServeEdit::onDecreaseTick()
{
    if (!m_decreaseButton->rect().contains(m_decreaseButton->mapFromGlobal(QCursor::pos())))
        return;
    setValue(value() - 1);
    m_decreaseTimer->start(100);
}

bool ServeEdit::event(QEvent *p_event)
{
    // Qt also sends EnabledChange when a parent is enabled or disabled, so switching the whole
    // panel updates the frame too.
    if (p_event->type() == QEvent::EnabledChange && !framePath.isEmpty())
        applyFrame();
    return QFrame::event(p_event);
}

bool ServeEdit::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched == m_buttonsContainer && p_event->type() == QEvent::Resize) {
        const QSize size = m_buttonsContainer->size();
        // The panel is the largest centred square: a container of 30 by 50 gives side 30 at (0,
        // 10).
        const int side = qMin(size.width(), size.height());
        m_buttonsPanel->setGeometry((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    } else if (p_watched == m_lineEdit && isEnabled()) {
        if (p_event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(p_event);
            // The modifiers must be exactly Ctrl. Returning true keeps the key from the line edit,
            // whose own text undo would otherwise run instead of the undo signal; Ctrl+Y works the
            // same way for redo.
            if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Z) {
                emit undo();
                return true;
            }
            if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Y) {
                emit redo();
                return true;
            }
        } else if (p_event->type() == QEvent::Wheel) {
            auto *wheel = static_cast<QWheelEvent *>(p_event);
            // The step is one degree per wheel event, whatever the size of its delta, and the
            // event still goes on to the line edit.
            setValue(value() + (wheel->angleDelta().y() > 0 ? 1 : -1));
        }
    }
    return QFrame::eventFilter(p_watched, p_event);
}

void ServeEdit::resizeEvent(QResizeEvent *p_event)
{
    QFrame::resizeEvent(p_event);
    // The frame is in no layout, so it is stretched by hand to lie behind the whole field.
    m_frame->setGeometry(0, 0, width(), height());
}
