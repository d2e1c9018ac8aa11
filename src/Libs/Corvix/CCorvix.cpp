#include "CCorvix.h"

#include "CArdovaNVRTCP.h"
#include "CArdovaTCP.h"
#include "CArdovaUDP.h"
#include "CBaseDev.h"
#include "CDeviceReaper.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace Corvix {

const int CCorvix::s_index = CHashTable::GetPrime(10000);

namespace {

constexpr int kKeyBytes = 8;
constexpr int kReleaseLookMs = 10;

// Cameras over UDP or through an HTTP tunnel; recorders through an HTTP tunnel.
CBaseDev* CreateCamera(const DEV_CREATE_PARAM* param)
{
    if (param->info.nTransport == CORVIX_TRANSPORT_UDP)
        return new CArdovaUDP(param);
    return new CArdovaTCP(param);
}

CBaseDev* CreateRecorder(const DEV_CREATE_PARAM* param)
{
    return new CArdovaNVRTCP(param);
}

// Filled before any code runs, so that a test build may put its own devices in their place.
std::atomic<CCorvix::Creator> g_cameraCreator{CreateCamera};
std::atomic<CCorvix::Creator> g_recorderCreator{CreateRecorder};

int IndexOf(const char* id)
{
    return CCorvix::GetIndex(id, CCorvix::s_index);
}

// Ids compare as Latin-1 text over the whole field; a bucket keeps them in descending order.
int CompareIds(const char* stored, const char* key)
{
    return std::strncmp(stored, key, sizeof(CORVIX_DEV_INFO::szDevId));
}

int CompareDevices(void* item, void* key, void*)
{
    return CompareIds(static_cast<CBaseDev*>(item)->GetId(), static_cast<CBaseDev*>(key)->GetId());
}

int CompareDeviceToId(void* item, void* key, void*)
{
    return CompareIds(static_cast<CBaseDev*>(item)->GetId(), static_cast<const char*>(key));
}

bool RunCommand(void* item, void* cmd, void* result, void*)
{
    *static_cast<CORVIX_ERR*>(result) = static_cast<CBaseDev*>(item)->Command(static_cast<_CORVIX_CMD_DATA*>(cmd));
    return true;
}

bool Disconnect(void* item, void*, void*, void*)
{
    _CORVIX_CMD_DATA cmd;
    CBaseDev* device = static_cast<CBaseDev*>(item);
    CBaseDev::MakeCommand(&cmd, QString(), CORVIX_CMD_DISCONNECT, 0, 0, 0);
    device->Command(&cmd);
    return true;
}

bool IsTunnel(int transport)
{
    return transport == CORVIX_TRANSPORT_TUNNEL || transport == CORVIX_TRANSPORT_TUNNEL2;
}

} // namespace

CCorvix::~CCorvix()
{
    Close();
}

void CCorvix::SetDeviceCreators(Creator camera, Creator recorder)
{
    g_cameraCreator = camera;
    g_recorderCreator = recorder;
}

CBaseDev* CCorvix::CreateArdovaIPDev(const DEV_CREATE_PARAM* param)
{
    const Creator create = g_cameraCreator;
    return create ? create(param) : nullptr;
}

CBaseDev* CCorvix::CreateArdovaNVR(const DEV_CREATE_PARAM* param)
{
    const Creator create = g_recorderCreator;
    return create ? create(param) : nullptr;
}

int CCorvix::GetIndex(const char* key, int size)
{
    return size > 0 ? int(CHashTable::Hash(reinterpret_cast<const unsigned char*>(key), key ? kKeyBytes : 0,
                                           (unsigned long)size))
                    : 0;
}

bool CCorvix::Open(CORVIX_CAP_CALLBACK capture, CORVIX_CMD_CALLBACK command, CORVIX_NOTIFY_CALLBACK notify,
                   void* user, const char*)
{
    std::unique_lock<std::shared_mutex> lock(m_guard);
    m_capture = capture;
    m_command = command;
    m_notify = notify;
    m_user = user;
    return m_table.Open(s_index, Collect, this);
}

// Kind 1: a camera over UDP or an HTTP tunnel; kind 3: a recorder over an HTTP tunnel.
CBaseDev* CCorvix::CreateDevice(const DEV_CREATE_PARAM* param)
{
    const int transport = param->info.nTransport;
    switch (param->info.nKind) {
    case CORVIX_KIND_IP_CAMERA:
        return transport == CORVIX_TRANSPORT_UDP || IsTunnel(transport) ? CreateArdovaIPDev(param) : nullptr;
    case CORVIX_KIND_RECORDER:
        return IsTunnel(transport) ? CreateArdovaNVR(param) : nullptr;
    default:
        return nullptr;
    }
}

