#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

struct AVFormatContext;
struct AVPacket;

// A media file read packet by packet with FFmpeg's demuxer, as the ffmpeg program reads it:
// only the packet at hand is held.
class CTestPacketReader
{
public:
    // inputOptions as on ffmpeg's command line in front of -i ("-f", "h264").
    explicit CTestPacketReader(const QString& path, const QStringList& inputOptions = {});
    ~CTestPacketReader();
    CTestPacketReader(const CTestPacketReader&) = delete;
    CTestPacketReader& operator=(const CTestPacketReader&) = delete;

    bool IsOpen() const { return m_context != nullptr; }
    // Moves to the next packet; false at the end. The packet's bytes stay valid until the next call.
    bool Next();
    const uint8_t* Data() const;
    int Size() const;
    // The demuxer's key-frame flag.
    bool IsKey() const;

private:
    AVFormatContext* m_context = nullptr;
    AVPacket* m_packet = nullptr;
};
