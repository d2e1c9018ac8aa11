#pragma once

#include <QByteArray>
#include <QVector>

extern "C" {
#include <libavcodec/avcodec.h>
}

// Decodes frames with libavcodec, strictly: any bitstream error counts.
class AvDecoder
{
public:
    AvDecoder(AVCodecID codec, const QByteArray& extradata, int sampleRate, int channels, int bitsPerCodedSample);
    ~AvDecoder();

    AvDecoder(const AvDecoder&) = delete;
    AvDecoder& operator=(const AvDecoder&) = delete;

    void Decode(const QByteArray& data);
    void Flush();

    bool opened = false;
    int errors = 0;
    int pictures = 0;
    int width = 0;
    int height = 0;
    int sampleRate = 0;
    int channels = 0;
    long long samples = 0;
    // With keepLuma, the luma plane of every picture (width times height bytes) and whether
    // the decoder took it for a key frame.
    bool keepLuma = false;
    QVector<QByteArray> lumas;
    QVector<bool> keyPictures;

private:
    void Receive();
    void KeepLuma();

    AVCodecContext* m_context = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
};
