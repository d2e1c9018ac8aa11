/*
 * Answers the control requests of a search session: record information and log searches get one
 * reply each, while preview, thumbnails, steps and playback send recorded frames. Handle
 * dispatches by code and returns false for what it does not serve, so that the session can try its
 * own codes. Playback is a pull loop: Pump sends frames until the session's queue is full, the
 * next frame is not yet due or the recording ends, and Refill or the timer then starts it again.
 * m_playing gates that loop, and m_origin with m_originFrame ties recorded time to the steady
 * clock.
 */
#include "CRecorderSearchService.h"

#include "CRecorderLogSearch.h"
#include "CRecorderSession.h"
#include "CRecorderWire.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kSectionMark = 99;
// Frames queued to the peer at the most before the next waits.
constexpr int kPlaybackQueue = 8;
constexpr int kStreamModeField = 2;
constexpr int kMaxThumbnails = 64;

enum Code : uint32_t {
    kChannelChange = 0,
    kForwardStep = 8,
    kRewindStep = 9,
    kPause = 10,
    kPlay = 12,
    kPlayback = 14,
    kCalendar = 33,
    kOverlap = 48,
    kDay = 51,
    kHours24 = 53,
    kPreviousStep = 58,
    kNextStep = 59,
    kEvents = 68,
    kPreview = 69,
    kPauseSequenced = 70,
    kPlaySequenced = 71,
    kPos = 73,
    kPlaybackMain = 83,
    kPlaybackSecond = 84,
    kPreviewMain = 85,
    kPreviewSecond = 86,
    kRange = 89,
    kMinuteMap = 90,
    kHalfHourMap = 91,
    kDayMap = 92,
    kThumbnail = 93,
    kFastForward = 94,
    kRewind = 95,
    kVAEvents = 101,
};

QDate DayOf(uint32_t packed)
{
    return CRecorderWire::UnpackTime(packed).date();
}

} // namespace

CRecorderSearchService::CRecorderSearchService(CRecorderSession& session)
    : m_session(session)
    , m_info(session.RecordInfo())
    , m_playback(session.Scenario())
    , m_timer(session.Executor())
{
}

void CRecorderSearchService::Stop()
{
    // Clearing m_playing matters beside the cancel: a timer handler that is already queued can no
    // longer be cancelled, and the Pump it runs then ends at once.
    m_playing = false;
    m_timer.cancel();
}

void CRecorderSearchService::Reply(uint32_t code, const QByteArray& payload, const QByteArray& head)
{
    QByteArray reply = head.isEmpty() ? CRecorderWire::ControlPacket(code) : head;
    m_session.Send(reply, payload);
}

QDateTime CRecorderSearchService::WallAt(const QByteArray& request)
{
    // The cast through uint8_t keeps bytes above 127 from turning negative. The bytes 16, 3, 5,
    // 14, 7, 9 give 2016-03-05 14:07:09, labelled UTC although it is wall-clock time; callers turn
    // it into an instant with the clock.
    auto byte = [&request](int offset) { return int(uint8_t(request.at(offset))); };
    return QDateTime(QDate(2000 + byte(24), byte(25), byte(26)), QTime(byte(27), byte(28), byte(29)), Qt::UTC);
}

