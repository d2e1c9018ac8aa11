#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>

// A clip made by ffmpeg for the recording tests, cut into the frames a camera sends: video
// access units (320x240, 15 frames/s, a key frame every 10, no B-frames) and audio frames,
// each stamped with its time.
class CClipFixture
{
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;
    static constexpr int kFramesPerSecond = 15;

    struct Frame {
        bool video = true;
        QByteArray data;
        bool key = false;
        qint64 timeMs = 0;
    };

    // Video "h264", "hevc" (access units led by AUD and SEI), "mpeg4" or "mjpeg"; audio
    // "alaw" or "mulaw" (8000 Hz, 20 ms frames), "aac" (ADTS at 16 kHz) or empty. Both
    // carry a 1 kHz tone and test pattern. False when ffmpeg fails.
    bool Make(const QString& folder, const QString& video, const QString& audio, int seconds);

    // Every frame from the start time on, in time order (video first at equal times).
    QVector<Frame> Frames(qint64 startMs) const;
    qint64 VideoTimeMs(int index) const;
    qint64 AudioTimeMs(int index) const;

    // The plug-in codec types of the clip.
    uint32_t VideoCodec() const;
    uint32_t AudioCodec() const;
    int AudioSampleRate() const;
    int AudioSamplesPerFrame() const;

    // The raw video file and the ffmpeg input options that read it.
    QString VideoFile() const { return m_videoFile; }
    QStringList VideoInputOptions() const;
    QString VideoName() const { return m_video; }

    QVector<QByteArray> videoUnits;
    QVector<bool> videoKeys;
    QVector<QByteArray> audioFrames;

private:
    QString m_video;
    QString m_audio;
    QString m_videoFile;
};
