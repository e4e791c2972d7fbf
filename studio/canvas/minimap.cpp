/*
 * Lays one centred label edge to edge in a frame; setPixmap replaces the picture that label shows.
 */
#include "minimap.h"

#include <QLabel>
#include <QVBoxLayout>

MiniMap::MiniMap(QWidget *p_parent) : QFrame(p_parent), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("MiniMap"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
}

void MiniMap::setPixmap(const QPixmap &p_pixmap)
{
    m_label->setPixmap(p_pixmap);
}
