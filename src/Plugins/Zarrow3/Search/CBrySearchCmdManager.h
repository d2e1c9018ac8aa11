#pragma once

#include "CBryCmdManager.h"
#include "CBryOwnerGate.h"
#include "CBryRecordRequests.h"
#include "CBrySearchCapabilities.h"
#include "CBrySearchLimits.h"
#include "CBrySearchRequest.h"
#include "CBrySearchStore.h"
#include "CBryWait.h"
#include "IBrySearchOwner.h"
#include "_DATETIME_PARAM.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

// The search session with a recorder: logs in, reads the capability text, carries
// the playback, preview, control, speed and thumbnail requests, the record
// information requests and the event, VA and POS searches, and hands playback
// frames, record information and messages to its owner.
//
// Requests take neither the state mutex nor the owner, so the owner may send them from
// inside a frame callback. Reports other than frames leave the receive loop's locks first.
// A failed connection (I/O error, refused login, unresolvable name) ends
// disconnected, reports message 2 once and fails every waiting call at once.
class CBrySearchCmdManager : public CBryCmdManager
{
public:
    static constexpr uint32_t kConnectionClass = 127;
    static constexpr uint32_t kAllBits = 0xFFFFFFFF;

    explicit CBrySearchCmdManager(const CBrySearchLimits& limits = CBrySearchLimits());
    ~CBrySearchCmdManager() override;

    void SetOwner(IBrySearchOwner* owner) { m_owner.Attach(owner); }
    void SetOemCode(uint32_t oemCode);

    // False, changing nothing, for port 0 or an empty address; true while connecting or connected.
    bool Connect(const QString& address, int port, const QByteArray& user, const QByteArray& password);
    void Disconnect(bool notify);
    // Logged in and the recorder announced the S2 interface (message 1 was due).
    bool IsReady() const;

    // Waits for the reply a search, overlap or export request armed; false at the
    // limit, when the connection failed, or when asked from inside a report.
    bool PollingMsg(CBryWait::Duration limit);
    // Waits, without events, for the reply of the pause request.
    bool blockWait(CBryWait::Duration limit);

    // Playback requests; false, sending nothing, when not logged in.
    bool SetStreamMode(uint32_t mask);
    bool StartPlaybackCmd(const _DATETIME_PARAM& time, uint32_t overlapId);
    bool PreviewCmd(const _DATETIME_PARAM& time, uint32_t overlapId);
    bool PlaybackCtrlCmd(uint32_t code);
    bool S2PlaybackSpeedCtrlCmd(uint32_t code, uint32_t value);
    void SetSpeed(float speed);
    float Speed() const { return m_speed.load(); }
    // False without the S2 interface.
    bool GetThumbnail(int channel, const _DATETIME_PARAM& time, uint64_t key, int value);

    // Record information requests; false when not logged in or one of the kind is outstanding.
    bool GetRecStatusDayHourInfo(const _DATETIME_PARAM& time, uint32_t flag, uint32_t overlapId);
    bool GetRecStatusHourInfo(const _DATETIME_PARAM& time, uint32_t overlapId);
    bool GetRecStatusMinInfo(const _DATETIME_PARAM& time, uint32_t overlapId);
    bool GetOverlapResult(const _DATETIME_PARAM& time);
    bool reqRecStartEndInfo();
    bool reqRec1MinInfo(const _DATETIME_PARAM& time, uint32_t range);
    bool reqRec30MinInfo(const _DATETIME_PARAM& time, uint32_t range);
    bool reqRec1DayInfo(const _DATETIME_PARAM& time, uint32_t range);

    // Searches; false when not logged in. A page request sets needsWait when it was sent.
    bool GetEventCount(uint32_t mask, uint32_t eventMask, const _DATETIME_PARAM& start, const _DATETIME_PARAM& end,
                       uint32_t overlapId);
    bool GetEventData(uint32_t mask, uint32_t eventMask, uint32_t firstRow, uint32_t lastRow,
                      const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t overlapId, bool& needsWait);
    bool GetVAEventCount(uint32_t mask, const std::vector<uint32_t>& types, const _DATETIME_PARAM& start,
                         const _DATETIME_PARAM& end, uint32_t overlapId);
    bool GetVAEventData(uint32_t mask, const std::vector<uint32_t>& types, uint32_t firstRow, uint32_t lastRow,
                        const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t overlapId,
                        bool& needsWait);
    bool GetPosEventCount(uint32_t mask, const _DATETIME_PARAM& start, const _DATETIME_PARAM& end,
                          uint32_t overlapId, const QString& filter, uint32_t pageSize);
    bool GetPosEventData(uint32_t mask, uint32_t firstRow, const _DATETIME_PARAM& start, const _DATETIME_PARAM& end,
                         uint32_t overlapId, const QString& filter, uint32_t pageSize, bool& needsWait);
    // A copy of a search's results.
    CBrySearchStore Store(CBrySearchStore::Kind kind) const;

