#pragma once

#include <Qsci/qsciscintilla.h>

class QLabel;
class ZoomButtons;

// The text editor of the code windows and of the main window's code preview: a
// Scintilla editor with floating zoom buttons, a zoom level kept in the
// configuration and a watermark in its bottom-right corner.
class CodeEditor : public QsciScintilla
{
    Q_OBJECT

public:
    explicit CodeEditor(QWidget *p_parent = nullptr);

    void setZoomConfigKey(const QString &p_key);
    void setWatermark(const QPixmap &p_pixmap);
    void emptyUndoBuffer();
    int zoomLevel() const;

    QLabel *watermarkLabel() const { return m_watermark; }
    ZoomButtons *zoomButtons() const { return m_zoomButtons; }

signals:
    void zoomButtonClicked(int p_zoomType);
    void mousePress(int line, int index);

public slots:
    void onZoomButtonClicked(int p_zoomType);
    void onZoomChanged();

protected:
    void mousePressEvent(QMouseEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;

private:
    void placeWatermark();

    ZoomButtons *m_zoomButtons;
    QString m_zoomConfigKey;
    QLabel *m_watermark;
};
