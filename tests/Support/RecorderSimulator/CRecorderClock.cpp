/*
 * Maps instants to the zone's wall-clock times and back by trial: Instants proposes candidates and
 * keeps those that Wall turns into the requested time. The other lookups build on that list and
 * its earliest-first order.
 */
#include "CRecorderClock.h"

QDateTime CRecorderClock::Wall(const QDateTime& instant) const
{
    const QDateTime local = instant.toTimeZone(m_zone);
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

QVector<QDateTime> CRecorderClock::Instants(const QDateTime& wall) const
{
    QVector<QDateTime> found;
    const int standard = m_zone.standardTimeOffset(wall);
    // The summer offset is tried first because it gives the earlier instant. In Berlin, 02:30 on
    // 29 October 2017 yields 00:30 and 01:30 UTC, and both read back as 02:30; in winter only the
    // second candidate does.
    for (const int offset : {standard + 3600, standard}) {
        const QDateTime instant = wall.addSecs(-offset);
        if (Wall(instant) == wall && !found.contains(instant))
            found.append(instant);
    }
    return found;
}

QDateTime CRecorderClock::Instant(const QDateTime& wall, bool firstSection) const
{
    const QVector<QDateTime> instants = Instants(wall);
    if (instants.isEmpty())
        return wall.addSecs(-m_zone.standardTimeOffset(wall));
    return firstSection ? instants.first() : instants.last();
}

int CRecorderClock::Section(const QDateTime& instant) const
{
    const QVector<QDateTime> instants = Instants(Wall(instant));
    if (instants.size() < 2)
        return 0;
    return instant == instants.first() ? 1 : 2;
}

bool CRecorderClock::HasRepeatedHour(const QDate& day) const
{
    const QDateTime start(day, QTime(0, 0), Qt::UTC);
    for (int hour = 0; hour < 24; ++hour) {
        if (Instants(start.addSecs(3600 * hour)).size() > 1)
            return true;
    }
    return false;
}
