#pragma once

#include "CHashTable.h"
#include "DEV_CREATE_PARAM.h"

#include <shared_mutex>
#include <vector>

namespace Corvix {

class CBaseDev;

// The module behind a handle of the C interface: its devices in a hash table keyed by the
// first 8 bytes of their ids, and the three callbacks the devices report through. Every call
// is safe from any thread: table-wide calls and adding or removing devices take the module
// exclusively, commands share it. Devices are released outside every lock: their sockets
// are shut down, they get command 2, and they are freed once their workers have ended.
class CCorvix
{
public:
    using Creator = CBaseDev* (*)(const DEV_CREATE_PARAM* param);

    // The number of buckets and the modulus of the key hash: the first prime from 10000.
    static const int s_index;
    // How long a release waits for the devices' workers before leaving them to the reaper.
    static constexpr int kReleaseWaitMs = 1000;

    CCorvix() = default;
    virtual ~CCorvix();

    CCorvix(const CCorvix&) = delete;
    CCorvix& operator=(const CCorvix&) = delete;

    // Stores the callbacks (replacing earlier ones) and opens the device table.
    bool Open(CORVIX_CAP_CALLBACK capture, CORVIX_CMD_CALLBACK command, CORVIX_NOTIFY_CALLBACK notify, void* user,
              const char* text);
    // Disconnects and releases every device, closes the table, forgets the callbacks.
    void Close();
    bool AddDevice(const CORVIX_DEV_INFO* info);
    bool RemoveDevice(const CORVIX_DEV_INFO* info);
    // Command 3 with a copy of the record; the result lands in a record of the module's own.
    bool ModifyDevice(const CORVIX_DEV_INFO* info);
    // Hands the command to its device; the result field says 0, the device's refusal, or 3
    // for no such device.
    bool Command(_CORVIX_CMD_DATA* cmd);
    bool DisconnectAll();
    bool RemoveAll();
    bool Query(CORVIX_QRY_DATA*) { return true; }

    static int GetIndex(const char* key, int size);
    // The device objects of an IP camera (over UDP or through an HTTP tunnel) and of a
    // recorder; SetDeviceCreators puts other classes in their place.
    CBaseDev* CreateArdovaIPDev(const DEV_CREATE_PARAM* param);
    CBaseDev* CreateArdovaNVR(const DEV_CREATE_PARAM* param);
    static void SetDeviceCreators(Creator camera, Creator recorder);

private:
    bool DisconnectAllLocked();
    std::vector<CBaseDev*> TakeCollected();
    CBaseDev* CreateDevice(const DEV_CREATE_PARAM* param);
    static void Collect(void* item, void* context);
    static void Release(const std::vector<CBaseDev*>& devices);

    std::shared_mutex m_guard;
    CHashTable m_table;
    CORVIX_CAP_CALLBACK m_capture = nullptr;
    CORVIX_CMD_CALLBACK m_command = nullptr;
    CORVIX_NOTIFY_CALLBACK m_notify = nullptr;
    void* m_user = nullptr;
    std::vector<CBaseDev*> m_collected; // devices the table let go of, under the exclusive lock
};

} // namespace Corvix
