/*
 * Collects reports from the library's threads for a test to read on its own. The log's address is
 * given as the user pointer together with Callback, so the log must outlive the last report. One
 * mutex guards the list for writing and reading.
 */
#pragma once

#include "Corvix/Corvix.h"

#include <QList>

#include <condition_variable>
#include <mutex>
#include <thread>

// Keeps every command report of the command callback, with the thread it came on.
class CommandLog
{
public:
    struct Report
    {
        _CORVIX_CMD_DATA record;
        std::thread::id thread;
        void* user;
    };

    static bool Callback(_CORVIX_CMD_DATA* data, void* user)
    {
        CommandLog* log = static_cast<CommandLog*>(user);
        {
            std::lock_guard<std::mutex> lock(log->m_mutex);
            log->m_reports.append({*data, std::this_thread::get_id(), user});
        }
        // Notified after the lock is released, so a woken waiter can take it at once.
        log->m_added.notify_all();
        return true;
    }

    QList<Report> Reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }

    // The first report of the code (and device, when given); false when none comes in time.
    bool Wait(int code, Report* found, const char* id = nullptr, int ms = 5000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition is tested before the first wait and scans from the oldest report, so one
        // that came earlier counts too. On a timeout the caller's report is left unchanged.
        return m_added.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            for (const Report& report : m_reports) {
                if (report.record.nCmd == code && (!id || qstrcmp(report.record.szDevId, id) == 0)) {
                    *found = report;
                    return true;
                }
            }
            return false;
        });
    }

    // Counts what has arrived so far, without waiting.
    int Count(int code)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int count = 0;
        for (const Report& report : m_reports)
            count += report.record.nCmd == code ? 1 : 0;
        return count;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_added;
    QList<Report> m_reports;
};
