#pragma once

#include <QGraphicsObject>
#include <QSize>

class QGraphicsRectItem;
class QGraphicsSvgItem;
class QSvgRenderer;

// A vector picture fitted into a fixed size, centred and clipped.
class SvgItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit SvgItem(const QString &p_path = QString(), QGraphicsItem *p_parent = nullptr);

    void setSvg(const QString &p_path);
    void setSize(const QSize &p_size);
    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    // The picture, null when the file could not be read.
    QGraphicsSvgItem *picture() const { return m_picture; }

    static QSvgRenderer *sharedRenderer(const QString &p_path);

private:
    QGraphicsRectItem *m_frame = nullptr;
    QGraphicsSvgItem *m_picture = nullptr;
    QSize m_size{0, 0};

    void fitSvg();
};
