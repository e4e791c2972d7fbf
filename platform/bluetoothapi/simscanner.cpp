/*
 * Polls the local folder on a timer and emits found() for each advert file it can read. knows()
 * makes the same kind of check for a single address, on demand and without the timer running.
 */
#include "simscanner.h"

#include "localadvert.h"

namespace {
constexpr int kLookEveryMs = 200;
}

SimScanner::SimScanner(QObject* parent) : QObject(parent), m_timer(this)
{
    m_timer.setInterval(kLookEveryMs);
    connect(&m_timer, &QTimer::timeout, this, &SimScanner::look);
}

void SimScanner::start()
{
    m_timer.start();
    // Look at once, or the first results would wait a full interval.
    look();
}

void SimScanner::stop()
{
    m_timer.stop();
}

bool SimScanner::knows(const QString& address) const
{
    const QString dir = localadvert::folder();
    localadvert::Advert advert;
    return localadvert::isAddress(address) && localadvert::folderIsPrivate(dir)
           && localadvert::readAdvert(localadvert::advertPath(dir, address), advert);
}

void SimScanner::look()
{
    const QString dir = localadvert::folder();
    if (!localadvert::folderIsPrivate(dir))
        return;
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.adv")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        localadvert::Advert advert;
        // Nothing is remembered between rounds, so a device is reported again on each look and
        // receivers must expect repeats.
        if (localadvert::readAdvert(dir + QLatin1Char('/') + file, advert))
            emit found(advert.address, advert.name, advert.rssi);
    }
}
