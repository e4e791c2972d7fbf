#pragma once

#include <QFrame>
#include <QSize>

class QLabel;

// A translucent overlay that shows a scaled picture of the whole script canvas.
class MiniMap : public QFrame
{
    Q_OBJECT
public:
    explicit MiniMap(QWidget *p_parent = nullptr);

    void setPixmap(const QPixmap &p_pixmap);
    QLabel *pictureLabel() const { return m_label; }

    // The label rectangle that fits a picture into a frame with a 10 px border.
    static QRect fitPicture(const QSize &p_frame, const QSize &p_picture);

protected:
    void resizeEvent(QResizeEvent *p_event) override;

private:
    void updateLabelGeometry();

    QSize m_pictureSize{100, 100};
    QLabel *m_label;
};
