#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// One row of the servo information panel: the servo, its raw position and two torque buttons.
class ServeInfoItem : public QFrame
{
    Q_OBJECT
public:
    ServeInfoItem(const QString &p_key, const QString &p_value, QWidget *p_parent = nullptr);

    void updateTexts();

    QString key;
    QString value;
    QLabel *keyLabel;
    QLabel *valueLabel;
    QPushButton *releaseButton;
    QPushButton *restoreButton;

signals:
    void releaseClicked();
    void restoreClicked();
};
