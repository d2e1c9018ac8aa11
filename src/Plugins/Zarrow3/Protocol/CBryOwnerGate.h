#pragma once

#include <mutex>

// The object a connection reports to, reached only through the gate: once
// Detach has returned, no report reaches the owner any more, and a report that
// was running has finished. The lock is recursive, so an owner may detach (and
// go) from inside one of its own reports; the connection then touches nothing
// of the owner after that report returns.
template <typename Owner>
class CBryOwnerGate
{
public:
    void Attach(Owner* owner)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_owner = owner;
    }

    void Detach() { Attach(nullptr); }

    // Runs report(owner) when an owner is attached; false when none is.
    template <typename Report>
    bool With(Report&& report)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (!m_owner)
            return false;
        report(*m_owner);
        return true;
    }

private:
    std::recursive_mutex m_mutex;
    Owner* m_owner = nullptr;
};
