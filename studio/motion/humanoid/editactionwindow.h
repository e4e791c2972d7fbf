#pragma once

#include <QObject>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QWidget;
class ServeEnableWidget;

// The form of the humanoid action editor: page panel, step panel, servo command
// group, servo enable panel and page parameter group, laid out on the editor's splitter.
class editActionWindow : public QObject
{
    Q_OBJECT
public:
    explicit editActionWindow(QObject *p_parent = nullptr) : QObject(p_parent) {}

    QGroupBox *groupBox = nullptr;
    QTableWidget *tableWidget_page = nullptr;
    QPushButton *btn_add_page = nullptr;
    QPushButton *btn_del_page = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QPushButton *btn_del = nullptr;
    QPushButton *btn_up = nullptr;
    QTableWidget *tableWidget_action = nullptr;
    QPushButton *btn_add = nullptr;
    QPushButton *btn_down = nullptr;
    QGroupBox *groupBox_3 = nullptr;  // page parameters
    QDoubleSpinBox *doubleSpinBox_rate = nullptr;
    QLabel *label = nullptr;
    QSpinBox *spinBox_repeat = nullptr;
    QLabel *label_2 = nullptr;
    ServeEnableWidget *serveEnableWidget = nullptr;
    QGroupBox *groupBox_command = nullptr;  // servo commands; object name "groupBox_3" as well
    QPushButton *solveFaultButton = nullptr;
    QPushButton *lrSwitchingButton = nullptr;

    void setupUi(QWidget *p_widget);
    void retranslateUi(QWidget *p_widget);
};
