#pragma once

#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QVector>

// Polls the controller's sensor ports over HID, one after another, and
// announces every finished cycle.
class PortFetch : public QObject
{
    Q_OBJECT
public:
    struct PortValue {
        int portId = 0;
        int type = 0;
        QVariant value;
    };

    explicit PortFetch(QObject* parent = nullptr);

    void setPortType(int portId, int type);
    void start();
    void stop();
    void clear();
    const QVector<PortValue>& values() const { return m_values; }

    // Stores the value of an accepted port reply; false for any other reply.
    bool storeReply(const unsigned char* report, int length);

signals:
    void portValueChanged();

public slots:
    void onFetchTimeout();
    void onHidResponse();

private:
    int nextUsedPort();
    void query(int index);

    QVector<PortValue> m_values;
    int m_current = 0;
    QTimer m_fetchTimer;
    bool m_stopped = false;
};
