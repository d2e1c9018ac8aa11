#pragma once

#include "CBryConnection.h"
#include "CBryRequest.h"
#include "IBryPacketDispatcher.h"
#include "PACKET_HEADER.h"

#include <atomic>

// A session of the binary command protocol: connects, sends its login request,
// reads the login reply, then runs the receive loop with the session's own
// packet handlers over everything it reads.
class CBryCmdManager : public CBryConnection, protected IBryPacketDispatcher
{
public:
    static constexpr uint32_t kLoginAccepted = 0x1001;

    struct Target {
        QString host;
        uint16_t port = 0;
        CBryRequest::Login login;
    };

    // The host of an address that parses as a URL with a host, else the address itself.
    static QString HostOf(const QString& address);
    // Logged in; read without the state mutex.
    bool IsLinked() const { return m_link.load() == kConnected; }

    // A target that can be connected: a port and a host.
    static bool IsUsable(const QString& address, int port) { return port > 0 && port <= 0xFFFF && !address.isEmpty(); }

protected:
    CBryCmdManager(const char* name, SocketOptions options);

    // Starts connecting to the target; the caller holds the state mutex and has set the state.
    void BeginConnect(const Target& target);
    void ClearLoggedIn() { m_loggedIn = false; }
    // Sets the state and its copy that callers read without the state mutex; under the state mutex.
    void SetLink(State state)
    {
        m_state = state;
        m_link = state;
    }

    // The login reply, under the state mutex. False takes the error path.
    virtual bool OnLoginReply(const PACKET_HEADER& reply, bool accepted) = 0;
    // A packet after login (see IBryPacketDispatcher).
    virtual CBryStep DispatchPacket(const uint8_t* packet, size_t available) = 0;

private:
    void OnSocketConnected() override;
    bool OnReceived() override;
    CBryStep Dispatch(const uint8_t* packet, size_t available) final;

    const SocketOptions m_options;
    Target m_target;
    bool m_loggedIn = false;
    std::atomic<int> m_link{kNeverConnected};
};
