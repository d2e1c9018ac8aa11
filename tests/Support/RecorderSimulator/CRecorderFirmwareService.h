#pragma once

#include <QByteArray>

#include <asio.hpp>

#include <cstdint>
#include <memory>

class CRecorderSession;

// The recorder side of the firmware upload (packet type 17), written from its
// tables: 256 is answered by 257, the file name (264) by 264 with the scenario's
// result, the size (258) by 259, every chunk (260) by 261 and the completion (262)
// by 263. It keeps the received file, and counts a fault when a chunk comes before
// the previous one was acknowledged. Faults, silence and resets on demand.
class CRecorderFirmwareService
{
public:
    enum Code : uint32_t {
        kAnnounce = 256,
        kAckInfo = 257,
        kSize = 258,
        kAckSize = 259,
        kData = 260,
        kAckData = 261,
        kComplete = 262,
        kAckComplete = 263,
        kFileName = 264,
    };

    explicit CRecorderFirmwareService(CRecorderSession& session);

    // The whole size of an upgrade packet whose header is at the start of the bytes.
    static size_t PacketSize(const QByteArray& bytes);
    void Handle(const QByteArray& packet);
    void Stop();

private:
    void Reply(uint32_t code, uint32_t field40 = 0, uint32_t result = 0);
    void OnChunk(const QByteArray& packet);
    void AcknowledgeChunk();

    CRecorderSession& m_session;
    std::unique_ptr<asio::steady_timer> m_timer;
    uint32_t m_size = 0;
    int m_chunks = 0;
    bool m_unacknowledged = false;
};
