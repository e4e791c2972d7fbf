#pragma once

#include "actionmodel.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace actions {

class ServeView;

// One step as a card: its number, its servos left to right in servo-number order and
// its move time. While a servo is dragged over it, a marker shows where it would go.
class StepView : public QWidget
{
    Q_OBJECT
public:
    explicit StepView(QWidget *p_parent = nullptr);
    ~StepView() override;

    void setStep(int p_number, const ActionModel::ActionStep_t &p_step);
    void setNumber(int p_number);
    int number() const { return m_number; }
    int duration() const { return m_duration; }
    // The card's step: its time, the hold time it was given and its servos.
    void step(ActionModel::ActionStep_t &p_out) const;

    // Adds a servo like the palette card, or with p_preview only shows where it would go;
    // false when the step already holds that servo.
    bool addServe(const ServeView *p_paletteCard, bool p_preview);
    void removeMarker();
    bool markerShown() const;
    void removeServe(ServeView *p_card);

    ServeView *servoViewAt(const QPoint &p_global) const;
    ServeView *servoView(int p_number) const;
    QList<ServeView *> serveViews() const { return m_serves; }

    void setSelected(bool p_selected);
    void setPlaying(bool p_playing);
    bool isSelected() const { return m_selected; }
    bool isPlaying() const { return m_playing; }
    void showMessage(const QString &p_text);
    QLineEdit *timeEdit() const { return m_timeEdit; }

    QSize sizeHint() const override;

signals:
    void dataChanged();
    void serveRotateChanged(int serveId, int p_angle);

public slots:
    void onServeRotateChanged(int p_angle);
    void onTimeEditingFinished();

protected:
    void resizeEvent(QResizeEvent *p_event) override;

private:
    void restyle();
    void placeChildren();
    int timeOfEdit() const;
    // Servo cards and, while shown, the marker, in card order.
    QList<QWidget *> children_() const;

    int m_number = 0;
    int m_duration = 500;
    int m_waitTime = 0;
    bool m_selected = false;
    bool m_playing = false;
    int m_markerIndex = -1;
    QList<ServeView *> m_serves;
    QLabel *m_background;
    QLabel *m_numberLabel;
    QLineEdit *m_timeEdit;
    QLabel *m_marker;
};

}  // namespace actions
