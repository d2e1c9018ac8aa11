#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

namespace OnvifLib {

// Service addresses a device announces in its capabilities.
struct ServiceUrls {
    QString media;
    QString events;
    QString ptz;
};

// What the client remembers per device service URL between calls: the device's clock offset
// and its service addresses. Shared by every thread that calls one Onvif object.
class DeviceCache {
public:
    bool clockOffset(const QString& deviceUrl, qint64* offsetMs) const;
    void setClockOffset(const QString& deviceUrl, qint64 offsetMs);
    bool services(const QString& deviceUrl, ServiceUrls* services) const;
    void setServices(const QString& deviceUrl, const ServiceUrls& services);
    void forget(const QString& deviceUrl);

private:
    struct Entry {
        bool hasClock = false;
        qint64 offsetMs = 0;
        bool hasServices = false;
        ServiceUrls services;
    };
    mutable QMutex m_mutex;
    QHash<QString, Entry> m_entries;
};

}  // namespace OnvifLib
