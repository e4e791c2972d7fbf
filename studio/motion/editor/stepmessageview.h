#pragma once

#include <QLabel>
#include <QTimer>

namespace actions {

// The short note shown on a step card ("舵机 3 已存在"); one for the process, lent to the
// card that shows it and taken back when it times out or the card goes.
class StepMessageView : public QLabel
{
    Q_OBJECT
public:
    static StepMessageView *instance();
    static void release();
    static bool exists();

    void show(const QString &p_text, QWidget *p_card);
    // Hides the note and takes it off its card.
    void detach();

public slots:
    void msgTimeout();

private:
    StepMessageView();

    QTimer m_timer;
};

}  // namespace actions
