#pragma once

#include <QMutex>

#include <vector>

extern "C" {
#include <libavcodec/codec_id.h>
}

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// Serialises the opening and closing of every thumbnail decoder of the process.
extern QMutex g_thumbnailDecoderMutex;

// Turns one compressed key frame into a BGRA picture of a requested size. One thread
// at a time per decoder; opening and closing are serialised across all decoders.
class ThumbnailDecoder
{
public:
    ThumbnailDecoder() = default;
    ~ThumbnailDecoder();
    ThumbnailDecoder(const ThumbnailDecoder&) = delete;
    ThumbnailDecoder& operator=(const ThumbnailDecoder&) = delete;

    bool open_codec(AVCodecID codec);
    bool reopen_codec(AVCodecID codec);
    void close();
    // Decodes one frame and writes it as width x height BGRA pixels (height 0: the
    // decoded size) into out; *outLength holds the room on entry, the bytes written on success.
    bool decode(uchar* data, int length, int width, int height, uchar* out, int* outLength);

    bool isOpen() const { return m_bOpened; }
    AVCodecID codecId() const { return m_codecId; }

private:
    // One decoded picture in m_pFrame; false when the packet gives none.
    bool DecodePicture(uchar* data, int length);
    bool PrepareScaler(int width, int height);
    void ReleaseScaler();
    void ReleaseCodec();

    AVCodecID m_codecId = AV_CODEC_ID_NONE;
    AVCodecContext* m_pContext = nullptr;
    SwsContext* m_pScaler = nullptr;
    AVFrame* m_pFrame = nullptr;
    AVPacket* m_pPacket = nullptr;
    int m_nDecodedWidth = 0;
    int m_nDecodedHeight = 0;
    int m_nDecodedFormat = -1;
    int m_nRequestedWidth = 0;
    int m_nRequestedHeight = 0;
    int m_nOutputWidth = 0;
    int m_nOutputHeight = 0;
    std::vector<uchar> m_output;
    bool m_bOpened = false;
};
