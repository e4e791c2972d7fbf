#pragma once

#include <QWidget>

// Zoom in, reset and zoom out, floating at the top right of the canvas.
class ZoomButtons : public QWidget
{
    Q_OBJECT
public:
    enum ZoomType { ZoomIn = 1, ZoomOut = 2, ZoomReset = 3 };

    explicit ZoomButtons(QWidget *p_parent = nullptr);

signals:
    void zoomButtonClicked(int p_zoomType);

protected:
    void paintEvent(QPaintEvent *p_event) override;
};
