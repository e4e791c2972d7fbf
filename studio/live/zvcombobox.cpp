/*
 * A number field and a pop-up slider kept on one value from -100 to 100, with the field's text as
 * the value. Moving the slider writes its position into the field, and a change of that text,
 * typed or from the slider, is what emits valueChanged. Nothing flows from the field to the slider
 * until showPopup copies the number over. The slider is a separate window, so this class has to
 * place it, hide it on deactivation or when the box moves, and delete it.
 */
#include "zvcombobox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtDebug>

namespace {

// Qt's own validator lets "150" through as a number still being typed; a speed
// box takes no digit that can only lead out of its range.
class SpeedValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;

    State validate(QString &p_input, int &p_pos) const override
    {
        // An empty text or a lone "-" fails toInt and stays Intermediate, so it can be typed
        // through. "-150" converts, lies below bottom() and becomes Invalid, and the line edit
        // then refuses the keystroke.
        const State state = QIntValidator::validate(p_input, p_pos);
        bool ok = false;
        const int value = p_input.toInt(&ok);
        if (state == Intermediate && ok && (value > top() || value < bottom()))
            return Invalid;
        return state;
    }
};

} // namespace

ZvComboBox::ZvComboBox(QWidget *p_parent)
    : QWidget(p_parent)
{
    setObjectName(QStringLiteral("ZvComboBox"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#ZvComboBox {border: 1px solid gray;border-radius: 3px;padding: 1px 18px 1px 3px;}"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    m_numberField = new QLineEdit(this);
    m_numberField->setAlignment(Qt::AlignCenter);
    m_numberField->setValidator(new SpeedValidator(-100, 100, m_numberField));
    m_numberField->setStyleSheet(QStringLiteral("color:rgb(0,0,0); border:none;"));
    // Set before the connect below, so construction emits no valueChanged.
    m_numberField->setText(QStringLiteral("0"));
    connect(m_numberField, &QLineEdit::textChanged, this, &ZvComboBox::onEditTextChanged);
    layout->addWidget(m_numberField);

    m_dropButton = new QPushButton(this);
    m_dropButton->setMaximumWidth(15);
    m_dropButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const QString rule = QStringLiteral(
        "%1 {width: 15px;border-image: url(%2);border-left-width: 1px;border-left-color: darkgray;"
        "border-left-style: solid; border-top-right-radius: 3px; border-bottom-right-radius: 3px;}");
    m_dropButton->setStyleSheet(rule.arg(QStringLiteral("QPushButton"), QStringLiteral(":/simu_drop_down_nol.png"))
                                + rule.arg(QStringLiteral("QPushButton:hover"),
                                           QStringLiteral(":/simu_drop_down_pre.png"))
                                + rule.arg(QStringLiteral("QPushButton:pressed"),
                                           QStringLiteral(":/simu_drop_down_pre.png")));
    connect(m_dropButton, &QPushButton::pressed, this, &ZvComboBox::onDropdownPressed);
    layout->addWidget(m_dropButton);

    // Its own window, so it may reach past the debugger window's edge.
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                             | Qt::WindowStaysOnTopHint);
    m_slider->setRange(-100, 100);
    m_slider->hide();
    // The slider's window is told of its deactivation, not this box, so eventFilter has to listen
    // in on it.
    m_slider->installEventFilter(this);
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal {border: 1px solid #999999;height: 8px; background: rgb(235, "
                       "235, 235) ; margin: 2px 0; }")
        + QStringLiteral("QSlider::handle:horizontal {background: rgb(255, 115, 25) ;border: 1px solid "
                         "#5c5c5c;width: 12px;margin: -2px 0; border-radius: 3px;}"));
    connect(m_slider, &QSlider::valueChanged, this, &ZvComboBox::onSliderValueChanged);
}

ZvComboBox::~ZvComboBox()
{
    // The slider has no parent, so Qt does not delete it along with the box.
    delete m_slider;
}

void ZvComboBox::onDropdownPressed()
{
    // Opens from the event loop, after the button has finished handling the press.
    QTimer::singleShot(0, this, &ZvComboBox::showPopup);
}

void ZvComboBox::onEditTextChanged(const QString &p_text)
{
    bool ok = false;
    const int value = p_text.toInt(&ok, 10);
    // Text that is no number counts as 0, so clearing the field to type a new value emits 0 first.
    emit valueChanged(ok ? value : 0);
}

void ZvComboBox::onSliderValueChanged(int p_value)
{
    // This setText is what leads to valueChanged, through onEditTextChanged. Nothing there writes
    // back to the slider, so the two cannot loop.
    m_numberField->setText(QString::number(p_value));
    m_slider->setSliderPosition(p_value);
    m_slider->update();
}

void ZvComboBox::showPopup()
{
    m_shownAt.start();
    const QPoint corner = mapToGlobal(rect().bottomLeft());
    m_slider->setGeometry(corner.x(), corner.y(), 2 * width(), 20);
    // If this moves the slider, onSliderValueChanged rewrites the field: with an empty field and
    // the slider at 40, the slider goes to 0 and the field shows "0".
    m_slider->setValue(m_numberField->text().toInt());
    m_slider->show();
    qDebug() << "m_slider::activateWindow";
}

void ZvComboBox::hidePopup()
{
    m_slider->hide();
}

bool ZvComboBox::eventFilter(QObject *p_watched, QEvent *p_event)
{
    // A deactivation in the first 50 ms after showPopup is ignored, so that one caused by the
    // opening itself does not close the slider. The hide is queued so that the event is delivered
    // first.
    if (p_watched == m_slider && p_event->type() == QEvent::WindowDeactivate && m_shownAt.isValid()
        && m_shownAt.elapsed() > 50)
        QTimer::singleShot(0, this, &ZvComboBox::hidePopup);
    return QWidget::eventFilter(p_watched, p_event);
}

void ZvComboBox::moveEvent(QMoveEvent *p_event)
{
    QWidget::moveEvent(p_event);
    // As a window of its own the slider would stay behind at the old place.
    if (m_slider->isVisible())
        hidePopup();
}
