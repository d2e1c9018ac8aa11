#include "CDeviceReaper.h"

#include "CBaseDev.h"

#include <QtDebug>

#include <chrono>

namespace Corvix {

namespace {

constexpr int kLookMs = 100;
constexpr int kLastWaitMs = 1000;

} // namespace

CDeviceReaper::CDeviceReaper() : m_thread([this] { Run(); }) {}

// At unload: devices whose workers end soon are freed; any other is left, with a log line.
CDeviceReaper::~CDeviceReaper()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_stopped.notify_all();
    m_thread.join();
    for (int waited = 0; waited < kLastWaitMs && !m_devices.empty(); waited += kLookMs) {
        for (CBaseDev* device : TakeEnded())
            delete device;
        if (!m_devices.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(kLookMs));
    }
    if (!m_devices.empty())
        qWarning("[CDeviceReaper::~CDeviceReaper] ERROR - %d devices still working at unload: left behind",
                 int(m_devices.size()));
}

void CDeviceReaper::Adopt(CBaseDev* device)
{
    static CDeviceReaper reaper;
    std::lock_guard<std::mutex> lock(reaper.m_mutex);
    reaper.m_devices.push_back(device);
}

std::vector<CBaseDev*> CDeviceReaper::TakeEnded()
{
    std::vector<CBaseDev*> ended;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_devices.begin(); it != m_devices.end();) {
        if ((*it)->WorkersEnded()) {
            ended.push_back(*it);
            it = m_devices.erase(it);
        } else {
            ++it;
        }
    }
    return ended;
}

void CDeviceReaper::Run()
{
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_stopped.wait_for(lock, std::chrono::milliseconds(kLookMs), [this] { return m_stop; }))
                return;
        }
        for (CBaseDev* device : TakeEnded())
            delete device;
    }
}

} // namespace Corvix
