#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class QElapsedTimer;

// Measures named stretches of time and logs them at debug level.
class QProfiler : public QObject
{
    Q_OBJECT
public:
    static QProfiler *instance();

    void begin(const QString &p_name);
    void end(const QString &p_name);

private:
    QProfiler() = default;
    ~QProfiler() override;

    QMap<QString, QElapsedTimer *> m_timers;
};
