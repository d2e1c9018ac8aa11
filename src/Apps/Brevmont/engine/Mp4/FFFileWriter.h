#pragma once

#include "CAacTranscoder.h"
#include "CORVIX_CAP_DATA.h"
#include "FileWriter.h"

#include <QByteArray>
#include <QRecursiveMutex>

#include <string>
#include <vector>

struct AVFormatContext;
struct AVPacket;
struct AVStream;

// One MP4 file of one camera channel, written with libavformat: the file opens at the
// first video key frame that carries its decoder configuration, with one video track
// (frames stored as they come) and, when the stream brings audio that can be played within
// its first seconds, one AAC track (audio decoded and re-encoded to AAC LC, mono, 8000 Hz).
// The video waits for that answer and then goes in first.
class FFFileWriter : public FileWriter
{
public:
    // Open option: a fragmented file (a fragment per video key frame), which keeps
    // everything up to its last fragment when the program ends without closing it.
    static constexpr int kOptionFragmented = 1;

    // Held while FFmpeg state of a writer is created or destroyed.
    static QRecursiveMutex m_mutexFFmpegInit;

    FFFileWriter();
    ~FFFileWriter() override;

    void setFilePath(const char* path);
    // Before the first record: whether the file is written in fragments.
    void setFragmented(bool fragmented) { m_bFragmented = fragmented; }
    // Before the first record: the container format by name, for a path whose extension names none.
    void setFormatName(const char* name) { m_strFormatName = name ? name : ""; }
    int open(const char* path, FileWriterOpenParam& param) override;
    // Finishes the file; the writer takes no records afterwards.
    int close() override;
    // 0 when the record was written or dropped, -1 on failure, after a failed write to the
    // file and after close.
    virtual int write(Engine::CORVIX_CAP_DATA* record);
    // A write to the file failed (a full disk, for one); the file takes nothing more, and
    // when it closes a fragmented file is cut back to its last complete fragment, and a file
    // with nothing playable is removed.
    bool WriteFailed() const { return m_bWriteFailed; }
    // The file has begun at its first key frame: the video records it accepts go into it.
    bool HoldsVideo() const { return m_bHeaderWritten || m_bWaitingForAudio; }

private:
    int WriteVideo(const Engine::CORVIX_CAP_DATA& record);
    int WriteVideoPacket(qint64 fileMs, const uint8_t* data, int length, bool key);
    // The record's time on the file's time line: after a key frame whose time went back (the
    // stream started again), the file's time goes on from its last frame.
    qint64 FileTimeMs(const Engine::CORVIX_CAP_DATA& record);
    int WriteAudio(const Engine::CORVIX_CAP_DATA& record);
    // Opens the file at the first key frame, creates the video track and, with audio, the
    // audio track, writes the header and the video held so far; -1 leaves no file.
    int StartFile(bool withAudio);
    AVStream* addStream(int mediaType, int codecId, FileWriterOpenParam& param);
    bool WriteHeader();
    // Writes a packet of a track at the time, in the track's time base, lasting duration; a
    // time that does not increase is raised one tick. -1 when the muxer or the file refuses it.
    int WritePacket(AVStream* track, int64_t time, int64_t duration, int64_t& lastTime, const uint8_t* data, int size,
                    bool key);
    // After a failed write: the fragments that were complete stay, the rest goes; a file
    // left with none, or not written in fragments, goes whole.
    void KeepPlayablePart();
    int WriteAudioPacket(AVPacket* packet);
    // Releases the muxer; removes the file when it never got its header.
    int ReleaseOutput();

    AVFormatContext* m_context = nullptr;
    AVStream* m_videoTrack = nullptr;
    AVStream* m_audioTrack = nullptr;
    AVPacket* m_packet = nullptr;
    std::string m_strFilePath;
    std::string m_strFormatName;
    bool m_bFragmented = false;
    bool m_bClosed = false;
    bool m_bHeaderWritten = false;
    // From the first key frame until the file is made: video is held, audio is awaited.
    bool m_bWaitingForAudio = false;
    bool m_bAudioStarted = false;
    bool m_bReportedLateAudio = false;
    bool m_bReportedCodec = false;
    bool m_bWriteFailed = false;
    // An audio codec whose decoder did not open: its frames are dropped.
    uint32_t m_nRefusedAudioCodec = UINT32_MAX;
    int64_t m_lastVideoTime = -1;
    // Milliseconds added to the stream's times since it went back, and the last video frame's
    // file time and interval.
    qint64 m_restartShiftMs = 0;
    qint64 m_lastVideoMs = -1;
    qint64 m_videoIntervalMs = 0;
    int64_t m_lastAudioTime = -1;
    // Parameter sets that came in a record of their own, put in front of the next picture.
    QByteArray m_pendingParameterSets;
    // What the file is made from: the first key frame's codec, decoder configuration, size and time.
    struct FirstKey
    {
        int codecId = 0;
        QByteArray extradata;
        int width = 0;
        int height = 0;
        qint64 timeMs = 0;
    };
    FirstKey m_firstKey;
    struct HeldVideo
    {
        qint64 fileMs;
        QByteArray data;
        bool key;
    };
    std::vector<HeldVideo> m_heldVideo;
    CAacTranscoder m_audio;
};
