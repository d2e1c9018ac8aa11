#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>

// A coded video clip as the simulator streams it: its access units in order,
// which of them are key frames, the picture size and the codec.
class CRecorderClip
{
public:
    enum Codec { H264, H265 };

    struct Unit {
        QByteArray bytes;
        bool key = false;
    };

    // Reads an Annex B elementary stream (.h264 / .h265) with FFmpeg's demuxer.
    bool Load(const QString& path);
    // Makes a clip of the test pattern with the ffmpeg program (no B-frames) and loads it.
    bool Make(const QString& path, Codec codec, int width, int height, int frames, int frameRate = 25,
              int gop = 25);

    bool IsEmpty() const { return m_units.isEmpty(); }
    const QVector<Unit>& Units() const { return m_units; }
    Codec GetCodec() const { return m_codec; }
    uint8_t CodecTag() const { return m_codec == H264 ? 0x40 : 0x41; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    QVector<Unit> m_units;
    Codec m_codec = H264;
    int m_width = 0;
    int m_height = 0;
};
