#pragma once

#include <QObject>

class QPropertyAnimation;

// The pulsing flash with which the placement checks mark a block: its scale goes
// 1.0 -> 1.4 -> 1.0 in 200 ms steps until stopped.
class BlockAnimetion : public QObject
{
    Q_OBJECT
public:
    explicit BlockAnimetion(QObject *p_target);

    void start();
    void stop();
    // Either half of the flash is under way.
    bool isRunning() const;

public slots:
    void onZoominfinished();
    void onZoomoutfinished();

private:
    QObject *m_target;
    QPropertyAnimation *m_zoomIn = nullptr;
    QPropertyAnimation *m_zoomOut = nullptr;
};
