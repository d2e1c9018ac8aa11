#pragma once

#include "QEasyInstall.h"

// The easy-install engine that announces device records: a found record as a record of
// unknown type, a description that logged in as a complete record with its streams or, for a
// recorder, one child record per channel.
class QEasyInstallEx : public QEasyInstall
{
    Q_OBJECT

public:
    explicit QEasyInstallEx(QObject* parent);

    void insertDiscoveryItem(QSharedPointer<_DEVICE_INFO_T> record) override;
    void insertDeviceInfoItem(QSharedPointer<QDeviceInfo> description) override;

private:
    TySpDeviceInfo FoundRecord(const _DEVICE_INFO_T& found) const;
    TySpDeviceInfo CompleteRecord(QDeviceInfo& description) const;
    static void RetypeChannels(DEVICE_INFO& recorder);
    // Records cross to the engine's thread with the signal that carries them.
    TySpDeviceInfo Adopted(const TySpDeviceInfo& record) const;
};
