#pragma once

#include "CRecorderPlayback.h"
#include "CRecorderRecordInfo.h"

#include <QByteArray>

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <memory>

class CRecorderSession;

// What a simulated recorder does for a search session: record information, log
// searches, thumbnails, preview and playback with pause, resume, steps and speeds,
// written from the protocol tables. Runs on the simulator's thread.
class CRecorderSearchService
{
public:
    explicit CRecorderSearchService(CRecorderSession& session);

    // Serves a control request; false when the code is none of the search codes.
    bool Handle(uint32_t code, const QByteArray& request);
    // The session wrote a frame: more may follow.
    void Refill();
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    void Reply(uint32_t code, const QByteArray& payload, const QByteArray& head = QByteArray());
    void ReplyRecord(uint32_t code, const QByteArray& request);
    void StartPlayback(const QByteArray& request, bool second);
    void Preview(const QByteArray& request, bool second);
    void Thumbnail(const QByteArray& request);
    void Pause(uint32_t code, const QByteArray& request);
    void Resume();
    void SetSpeed(bool forward, double rate);
    void Step(bool forward);
    void Pump();
    void Schedule(Clock::time_point due);
    void SendFrame(const CRecorderPlayback::Frame& frame, uint32_t type = 2);
    // The wall-clock time of the six bytes at 24 (year - 2000, month, day, hour, minute, second).
    static QDateTime WallAt(const QByteArray& request);

    CRecorderSession& m_session;
    const CRecorderRecordInfo& m_info;
    CRecorderPlayback m_playback;
    asio::steady_timer m_timer;
    bool m_timerSet = false;
    uint32_t m_mask = 0;
    bool m_second = false;
    bool m_playing = false;
    double m_rate = 1;
    bool m_paced = true;
    // Pace: the frame time reached at the origin of the current run.
    Clock::time_point m_origin;
    QDateTime m_originFrame;
};
