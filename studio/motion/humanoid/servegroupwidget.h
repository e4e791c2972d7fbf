#pragma once

#include "servegroupbase.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class ZWDial;
class duojiWidget;

// The servo panel of controller types 4 and 14: a servo table with lock boxes, an
// angle dial with fine steps, minimum, zero and maximum, torque switches and a board
// of twenty small servo dials. Angles inside are hundredths of a degree.
class ServeGroupWidget : public ServeGroupBase
{
    Q_OBJECT
public:
    explicit ServeGroupWidget(QWidget *p_parent = nullptr);

    void setData(const actions::ActionModel::ActionStep_t &p_step) override;
    void reset() override;
    void setRobotInfo(const actions::RobotInfo_t &p_info) override;
    void clearRobotValues() override;
    void setEnabled(bool p_on) override;
    int currentServe() override;
    QList<int> lockedServes() override;

    QGroupBox *groupBox_4;
    QTableWidget *tableWidget_motor;
    QGroupBox *groupBox_5;
    QPushButton *btn_addAngle;
    QLineEdit *lineEdit_Angle;
    QPushButton *btn_reduceAngle;
    QCheckBox *checkBox_torque;
    QCheckBox *checkBox_untorque;
    QPushButton *btn_min;
    QPushButton *btn_zero;
    QPushButton *btn_max;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QButtonGroup *buttonGroup;
    ZWDial *dial;
    QList<QCheckBox *> lockBoxes;
    QList<duojiWidget *> m_vDials;

protected:
    void resizeEvent(QResizeEvent *p_event) override;

private slots:
    void OnDialValueChanged(int p_value);
    void OnEditAngle();
    void OnAddAngle();
    void OnReduceAngle();
    void OnMotorWidgetSelChged(int, int, int, int);
    void OnMotorItemDataChged(int p_row, int p_col);
    void OnSelectAll(int p_logicalIndex);
    void OnBtnMax();
    void OnBtnZero();
    void OnBtnMin();
    void OnDuojiValueChanged(int p_value);
    void OnCheckBoxCheck();

private:
    void buildTable();
    void retranslate();
    void setAngle(int p_centi);
    int storedAngle(int p_row) const;
    void writeAngleCell(int p_row, int p_centi);
    void highlightCurrent();
    void setDuojiQuietly(int p_index, int p_centi);

    int currentIndex = 0;
};
