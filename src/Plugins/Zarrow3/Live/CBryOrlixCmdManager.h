#pragma once

#include "CBryConnection.h"
#include "CBryWait.h"

#include <QByteArray>
#include <QString>

#include <atomic>

// One relay address lookup at a time: connect to the relay server, send the
// lookup request, read one reply, close. The result stays until the next lookup.
class CBryOrlixCmdManager : public CBryConnection
{
public:
    CBryOrlixCmdManager();

    void SetEnable(bool enable) { m_enabled = enable; }
    bool IsEnabled() const { return m_enabled; }

    // Starts a lookup, ending one still running; does nothing unless enabled.
    // False for an empty host or port 0.
    bool Connect(const QString& host, uint16_t port, const QByteArray& id, const QByteArray& password,
                 uint8_t scrambleStart);
    // Ends a running lookup; its answer is not taken any more.
    void Disconnect();
    // Blocks until the lookup answers or fails (true), or the limit passes.
    bool blockWait(CBryWait::Duration limit) { return m_wait.blockWait(limit); }

    bool IsSuccess() const;
    // The address the last lookup found; empty when it failed or is still running.
    QString Address() const;

private:
    void OnSocketConnected() override;
    bool OnReceived() override;
    void OnError(const char* where, const asio::error_code& error) override;
    // Under the state mutex: records the outcome, closes and wakes the waiter.
    void Finish(bool success, const QString& address);

    std::atomic<bool> m_enabled{false};
    QByteArray m_request;
    uint8_t m_scrambleStart = 0;
    bool m_success = false;
    QString m_address;
    CBryWait m_wait;
};
