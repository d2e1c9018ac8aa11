/*
 * Turns a channel's recordings and clip into frames that are computed, never stored: a cursor is a
 * recording index plus a frame index, and its time and clip unit follow from those two numbers.
 * Start sets one cursor per channel, Peek picks the channel whose frame comes next, and Advance
 * moves that channel alone. Each track also keeps the frame it moved past last, which Step works
 * from. Frames point at clips the scenario holds, so the scenario must outlive both this object
 * and the frames it hands out.
 */
#include "CRecorderPlayback.h"

#include "CRecorderScenario.h"

#include <algorithm>
#include <cmath>

CRecorderPlayback::Track CRecorderPlayback::MakeTrack(int channel, bool second) const
{
    // An unknown channel gives a track without recordings. At then returns the empty cursor before
    // it touches the null clip.
    Track track;
    if (channel < 0 || channel >= m_scenario.channels.size())
        return track;
    const CRecorderScenario::Channel& source = m_scenario.channels.at(channel);
    track.clip = second && source.subClip ? source.subClip.data() : source.clip.data();
    track.frameRate = source.frameRate > 0 ? source.frameRate : 25;
    track.recordings = m_scenario.catalogue.Overlapping(channel, QDateTime::fromSecsSinceEpoch(0, Qt::UTC),
                                                        QDateTime(QDate(9999, 1, 1), QTime(0, 0), Qt::UTC));
    // Dropping the recordings of a missing or empty clip keeps IsKey and FrameOf from dividing by
    // a unit count of zero.
    if (!track.clip || track.clip->IsEmpty())
        track.recordings.clear();
    return track;
}

qint64 CRecorderPlayback::FrameCount(const Track& track, int recording)
{
    const CRecorderCatalogue::Recording& r = track.recordings.at(recording);
    // Rounded up so that a part frame at the end counts: 1010 ms at 25 frames a second is 25.25,
    // so 26 frames, the last one starting at 1000 ms.
    return qint64(std::ceil(double(r.start.msecsTo(r.end)) * track.frameRate / 1000.0));
}

QDateTime CRecorderPlayback::FrameTime(const Track& track, const Cursor& cursor)
{
    const CRecorderCatalogue::Recording& r = track.recordings.at(cursor.recording);
    return r.start.addMSecs(qint64(double(cursor.index) * 1000.0 / track.frameRate));
}

bool CRecorderPlayback::IsKey(const Track& track, qint64 index)
{
    const QVector<CRecorderClip::Unit>& units = track.clip->Units();
    return units.at(int(index % units.size())).key;
}

CRecorderPlayback::Cursor CRecorderPlayback::At(const Track& track, const QDateTime& instant)
{
    // Relies on the recordings being in time order: the first one that starts after the instant is
    // taken as the next one. An instant in a gap thus lands on the next start, and one after the
    // last end gives the empty cursor.
    for (int i = 0; i < track.recordings.size(); ++i) {
        const CRecorderCatalogue::Recording& r = track.recordings.at(i);
        if (instant < r.start)
            return Cursor{i, 0};
        if (instant >= r.end)
            continue;
        qint64 index = std::min(qint64(double(r.start.msecsTo(instant)) * track.frameRate / 1000.0),
                                FrameCount(track, i) - 1);
        // Playback has to begin on a key frame. The walk back stops at index 0 even if that unit
        // is not a key, and never enters the previous recording.
        while (index > 0 && !IsKey(track, index))
            --index;
        return Cursor{i, index};
    }
    return Cursor{};
}

CRecorderPlayback::Cursor CRecorderPlayback::Previous(const Track& track, Cursor cursor, bool keyOnly)
{
    while (cursor.recording >= 0) {
        --cursor.index;
        if (cursor.index < 0) {
            --cursor.recording;
            if (cursor.recording < 0)
                break;
            // One past the last frame, because the loop decrements before it looks. From recording
            // 1, index 0, with 250 frames in recording 0, the next frame checked is 249.
            cursor.index = FrameCount(track, cursor.recording);
            continue;
        }
        if (!keyOnly || IsKey(track, cursor.index))
            return cursor;
    }
    return Cursor{};
}