    void SetMaskChannel(uint32_t mask) { m_mask = mask; }
    uint32_t GetMaskChannel() const { return m_mask.load(); }
    // Set for the first of two overlapped sections: playback and preview carry its mark.
    void SetOverlapSection(bool first) { m_firstSection = first; }
    // The second recorded stream of a dual-recording recorder for playback and preview.
    void SetSubStream(bool second) { m_subStream = second; }
    // Whether the last play command played forward.
    void SetForward(bool forward) { m_forward = forward; }
    bool IsForward() const { return m_forward.load(); }
    CBrySearchCapabilities Capabilities() const;
    // The address, port and login of the last Connect.
    Target LastTarget() const;

private:
    using Buffer = CBrySearchRequest::Buffer;

    bool OnLoginReply(const PACKET_HEADER& reply, bool accepted) override;
    CBryStep DispatchPacket(const uint8_t* packet, size_t available) override;
    void AfterReceived() override;
    void OnError(const char* where, const asio::error_code& error) override;
    void AfterError() override;

    CBryStep ReceiveVideo(const uint8_t* packet, size_t available, bool picture);
    CBryStep ReceiveAudio(const uint8_t* packet, size_t available);
    CBryStep ReceiveControl(const uint8_t* packet, size_t available);
    CBryStep ReceivePause(const uint8_t* packet, bool sequenced);
    CBryStep ReceiveInfo(const uint8_t* packet, size_t available);
    CBryStep ReceiveRecord(const uint8_t* packet, size_t available, uint32_t code, size_t size);
    CBryStep ReceiveRange(const uint8_t* packet, size_t available);
    CBryStep ReceiveMap(const uint8_t* packet, size_t available, uint32_t code);
    CBryStep ReceiveSearch(CBrySearchStore::Kind kind, const uint8_t* packet, size_t available);
    void Deliver(const RECEIVE_BUF& frame);

    // Sends when logged in; false otherwise.
    bool Send(Buffer request);
    // Sends a record request of a kind unless one is outstanding.
    bool SendRecord(CBryRecordRequests::Kind kind, Buffer request);
    bool SendMap(uint32_t code, std::initializer_list<uint32_t> words, uint64_t requestTime, uint32_t range);
    // Runs after the receive step, without the connection's locks.
    void Later(std::function<void()> report);
    void LaterRecStatus(uint32_t code, const uint8_t* data, size_t size);
    void LaterMessage(uint32_t type, uint64_t param = 0);
    void RunLater();
    void ResetSession();
    bool Waitable(const char* operation) const;

    CBryOwnerGate<IBrySearchOwner> m_owner;
    const CBrySearchLimits m_limits;
    Target m_target;
    uint32_t m_oemCode = 0;
    CBryWait m_done;
    CBryWait m_pause;

    // Written by callers and by the receive loop.
    std::atomic<uint32_t> m_mask{0};
    std::atomic<bool> m_firstSection{false};
    std::atomic<float> m_speed{1.0f};
    std::atomic<bool> m_forward{true};
    std::atomic<bool> m_pausePending{false};
    std::atomic<bool> m_subStream{false};

    // Under m_sessionMutex (after the state mutex when both are taken).
    mutable std::mutex m_sessionMutex;
    CBrySearchCapabilities m_capabilities;
    CBryRecordRequests m_requests;
    CBrySearchStore m_stores[3];
    uint32_t m_lastStreamMask = 0;
    uint32_t m_pauseSequence = 0;

    // Receive loop only (under the state mutex).
    int64_t m_timeOffset = 0;

    std::mutex m_laterMutex;
    std::vector<std::function<void()>> m_later;
};
