#pragma once

#include "CBryRecordBuffers.h"
#include "CBrySearchLimits.h"
#include "CCameraHandlerManager.h"
#include "CYVOSearchCamera.h"
#include "IBrySearchOwner.h"
#include "_DATETIME_PARAM.h"

#include <QDateTime>
#include <QMutex>

#include <atomic>
#include <memory>

class CBrySearchCmdManager;
class CBrySearchUIThread;
class CYVOSearchRecStatusParam;
class CYVOSearchEventParam;

// The search object of the recorder plug-in: record status, overlapped sections,
// playback, frames, thumbnails and event, VA and POS searches of one recorder, on
// its search worker and connection. Recorder times cross it as wall-clock
// date-times labelled UTC, never converted between zones.
class CYVOSearch : public CYVOSearchCamera, public CCameraHandlerManager, private IBrySearchOwner
{
public:
    explicit CYVOSearch(const CBrySearchLimits& limits = CBrySearchLimits());
    ~CYVOSearch() override;

    int Connect(QString connection) override;
    void Disconnect() override;
    bool IsConnected() override;
    int OpenStream(QString stream) override;
    void CloseStream(QString stream) override;
    void CloseStreamAll(QString stream) override;
    bool IsStreamOpened(QString stream) override;
    int GetRecordStatus(QString request, QString* reply) override;
    int DoPlayback(QString playback) override;
    int GetOverlappedInfo(QString request, QString* reply) override;
    int SelectOverlappedSection(QString section) override;
    int QueryEventCount(QString request) override;
    int QueryEvents(QString request, QString* reply) override;
    long long CalcExportDataSize(QString request) override;

    bool GetEventCount(const QString& request, int& count);
    bool GetEvents(const QString& request, QString& out);
    bool GetVAEventCount(const QString& request, int& count);
    bool GetVAEvents(const QString& request, QString& out);
    bool GetPosEventCount(const QString& request, int& count);
    bool GetPosEvents(const QString& request, QString& out);
    bool GetThumbnail(int channel, const QDateTime& time, unsigned long long key, int value);
    void SetViewLayout(int layout);
    void SetStreamType(int type);

private:
    // YVO_PLAYBACK_STREAM_TYPE.
    enum StreamType { kMainStream = 0, kSecondStream = 1, kAutoStream = 2 };
    enum SearchKind { kEventSearch, kVASearch, kPosSearch };

    // Reports of the search connection.
    void OnPlaybackStream(const RECEIVE_BUF& frame) override;
    void OnRecStatus(const void* data, uint32_t code) override;
    void OnSearchMessage(_YVONOTIFYMSG& message) override;
    bool TakePauseReport() override;
    void SetSyncPlayback(bool on) override { m_syncPlayback = on ? 1 : 0; }

    unsigned long long Source() const;
    void Notify(uint32_t type, uint64_t param = 0);

    // Record status by unit.
    void StatusDays(const QDateTime& time, bool read, CYVOSearchRecStatusParam& param);
    void StatusHours(const QDateTime& time, CYVOSearchRecStatusParam& param);
    void StatusMinutes(const QDateTime& time, CYVOSearchRecStatusParam& param);
    void StatusMap(int unit, const QDateTime& time, int range);
    // The hour of the repeated hour when daylight saving time ends, in the year
    // given; null when the end is not known.
    QDateTime RepeatedHour(int year) const;
    void ReportRange(const uint8_t* payload);
    void ReportMap(const void* entry, uint32_t code);

    // Playback.
    void DeliverVideo(const RECEIVE_BUF& frame, bool picture);
    void DeliverAudio(const RECEIVE_BUF& frame);
    void ChooseStream(int quality);
    // Where play starts: a pending seek, else the last frame delivered, else the given time.
    _DATETIME_PARAM PlayStart(const QDateTime& given, const char* line);
    void Stop(bool useTime, const QDateTime& time);
    void ForwardPlay(const QDateTime& time, float speed, int overlapId);
    void BackwardPlay(const QDateTime& time, float speed, int overlapId);
    void Seek(const QDateTime& time, bool isStop, int overlapId);
    static bool IsSmallLayout(int layout) { return layout >= 1 && layout <= 4; }
    // Sets the second-stream choice, also for the connection's requests; the choice before.
    bool UseSubStream(bool second);

    // Event, VA and POS searches.
    bool SearchStart(SearchKind kind, const QString& request, CYVOSearchEventParam& param, bool& offered);
    bool Count(SearchKind kind, const QString& request, int& count);
    bool Page(SearchKind kind, const QString& request, QString& out);
    std::vector<int> RequestTypes(SearchKind kind, const std::vector<int>& indexes) const;
    QString Lines(SearchKind kind) const;

    const CBrySearchLimits m_limits;
    std::unique_ptr<CBrySearchUIThread> m_worker;
    std::shared_ptr<CBrySearchCmdManager> m_connection;
    CBryRecordBuffers m_records;

    // Written by the I/O threads as frames arrive; milliseconds of the wall clock labelled UTC, 0 = none.
    std::atomic<qint64> m_lastFrameMs{0};
    std::atomic<bool> m_pauseReported{false};
    std::atomic<uint8_t> m_syncPlayback{0};
    std::atomic<int> m_streamType{kAutoStream};
    std::atomic<bool> m_subStream{false};
    std::atomic<int> m_viewLayout{16};

    // Playback position and the hour cache, under m_commandMutex.
    QMutex m_commandMutex;
    bool m_seekPending = false;
    QDateTime m_seekTime;
    qint64 m_hourRequestMs = 0;
    int m_selectedOverlapId = -1;

    // The byte count message 73 points at: of the last size session, -1 when it failed.
    int64_t m_exportSize = -1;
};
