/*
 * Shows sensor readings as a two-column form, names on the left and formatted values on the right.
 * The map of value labels, keyed by record key, decides whether a reading updates a row or adds
 * one, and valueText reads the shown text back through the same map.
 */
#include "propertieswidget.h"

#include <QFormLayout>
#include <QLabel>

namespace {

// A non-empty unit is itself a printf format, so its conversion must fit the value's type: %d for
// an int, a floating one for a double, %s for a string. An int 7 with the unit "%d V" gives "7 V".
// Other types give an empty string.
QString formatValue(const QVariant &p_value, const QString &p_unit)
{
    switch (p_value.userType()) {
    case QMetaType::Int:
        return p_unit.isEmpty() ? QString::number(p_value.toInt())
                                : QString::asprintf(p_unit.toUtf8().constData(), p_value.toInt());
    case QMetaType::Double:
        return p_unit.isEmpty() ? QString::number(p_value.toDouble(), 'g', 6)
                                : QString::asprintf(p_unit.toUtf8().constData(), p_value.toDouble());
    case QMetaType::QString:
        return p_unit.isEmpty() ? p_value.toString()
                                : QString::asprintf(p_unit.toUtf8().constData(),
                                                    p_value.toString().toUtf8().constData());
    default:
        return QString();
    }
}

QLabel *makeLabel(const QString &p_text, QWidget *p_parent)
{
    auto *label = new QLabel(p_text, p_parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    return label;
}

}  // namespace

PropertiesWidget::PropertiesWidget(QWidget *p_parent) : QFrame(p_parent), m_form(new QFormLayout(this))
{
    setObjectName(QStringLiteral("PropertiesWidget"));
    setStyleSheet(QStringLiteral("QFrame#PropertiesWidget{background-color:rgba(0, 0, 0, 10%); color: rgb(255, "
                                 "255, 255); border-radius: 10px;}"));
    m_form->setLabelAlignment(Qt::AlignRight);
    m_form->setHorizontalSpacing(5);
    m_form->setVerticalSpacing(5);
}

void PropertiesWidget::setProperties(const QList<actions::SensorInfo_t> &p_records)
{
    for (const actions::SensorInfo_t &record : p_records) {
        const QString text = formatValue(record.value, record.unit);
        // A known key gets new text only; the name shown beside it stays as first added.
        if (QLabel *label = m_labels.value(record.key)) {
            label->setText(text);
            continue;
        }
        QLabel *value = makeLabel(text, this);
        m_form->addRow(makeLabel(record.name, this), value);
        m_labels.insert(record.key, value);
    }
    // The height follows the records of this call: four give 4 * 25 + 20 = 120 pixels.
    resize(200, p_records.size() * 25 + 20);
    show();
}

QString PropertiesWidget::valueText(const QString &p_key) const
{
    QLabel *label = m_labels.value(p_key);
    return label ? label->text() : QString();
}
