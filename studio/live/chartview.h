#pragma once

#include "zvdialog.h"

#include <QList>
#include <QPointF>

class QTimer;

namespace QtCharts {
class QChart;
class QChartView;
class QSplineSeries;
} // namespace QtCharts

// One chart block's floating chart: its values against time, a smooth line over
// the last 20 seconds. The horizontal axis counts tenths of a second, "now" at 200.
class ChartView : public zvDialog
{
    Q_OBJECT
public:
    struct Sample
    {
        qint64 time = 0; // wall-clock milliseconds since the epoch
        float value = 0;
    };

    static constexpr int kNowX = 200;

    explicit ChartView(QWidget *p_parent);

    void setTitle(const QString &p_title);
    void appendValue(float p_value);
    void start();
    void stop();
    // Rebuilds the line from the samples as of p_now (wall-clock milliseconds).
    void refreshAt(qint64 p_now);
    void refresh();

    QtCharts::QChart *chart() const { return m_chart; }
    QtCharts::QSplineSeries *series() const { return m_series; }
    const QList<Sample> &samples() const { return m_Data; }
    bool isRunning() const;
    float yMinimum() const { return m_yMin; }
    float yMaximum() const { return m_yMax; }
    // For tests: a sample with a time of its own.
    void appendSample(const Sample &p_sample) { m_Data.append(p_sample); }

public slots:
    void onTimeout();

private:
    void applyRanges();

    QtCharts::QChartView *m_chartView = nullptr;
    QtCharts::QChart *m_chart = nullptr;
    QtCharts::QSplineSeries *m_series = nullptr;
    QList<Sample> m_Data;
    QTimer *m_timer = nullptr;
    int m_xMin = 0;
    int m_xMax = kNowX;
    float m_yMin = 0.0f;
    float m_yMax = 100.0f;
};

Q_DECLARE_METATYPE(ChartView *)
