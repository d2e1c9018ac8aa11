#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Corvix {

class CBaseDev;

// Frees devices whose workers were still running when they were released (a worker inside a
// callback, or a device released from its own worker): it looks every 100 ms and frees each
// device once its workers have ended, never under a running worker.
class CDeviceReaper
{
public:
    static void Adopt(CBaseDev* device);

private:
    CDeviceReaper();
    ~CDeviceReaper();

    void Run();
    std::vector<CBaseDev*> TakeEnded();

    std::mutex m_mutex;
    std::condition_variable m_stopped;
    std::vector<CBaseDev*> m_devices;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace Corvix
