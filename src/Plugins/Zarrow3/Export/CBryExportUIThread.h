#pragma once

#include "CBryExportLimits.h"
#include "_DATETIME_PARAM.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>

class CBryExportCmdManager;

// The layer between an export object and its export connection: blocking calls that
// wait on the caller's thread, processing its Qt events. Runs no thread of its own.
// One waiting call at a time: another one answers false at once.
class CBryExportUIThread
{
public:
    explicit CBryExportUIThread(const CBryExportLimits& limits = CBryExportLimits());
    ~CBryExportUIThread();
    CBryExportUIThread(const CBryExportUIThread&) = delete;
    CBryExportUIThread& operator=(const CBryExportUIThread&) = delete;

    const std::shared_ptr<CBryExportCmdManager>& Connection() const { return m_connection; }

    // Logged in within the limit (true at once when already connected); the capability
    // reply of the login is waited for, at most as long again.
    bool Connect(const QString& address, int port, const QByteArray& user, const QByteArray& password,
                 uint32_t oemCode, bool stream1);
    bool Disconnect();
    // The replies arrived within the limit.
    bool GetOverlapResult(const _DATETIME_PARAM& start);
    bool GetExportSize(const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t mask, int overlap);
    // Queue their requests; true always.
    bool Start(const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t mask, int overlap);
    bool Stop();
    bool SetStreamMode(uint32_t mask);

private:
    // Issues a request through send and waits for its reply.
    template <typename Send>
    bool Ask(Send&& send);

    const CBryExportLimits m_limits;
    std::shared_ptr<CBryExportCmdManager> m_connection;
    std::atomic<bool> m_waiting{false};
};
