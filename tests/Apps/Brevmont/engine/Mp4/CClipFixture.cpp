/*
 * Has ffmpeg encode a test pattern and a tone into raw files, then cuts them into the frames a
 * camera would send. Make must succeed first: it stores the format names that the codec, rate and
 * option methods read, and fills the frame lists. Frames then merges both lists into one timed
 * sequence, with times computed from each frame's index rather than read from the files.
 */
#include "CClipFixture.h"

#include "CTestMediaClip.h"
#include "YVODefine.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// G.711 has one byte per sample, so 160 bytes are 20 ms at 8000 Hz.
constexpr int kG711FrameBytes = 160;

// B-frames are off where the codec has them, so packets come in display order and an index maps
// straight to a time. Any unknown name falls through to mjpeg.
QStringList VideoArguments(const QString& video)
{
    const QString gop = QString::number(10);
    if (video == "h264")
        return {"-c:v", "libx264", "-bf", "0", "-g", gop, "-pix_fmt", "yuv420p", "-f", "h264"};
    if (video == "hevc")
        return {"-c:v", "libx265", "-pix_fmt", "yuv420p", "-x265-params",
                "log-level=error:bframes=0:keyint=10:min-keyint=10:scenecut=0:aud=1:info=1:repeat-headers=1",
                "-f", "hevc"};
    if (video == "mpeg4")
        return {"-c:v", "mpeg4", "-bf", "0", "-g", gop, "-f", "m4v"};
    return {"-c:v", "mjpeg", "-huffman", "default", "-pix_fmt", "yuvj420p", "-f", "mjpeg"};
}

QStringList AudioArguments(const QString& audio)
{
    if (audio == "aac")
        return {"-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=16000", "-c:a", "aac", "-f", "adts"};
    // The name serves twice: "alaw" selects the encoder pcm_alaw and the raw format alaw.
    return {"-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=8000", "-c:a", "pcm_" + audio, "-f", audio};
}

} // namespace

bool CClipFixture::Make(const QString& folder, const QString& video, const QString& audio, int seconds)
{
    m_video = video;
    m_audio = audio;
    m_videoFile = QDir(folder).filePath("clip." + video);
    const QString size = QStringLiteral("%1x%2").arg(kWidth).arg(kHeight);
    if (!CTestMediaClip::Make(QStringList{"-f", "lavfi", "-i",
                                          QStringLiteral("testsrc2=size=%1:rate=%2").arg(size).arg(kFramesPerSecond),
                                          "-t", QString::number(seconds)}
                                  + VideoArguments(video),
                              m_videoFile))
        return false;
    videoKeys.clear();
    // VideoInputOptions reads m_video, which is why the names are stored before this point.
    videoUnits = CTestMediaClip::Packets(m_videoFile, VideoInputOptions(), &videoKeys);
    audioFrames.clear();
    if (audio.isEmpty())
        return !videoUnits.isEmpty();
    const QString audioFile = QDir(folder).filePath("clip." + audio);
    if (!CTestMediaClip::Make(AudioArguments(audio) + QStringList{"-t", QString::number(seconds)}, audioFile))
        return false;
    if (audio == "aac") {
        audioFrames = CTestMediaClip::Packets(audioFile);
    } else {
        QFile file(audioFile);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        // An incomplete tail is dropped: 8000 bytes give 50 frames, and so do 8100.
        for (int at = 0; at + kG711FrameBytes <= bytes.size(); at += kG711FrameBytes)
            audioFrames << bytes.mid(at, kG711FrameBytes);
    }
    return !videoUnits.isEmpty() && !audioFrames.isEmpty();
}

QStringList CClipFixture::VideoInputOptions() const
{
    // The raw MPEG-4 format is called m4v in ffmpeg, unlike the codec.
    if (m_video == "mpeg4")
        return {"-f", "m4v"};
    if (m_video == "mjpeg")
        return {"-f", "mjpeg"};
    return {"-f", m_video};
}

qint64 CClipFixture::VideoTimeMs(int index) const
{
    // Rounding from the index each time avoids drift: 0, 67, 133, 200 ms.
    return qRound64(index * 1000.0 / kFramesPerSecond);
}

qint64 CClipFixture::AudioTimeMs(int index) const
{
    // A G.711 frame lasts 20 ms and an AAC frame 1024 * 1000 / 16000 = 64 ms.
    return qRound64(double(index) * AudioSamplesPerFrame() * 1000 / AudioSampleRate());
}

QVector<CClipFixture::Frame> CClipFixture::Frames(qint64 startMs) const
{
    QVector<Frame> frames;
    for (int i = 0; i < videoUnits.size(); ++i)
        frames.append({true, videoUnits[i], videoKeys.value(i), startMs + VideoTimeMs(i)});
    for (int i = 0; i < audioFrames.size(); ++i)
        frames.append({false, audioFrames[i], false, startMs + AudioTimeMs(i)});
    // At the start time both kinds have a frame, and the video one goes first.
    std::stable_sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) {
        return a.timeMs < b.timeMs || (a.timeMs == b.timeMs && a.video && !b.video);
    });
    return frames;
}

uint32_t CClipFixture::VideoCodec() const
{
    if (m_video == "h264")
        return YVO_VIDEO_H264;
    if (m_video == "hevc")
        return YVO_VIDEO_H265;
    if (m_video == "mpeg4")
        return YVO_VIDEO_MPEG4;
    return YVO_VIDEO_JPEG;
}

uint32_t CClipFixture::AudioCodec() const
{
    if (m_audio == "alaw")
        return YVO_AUDIO_G711A;
    if (m_audio == "mulaw")
        return YVO_AUDIO_G711U;
    // Also the answer for a clip without audio.
    return YVO_AUDIO_AAC;
}

int CClipFixture::AudioSampleRate() const
{
    return m_audio == "aac" ? 16000 : 8000;
}

int CClipFixture::AudioSamplesPerFrame() const
{
    return m_audio == "aac" ? 1024 : kG711FrameBytes;
}
