/*
 * Keeps an 8 x 8 LED picture as one byte per row, paints it, finds the LED at a point and converts
 * it to and from comma-separated hex text. Text puts the leftmost LED in bit 7 and memory puts it
 * in bit 0, so each byte is mirrored on its way in and out. Painting, size and hit test all derive
 * from the same cell size and spacing.
 */
#include "ledmatrixdrawer.h"

#include <QPainter>
#include <QStringList>

#include <cmath>

LedMatrixDrawer::LedMatrixDrawer(QObject *p_parent)
    : QObject(p_parent)
{
}

void LedMatrixDrawer::setLedColors(const QColor &p_on, const QColor &p_off)
{
    m_onColor = p_on;
    m_offColor = p_off;
}

void LedMatrixDrawer::clearRows()
{
    m_rows.fill(0);
}

void LedMatrixDrawer::setGrid(int p_spacing, int p_cell)
{
    m_spacing = p_spacing;
    m_cell = p_cell;
}

QSize LedMatrixDrawer::size() const
{
    // Eight cells have seven gaps between them: cell 2 and spacing 1 give 16 + 7 = 23 before the
    // margins.
    const int grid = 8 * m_cell + 7 * m_spacing;
    return QSize(m_margins.left() + m_margins.right() + grid, m_margins.top() + m_margins.bottom() + grid);
}

void LedMatrixDrawer::paint(QPainter *p_painter, const QPoint &p_origin) const
{
    p_painter->save();
    p_painter->translate(p_origin);
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    p_painter->setPen(Qt::NoPen);
    p_painter->setBrush(m_background);
    p_painter->drawRoundedRect(QRectF(QPointF(0, 0), size()), m_radius, m_radius, Qt::AbsoluteSize);
    const int pitch = m_cell + m_spacing;
    // Half a cell rounded up, and at least 1: a cell of 5 gives radius 3.
    const int radius = std::max(1, int(std::ceil(m_cell * 0.5)));
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const int x = int(m_margins.left() + c * pitch + m_cell * 0.5);
            const int y = int(m_margins.top() + r * pitch + m_cell * 0.5);
            const QColor color = isLit(c, r) ? m_onColor : m_offColor;
            p_painter->setPen(QPen(color, 1));
            p_painter->setBrush(color);
            p_painter->drawEllipse(QPoint(x, y), radius, radius);
        }
    }
    p_painter->restore();
}

// Returns (-1, -1) outside the grid and in the gaps. With spacing 2 and cell 10 the pitch is 12: x
// = 27 shifts to 26, which is column 2, 2 into the cell; x = 24 shifts to 23, which is column 1
// but 11 into it, so a gap.
QPoint LedMatrixDrawer::cellAt(double p_x, double p_y) const
{
    const int pitch = m_spacing + m_cell;
    const float half = float(m_spacing) / 2;
    const double x = p_x - half, y = p_y - half;
    if (x < 0 || y < 0 || x > 8 * pitch || y > 8 * pitch)
        return QPoint(-1, -1);
    const int column = int(x / pitch), row = int(y / pitch);
    // A point exactly at 8 * pitch passes the check above and would give index 8.
    if (column >= 8 || row >= 8)
        return QPoint(-1, -1);
    if (int(x - pitch * column) >= m_cell || int(y - pitch * row) >= m_cell)
        return QPoint(-1, -1);
    return QPoint(column, row);
}

// Column and row must be 0 to 7, so a caller has to turn away the (-1, -1) of cellAt first.
void LedMatrixDrawer::setLit(int p_column, int p_row, bool p_on)
{
    if (p_on)
        m_rows[p_row] |= quint8(1u << p_column);
    else
        m_rows[p_row] &= quint8(~(1u << p_column));
}

// Bit i moves to bit 7 - i, so 0x03 becomes 0xC0; applying it twice restores the value.
static quint8 reverseBits(quint8 p_value)
{
    quint8 out = 0;
    for (int i = 0; i < 8; ++i)
        if (p_value & (1u << i))
            out |= quint8(1u << (7 - i));
    return out;
}

QString LedMatrixDrawer::toText() const
{
    QStringList items;
    for (quint8 row : m_rows)
        items << QStringLiteral("0x%1").arg(reverseBits(row), 0, 16);
    return items.join(QLatin1Char(','));
}

void LedMatrixDrawer::fromText(const QString &p_text)
{
    clearRows();
    const QStringList items = p_text.split(QLatin1Char(','));
    // Any other count leaves the picture dark, as the rows are already cleared.
    if (items.size() != 8)
        return;
    for (int r = 0; r < 8; ++r) {
        bool ok = false;
        // Base 16 accepts the 0x prefix. An item that does not parse darkens its own row and the
        // others still load.
        const uint value = items[r].toUShort(&ok, 16);
        m_rows[r] = reverseBits(quint8((ok ? value : 0) & 0xFF));
    }
}
