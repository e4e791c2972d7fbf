#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

// One sensor port column of the debugger window: a button that switches the
// port on (after asking which sensor is plugged in) and a label with the
// sensor's name and one line of its latest value; a click steps through the lines.
class PortWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PortWidget(QWidget *p_parent = nullptr);

    void setContent(const QString &p_title, const QStringList &p_lines);
    void showLine(bool p_advance);

    QPushButton *button() const { return m_button; }
    QLabel *valueLabel() const { return m_valueLabel; }
    int sensorType() const { return m_sensorType; }
    int portId() const { return m_portId; }
    void setPortId(int p_id) { m_portId = p_id; }

signals:
    void toggled(bool p_checked);

public slots:
    void onToggled(bool p_checked);

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    void setLineToolTip();

    QPushButton *m_button = nullptr;
    QLabel *m_valueLabel = nullptr;
    int m_sensorType = 0;
    int m_portId = 0;
    QStringList m_lines;
    QString m_title;
    int m_lineIndex = 0;
};
