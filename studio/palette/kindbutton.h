#pragma once

#include <QWidget>

class QPushButton;
class QSvgWidget;

// One category tab of the icon-block palette: a coloured push button with the
// category's picture on it; the picture lets the mouse through to the button.
class KindButton : public QWidget
{
    Q_OBJECT
public:
    KindButton(int p_categoryId, const QColor &p_color, const QString &p_icon, QWidget *p_parent);

    QPushButton *button() const { return m_button; }
    QSvgWidget *icon() const { return m_icon; }
    int categoryId() const;

protected:
    void resizeEvent(QResizeEvent *p_event) override;

private:
    QPushButton *m_button;
    QSvgWidget *m_icon;
};
