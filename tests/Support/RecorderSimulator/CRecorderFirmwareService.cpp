/*
 * Answers the steps of a firmware upload one packet at a time and writes what arrived into the
 * session's record on the host. Handle picks the reply by the packet's code, and the scenario can
 * replace, add or withhold replies to simulate a misbehaving recorder. Chunks go through OnChunk,
 * which acknowledges at once or through the timer; until then m_unacknowledged marks any further
 * chunk as too early.
 */
#include "CRecorderFirmwareService.h"

#include "CRecorderScenario.h"
#include "CRecorderSession.h"
#include "CRecorderWire.h"

namespace {

constexpr int kNameSize = 128;
constexpr uint32_t kMaxChunk = 1u << 20;

using Fault = CRecorderScenario::Firmware::Fault;

} // namespace

CRecorderFirmwareService::CRecorderFirmwareService(CRecorderSession& session)
    : m_session(session)
    , m_timer(std::make_unique<asio::steady_timer>(session.Executor()))
{
}

size_t CRecorderFirmwareService::PacketSize(const QByteArray& bytes)
{
    switch (CRecorderWire::Get32(bytes, 12)) {
    case kFileName: return CRecorderWire::kHeader + kNameSize;
    case kData: {
        const uint32_t length = CRecorderWire::Get32(bytes, 44);
        // Only the header has to be present to call this. A chunk length above 1 MiB is not added,
        // so such a packet counts as its header alone.
        return length <= kMaxChunk ? CRecorderWire::kHeader + length : CRecorderWire::kHeader;
    }
    default: return CRecorderWire::kHeader;
    }
}

void CRecorderFirmwareService::Stop()
{
    m_timer->cancel();
}

void CRecorderFirmwareService::Reply(uint32_t code, uint32_t field40, uint32_t result)
{
    QByteArray reply = CRecorderWire::Packet(CRecorderWire::Firmware);
    CRecorderWire::Put32(reply, 12, code);
    CRecorderWire::Put32(reply, 40, field40);
    CRecorderWire::Put32(reply, 52, result);
    m_session.Send(reply);
}

void CRecorderFirmwareService::Handle(const QByteArray& packet)
{
    const CRecorderScenario::Firmware& firmware = m_session.Scenario().firmware;
    const int id = m_session.Id();
    switch (CRecorderWire::Get32(packet, 12)) {
    case kAnnounce:
        if (firmware.fault == Fault::SendsComplete) {
            Reply(kComplete);
            return;
        }
        Reply(kAckInfo);
        // This fault sends the size acknowledgement right behind the regular answer, before the
        // client has sent a name or a size.
        if (firmware.fault == Fault::SizeBeforeName)
            Reply(kAckSize);
        return;
    case kFileName: {
        const QByteArray name = packet.mid(CRecorderWire::kHeader, kNameSize);
        m_session.Host().UpdateRecord(id, [&name](CRecorderRecord& record) {
            // The name field has a fixed 128 bytes; the name ends at its first zero byte, or fills
            // the field if there is none.
            record.firmwareName = name.left(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0'));
        });
        if (firmware.fault == Fault::DataAckUnasked)
            Reply(kAckData, 0, 1);
        else
            Reply(kFileName, 0, firmware.nameResult);
        return;
    }
    case kSize:
        m_size = CRecorderWire::Get32(packet, 40);
        Reply(kAckSize, uint32_t(int64_t(m_size) + firmware.sizeDelta));
        return;
    case kData: OnChunk(packet); return;
    case kComplete:
        m_session.Host().UpdateRecord(id, [](CRecorderRecord& record) { record.firmwareComplete = true; });
        Reply(kAckComplete);
        return;
    default: return;
    }
}

void CRecorderFirmwareService::OnChunk(const QByteArray& packet)
{
    const CRecorderScenario::Firmware& firmware = m_session.Scenario().firmware;
    const uint32_t sequence = CRecorderWire::Get32(packet, 48);
    const QByteArray data = packet.mid(CRecorderWire::kHeader);
    const bool early = m_unacknowledged;
    uint32_t received = 0;
    m_session.Host().UpdateRecord(m_session.Id(), [&](CRecorderRecord& record) {
        record.firmwareChunks.append({sequence, data.size()});
        record.firmwareFile.append(data);
        if (early)
            ++record.firmwareFaults;
        // Read right after UpdateRecord returns, so this relies on the host running the function
        // before returning.
        received = uint32_t(record.firmwareFile.size());
    });
    ++m_chunks;
    // The chunk is already recorded at this point but stays unanswered. The count starts at 1, so
    // a setting of 0 does not stop the upload.
    if (firmware.stopAfterChunk == m_chunks) {
        if (firmware.resetAtStop)
            m_session.Close(true);
        else
            m_session.FallSilent();
        return;
    }
    // The completion is acknowledged in place of the last chunk, before the client has announced
    // it. m_size comes from the size packet, which therefore has to precede the data.
    if (firmware.fault == Fault::CompleteBeforeRequest && received >= m_size) {
        Reply(kAckComplete);
        return;
    }
    m_unacknowledged = true;
    if (firmware.ackDelayMs <= 0) {
        AcknowledgeChunk();
        return;
    }
    // Setting the expiry cancels a wait still pending, so a chunk that arrives during the delay
    // restarts it, and one acknowledgement then answers both.
    m_timer->expires_after(std::chrono::milliseconds(firmware.ackDelayMs));
    // The captured pointer keeps the session alive until the handler has run. After Stop cancels
    // the wait, the handler gets an error and sends nothing.
    m_timer->async_wait([self = m_session.shared_from_this(), this](const asio::error_code& error) {
        if (!error && self->IsOpen())
            AcknowledgeChunk();
    });
}

void CRecorderFirmwareService::AcknowledgeChunk()
{
    m_unacknowledged = false;
    Reply(kAckData, 0, 1);
}
