#pragma once

namespace Corvix {

// One slot of the RTP port pool: a local UDP port, free, reserved by a device or bound.
struct CRTPPortInfo
{
    enum STATUS { STATUS_FREE = 0, STATUS_RESERVED = 1, STATUS_BOUND = 2 };

    STATUS status = STATUS_FREE;
    unsigned int socket = 0;
    unsigned short port = 0;
    unsigned short secondPort = 0;

    void Set(STATUS newStatus, unsigned int newSocket, unsigned short newPort, unsigned short newSecondPort)
    {
        status = newStatus;
        socket = newSocket;
        port = newPort;
        secondPort = newSecondPort;
    }
    void Reserve() { Set(STATUS_RESERVED, 0, 0, 0); }
    void Assign(unsigned int newSocket, unsigned short newPort, unsigned short newSecondPort)
    {
        Set(STATUS_BOUND, newSocket, newPort, newSecondPort);
    }
    // Free again; the socket value stays.
    void Release() { Set(STATUS_FREE, socket, 0, 0); }
};

} // namespace Corvix
