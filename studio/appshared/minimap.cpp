/*
 * Keeps a picture centred and in proportion inside a translucent frame. Both a new picture and a
 * resize go through updateLabelGeometry, which applies fitPicture to the current sizes.
 */
#include "minimap.h"

#include <QLabel>

MiniMap::MiniMap(QWidget *p_parent)
    : QFrame(p_parent), m_label(new QLabel(this))
{
    // Mouse events pass through to the widget beneath the overlay.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("MiniMap"));
    setStyleSheet(QStringLiteral("QFrame#MiniMap{background-color:rgba(0, 0, 0, 40%); border-radius: 10px;}"));
    m_label->setStyleSheet(QStringLiteral("background-color:rgba(0, 0, 0, 0%);"));
    m_label->setScaledContents(true);
}

void MiniMap::setPixmap(const QPixmap &p_pixmap)
{
    m_pictureSize = p_pixmap.size();
    m_label->setPixmap(p_pixmap);
    updateLabelGeometry();
}

QRect MiniMap::fitPicture(const QSize &p_frame, const QSize &p_picture)
{
    if (p_frame.height() <= 0 || p_picture.width() <= 0 || p_picture.height() <= 0)
        return QRect();
    const double frameRatio = double(p_frame.width()) / p_frame.height();
    const double pictureRatio = double(p_picture.width()) / p_picture.height();
    int w;
    int h;
    // The tighter side decides the scale. A 400x100 picture in a 220x120 frame has the larger
    // ratio, so w is 200, h is 50 and the label lands at (10, 35).
    if (frameRatio < pictureRatio) {
        w = p_frame.width() - 20;
        h = int(double(w) * p_picture.height() / p_picture.width());
    } else {
        h = p_frame.height() - 20;
        w = int(double(h) * p_picture.width() / p_picture.height());
    }
    const int x = int((p_frame.width() - w) * 0.5);
    const int y = int((p_frame.height() - h) * 0.5);
    return QRect(x, y, w, h);
}

void MiniMap::updateLabelGeometry()
{
    const QRect rect = fitPicture(size(), m_pictureSize);
    // An empty picture or a frame of 20 px or less gives an invalid rectangle, and the label keeps
    // its last place.
    if (rect.isValid())
        m_label->setGeometry(rect);
}

void MiniMap::resizeEvent(QResizeEvent *p_event)
{
    QFrame::resizeEvent(p_event);
    updateLabelGeometry();
}
