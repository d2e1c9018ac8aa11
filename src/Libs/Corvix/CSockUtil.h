#pragma once

namespace Corvix {

// The library's layer over IPv4 sockets. A handle is the descriptor plus one, so 0 means no
// socket even where descriptor 0 is one. Every wait is bounded by a time-out in milliseconds
// over the whole call; sockets are non-blocking and waited for with poll. Failures show in
// the results only; closing is the caller's business.
class CSockUtil
{
public:
    // Flag of Recv and RecvAll: look at the bytes and leave them queued.
    static constexpr unsigned long kPeek = 2;

    // Bytes received (1 .. len); 0 or below on time-out, a closed connection or an error.
    int Recv(unsigned int sock, unsigned long timeout, unsigned char* buf, int len, unsigned long flags);
    // len when all len bytes arrived in time; any other value is a failure.
    int RecvAll(unsigned int sock, unsigned long timeout, unsigned char* buf, int len, unsigned long flags);
    // Bytes sent (1 .. len); 0 or below on failure.
    int Send(unsigned int sock, unsigned long timeout, unsigned char* buf, int len, unsigned long flags);
    int SendAll(unsigned int sock, unsigned long timeout, unsigned char* buf, int len, unsigned long flags);

    // A new TCP socket connected in time; 0 on failure.
    unsigned int Connect(const char* host, unsigned short port, unsigned long timeout);
    unsigned int Connect(const wchar_t* host, unsigned short port, unsigned long timeout);
    // 0 when the socket got connected in time, -1 when not (also for socket 0 or no address).
    int Connect(unsigned int sock, const char* host, unsigned short port, unsigned long timeout);
    int Connect(unsigned int sock, const wchar_t* host, unsigned short port, unsigned long timeout);
    int Connect(unsigned int sock, unsigned long addr, unsigned short port, unsigned long timeout);

    // A text with a letter is a host name for GetHostByName; otherwise a dotted IPv4 address
    // (1 stored, or 0 when it is not one). -1 when max is below 1. An address is stored as its
    // four bytes in network order read as a signed 32-bit number, sign-extended.
    int StrToAddr(const char* text, unsigned long* addrs, int max);
    int StrToAddr(const wchar_t* text, unsigned long* addrs, int max);
    // Up to max IPv4 addresses of the name in the resolver's order; how many were stored.
    int GetHostByName(const char* name, unsigned long* addrs, int max);
    int GetHostByName(const wchar_t* name, unsigned long* addrs, int max);

    // A UDP socket bound to the local port on every address; 0 when the port is taken.
    unsigned int BindUDP(unsigned short port);
    // Has no effect; false.
    bool SetBlockingMode(unsigned int sock, bool blocking);

    // 1 when the socket has bytes, an end or an error to tell, 0 when nothing came in time,
    // -1 for socket 0.
    static int WaitReadable(unsigned int sock, unsigned long timeout);
    // Which of two sockets has something to tell within the time-out: bit 1 the first, bit 2
    // the second (0 for none: only the first is watched); 0 when nothing came, -1 for a first
    // socket 0.
    static int WaitEitherReadable(unsigned int first, unsigned int second, unsigned long timeout);
    // True when the peer has closed the connection or it failed; looks without waiting and
    // without taking bytes.
    static bool PeerClosed(unsigned int sock);

    // A new TCP socket, not connected yet; 0 on failure.
    static unsigned int Socket();
    // Ends both directions: calls blocked on the socket return.
    static void Shutdown(unsigned int sock);
    static void Close(unsigned int sock);
};

} // namespace Corvix
