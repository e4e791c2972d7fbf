#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>

class QPainter;

// One 8 x 8 LED image with its colours and grid; rows are stored with column c
// in bit c (the reverse of LED row text, where bit 7 is the leftmost LED).
class LedMatrixDrawer : public QObject
{
    Q_OBJECT
public:
    explicit LedMatrixDrawer(QObject *p_parent = nullptr);

    void clearRows();
    void setGrid(int p_spacing, int p_cell);
    QSize size() const;
    void paint(QPainter *p_painter, const QPoint &p_origin) const;
    QPoint cellAt(double p_x, double p_y) const;
    QString toText() const;
    void fromText(const QString &p_text);
    bool isLit(int p_column, int p_row) const { return m_rows[p_row] & (1u << p_column); }
    void setLit(int p_column, int p_row, bool p_on);

    // Looks: the colour around the LEDs, lit and unlit LEDs, corner radius of an
    // LED and the margin around the grid.
    void setBackground(const QColor &p_color) { m_background = p_color; }
    void setLedColors(const QColor &p_on, const QColor &p_off);
    void setRadius(int p_radius) { m_radius = p_radius; }
    void setMargins(const QMargins &p_margins) { m_margins = p_margins; }

private:
    std::array<quint8, 8> m_rows{};
    QColor m_background{240, 240, 240};
    QColor m_onColor{0, 153, 255};
    QColor m_offColor{200, 200, 200};
    int m_radius = 2;
    QMargins m_margins;
    int m_spacing = 1;
    int m_cell = 2;
};
