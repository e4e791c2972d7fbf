#pragma once

#include <QGraphicsSimpleTextItem>

// The fixed white text of block labels, menu items and pickers.
class QGraphicsLabel : public QGraphicsSimpleTextItem
{
public:
    explicit QGraphicsLabel(const QString &p_text = QString());
    ~QGraphicsLabel() override;
};
