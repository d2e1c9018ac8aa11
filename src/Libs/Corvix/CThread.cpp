#include "CThread.h"

#include <QtDebug>

#include <chrono>

namespace Corvix {

namespace {

constexpr int kWaitStepMs = 100;
constexpr int kDelayStepMs = 200;
constexpr int kDestroyStepMs = 10;

void Sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace

CThread::CThread() : m_state(std::make_shared<State>()) {}

CThread::~CThread()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_worker.joinable())
        return;
    if (m_worker.get_id() == std::this_thread::get_id()) {
        m_worker.detach();
        return;
    }
    m_state->exitRequested = true;
    for (int waited = 0; !m_state->stopped && waited < kDestroyWaitMs; waited += kDestroyStepMs)
        Sleep(kDestroyStepMs);
    if (m_state->stopped) {
        m_worker.join();
        return;
    }
    qWarning("[CThread::~CThread] ERROR - worker \"%s\" still running after %d ms: left behind",
             qPrintable(m_name), kDestroyWaitMs);
    m_worker.detach();
}

bool CThread::CreateThread(const QString& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_worker.joinable()) {
        if (!m_state->stopped)
            return false;
        m_worker.join(); // the last worker has ended: only its return is left
    }
    if (!OnThreadCreate())
        return false;
    if (!name.isEmpty())
        m_name = name;
    m_state->exitRequested = false;
    m_state->stopped = false;
    std::shared_ptr<State> state = m_state;
    m_worker = std::thread([this, state] { Run(state); });
    return true;
}

void CThread::Run(const std::shared_ptr<State>& state)
{
    bool requested = false;
    if (OnThreadStart()) {
        while (!(requested = state->exitRequested)) {
            state->busy = true;
            if (!DoJob())
                break;
            state->busy = false;
        }
    }
    state->busy = false;
    if (requested)
        OnNormalExit();
    else
        OnAbnormalExit();
    OnExit();
    state->stopped = true;
}

void CThread::SetName(const QString& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!name.isEmpty())
        m_name = name;
}

QString CThread::GetName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_name;
}

void CThread::DeleteThread()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_worker.joinable())
        m_state->exitRequested = true;
}

bool CThread::IsWorkerThread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_worker.joinable() && m_worker.get_id() == std::this_thread::get_id();
}

void CThread::JoinEnded()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_worker.joinable())
        m_worker.join();
}

bool CThread::Wait(int seconds)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_worker.joinable())
            return true;
    }
    if (seconds < 1 || IsWorkerThread())
        return false;
    for (int step = 0; step < seconds * (1000 / kWaitStepMs); ++step) {
        Sleep(kWaitStepMs);
        if (m_state->stopped && !m_state->busy) {
            JoinEnded();
            return true;
        }
    }
    return false;
}

bool CThread::Delay(int seconds)
{
    if (seconds < 1)
        return true;
    for (int step = 0; step < seconds * (1000 / kDelayStepMs); ++step) {
        if (m_state->exitRequested)
            return false;
        Sleep(kDelayStepMs);
    }
    return true;
}

} // namespace Corvix
