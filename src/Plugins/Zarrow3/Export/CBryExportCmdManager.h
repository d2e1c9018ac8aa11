#pragma once

#include "CBryCmdManager.h"
#include "CBryDstEnd.h"
#include "CBryOwnerGate.h"
#include "CBryWait.h"
#include "IBryExportOwner.h"
#include "_DATETIME_PARAM.h"

#include <array>
#include <atomic>
#include <vector>

// The export session with a recorder: logs in with the class of the recorded stream,
// reads the end of daylight saving time from the capability text, asks for overlaps
// and export sizes, starts the export of a range and hands the frames of the selected
// channels to its owner.
//
// No packet marks the end of a range: the recorder closes the connection (end of
// file), which the owner takes as the end of the export. A reset or any other
// failure ends the connection as disconnected (message 2 through the owner).
class CBryExportCmdManager : public CBryCmdManager
{
public:
    static constexpr size_t kOverlapInfoSize = 128;
    using OverlapInfo = std::array<uint8_t, kOverlapInfoSize>;

    CBryExportCmdManager();
    ~CBryExportCmdManager() override;

    void SetOwner(IBryExportOwner* owner) { m_owner.Attach(owner); }
    void SetOemCode(uint32_t oemCode);
    void SetConnectionClass(uint32_t connectionClass);

    // True when a connection attempt was started or one is under way or established
    // (the wake flag is then set); false, changing nothing, for port 0 or no address.
    bool Connect(const QString& address, int port, const QByteArray& user, const QByteArray& password);
    // Closes the connection without a report.
    void Disconnect();

    // Requests; false, sending nothing, when not logged in.
    bool SetStreamMode(uint32_t mask);
    bool GetOverlapResult(const _DATETIME_PARAM& start);
    bool GetExportSize(const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t mask, uint32_t overlap);
    bool Start(const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t mask, uint32_t overlap);

    // The wake flag: cleared when a request to wait for is issued, set by its reply.
    void ArmWait() { m_wake.Arm(); }
    // Waits for the wake flag, processing the caller's Qt events; false at the limit or
    // when the connection failed.
    bool PollingMsg(CBryWait::Duration limit) { return m_wake.PollingMsg(limit); }

    // Waits, processing the caller's Qt events, for the capability reply of this login
    // (the end of daylight saving time the range requests need); false at the limit.
    bool WaitCapabilities(CBryWait::Duration limit) { return m_capabilities.PollingMsg(limit); }

    void SetMaskChannel(uint32_t mask) { m_mask = mask; }
    uint32_t GetMaskChannel() const { return m_mask.load(); }
    void SetSecondOccurrence(bool on) { m_secondOccurrence = on; }
    CBryDstEnd DstEnd() const;
    OverlapInfo GetOverlapInfo() const;
    void ClearOverlapInfo();
    // The byte count of the last export size reply.
    int64_t LastExportSize() const { return m_exportSize.load(); }

private:
    enum class End { None, EndOfFile, Failure };

    bool OnLoginReply(const PACKET_HEADER& reply, bool accepted) override;
    CBryStep DispatchPacket(const uint8_t* packet, size_t available) override;
    void AfterReceived() override;
    void OnError(const char* where, const asio::error_code& error) override;
    void AfterError() override;

    CBryStep ReceiveFrame(const uint8_t* packet, size_t available, bool video);
    CBryStep ReceiveControl(const uint8_t* packet, size_t available);
    CBryStep ReceiveInfo(const uint8_t* packet, size_t available);
    bool Send(CBryRequest::Buffer request);
    bool SendRange(uint32_t code, const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t mask,
                   uint32_t overlap);

    CBryOwnerGate<IBryExportOwner> m_owner;
    Target m_target;
    CBryWait m_wake;
    CBryWait m_capabilities;
    std::atomic<uint32_t> m_mask{0};
    std::atomic<bool> m_secondOccurrence{false};
    // The value message 73 points at; stays valid while the connection lives.
    std::atomic<int64_t> m_exportSize{0};

    // Under m_sessionMutex (after the state mutex when both are taken).
    mutable std::mutex m_sessionMutex;
    uint32_t m_oemCode = 0;
    uint32_t m_connectionClass = CBryRequest::kClassOther;
    CBryDstEnd m_dstEnd;
    OverlapInfo m_overlapInfo{};

    // Receive loop only (under the state mutex).
    int64_t m_timeOffset = 0;
    // Reports of the last receive step or failure, made after it without the state mutex.
    bool m_sizeReport = false;
    bool m_wakeReport = false;
    bool m_capabilitiesReport = false;
    End m_end = End::None;
};
