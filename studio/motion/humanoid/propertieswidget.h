#pragma once

#include "actionmodel.h"

#include <QFrame>
#include <QMap>

class QFormLayout;
class QLabel;

// A small translucent form of named values read back from the robot.
class PropertiesWidget : public QFrame
{
    Q_OBJECT
public:
    explicit PropertiesWidget(QWidget *p_parent = nullptr);

    // One row per key, created the first time the key is seen; later calls update the text.
    void setProperties(const QList<actions::SensorInfo_t> &p_records);

    int rowCount() const { return m_labels.size(); }
    QString valueText(const QString &p_key) const;

private:
    QFormLayout *m_form;
    QMap<QString, QLabel *> m_labels;
};
