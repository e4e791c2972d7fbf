#pragma once

#include <QDialog>
#include <QMap>

class QListWidget;
class QListWidgetItem;

// Asks which sensor is plugged into a port, as a list of big icons; it also
// holds the process-wide table of sensor types the debugger window shows.
class SensorSelector : public QDialog
{
    Q_OBJECT
public:
    struct SensorType
    {
        int id = 0;
        QString name;
        QString icon;
    };

    static constexpr int kTypeRole = 100;

    explicit SensorSelector(QWidget *p_parent = nullptr);

    void setSensors(int p_portId);
    void setCurrentType(int p_id);
    int currentType() const;
    static QString sensorTypeName(int p_id);
    // The types offered for a port, in list order.
    static QList<int> sensorsOfPort(int p_portId);

    QListWidget *list() const { return m_list; }

public slots:
    void onOkButtonRelease();
    void onCancelButtonRelease();
    void onItemDoubleClicked(QListWidgetItem *p_item);

private:
    static void initSensorTypes();

    QListWidget *m_list = nullptr;
};
