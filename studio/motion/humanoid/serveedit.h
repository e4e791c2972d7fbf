#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QSvgWidget;
class QTimer;

// The angle field of one servo on the body picture: degrees with repeating spin
// buttons, the servo number and the value read back from the robot.
class ServeEdit : public QFrame
{
    Q_OBJECT
public:
    explicit ServeEdit(QWidget *p_parent = nullptr);

    void setId(int p_id);
    int id() const { return serveId; }
    void setColor(const QColor &p_colour);
    void setFramePath(const QString &p_path);
    QString currentFrame() const { return m_shownFrame; }
    void setValue(double p_degrees);
    double value() const;
    // p_status: 0 valid, 1 no value, 2 servo fault.
    void setRealValue(double p_degrees, int p_status);
    int readStatus() const { return m_readStatus; }

    QLineEdit *lineEdit() const { return m_lineEdit; }
    QLabel *idLabel() const { return m_idLabel; }
    QLabel *realValueLabel() const { return m_realValueLabel; }
    QPushButton *increaseButton() const { return m_increaseButton; }
    QPushButton *decreaseButton() const { return m_decreaseButton; }
    // Horizontal: the decrease button left of the increase button.
    bool buttonsHorizontal() const { return m_horizontal; }

signals:
    void motorValueChange(int p_motor, double p_angleVal);
    void undo();
    void redo();

protected:
    bool event(QEvent *p_event) override;
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;

private slots:
    void onLineEditEditingFinished();
    void onLineEditTextChanged(const QString &p_text);
    void onIncreaseTick();
    void onDecreaseTick();

private:
    void setButtonsOrientation(bool p_horizontal);
    void applyFrame();

    QString framePath;
    QString m_shownFrame;
    QSvgWidget *m_frame;
    QWidget *m_buttonsPanel;
    QWidget *m_buttonsContainer;
    QLineEdit *m_lineEdit;
    QLabel *m_idLabel;
    QTimer *m_increaseTimer;
    QTimer *m_decreaseTimer;
    QPushButton *m_increaseButton;
    QPushButton *m_decreaseButton;
    QLabel *m_realValueLabel;
    int serveId = 0;
    int m_readStatus = 1;
    bool m_horizontal = false;
};
