#include "Scoutra/Scoutra.h"

#include "QArdovaDevice.h"
#include "QOnvifDevice.h"
#include "ScoutraCodes.h"

using namespace ScoutraLib;

Scoutra* Scoutra::createNew(QObject* parent, IDeviceInfoCallback* callback)
{
    return new Scoutra(parent, callback);
}

Scoutra::Scoutra(QObject* parent, IDeviceInfoCallback* callback) : QObject(parent), m_pCallback(callback)
{
    m_pDevice[BroadcastSearch] = CreateDevice(BroadcastSearch);
    m_pDevice[OnvifSearch] = CreateDevice(OnvifSearch);
}

Scoutra::~Scoutra()
{
    DestroyDevices();
}

IDeviceInfo* Scoutra::CreateDevice(unsigned short searchType)
{
    IDeviceInfo* device = nullptr;
    if (searchType == BroadcastSearch)
        device = new QArdovaDevice(this);
    else if (searchType == OnvifSearch)
        device = new QOnvifDevice(this);
    if (device) {
        device->m_nSearchType = searchType;
        device->m_pCallback = m_pCallback;
    }
    return device;
}

IDeviceInfo* Scoutra::Worker(unsigned short searchType) const
{
    return searchType < kSearchTypes ? m_pDevice[searchType] : nullptr;
}

bool Scoutra::StartSearch(unsigned short searchType, unsigned long long /*searchTime*/, unsigned int /*reserved*/,
                          bool clear, QString user, QString password, unsigned int clientCode)
{
    IDeviceInfo* worker = Worker(searchType);
    const bool started = worker && worker->StartDiscovery(clear, user, password, clientCode);
    m_bStartSearch = true;
    return started;
}

void Scoutra::StopSearch(unsigned short searchType)
{
    if (IDeviceInfo* worker = Worker(searchType))
        worker->StopDiscovery();
    m_bStartSearch = false;
}

void Scoutra::StopSearch()
{
    for (IDeviceInfo* worker : m_pDevice) {
        if (worker)
            worker->StopDiscovery();
    }
    m_bStartSearch = false;
}

bool Scoutra::IsStartSearch()
{
    return m_bStartSearch;
}

QDeviceInfo* Scoutra::GetDeviceInfo(_CONNECTION_INFO_T* connection, unsigned short searchType,
                                    unsigned long long timeoutMs, _RT_DEVICEINFO& result)
{
    IDeviceInfo* worker = Worker(searchType);
    if (!worker) {
        result.nResult = SCOUTRA_ERR_ARGUMENT;
        return nullptr;
    }
    return worker->GetDeviceInfo(connection, timeoutMs, result);
}

bool Scoutra::RequestAssignIp(_CONNECTION_INFO_T connection, QString ip, QString mask, QString gateway,
                              unsigned short searchType)
{
    IDeviceInfo* worker = Worker(searchType);
    return worker && worker->RequestAssignIp(&connection, ip, mask, gateway);
}

bool Scoutra::RequestMaintenance(unsigned short code, _CONNECTION_INFO_T& connection, unsigned short searchType)
{
    IDeviceInfo* worker = Worker(searchType);
    return worker && worker->RequestMaintenance(code, &connection);
}

bool Scoutra::RequestReboot(_CONNECTION_INFO_T connection, unsigned short searchType)
{
    return RequestMaintenance(MaintenanceReboot, connection, searchType);
}

bool Scoutra::RequestReset(_CONNECTION_INFO_T connection, unsigned short searchType)
{
    return RequestMaintenance(MaintenanceReset, connection, searchType);
}

bool Scoutra::RequestFactoryDefault(_CONNECTION_INFO_T connection, unsigned short searchType)
{
    return RequestMaintenance(MaintenanceFactoryDefault, connection, searchType);
}

void Scoutra::DestroyDevices()
{
    for (IDeviceInfo*& worker : m_pDevice) {
        delete worker;
        worker = nullptr;
    }
    m_bStartSearch = false;
}
