#include "DeviceCache.h"

#include <QMutexLocker>

namespace OnvifLib {

bool DeviceCache::clockOffset(const QString& deviceUrl, qint64* offsetMs) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_entries.constFind(deviceUrl);
    if (it == m_entries.constEnd() || !it->hasClock)
        return false;
    *offsetMs = it->offsetMs;
    return true;
}

void DeviceCache::setClockOffset(const QString& deviceUrl, qint64 offsetMs)
{
    QMutexLocker lock(&m_mutex);
    Entry& entry = m_entries[deviceUrl];
    entry.hasClock = true;
    entry.offsetMs = offsetMs;
}

bool DeviceCache::services(const QString& deviceUrl, ServiceUrls* services) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_entries.constFind(deviceUrl);
    if (it == m_entries.constEnd() || !it->hasServices)
        return false;
    *services = it->services;
    return true;
}

void DeviceCache::setServices(const QString& deviceUrl, const ServiceUrls& services)
{
    QMutexLocker lock(&m_mutex);
    Entry& entry = m_entries[deviceUrl];
    entry.hasServices = true;
    entry.services = services;
}

bool DeviceCache::profiles(const QString& deviceUrl, qint64 maxAgeMs, QList<_ONVIF_STREAMINFO>* profiles) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_entries.constFind(deviceUrl);
    if (it == m_entries.constEnd() || it->profilesReadMs < 0
        || m_clock.elapsed() - it->profilesReadMs >= maxAgeMs)
        return false;
    *profiles = it->profiles;
    return true;
}

void DeviceCache::setProfiles(const QString& deviceUrl, const QList<_ONVIF_STREAMINFO>& profiles)
{
    QMutexLocker lock(&m_mutex);
    Entry& entry = m_entries[deviceUrl];
    entry.profilesReadMs = m_clock.elapsed();
    entry.profiles = profiles;
}

void DeviceCache::forget(const QString& deviceUrl)
{
    QMutexLocker lock(&m_mutex);
    m_entries.remove(deviceUrl);
}

}  // namespace OnvifLib
