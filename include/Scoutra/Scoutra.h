#pragma once

#include "Scoutra/ScoutraExport.h"
#include "Scoutra/ScoutraRecords.h"

#include "_CONNECTION_INFO_T.h"

#include <QObject>
#include <QString>

class IDeviceInfo;
class IDeviceInfoCallback;
class QDeviceInfo;

// Front of the discovery library: one worker per search type (0 the own broadcast search,
// 1 ONVIF), every request forwarded to the worker of the type named.
class SCOUTRA_EXPORT Scoutra : public QObject {
    Q_OBJECT
public:
    static Scoutra* createNew(QObject* parent, IDeviceInfoCallback* callback);
    Scoutra(QObject* parent, IDeviceInfoCallback* callback);
    ~Scoutra() override;

    IDeviceInfo* CreateDevice(unsigned short searchType);
    // Answers the worker's own result; the started flag is set in any case.
    bool StartSearch(unsigned short searchType, unsigned long long searchTime, unsigned int reserved, bool clear,
                     QString user, QString password, unsigned int clientCode);
    void StopSearch(unsigned short searchType);
    void StopSearch();
    bool IsStartSearch();
    QDeviceInfo* GetDeviceInfo(_CONNECTION_INFO_T* connection, unsigned short searchType,
                               unsigned long long timeoutMs, _RT_DEVICEINFO& result);
    bool RequestAssignIp(_CONNECTION_INFO_T connection, QString ip, QString mask, QString gateway,
                         unsigned short searchType);
    bool RequestReboot(_CONNECTION_INFO_T connection, unsigned short searchType);
    bool RequestReset(_CONNECTION_INFO_T connection, unsigned short searchType);
    bool RequestFactoryDefault(_CONNECTION_INFO_T connection, unsigned short searchType);
    void DestroyDevices();

private:
    static constexpr unsigned short kSearchTypes = 2;

    IDeviceInfo* Worker(unsigned short searchType) const;
    bool RequestMaintenance(unsigned short code, _CONNECTION_INFO_T& connection, unsigned short searchType);

    IDeviceInfo* m_pDevice[kSearchTypes] = {nullptr, nullptr};
    IDeviceInfoCallback* m_pCallback = nullptr;
    bool m_bStartSearch = false;
};
