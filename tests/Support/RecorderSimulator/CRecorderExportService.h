#pragma once

#include "CRecorderPlayback.h"

#include <QByteArray>
#include <QDateTime>

#include <cstdint>
#include <functional>
#include <map>

class CRecorderSession;

// What a simulated recorder does for an export session: answers the export size
// (62) with the catalogue's byte count of the range and channels (or as the scenario
// counts it), and after the export start (63) sends the range's frames of the selected
// channels in time order, as fast as the peer reads, with type-16 packets among them;
// then it ends the connection (FIN, or a reset when the scenario asks, once the channel
// selection after the start has been answered). On demand it leaves out the range's
// last frames, or falls silent after some frames and keeps the connection. The daylight-saving
// marks pick the pass of the repeated hour: 99 at 68 puts the end, 99 at 72 the
// start in the first pass. Runs on the simulator's thread.
class CRecorderExportService
{
public:
    static constexpr uint32_t kMark = 99;

    explicit CRecorderExportService(CRecorderSession& session);

    // Serves 62 and 63; false for every other code.
    bool Handle(uint32_t code, const QByteArray& request);
    // The channel selection came and was answered.
    void Selected();
    void Refill();
    void Stop() { m_running = false; }

    struct Range {
        uint32_t mask = 0;
        QDateTime from;   // instants
        QDateTime to;     // exclusive
    };
    // The range a size or start request asks for, by the scenario's clock.
    static Range RangeOf(const CRecorderScenario& scenario, const QByteArray& request);
    // The payload bytes the catalogue holds over the range, of the main or the second stream.
    static qint64 Bytes(const CRecorderScenario& scenario, const Range& range, bool second);
    // The size the recorder announces for the range, as its scenario counts it.
    static qint64 Announced(const CRecorderScenario& scenario, const Range& range, bool second);
    // The video frames the catalogue holds over the range, per channel of the range's mask.
    static std::map<int, int> Frames(const CRecorderScenario& scenario, const Range& range, bool second);
    static int FrameCount(const CRecorderScenario& scenario, const Range& range, bool second);

private:
    // Every frame of the range's channels in the order of the export.
    static void Walk(const CRecorderScenario& scenario, const Range& range, bool second,
                     const std::function<void(const CRecorderPlayback::Frame&)>& visit);
    void ReplySize(const QByteArray& request);
    void Start(const QByteArray& request);
    void Pump();
    // A login of another class than the main stream's exports the second stream.
    bool SecondStream() const;
    void SendExtra(const CRecorderPlayback::Frame& frame);

    CRecorderSession& m_session;
    CRecorderPlayback m_playback;
    Range m_range;
    bool m_running = false;
    uint64_t m_videoFrames = 0;
    // The frames of the range this export sends before it ends or stalls.
    int m_toSend = 0;
    // A reset waits for the channel selection the client sends after the start: were it
    // still on its way, the client's write would take the reset's error and its read see
    // only the end of the stream.
    bool m_selected = false;
    bool m_resetWaiting = false;
};
