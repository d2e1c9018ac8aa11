#include "CBryCmdManager.h"

#include "CBryReceiveLoop.h"

#include <QUrl>

CBryCmdManager::CBryCmdManager(const char* name, SocketOptions options)
    : CBryConnection(name)
    , m_options(options)
{
}

QString CBryCmdManager::HostOf(const QString& address)
{
    const QUrl url(address);
    return url.isValid() && !url.host().isEmpty() ? url.host() : address;
}

void CBryCmdManager::BeginConnect(const Target& target)
{
    m_target = target;
    m_loggedIn = false;
    StartConnect(target.host, target.port, m_options);
}

void CBryCmdManager::OnSocketConnected()
{
    m_loggedIn = false;
    async_request_command(CBryRequest::LoginRequest(m_target.login));
}

bool CBryCmdManager::OnReceived()
{
    return CBryReceiveLoop::Run(m_receive, *this) == CBryReceiveLoop::Ok;
}

CBryStep CBryCmdManager::Dispatch(const uint8_t* packet, size_t available)
{
    if (m_loggedIn)
        return DispatchPacket(packet, available);
    PACKET_HEADER reply;
    std::memcpy(reply.bytes, packet, Bry::kHeaderSize);
    const bool accepted = reply.Type() == Bry::kTypeLogin && reply.U32(Bry::kOffsetCode) == kLoginAccepted;
    m_loggedIn = accepted;
    if (!OnLoginReply(reply, accepted))
        return CBryStep::Error();
    return CBryStep::Done(Bry::kHeaderSize);
}
