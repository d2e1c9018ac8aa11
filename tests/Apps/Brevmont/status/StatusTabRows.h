#pragma once

#include "DevStatus.h"
#include "DeviceInfo.h"

#include <QList>
#include <QStringList>

// Devices of the Status tab tests, stored in the hub (and its SQLite file) without
// sessions, with status records where asked.
namespace StatusTabRows {

struct Live
{
    bool connected = false;
    bool recording = false;
    int bps = 0;
    int fps = 0;
    QString resolution;
    QString codec;
};

// A device of the type, not stored; its connection status as given.
TySpDeviceInfo NewDevice(JV_DEVICE_TYPE type, const QString& name, int connectionStatus);
// Stores the device (and a recorder's channels, linked to it) in the hub.
bool Store(const TySpDeviceInfo& device);
// A recorder stored with channels named "<name> CH<n>".
TySpDeviceInfo StoreRecorder(const QString& name, int channels, int connectionStatus);
// Sets the device's status record.
QSharedPointer<_DEVSTATUS> SetLive(const TySpDeviceInfo& device, const Live& live);
// Deletes every stored device and every status record.
void RemoveAll();

} // namespace StatusTabRows