CRecorderPlayback::Frame CRecorderPlayback::FrameOf(int channel, const Track& track, const Cursor& cursor) const
{
    Frame frame;
    frame.channel = channel;
    frame.instant = FrameTime(track, cursor);
    frame.clip = track.clip;
    // The clip loops: with 60 units, frame 130 is unit 10.
    frame.unit = int(cursor.index % track.clip->Units().size());
    frame.key = IsKey(track, cursor.index);
    return frame;
}

void CRecorderPlayback::Start(uint32_t mask, const QDateTime& instant, bool second)
{
    m_tracks.clear();
    for (int channel = 0; channel < 32; ++channel) {
        if (!(mask & (1u << channel)))
            continue;
        Track track = MakeTrack(channel, second);
        track.cursor = At(track, instant);
        m_tracks.emplace(channel, track);
    }
}

QVector<CRecorderPlayback::Frame> CRecorderPlayback::Preview(uint32_t mask, const QDateTime& instant, bool second)
{
    Start(mask, instant, second);
    QVector<Frame> shown;
    for (auto& entry : m_tracks) {
        Track& track = entry.second;
        // A cursor later than the instant means nothing is recorded there. The channel shows
        // nothing and keeps its cursor, so the first forward step shows that frame.
        if (track.cursor.recording < 0 || FrameTime(track, track.cursor) > instant)
            continue;
        shown.append(FrameOf(entry.first, track, track.cursor));
        track.last = track.cursor;
        track.cursor = Next(track, track.cursor);
    }
    return shown;
}

bool CRecorderPlayback::Peek(Frame& frame) const
{
    bool found = false;
    for (const auto& entry : m_tracks) {
        const Track& track = entry.second;
        if (track.cursor.recording < 0)
            continue;
        const QDateTime time = FrameTime(track, track.cursor);
        // Ties are skipped in both directions, so of frames with equal times the lowest channel
        // goes first.
        if (found && (m_forward ? time >= frame.instant : time <= frame.instant))
            continue;
        frame = FrameOf(entry.first, track, track.cursor);
        found = true;
    }
    return found;
}

void CRecorderPlayback::Advance()
{
    Frame frame;
    if (!Peek(frame))
        return;
    Track& track = m_tracks.at(frame.channel);
    track.last = track.cursor;
    // Backward play visits key frames only, since other frames cannot be decoded without the ones
    // before them.
    track.cursor = m_forward ? Next(track, track.cursor) : Previous(track, track.cursor, true);
}

CRecorderPlayback::Cursor CRecorderPlayback::Next(const Track& track, Cursor cursor)
{
    if (++cursor.index < FrameCount(track, cursor.recording))
        return cursor;
    cursor.index = 0;
    return ++cursor.recording < track.recordings.size() ? cursor : Cursor{};
}

QVector<CRecorderPlayback::Frame> CRecorderPlayback::Step(bool forward)
{
    QVector<Frame> frames;
    for (auto& entry : m_tracks) {
        Track& track = entry.second;
        const bool shown = track.last.recording >= 0;
        Cursor target;
        // Steps count from the frame shown last, not from the cursor, which backward play has
        // already moved to an earlier key frame. A channel that has shown nothing can step forward
        // to its cursor but not backward.
        if (forward)
            target = shown ? Next(track, track.last) : track.cursor;
        else if (shown)
            target = Previous(track, track.last, true);
        // A channel with no frame in that direction keeps its position and adds nothing to the
        // result.
        if (target.recording < 0)
            continue;
        frames.append(FrameOf(entry.first, track, target));
        track.last = target;
        track.cursor = Next(track, target);
    }
    std::stable_sort(frames.begin(), frames.end(),
                     [](const Frame& a, const Frame& b) { return a.instant < b.instant; });
    m_forward = true;
    return frames;
}

bool CRecorderPlayback::KeyFrameAt(int channel, const QDateTime& instant, bool second, Frame& frame) const
{
    // Works on a track of its own, so a lookup does not disturb the playback position.
    const Track track = MakeTrack(channel, second);
    const Cursor cursor = At(track, instant);
    if (cursor.recording < 0 || FrameTime(track, cursor) > instant)
        return false;
    frame = FrameOf(channel, track, cursor);
    return true;
}
