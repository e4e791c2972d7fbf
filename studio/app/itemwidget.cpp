/*
 * Builds a tile whose picture is a style-sheet border image and whose label is pushed to the foot
 * by a stretch. setFields() stores the four values and sets both picture and text from them.
 */
#include "itemwidget.h"

#include <QLabel>
#include <QVBoxLayout>

ItemWidget::ItemWidget(QWidget *p_parent)
    : QWidget(p_parent), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("ItemWidget"));
    // A plain widget paints its style-sheet picture only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addStretch(9);
    m_label->setWordWrap(true);
    QFont f = m_label->font();
    f.setPixelSize(12);
    m_label->setFont(f);
    m_label->setObjectName(QStringLiteral("ItemWidget_label"));
    m_label->setStyleSheet(
        QStringLiteral("QWidget#ItemWidget_label{background-color: rgba(255,255,255, 50%);border-radius: 5px;}"));
    layout->addWidget(m_label, 1, Qt::AlignHCenter | Qt::AlignBottom);
}

void ItemWidget::setFields(int p_type, const QString &p_name, const QString &p_icon, const QString &p_description)
{
    m_type = p_type;
    m_name = p_name;
    m_icon = p_icon;
    m_description = p_description;
    // A border image is scaled to the widget's size, unlike a background image; the object name in
    // the selector keeps the rule off the label.
    setStyleSheet(
        QStringLiteral("QWidget#ItemWidget{background-color: rgba(0,0,0, 0%);border-image:url(%1);}").arg(p_icon));
    // Without a description the tile shows its name.
    m_label->setText(p_description.isEmpty() ? p_name : p_description);
}
