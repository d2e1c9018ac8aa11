/*
 * Judges captured video against the clip it came from. LowestPsnr feeds the records to a decoder,
 * joining those without a picture to the next one that has one, and compares each decoded luma
 * plane with FFmpeg's raw output of the clip. HoldsPicture decides where one decoder input ends,
 * and Pictures filters with the same rule.
 */
#include "LiveCheck.h"

#include "AvDecoder.h"
#include "CTestMediaClip.h"

#include <cmath>
#include <limits>

namespace LiveCheck {

namespace {

AVCodecID CodecId(int codec)
{
    switch (codec) {
    case CORVIX_VIDEO_H264: return AV_CODEC_ID_H264;
    case CORVIX_VIDEO_JPEG: return AV_CODEC_ID_MJPEG;
    default: return AV_CODEC_ID_MPEG4;
    }
}

double Psnr(const QByteArray& a, const char* b, int size)
{
    double sum = 0;
    for (int i = 0; i < size; ++i) {
        const double d = double(uchar(a[i])) - double(uchar(b[i]));
        sum += d * d;
    }
    // Identical planes give infinity instead of a division by zero. If every sample is off by one,
    // sum equals size and the result is about 48.1 dB.
    return sum == 0 ? std::numeric_limits<double>::infinity() : 10 * std::log10(255.0 * 255.0 * size / sum);
}

} // namespace

bool HoldsPicture(const CorvixClient::Frame& frame)
{
    if (frame.record.nCodec != CORVIX_VIDEO_H264)
        return true;
    const QByteArray startCode("\0\0\0\1", 4);
    for (int at = frame.data.indexOf(startCode); at >= 0; at = frame.data.indexOf(startCode, at + 4)) {
        // The low five bits are the NAL unit type: 0x67 gives 7, a parameter set, and the search
        // goes on; 0x65 gives 5, an IDR slice. A start code with nothing behind it counts as type
        // 0.
        const int type = at + 4 < frame.data.size() ? frame.data[at + 4] & 0x1F : 0;
        if (type == 1 || type == 5)
            return true;
    }
    return false;
}

QList<CorvixClient::Frame> Pictures(const QList<CorvixClient::Frame>& video)
{
    QList<CorvixClient::Frame> pictures;
    for (const CorvixClient::Frame& frame : video) {
        if (HoldsPicture(frame))
            pictures.append(frame);
    }
    return pictures;
}

double LowestPsnr(const QList<CorvixClient::Frame>& video, int codec, const QString& clip, QVector<bool>* keys,
                  int* width, int* height)
{
    AvDecoder decoder(CodecId(codec), QByteArray(), 0, 0, 0);
    decoder.keepLuma = true;
    // Records of parameter sets alone go to the decoder with the picture behind them.
    QByteArray pending;
    for (const CorvixClient::Frame& frame : video) {
        pending += frame.data;
        if (HoldsPicture(frame)) {
            decoder.Decode(pending);
            pending.clear();
        }
    }
    if (decoder.lumas.isEmpty() || decoder.errors > 0)
        return -1;
    *keys = decoder.keyPictures;
    *width = decoder.width;
    *height = decoder.height;
    const int lumaSize = decoder.width * decoder.height;
    // The step assumes 4:2:0 frames, luma first and then two quarter-size chroma planes: 320 x 240
    // makes 76800 luma bytes and 115200 per frame.
    const int frameSize = lumaSize * 3 / 2;
    const QByteArray reference = CTestMediaClip::Decode(
        clip, {}, {"-map", "0:v", "-f", "rawvideo", "-frames:v", QString::number(decoder.lumas.size())});
    double lowest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < decoder.lumas.size(); ++i) {
        // A reference that is too short, or a picture of another size, fails the check before any
        // byte outside the buffers is read.
        if (reference.size() < (i + 1) * frameSize || decoder.lumas[i].size() != lumaSize)
            return -1;
        lowest = std::min(lowest, Psnr(decoder.lumas[i], reference.constData() + i * frameSize, lumaSize));
    }
    return lowest;
}

} // namespace LiveCheck
