#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>

// A stop request for a background thread: its waits on the service clock end as soon
// as the request is made.
class CStopFlag
{
public:
    void Set();
    void Clear();
    bool IsSet() const;
    // Waits the given service milliseconds; false when the request ended the wait.
    bool WaitFor(qint64 ms);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};
