#pragma once

#include "CRecorderCatalogue.h"
#include "CRecorderClip.h"

#include <QDateTime>
#include <QVector>

#include <cstdint>
#include <map>

struct CRecorderScenario;

// The recorded frames of a simulated recorder's channels in playback order. Each
// recording of the catalogue holds its clip laid out from its start at the
// channel's frame rate, looping. Forward play runs through every frame in time
// order across channels; backward play runs through the key frames in reverse time
// order.
class CRecorderPlayback
{
public:
    struct Frame {
        int channel = -1;
        QDateTime instant;
        const CRecorderClip* clip = nullptr;
        int unit = 0;   // index into the clip's units
        bool key = false;
    };

    explicit CRecorderPlayback(const CRecorderScenario& scenario) : m_scenario(scenario) {}

    // Positions each channel of the mask at its key frame at or before the instant,
    // or at the start of its next recording; second picks the second stream's clip.
    void Start(uint32_t mask, const QDateTime& instant, bool second);
    void SetForward(bool forward) { m_forward = forward; }
    bool IsForward() const { return m_forward; }
    // The frame that comes next, without moving on; false when none is left.
    bool Peek(Frame& frame) const;
    // Moves on past the frame Peek answered.
    void Advance();
    // One step of every channel, in time order: forward the frame after the one each channel
    // showed last, backward the key frame before it (a whole picture). Forward play and the
    // next steps go on from there.
    QVector<Frame> Step(bool forward);
    // Positions as Start does, then moves past each channel's key frame at or before the
    // instant: the pictures a preview shows, which the next steps go on from.
    QVector<Frame> Preview(uint32_t mask, const QDateTime& instant, bool second);
    // The channel's key frame at or before the instant.
    bool KeyFrameAt(int channel, const QDateTime& instant, bool second, Frame& frame) const;

private:
    struct Cursor {
        int recording = -1;   // index into the channel's recordings, -1 when none is left
        qint64 index = 0;     // frame index within the recording
    };
    struct Track {
        QVector<CRecorderCatalogue::Recording> recordings;
        const CRecorderClip* clip = nullptr;
        double frameRate = 25;
        Cursor cursor;
        Cursor last;          // the frame moved past last, none before the first
    };

    Track MakeTrack(int channel, bool second) const;
    static qint64 FrameCount(const Track& track, int recording);
    static QDateTime FrameTime(const Track& track, const Cursor& cursor);
    static bool IsKey(const Track& track, qint64 index);
    static Cursor At(const Track& track, const QDateTime& instant);
    static Cursor Next(const Track& track, Cursor cursor);
    static Cursor Previous(const Track& track, Cursor cursor, bool keyOnly);
    Frame FrameOf(int channel, const Track& track, const Cursor& cursor) const;

    const CRecorderScenario& m_scenario;
    std::map<int, Track> m_tracks;
    bool m_forward = true;
};
