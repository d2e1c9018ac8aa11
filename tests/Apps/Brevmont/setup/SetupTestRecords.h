#pragma once

#include <Scoutra/ScoutraRecords.h>

#include <QString>

class QDeviceInfo;

// Found-device records and descriptions of the setup table tests.
namespace SetupTestRecords {

struct Found
{
    QString mac;
    QString ip;
    QString name;
    QString identity;
    QString firmware;
    bool registered = false;
};

// A record as the discovery library reports it, with the program's registered mark.
_DEVICE_INFO_T Record(const Found& found);
// A description owned by the caller, with the given number of streams on channel 0.
QDeviceInfo* Description(const QString& mac, const QString& name, int deviceKind, int streams);

} // namespace SetupTestRecords
