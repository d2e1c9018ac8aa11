#pragma once

#include "OnvifRecords.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

namespace OnvifLib {

// Service addresses a device announces in its capabilities.
struct ServiceUrls {
    QString media;
    QString events;
    QString ptz;
};

// What the client remembers per device service URL between calls: the device's clock offset,
// its service addresses and its media profiles as last read. Shared by every thread that calls
// one Onvif object.
class DeviceCache {
public:
    DeviceCache() { m_clock.start(); }

    bool clockOffset(const QString& deviceUrl, qint64* offsetMs) const;
    void setClockOffset(const QString& deviceUrl, qint64 offsetMs);
    bool services(const QString& deviceUrl, ServiceUrls* services) const;
    void setServices(const QString& deviceUrl, const ServiceUrls& services);
    // The profiles read less than maxAgeMs ago; false when there are none as recent.
    bool profiles(const QString& deviceUrl, qint64 maxAgeMs, QList<_ONVIF_STREAMINFO>* profiles) const;
    void setProfiles(const QString& deviceUrl, const QList<_ONVIF_STREAMINFO>& profiles);
    void forget(const QString& deviceUrl);

private:
    struct Entry {
        bool hasClock = false;
        qint64 offsetMs = 0;
        bool hasServices = false;
        ServiceUrls services;
        qint64 profilesReadMs = -1;  // on m_clock; -1: never read
        QList<_ONVIF_STREAMINFO> profiles;
    };
    QElapsedTimer m_clock;
    mutable QMutex m_mutex;
    QHash<QString, Entry> m_entries;
};

}  // namespace OnvifLib
