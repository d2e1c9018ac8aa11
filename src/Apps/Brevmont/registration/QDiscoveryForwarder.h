#pragma once

#include "DiscoveryMetaTypes.h"

#include "Scoutra/IDeviceInfoCallback.h"

#include <QObject>
#include <QString>

// Receives the discovery library's reports on the library's threads, copies each record at
// once and hands the copy on through a signal, which reaches receivers on other threads
// queued.
class QDiscoveryForwarder : public QObject, public IDeviceInfoCallback
{
    Q_OBJECT

public:
    explicit QDiscoveryForwarder(QObject* parent = nullptr);

    // Descriptions are fetched by request (Scoutra::GetDeviceInfo); none arrive here.
    void onDeviceInfo(unsigned char status, QDeviceInfo* description) override;
    void onDiscovery(_DEVICE_INFO_T* device) override;

    // What a found device is recognised by: its MAC text in any letter case, else its ONVIF
    // identity, else its address.
    static QString DeviceKey(const DEVICE_INFO_T& device);

signals:
    void signalDiscovery(DEVICE_INFO_T device);
};