bool CRecorderSearchService::Handle(uint32_t code, const QByteArray& request)
{
    switch (code) {
    case kChannelChange:
        // The playback's channel selection; a live selection carries 0 here.
        if (CRecorderWire::Get32(request, 20) != kStreamModeField)
            return false;
        m_mask = CRecorderWire::Get32(request, 16);
        Reply(code, QByteArray());
        return true;
    case kCalendar:
    case kOverlap:
    case kDay:
    case kHours24:
    case kRange:
    case kMinuteMap:
    case kHalfHourMap:
    case kDayMap: ReplyRecord(code, request); return true;
    case kEvents: m_session.Send(CRecorderLogSearch::Events(m_session.Scenario(), request)); return true;
    case kVAEvents: m_session.Send(CRecorderLogSearch::VAEvents(m_session.Scenario(), request)); return true;
    case kPos: m_session.Send(CRecorderLogSearch::Pos(m_session.Scenario(), request)); return true;
    case kPlayback:
    case kPlaybackMain:
    case kPlaybackSecond: StartPlayback(request, code == kPlaybackSecond); return true;
    case kPreview:
    case kPreviewMain:
    case kPreviewSecond: Preview(request, code == kPreviewSecond); return true;
    case kThumbnail: Thumbnail(request); return true;
    case kPause:
    case kPauseSequenced: Pause(code, request); return true;
    case kPlay:
    case kPlaySequenced: Resume(); return true;
    // From normal speed this gives 2, then 3 and so on; coming from rewind it starts again at 2.
    case kForwardStep: SetSpeed(true, m_playback.IsForward() ? m_rate + 1 : 2); return true;
    case kRewindStep: SetSpeed(false, 1); return true;
    // The value is one above the rate: 5 plays at 4, while 0 and 1 are raised to 1. Converting to
    // double before subtracting keeps 0 from wrapping around.
    case kFastForward: SetSpeed(true, std::max(1.0, double(CRecorderWire::Get32(request, 24)) - 1)); return true;
    case kRewind: {
        const uint32_t value = CRecorderWire::Get32(request, 24);
        // Up to 6 the value is two above the rate, so 6 rewinds at 4; from 7 on it is the rate
        // itself.
        SetSpeed(false, value <= 6 ? std::max(1.0, double(value) - 2) : double(value));
        return true;
    }
    case kPreviousStep:
    case kNextStep: Step(code == kNextStep); return true;
    default: return false;
    }
}

void CRecorderSearchService::ReplyRecord(uint32_t code, const QByteArray& request)
{
    const uint32_t packed = CRecorderWire::Get32(request, 24);
    const uint32_t id = CRecorderWire::Get32(request, 16);
    auto word = [&request](int offset) { return int(CRecorderWire::Get32(request, offset)); };
    switch (code) {
    case kCalendar: {
        const QDate day = DayOf(packed);
        Reply(code, m_info.Calendar(day.year(), day.month()));
        break;
    }
    case kOverlap: Reply(code, m_info.Overlap(DayOf(packed))); break;
    case kDay: Reply(code, m_info.DayHours(DayOf(packed))); break;
    case kHours24: Reply(code, m_info.Minutes24(DayOf(packed))); break;
    case kRange: Reply(code, m_info.Range(id)); break;
    case kMinuteMap:
        Reply(code, m_info.MinuteMap(id, QDateTime(QDate(word(20), word(24), word(28)), QTime(word(32), word(36)), Qt::UTC)));
        break;
    case kHalfHourMap: Reply(code, m_info.HalfHourMap(id, QDate(word(20), word(24), word(28)))); break;
    default: Reply(code, m_info.DayMap(id, QDate(word(20), word(24), word(28)))); break;
    }
}

void CRecorderSearchService::SendFrame(const CRecorderPlayback::Frame& frame, uint32_t type)
{
    m_session.SendRecorded(frame, type, type == CRecorderWire::Video && m_playback.IsForward());
}

void CRecorderSearchService::StartPlayback(const QByteArray& request, bool second)
{
    const CRecorderClock clock = m_session.Scenario().Clock();
    const bool firstSection = CRecorderWire::Get32(request, 36) == kSectionMark;
    m_mask = CRecorderWire::Get32(request, 20);
    m_second = second;
    m_playback.Start(m_mask, clock.Instant(WallAt(request), firstSection), second);
    m_playback.SetForward(true);
    m_rate = 1;
    m_paced = true;
    // One unpaced channel in the mask makes the whole playback unpaced. The bound of 32 keeps the
    // shift within the mask's width.
    for (int channel = 0; channel < m_session.Scenario().channels.size() && channel < 32; ++channel) {
        if (m_mask & (1u << channel))
            m_paced = m_paced && m_session.Scenario().channels.at(channel).paced;
    }
    // Comes last because it pumps at once, using the position, direction and pace set above.
    Resume();
}

void CRecorderSearchService::Preview(const QByteArray& request, bool second)
{
    Stop();
    const CRecorderClock clock = m_session.Scenario().Clock();
    const bool firstSection = CRecorderWire::Get32(request, 36) == kSectionMark;
    const QDateTime instant = clock.Instant(WallAt(request), firstSection);
    // The mask stays local, so a later resume still uses the playback's own. The frames are queued
    // all together, without the limit Pump keeps.
    const uint32_t mask = CRecorderWire::Get32(request, 20);
    for (const CRecorderPlayback::Frame& frame : m_playback.Preview(mask, instant, second))
        SendFrame(frame);
}

