/*
 * Runs one port column: switching the button on asks for a sensor type, and only an accepted
 * choice shows the label and reports the port as on. Readings then come in through setContent(),
 * which keeps them as lines, and showLine() puts one of them under the title. The line index
 * outlives each new reading, so the line the user clicked to stays in view while values change.
 */
#include "portwidget.h"

#include "sensorselector.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PortWidget::PortWidget(QWidget *p_parent)
    : QWidget(p_parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_button = new QPushButton(this);
    m_button->setCheckable(true);
    m_button->setMinimumHeight(30);
    QFont font = m_button->font();
    font.setPixelSize(16);
    m_button->setFont(font);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_button->setStyleSheet(
        QStringLiteral("QPushButton {color:rgb(255,115,25);border-image:url(:/simu_button_nol.png);}")
        + QStringLiteral("QPushButton:hover {border-image:url(:/simu_button_nol.png);}")
        + QStringLiteral("QPushButton:pressed {color:rgb(255,255,255); border-image:url(:/simu_button_pre.png);}")
        + QStringLiteral("QPushButton:checked {color:rgb(255,255,255);border-image:url(:/simu_button_pre.png);}")
        + QStringLiteral(
            "QPushButton:checked:hover {color:rgb(255,255,255);border-image:url(:/simu_button_pre.png);}")
        + QStringLiteral(
            "QPushButton:checked:pressed {color:rgb(255,115,25);border-image:url(:/simu_button_nol.png);}"));
    // toggled also fires for setChecked(), which the cancel path in onToggled() relies on.
    connect(m_button, &QPushButton::toggled, this, &PortWidget::onToggled);
    layout->addWidget(m_button, 1);

    // A hidden label takes no room in a layout; the holder keeps at least 50 pixels free, so the
    // column does not jump when the label appears.
    auto *holder = new QWidget(this);
    holder->setMinimumHeight(50);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->setSpacing(0);
    m_valueLabel = new QLabel(holder);
    m_valueLabel->hide();
    m_valueLabel->setAlignment(Qt::AlignCenter);
    m_valueLabel->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(235, 235, 235);  border-width: 10px; "
                                               "border-color:rgb(255, 255, 255) ;border-radius: 5px;}"));
    // A QLabel has no click signal, so eventFilter() watches for the mouse release.
    m_valueLabel->installEventFilter(this);
    holderLayout->addWidget(m_valueLabel);
    layout->addWidget(holder, 1);
}

void PortWidget::setLineToolTip()
{
    m_valueLabel->setToolTip(m_lines.size() >= 2 ? tr("点击可显示其他属性") : QString());
}

void PortWidget::onToggled(bool p_checked)
{
    if (!p_checked) {
        m_valueLabel->hide();
        emit toggled(false);
        return;
    }
    // exec() runs its own event loop, so timers and other slots go on while the dialog is open.
    // The sensors must be filled in before the current type can be found among them.
    SensorSelector selector;
    selector.setSensors(m_portId);
    selector.setCurrentType(m_sensorType);
    if (selector.exec() != QDialog::Accepted) {
        // Runs this slot again with false.
        m_button->setChecked(false);
        return;
    }
    // Stored before toggled(true) goes out, because the receiver reads sensorType() while handling
    // it.
    m_sensorType = selector.currentType();
    m_valueLabel->show();
    m_title = SensorSelector::sensorTypeName(m_sensorType);
    // Drops the readings of the former sensor; with no lines left, showLine() also sets the index
    // back to 0.
    m_lines.clear();
    m_valueLabel->clear();
    setLineToolTip();
    showLine(false);
    emit toggled(true);
}

// Also works while the port is off: the text is replaced, but the label stays hidden.
void PortWidget::setContent(const QString &p_title, const QStringList &p_lines)
{
    m_title = p_title;
    m_lines = p_lines;
    m_valueLabel->clear();
    setLineToolTip();
    showLine(false);
}

void PortWidget::showLine(bool p_advance)
{
    if (p_advance)
        ++m_lineIndex;
    // Wraps after the last line and also catches a shorter reading: with two lines, a click at
    // index 1 gives 2 and so 0. An empty list gives 0 too, and only the title is shown.
    if (m_lineIndex >= m_lines.size())
        m_lineIndex = 0;
    QString text = m_title + QLatin1Char('\n');
    if (!m_lines.isEmpty())
        text += m_lines.at(m_lineIndex);
    m_valueLabel->setText(text);
}

bool PortWidget::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched == m_valueLabel && p_event->type() == QEvent::MouseButtonRelease) {
        showLine(true);
        // The release is used up here and does not reach the label.
        return true;
    }
    return QWidget::eventFilter(p_watched, p_event);
}
