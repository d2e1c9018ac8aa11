#pragma once

#include <atomic>

// One waiting call at a time per interface object: a call that comes while
// another waits (re-entered from the Qt events the wait processes, or from a
// second thread) does not get the guard and answers at once.
class CBryWaitGuard
{
public:
    explicit CBryWaitGuard(std::atomic<bool>& busy) : m_busy(busy), m_acquired(!busy.exchange(true)) {}
    ~CBryWaitGuard()
    {
        if (m_acquired)
            m_busy.store(false);
    }
    CBryWaitGuard(const CBryWaitGuard&) = delete;
    CBryWaitGuard& operator=(const CBryWaitGuard&) = delete;

    bool Acquired() const { return m_acquired; }

private:
    std::atomic<bool>& m_busy;
    const bool m_acquired;
};
