#pragma once

#include "CBryCmdManager.h"
#include "CBryOwnerGate.h"
#include "IBryEventOwner.h"

#include <atomic>

// A recorder's event session: logs in, subscribes to the events of a channel
// mask and hands every report to the owner. The first report after each
// subscription only arms the delivery. Reports no connection state.
class CBryEventCmdManager : public CBryCmdManager
{
public:
    CBryEventCmdManager();

    void SetOwner(IBryEventOwner* owner) { m_owner.Attach(owner); }
    // Connecting or connected: nothing more. False, changing nothing, for port 0
    // or an empty address.
    bool Connect(const QString& address, int port, const QByteArray& user, const QByteArray& password,
                 uint32_t oemCode);
    void Disconnect();
    // A new mask is stored and, when connected, subscribed to.
    void SetEventChannel(uint32_t mask);

private:
    bool OnLoginReply(const PACKET_HEADER& reply, bool accepted) override;
    CBryStep DispatchPacket(const uint8_t* packet, size_t available) override;
    void OnError(const char* where, const asio::error_code& error) override;
    void Subscribe();

    CBryOwnerGate<IBryEventOwner> m_owner;
    std::atomic<uint32_t> m_mask{0};
    bool m_firstReport = true;
};