bool CCorvix::AddDevice(const CORVIX_DEV_INFO* info)
{
    if (!info)
        return false;
    std::unique_lock<std::shared_mutex> lock(m_guard);
    if (m_table.GetSize() == 0)
        return false;
    DEV_CREATE_PARAM param{};
    param.info = *info;
    param.capture = m_capture;
    param.command = m_command;
    param.notify = m_notify;
    param.user = m_user;
    CBaseDev* device = CreateDevice(&param);
    if (!device)
        return false;
    if (m_table.Add(IndexOf(device->GetId()), CompareDevices, device, nullptr))
        return true;
    delete device;
    return false;
}

bool CCorvix::RemoveDevice(const CORVIX_DEV_INFO* info)
{
    if (!info)
        return false;
    CBaseDev* device = nullptr;
    {
        std::unique_lock<std::shared_mutex> lock(m_guard);
        device = static_cast<CBaseDev*>(
            m_table.Remove(IndexOf(info->szDevId), CompareDeviceToId, const_cast<char*>(info->szDevId), nullptr));
    }
    if (!device)
        return false;
    Release({device});
    return true;
}

bool CCorvix::Command(_CORVIX_CMD_DATA* cmd)
{
    if (!cmd)
        return false;
    CORVIX_ERR result = CORVIX_NO_DEVICE;
    {
        std::shared_lock<std::shared_mutex> lock(m_guard);
        m_table.Execute(IndexOf(cmd->szDevId), CompareDeviceToId, cmd->szDevId, nullptr, RunCommand, cmd, &result,
                        nullptr);
    }
    cmd->nResult = result;
    return result == CORVIX_OK;
}

bool CCorvix::ModifyDevice(const CORVIX_DEV_INFO* info)
{
    if (!info)
        return false;
    _CORVIX_CMD_DATA cmd{};
    std::memcpy(cmd.szDevId, info->szDevId, sizeof(cmd.szDevId));
    cmd.nCmd = CORVIX_CMD_MODIFY_DEVICE;
    cmd.nArg1 = reinterpret_cast<uintptr_t>(info);
    return Command(&cmd);
}

bool CCorvix::DisconnectAllLocked()
{
    return m_table.Traverse(Disconnect, nullptr, nullptr, nullptr);
}

bool CCorvix::DisconnectAll()
{
    std::unique_lock<std::shared_mutex> lock(m_guard);
    return DisconnectAllLocked();
}

void CCorvix::Collect(void* item, void* context)
{
    static_cast<CCorvix*>(context)->m_collected.push_back(static_cast<CBaseDev*>(item));
}

std::vector<CBaseDev*> CCorvix::TakeCollected()
{
    std::vector<CBaseDev*> devices;
    devices.swap(m_collected);
    return devices;
}

bool CCorvix::RemoveAll()
{
    std::vector<CBaseDev*> devices;
    {
        std::unique_lock<std::shared_mutex> lock(m_guard);
        if (!DisconnectAllLocked() || !m_table.Clear())
            return false;
        devices = TakeCollected();
    }
    Release(devices);
    return true;
}

void CCorvix::Close()
{
    std::vector<CBaseDev*> devices;
    {
        std::unique_lock<std::shared_mutex> lock(m_guard);
        DisconnectAllLocked();
        m_table.Close();
        m_capture = nullptr;
        m_command = nullptr;
        m_notify = nullptr;
        m_user = nullptr;
        devices = TakeCollected();
    }
    Release(devices);
}

// Outside every lock of the module: a device waited for here may be calling back into it.
void CCorvix::Release(const std::vector<CBaseDev*>& devices)
{
    for (CBaseDev* device : devices) {
        device->ShutdownSockets();
        Disconnect(device, nullptr, nullptr, nullptr);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReleaseWaitMs);
    for (CBaseDev* device : devices) {
        while (!device->IsOnWorker() && !device->WorkersEnded() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(kReleaseLookMs));
        if (device->WorkersEnded()) {
            delete device;
        } else {
            // The module's caller may go once this returns: nothing reaches its callbacks later.
            device->Silence();
            CDeviceReaper::Adopt(device);
        }
    }
}

} // namespace Corvix
