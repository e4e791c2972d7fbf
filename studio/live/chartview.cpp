/*
 * Draws a block's values as a line that moves left as time passes. appendValue stores a sample and
 * redraws at once; between values a timer redraws twice a second. Both end in refreshAt, which
 * turns sample ages into x positions, widens the vertical range, drops what has left the picture
 * and replaces the series. stop() only halts the timer, so a value that comes later is still
 * drawn.
 */
#include "chartview.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QSplineSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

using namespace QtCharts;

ChartView::ChartView(QWidget *p_parent)
    : zvDialog(p_parent)
{
    qRegisterMetaType<ChartView *>("ChartView*");
    // Owned by the chart view's scene.
    m_chart = new QChart();
    m_chart->setTitle(QStringLiteral("Line chart"));
    m_chart->setMargins(QMargins(0, 0, 0, 0));

    m_series = new QSplineSeries(m_chart);
    m_series->setPointsVisible(true);
    m_series->setName(tr("数据"));
    // Just right of the visible range: an empty chart shows no line.
    m_series->append(1.1 * m_xMax, 0);
    m_chart->addSeries(m_series);
    // Has to follow addSeries: default axes are made for the series already in the chart, and
    // applyRanges changes nothing without axes.
    m_chart->createDefaultAxes();
    applyRanges();

    m_chartView = new QChartView(m_chart, content());
    m_chartView->setObjectName(QStringLiteral("ChartView_view"));
    m_chartView->setStyleSheet(QStringLiteral("QWidget#ChartView_view{background-color: rgba(0, 0, 0, 0%);}"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    auto *layout = new QVBoxLayout(content());
    layout->addWidget(m_chartView);

    m_timer = new QTimer(this);
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &ChartView::onTimeout);
}

void ChartView::setTitle(const QString &p_title)
{
    m_chart->setTitle(p_title);
    zvDialog::setTitle(p_title);
}

void ChartView::applyRanges()
{
    const QList<QAbstractAxis *> horizontal = m_chart->axes(Qt::Horizontal);
    const QList<QAbstractAxis *> vertical = m_chart->axes(Qt::Vertical);
    if (!horizontal.isEmpty())
        horizontal.first()->setRange(m_xMin, m_xMax);
    if (!vertical.isEmpty())
        vertical.first()->setRange(m_yMin, m_yMax);
}

void ChartView::appendValue(float p_value)
{
    m_Data.append(Sample{QDateTime::currentMSecsSinceEpoch(), p_value});
    refresh();
}

void ChartView::start()
{
    m_xMin = 0;
    m_xMax = kNowX;
    m_yMin = 0.0f;
    m_yMax = 100.0f;
    applyRanges();
    // The old line stays on screen until the next refresh replaces it.
    m_Data.clear();
    m_timer->start();
}

void ChartView::stop()
{
    m_timer->stop();
}

bool ChartView::isRunning() const
{
    return m_timer->isActive();
}

void ChartView::onTimeout()
{
    refresh();
}

void ChartView::refresh()
{
    refreshAt(QDateTime::currentMSecsSinceEpoch());
}

void ChartView::refreshAt(qint64 p_now)
{
    QList<QPointF> points;
    points.reserve(m_Data.size() + 1);
    for (const Sample &sample : qAsConst(m_Data)) {
        // The range only grows here; start() puts it back to 0 to 100.
        m_yMin = qMin(m_yMin, sample.value);
        m_yMax = qMax(m_yMax, sample.value);
        // Tenths of a second before now: a sample 3 s old lands at 200 - 30 = 170, one 20 s old at
        // 0.
        points.append(QPointF(kNowX + double(sample.time - p_now) / 100.0, sample.value));
    }
    const QList<QAbstractAxis *> vertical = m_chart->axes(Qt::Vertical);
    if (!vertical.isEmpty())
        vertical.first()->setRange(m_yMin, m_yMax);

    // One point at or left of the left edge stays, so the line enters from the border.
    int firstInside = 0;
    // Relies on samples in time order. With x at -30, -5 and 12, firstInside is 2 and one point
    // goes, so -5 stays. If all lie outside, the newest is kept.
    while (firstInside < points.size() && points.at(firstInside).x() <= 0)
        ++firstInside;
    if (firstInside > 1) {
        points.erase(points.begin(), points.begin() + (firstInside - 1));
        // points still has exactly one entry per sample here, so the same count fits both lists.
        m_Data.erase(m_Data.begin(), m_Data.begin() + (firstInside - 1));
    }
    // The current value runs on as a flat line to the right border.
    if (!points.isEmpty())
        points.append(QPointF(1.1 * m_xMax, points.last().y()));

    qDebug() << "ChartView::m_Data " << m_Data.size();
    qDebug() << "ChartView::list " << points.size();
    m_series->replace(points);
    m_chartView->repaint();
}
