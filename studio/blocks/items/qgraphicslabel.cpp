#include "qgraphicslabel.h"

#include <QBrush>

QGraphicsLabel::QGraphicsLabel(const QString &p_text)
    : QGraphicsSimpleTextItem(p_text)
{
    setBrush(QBrush(Qt::white, Qt::SolidPattern));
}

QGraphicsLabel::~QGraphicsLabel() = default;
