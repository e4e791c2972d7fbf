/*
 * Lays out a grid of colour buttons and turns a click into the colour behind it. Button ids run
 * from 1 in reading order and link the two halves: the constructor paints a button with entry id -
 * 1, and onButtonClicked looks up the same entry and emits it. An id without an entry emits an
 * invalid colour, which receivers have to test for.
 */
#include "colorwidget.h"

#include "scenehelpers.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

QString rgbText(const QColor &p_color)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(p_color.red()).arg(p_color.green()).arg(p_color.blue());
}

} // namespace

ColorWidget::ColorWidget(const QList<QColor> &p_colors, int p_rows, int p_columns, QWidget *p_parent)
    : QWidget(p_parent), m_colors(p_colors), m_rows(p_rows), m_columns(p_columns)
{
    // Lets the canvas show through at the frame's rounded corners.
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background-color:rgba(220,220,220,0%);"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QWidget(this);
    frame->setStyleSheet(QStringLiteral("border-radius:10px;background-color:rgb(220,220,220);"));
    outer->addWidget(frame);
    auto *rows = new QVBoxLayout(frame);
    m_buttons = new QButtonGroup(this);
    for (int r = 0; r < p_rows; ++r) {
        auto *row = new QHBoxLayout();
        for (int c = 0; c < p_columns; ++c) {
            // With 4 columns, row 1, column 2 gives id 1 * 4 + 2 + 1 = 7, which is entry 6 of the
            // list.
            const int id = r * p_columns + c + 1;
            // For an index past the end, value returns an invalid colour instead of asserting.
            const QColor color = m_colors.value(id - 1);
            auto *button = new QPushButton(frame);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            button->setStyleSheet(
                QStringLiteral("QPushButton{border-radius:5px;background-color:%1;} "
                               "QPushButton:hover{background-color:%2;}")
                    .arg(rgbText(color), rgbText(scaleLightness(color, 0.9))));
            m_buttons->addButton(button, id);
            row->addWidget(button);
        }
        rows->addLayout(row, 1);
    }
    connect(m_buttons, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &ColorWidget::onButtonClicked);
}

void ColorWidget::onButtonClicked(int p_id)
{
    m_selectedId = p_id;
    emit selectedColor(p_id >= 1 && p_id <= m_colors.size() ? m_colors[p_id - 1] : QColor());
}

void ColorWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass does not draw its style sheet background unless it paints PE_Widget
    // itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
