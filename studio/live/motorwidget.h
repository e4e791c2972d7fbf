#pragma once

#include <QWidget>

class QLabel;
class ZvComboBox;

// One motor column of the debugger window: a title above a speed box.
class MotorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MotorWidget(QWidget *p_parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    ZvComboBox *numberBox() const { return m_numberBox; }
    int motorId() const { return m_motorId; }
    void setMotorId(int p_id) { m_motorId = p_id; }

signals:
    void valueChanged(int p_value);

private:
    QLabel *m_titleLabel = nullptr;
    ZvComboBox *m_numberBox = nullptr;
    int m_motorId = 0;
};
