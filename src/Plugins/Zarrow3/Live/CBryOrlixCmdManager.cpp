#include "CBryOrlixCmdManager.h"

#include "_stOrlixPacket.h"

#include <QDebug>

namespace {

// The relay server gets no socket options of the command sessions.
constexpr CBryConnection::SocketOptions kOptions{false, false};

} // namespace

CBryOrlixCmdManager::CBryOrlixCmdManager()
    : CBryConnection("relay")
{
}

bool CBryOrlixCmdManager::Connect(const QString& host, uint16_t port, const QByteArray& id,
                                  const QByteArray& password, uint8_t scrambleStart)
{
    if (!m_enabled)
        return false;
    if (host.isEmpty() || port == 0) {
        qDebug("[CBryOrlixCmdManager::Connect] ERROR - no relay server to ask");
        return false;
    }
    if (id.size() > int(_stOrlixPacket::kLookupFieldSize) || password.size() > int(_stOrlixPacket::kLookupFieldSize))
        qDebug("[CBryOrlixCmdManager::Connect] INFO - relay id of %d and password of %d bytes sent as their first %zu "
               "bytes",
               int(id.size()), int(password.size()), _stOrlixPacket::kLookupFieldSize);
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_request = _stOrlixPacket::LookupRequest(id, password, scrambleStart);
    m_scrambleStart = scrambleStart;
    m_success = false;
    m_address.clear();
    m_wait.Arm();
    m_state = kConnecting;
    StartConnect(host, port, kOptions);
    return true;
}

void CBryOrlixCmdManager::Disconnect()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    CloseSocket();
    qDebug("[CBryOrlixCmdManager::Disconnect] INFO - Orlix DisConnect OK.");
    if (m_state == kConnecting)
        m_success = false;
    m_state = kDisconnected;
}

bool CBryOrlixCmdManager::IsSuccess() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_success;
}

QString CBryOrlixCmdManager::Address() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_success ? m_address : QString();
}

void CBryOrlixCmdManager::OnSocketConnected()
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(m_request.constData());
    async_request_command(std::vector<uint8_t>(bytes, bytes + m_request.size()));
}

bool CBryOrlixCmdManager::OnReceived()
{
    _stOrlixPacket reply;
    size_t used = 0;
    switch (reply.Parse(m_receive.Data(), m_receive.Size(), m_scrambleStart, used)) {
    case _stOrlixPacket::NeedMore:
        return true;
    case _stOrlixPacket::Refused:
        qDebug("[CBryOrlixCmdManager::OnReceived] ERROR - the relay server's reply is not a lookup reply or too large");
        return false;
    case _stOrlixPacket::Complete:
        break;
    }
    m_receive.Consume(used);
    if (reply.nResult != 0) {
        QString text;
        reply.GetErrorCodeString(text);
        qDebug("[CBryOrlixCmdManager::OnReceived] ERROR - Error : %s", qUtf8Printable(text));
        Finish(false, QString());
        return true;
    }
    const QString address = reply.Address();
    if (address.isEmpty())
        qDebug("[CBryOrlixCmdManager::OnReceived] ERROR - the relay server gave no usable address");
    Finish(!address.isEmpty(), address);
    return true;
}

void CBryOrlixCmdManager::OnError(const char* where, const asio::error_code& error)
{
    qDebug("[CBryOrlixCmdManager::OnError] ERROR - relay lookup %s failed: %s", where, error.message().c_str());
    Finish(false, QString());
}

void CBryOrlixCmdManager::Finish(bool success, const QString& address)
{
    if (m_state != kConnecting)
        return;
    CloseSocket();
    m_success = success;
    m_address = address;
    m_state = success ? kConnected : kDisconnected;
    m_wait.Wake();
}
