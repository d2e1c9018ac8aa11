#pragma once

#include "CBrySearchCmdManager.h"
#include "CBrySearchLimits.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <list>
#include <memory>
#include <vector>

// The layer between a search object and its search connection: turns a search's
// parameters into the masks and dates of the requests, and offers blocking calls
// that wait on the caller's thread. Runs no thread of its
// own. One waiting call at a time: another one answers false at once.
class CBrySearchUIThread
{
public:
    explicit CBrySearchUIThread(const CBrySearchLimits& limits = CBrySearchLimits());
    ~CBrySearchUIThread();
    CBrySearchUIThread(const CBrySearchUIThread&) = delete;
    CBrySearchUIThread& operator=(const CBrySearchUIThread&) = delete;

    const std::shared_ptr<CBrySearchCmdManager>& Connection() const { return m_connection; }

    bool Connect(const QString& address, int port, const QByteArray& user, const QByteArray& password,
                 uint32_t oemCode);
    bool Disconnect();
    bool SetStreamMode(uint32_t mask);
    uint32_t GetMaskChannel() const;

    // Playback.
    bool StartPlaybackCmd(const _DATETIME_PARAM& time, int overlapId);
    bool PreviewCmd(const _DATETIME_PARAM& time, int overlapId);
    // A pause (10, 70) waits for its reply; every other code answers true.
    bool PlaybackCtrlCmd(uint32_t code);
    bool PlaybackCtrlPause(uint32_t code, bool wait);
    bool FastForward();
    bool FastRew();
    bool GetThumbnail(int channel, const _DATETIME_PARAM& time, uint64_t key, int value);

    // Record information: false only when not connected; results come as reports.
    bool GetRecStatusDayHourInfo(const _DATETIME_PARAM& time, uint32_t flag, int overlapId);
    bool GetRecStatusHourInfo(const _DATETIME_PARAM& time, int overlapId);
    bool GetRecStatusMinInfo(const _DATETIME_PARAM& time, int overlapId);
    bool ReqRecStartEndInfo();
    bool ReqRec1MinInfo(const _DATETIME_PARAM& time, uint32_t range);
    bool ReqRec30MinInfo(const _DATETIME_PARAM& time, uint32_t range);
    bool ReqRec1DayInfo(const _DATETIME_PARAM& time, uint32_t range);
    // Asks for the day's overlapped sections; with wait, true when the reply came in time.
    bool GetOverlapResult(const _DATETIME_PARAM& time, bool wait);

    // Searches: wait for the reply; false when not connected or unanswered.
    bool GetEventCount(const std::list<int>& channels, const std::vector<int>& types, const QDateTime& start,
                       const QDateTime& end, int& count, int overlapId);
    bool GetEvents(const std::list<int>& channels, const std::vector<int>& types, int first, int last,
                   const QDateTime& start, const QDateTime& end, int overlapId);
    bool GetVAEventCount(const std::list<int>& channels, const std::vector<int>& types, const QDateTime& start,
                         const QDateTime& end, int& count, int overlapId);
    bool GetVAEvents(const std::list<int>& channels, const std::vector<int>& types, int first, int last,
                     const QDateTime& start, const QDateTime& end, int overlapId);
    bool GetPosEventCount(const std::list<int>& channels, const QDateTime& start, const QDateTime& end,
                          int overlapId, const QString& filter, int pageSize, int& count);
    bool GetPosEvents(const std::list<int>& channels, int first, const QDateTime& start,
                      const QDateTime& end, int overlapId, const QString& filter, int pageSize);

    static uint32_t ChannelMask(const std::list<int>& channels);

private:
    static uint32_t EventMask(const std::vector<int>& types);
    static std::vector<uint32_t> VATypes(const std::vector<int>& types);
    // Waits for the reply of the search just sent; then the total of the kind.
    bool WaitTotal(CBrySearchStore::Kind kind, int& count);

    const CBrySearchLimits m_limits;
    std::shared_ptr<CBrySearchCmdManager> m_connection;
    std::atomic<bool> m_waiting{false};
};
