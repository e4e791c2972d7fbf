#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QButtonGroup;

// A grid of colour buttons; a click reports the button's colour.
class ColorWidget : public QWidget
{
    Q_OBJECT
public:
    ColorWidget(const QList<QColor> &p_colors, int p_rows, int p_columns, QWidget *p_parent = nullptr);

    QList<QColor> m_colors;
    int m_selectedId = 0;
    int m_rows = 0;
    int m_columns = 0;
    QButtonGroup *m_buttons = nullptr;

signals:
    void selectedColor(QColor p_color);

public slots:
    void onButtonClicked(int p_id);

protected:
    void paintEvent(QPaintEvent *p_event) override;
};
