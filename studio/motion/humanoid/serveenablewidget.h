#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QVBoxLayout;

// The servo enable panel of the humanoid editor: a box per servo, grouped by body part.
class ServeEnableWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ServeEnableWidget(QWidget *p_parent = nullptr);

    // Unchecks every servo box; the group boxes keep their state.
    void clearAll();
    void setEnables(const QMap<int, bool> &p_enables);

    QCheckBox *serveBox(int p_serveId) const { return serveBoxes.value(p_serveId); }
    // The group boxes in display order.
    QList<QCheckBox *> groupChecks() const { return m_groupOrder; }

signals:
    // p_motor is the servo number (1 to 20).
    void motorEnableChange(int p_motor, bool p_enabled);

protected:
    void resizeEvent(QResizeEvent *p_event) override;

private slots:
    void onServeGroupBoxClicked(bool p_checked);
    void onCheckBoxClicked(bool p_checked);

private:
    void syncGroupBoxes();

    QGroupBox *rootGroupBox;
    QWidget *m_rootPanel;
    QVBoxLayout *rootPanelLayout;
    QMap<int, QCheckBox *> serveBoxes;
    QMap<QCheckBox *, QList<QCheckBox *>> groupBoxes;
    QList<QCheckBox *> m_groupOrder;
};
