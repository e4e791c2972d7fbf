#pragma once

#include <QWidget>

class QLabel;

// One controller tile: the picture fills it, the name sits at its foot.
class ItemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ItemWidget(QWidget *p_parent = nullptr);

    void setFields(int p_type, const QString &p_name, const QString &p_icon, const QString &p_description);

    int m_type = 0;
    QString m_name;
    QString m_icon;
    QString m_description;
    QLabel *m_label;
};
