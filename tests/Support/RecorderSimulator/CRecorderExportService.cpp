/*
 * Serves an export by replaying the catalogue from the start of the requested range and sending
 * frames until the range ends or the scenario's limit is reached. Size and frame counts come from
 * Walk, a dry run over a playback of its own with the same range, mask and stream, so they
 * describe the frames that Pump goes through. Start answers the request and makes the first Pump
 * call; Refill then continues whenever the session's queue has room. How the connection ends
 * depends on the scenario and, for a reset, on whether Selected has been called since the start.
 */
#include "CRecorderExportService.h"

#include "CRecorderScenario.h"
#include "CRecorderSession.h"
#include "CRecorderWire.h"

#include <algorithm>
#include <utility>

namespace {

enum Code : uint32_t { kExportSize = 62, kExport = 63 };

constexpr int kExportQueue = 8;
constexpr uint32_t kMainStreamClass = 100;
constexpr int kExtraBytes = 16;

// Six single bytes in the order year since 2000, month, day, hour, minute, second; the bytes 17,
// 10, 29, 2, 30, 0 give 02:30 on 29 October 2017.
QDateTime WallAt(const QByteArray& request, int offset)
{
    auto byte = [&request, offset](int index) { return int(uint8_t(request.at(offset + index))); };
    return QDateTime(QDate(2000 + byte(0), byte(1), byte(2)), QTime(byte(3), byte(4), byte(5)), Qt::UTC);
}

} // namespace

CRecorderExportService::CRecorderExportService(CRecorderSession& session)
    : m_session(session)
    , m_playback(session.Scenario())
{
}

CRecorderExportService::Range CRecorderExportService::RangeOf(const CRecorderScenario& scenario,
                                                              const QByteArray& request)
{
    const CRecorderClock clock = scenario.Clock();
    Range range;
    range.mask = CRecorderWire::Get32(request, 20);
    // The marks are crossed: the one for the start is at 72, behind the one for the end at 68.
    // Without a mark the later pass is taken, so an end of 02:30 on the Berlin change day is 01:30
    // UTC, and 00:30 UTC with it.
    range.from = clock.Instant(WallAt(request, 24), CRecorderWire::Get32(request, 72) == kMark);
    range.to = clock.Instant(WallAt(request, 36), CRecorderWire::Get32(request, 68) == kMark);
    return range;
}

void CRecorderExportService::Walk(const CRecorderScenario& scenario, const Range& range, bool second,
                                  const std::function<void(const CRecorderPlayback::Frame&)>& visit)
{
    CRecorderPlayback playback(scenario);
    playback.Start(range.mask, range.from, second);
    CRecorderPlayback::Frame frame;
    while (playback.Peek(frame) && frame.instant < range.to) {
        // The same mask test as in Pump; if the two differed, the announced size and the frame
        // limit would no longer fit what is sent.
        if (range.mask & (1u << frame.channel))
            visit(frame);
        playback.Advance();
    }
}

qint64 CRecorderExportService::Bytes(const CRecorderScenario& scenario, const Range& range, bool second)
{
    qint64 bytes = 0;
    Walk(scenario, range, second,
         [&bytes](const CRecorderPlayback::Frame& frame) { bytes += frame.clip->Units().at(frame.unit).bytes.size(); });
    return bytes;
}

qint64 CRecorderExportService::Announced(const CRecorderScenario& scenario, const Range& range, bool second)
{
    const CRecorderScenario::Export& job = scenario.exportJob;
    // A size of zero or more in the scenario replaces the computed one, including headers and
    // percentage.
    if (job.size >= 0)
        return job.size;
    qint64 size = Bytes(scenario, range, second);
    if (job.sizeWithHeaders)
        size += qint64(CRecorderWire::kHeader) * FrameCount(scenario, range, second);
    // The percentage applies to the headers too and rounds down: 1001 bytes at 50 percent are
    // announced as 500.
    return size * job.sizePercent / 100;
}

int CRecorderExportService::FrameCount(const CRecorderScenario& scenario, const Range& range, bool second)
{
    int count = 0;
    for (const auto& entry : Frames(scenario, range, second))
        count += entry.second;
    return count;
}

std::map<int, int> CRecorderExportService::Frames(const CRecorderScenario& scenario, const Range& range, bool second)
{
    std::map<int, int> frames;
    Walk(scenario, range, second, [&frames](const CRecorderPlayback::Frame& frame) { ++frames[frame.channel]; });
    return frames;
}

