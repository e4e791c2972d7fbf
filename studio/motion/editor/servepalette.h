#pragma once

#include <QList>
#include <QWidget>

class QScrollArea;

namespace actions {

class ServeView;

// The strip under the steps with servos 1 to 16 to drag onto them.
class ServePalette : public QWidget
{
public:
    explicit ServePalette(QWidget *p_parent = nullptr);

    // The card under a point in palette coordinates, or none.
    ServeView *servoAt(const QPoint &p_point) const;
    QList<ServeView *> cards() const { return m_cards; }
    QSize sizeHint() const override { return QSize(QWidget::sizeHint().width(), 152); }

protected:
    void resizeEvent(QResizeEvent *p_event) override;

private:
    QScrollArea *m_scroll;
    QWidget *m_scene;
    QList<ServeView *> m_cards;
};

}  // namespace actions