// The key frames of count pictures (value) an interval (key) of seconds apart, from the
// first time; a time without a recording sends nothing.
void CRecorderSearchService::Thumbnail(const QByteArray& request)
{
    Reply(kThumbnail, QByteArray());
    auto word = [&request](int offset) { return int(CRecorderWire::Get32(request, offset)); };
    const QDateTime wall(QDate(word(20), word(24), word(28)), QTime(word(32), word(36), word(40)), Qt::UTC);
    const int count = std::min(std::max(word(48), 1), kMaxThumbnails);
    for (int n = 0; n < count; ++n) {
        // Widening to qint64 first keeps the product from overflowing 32 bits. An interval of 60
        // and a count of 3 ask for the times at 0, 60 and 120 seconds.
        const QDateTime at = wall.addSecs(qint64(n) * CRecorderWire::Get32(request, 44));
        CRecorderPlayback::Frame frame;
        if (m_playback.KeyFrameAt(word(52), m_session.Scenario().Clock().Instant(at, false), false, frame))
            SendFrame(frame, CRecorderWire::Picture);
    }
}

void CRecorderSearchService::Pause(uint32_t code, const QByteArray& request)
{
    // Frames already queued in the session still go out, ahead of the reply.
    Stop();
    QByteArray reply = CRecorderWire::ControlPacket(code);
    if (code == kPauseSequenced)
        CRecorderWire::Put32(reply, 24, CRecorderWire::Get32(request, 24));
    m_session.Send(reply);
}

void CRecorderSearchService::Resume()
{
    m_playing = true;
    // A fresh origin leaves the time spent paused out of the pace; Pump takes the first frame it
    // peeks as the new origin frame.
    m_origin = Clock::now();
    m_originFrame = QDateTime();
    Pump();
}

void CRecorderSearchService::SetSpeed(bool forward, double rate)
{
    m_playback.SetForward(forward);
    m_rate = rate;
    // A running playback needs a new origin: with the old one, the distance already covered would
    // be divided by the new rate and the due times would jump. A paused one keeps the rate for its
    // next Resume.
    if (m_playing)
        Resume();
}

void CRecorderSearchService::Step(bool forward)
{
    Stop();
    for (const CRecorderPlayback::Frame& frame : m_playback.Step(forward))
        SendFrame(frame);
}

void CRecorderSearchService::Refill()
{
    if (m_playing && !m_timerSet)
        Pump();
}

void CRecorderSearchService::Pump()
{
    while (m_playing && m_session.QueuedFrames() < kPlaybackQueue) {
        CRecorderPlayback::Frame frame;
        // Peek leaves the frame in place, so one that is not due yet is found again by the next
        // Pump.
        if (!m_playback.Peek(frame)) {
            m_playing = false;
            return;
        }
        if (m_paced) {
            if (!m_originFrame.isValid())
                m_originFrame = frame.instant;
            // At rate 2, a frame 400 ms from the origin frame is due 200 ms after the origin. The
            // absolute value lets rewinding, where the instants fall, use the same sum. Overdue
            // frames go out at once, so playback catches up after a slow peer.
            const double elapsedMs = double(std::abs(m_originFrame.msecsTo(frame.instant))) / m_rate;
            const Clock::time_point due = m_origin + std::chrono::microseconds(qint64(elapsedMs * 1000));
            if (due > Clock::now()) {
                Schedule(due);
                return;
            }
        }
        // Done for masked-out channels too, or the loop would peek the same frame again and again.
        m_playback.Advance();
        if (m_mask & (1u << frame.channel))
            SendFrame(frame);
    }
}

void CRecorderSearchService::Schedule(Clock::time_point due)
{
    m_timerSet = true;
    m_timer.expires_at(due);
    // Holding self keeps the session alive, and with it this service, which the session owns,
    // until the handler has run.
    m_timer.async_wait([self = m_session.shared_from_this(), this](const asio::error_code& error) {
        m_timerSet = false;
        if (!error && self->IsOpen())
            Pump();
    });
}