bool CRecorderExportService::Handle(uint32_t code, const QByteArray& request)
{
    switch (code) {
    case kExportSize: ReplySize(request); return true;
    case kExport: Start(request); return true;
    default: return false;
    }
}

void CRecorderExportService::ReplySize(const QByteArray& request)
{
    const CRecorderScenario& scenario = m_session.Scenario();
    // The size of what the export of this login's class sends: the second stream's for a
    // connection that is not of the main stream's class.
    const qint64 size = Announced(scenario, RangeOf(scenario, request), SecondStream());
    QByteArray payload(8, '\0');
    // The size is split into units of 2^30 bytes and the remaining 30 bits: 3221225479 bytes go
    // out as 3 and 7.
    CRecorderWire::Put32(payload, 0, uint32_t(size >> 30));
    CRecorderWire::Put32(payload, 4, uint32_t(size & ((1 << 30) - 1)));
    m_session.Send(CRecorderWire::ControlPacket(kExportSize), payload);
}

void CRecorderExportService::Start(const QByteArray& request)
{
    const CRecorderScenario& scenario = m_session.Scenario();
    m_range = RangeOf(scenario, request);
    m_playback.Start(m_range.mask, m_range.from, SecondStream());
    m_session.Send(CRecorderWire::ControlPacket(kExport));
    m_selected = m_resetWaiting = false;
    m_running = true;
    m_videoFrames = 0;
    const CRecorderScenario::Export& job = scenario.exportJob;
    // Of 100 frames with 10 withheld, 90 are sent; a stall after 30 lowers that to 30. More
    // withheld frames than the range holds give 0, and the export ends without video.
    m_toSend = std::max(0, FrameCount(scenario, m_range, SecondStream()) - job.withheldFrames);
    if (job.stallAfterFrames > 0)
        m_toSend = std::min(m_toSend, job.stallAfterFrames);
    Pump();
}

bool CRecorderExportService::SecondStream() const
{
    return m_session.ConnectionClass() != kMainStreamClass;
}

void CRecorderExportService::Selected()
{
    m_selected = true;
    // The exchange clears the flag, so a second channel selection does not ask for the reset
    // again.
    if (std::exchange(m_resetWaiting, false))
        m_session.CloseWhenWritten(true);
}

void CRecorderExportService::Refill()
{
    if (m_running)
        Pump();
}

void CRecorderExportService::Pump()
{
    // At most eight frames are queued at once. The loop then stops with m_running still set, and
    // Refill picks up at the frame that Peek would return next.
    while (m_running && m_session.QueuedFrames() < kExportQueue) {
        CRecorderPlayback::Frame frame;
        const bool ended = !m_playback.Peek(frame) || frame.instant >= m_range.to;
        if (ended || m_videoFrames >= uint64_t(m_toSend)) {
            m_running = false;
            const CRecorderScenario::Export& job = m_session.Scenario().exportJob;
            // A stalled recorder keeps the connection and sends nothing more.
            if (!ended && job.stallAfterFrames > 0 && m_videoFrames >= uint64_t(job.stallAfterFrames))
                return;
            const bool reset = job.reset;
            if (reset && !m_selected)
                m_resetWaiting = true;
            else
                m_session.CloseWhenWritten(reset);
            return;
        }
        // This has to come before the mask test: skipping a frame without advancing would peek at
        // the same one forever.
        m_playback.Advance();
        if (!(m_range.mask & (1u << frame.channel)))
            continue;
        m_session.SendRecorded(frame, CRecorderWire::Video, true);
        ++m_videoFrames;
        const int every = m_session.Scenario().exportJob.pictureEvery;
        // The extra packet follows each n-th video frame and does not raise m_videoFrames, so it
        // counts neither towards the limit nor in the announced size.
        if (every > 0 && m_videoFrames % uint64_t(every) == 0)
            SendExtra(frame);
    }
}

void CRecorderExportService::SendExtra(const CRecorderPlayback::Frame& frame)
{
    const QByteArray payload = QByteArray::fromHex("00015000") + QByteArray(kExtraBytes, '\x5A');
    m_session.Send(CRecorderWire::AudioHeader(CRecorderWire::RecordedExtra, uint32_t(payload.size()),
                                              uint32_t(frame.channel), frame.instant),
                   payload);
}
