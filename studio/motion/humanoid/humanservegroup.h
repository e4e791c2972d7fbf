#pragma once

#include "servegroupbase.h"

#include <QColor>
#include <QLine>
#include <QMap>
#include <QPixmap>
#include <QVector>

class PropertiesWidget;
class ServeEdit;

// The servo panel of controller type 20: the robot's body with one angle field per
// servo, each joined to its joint by a coloured leader line.
class HumanServeGroup : public ServeGroupBase
{
    Q_OBJECT
public:
    struct Leader {
        QVector<QLine> lines;  // from the field's anchor to the joint
        QColor colour;
        int serveId = 0;
    };

    explicit HumanServeGroup(QWidget *p_parent = nullptr);

    void setData(const actions::ActionModel::ActionStep_t &p_step) override;
    void reset() override;
    void setRobotInfo(const actions::RobotInfo_t &p_info) override;
    void setEnabled(bool p_on) override;

    QRect imageRect() const { return m_imageRect; }
    const QList<Leader> &leftMarkers() const { return m_leftMarkers; }
    const QList<Leader> &rightMarkers() const { return m_rightMarkers; }
    ServeEdit *edit(int p_serveId) const { return m_editsById.value(p_serveId); }
    PropertiesWidget *properties() const { return m_properties; }

signals:
    void internalMotorValueChange(int p_motor, double p_angleVal);

protected:
    void resizeEvent(QResizeEvent *p_event) override;
    void paintEvent(QPaintEvent *p_event) override;

private:
    void buildLeaders();
    void placeEdits();
    void setForwarding(bool p_on);

    QPixmap m_bodyPixmap;
    QRect m_imageRect;
    QList<ServeEdit *> m_leftEdits;
    QList<ServeEdit *> m_rightEdits;
    QMap<int, ServeEdit *> m_editsById;
    QList<Leader> m_leftMarkers;
    QList<Leader> m_rightMarkers;
    PropertiesWidget *m_properties;
};
