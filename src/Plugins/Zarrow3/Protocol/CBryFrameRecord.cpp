#include "CBryFrameRecord.h"

#include "CCameraHandlerManager.h"
#include "RECEIVE_BUF.h"
#include "YVODefine.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr uint8_t kCodecTagH264 = 0x40;
constexpr uint8_t kCodecTagH265 = 0x41;

} // namespace

uint16_t CBryFrameRecord::Milliseconds(uint32_t microseconds)
{
    return uint16_t(std::min<uint32_t>(microseconds / 1000, 999));
}

bool CBryFrameRecord::VideoInfo(const PACKET_HEADER& header, bool withFlags, _YVODATAVIDEO& video)
{
    const uint8_t tag = header.U8(kVideoCodecOffset);
    const bool known = tag == kCodecTagH264 || tag == kCodecTagH265;
    video.nCodec = !known ? 0 : tag == kCodecTagH264 ? uint32_t(YVO_VIDEO_H264) : uint32_t(YVO_VIDEO_H265);
    video.nWidth = header.U32(kVideoWidthOffset);
    video.nHeight = header.U32(kVideoHeightOffset);
    const uint32_t kind = header.U32(kVideoKindOffset);
    video.nFrameType = kind == 0 ? 1 : kind == 1 ? 2 : 0;
    video.bProperty1 = 1;
    if (withFlags) {
        const uint32_t flags = header.U32(kVideoFlagsOffset);
        video.nProperty1 = (flags & 0x2) ? uint8_t(flags >> 8) : 0;
        video.bProperty2 = !(flags & 0x2) && (flags & 0x4) ? 1 : 0;
    }
    return known;
}

QDateTime CBryFrameRecord::WallClock(const uint8_t* header)
{
    const uint8_t* date = header + kVideoDateOffset;
    const QDate day(2000 + int8_t(date[0]), date[1], date[2]);
    const QTime clock(date[3], header[kVideoMinuteOffset], header[kVideoMinuteOffset + 1]);
    if (!day.isValid() || !clock.isValid())
        return QDateTime();
    return QDateTime(day, clock, Qt::UTC);
}

void CBryFrameRecord::AudioInfo(const PACKET_HEADER& header, _YVODATAAUDIO& audio)
{
    audio.nCodec = header.Type() == Bry::kTypeAudio2 ? uint32_t(YVO_AUDIO_G711U) : 0;
    audio.nSampleRate = kAudioRate;
    audio.nClockRate = kAudioRate;
}

void CBryFrameRecord::RecordedVideo(const RECEIVE_BUF& frame, bool withFlags, const char* caller,
                                    _YVODATAVIDEO& video, _YVOSTREAMDATA& data)
{
    const PACKET_HEADER& header = frame.header;
    if (!VideoInfo(header, withFlags, video))
        qDebug("[%s] INFO - Unknown Decoder Type %u", caller, header.U8(kVideoCodecOffset));
    if (video.nFrameType == 0)
        qDebug("[%s] INFO - Unknown Frame Type %u", caller, header.U32(kVideoKindOffset));
    const QDateTime time = WallClock(header.bytes);
    data.nOrigin = YVO_STREAM_RECORDED;
    data.nMediaType = YVO_MEDIA_VIDEO;
    data.nChannel = header.U32(kVideoChannelOffset);
    data.pData = const_cast<uint8_t*>(frame.pData);
    data.nLength = int32_t(header.U32(Bry::kOffsetCode));
    data.pInfo = &video;
    data.tmReceive.time = time.isValid() ? time.toSecsSinceEpoch() : 0;
    data.tmReceive.millitm = Milliseconds(header.U32(kVideoMicrosecondsOffset));
}

void CBryFrameRecord::RecordedAudio(const RECEIVE_BUF& frame, _YVODATAAUDIO& audio, _YVOSTREAMDATA& data)
{
    const PACKET_HEADER& header = frame.header;
    AudioInfo(header, audio);
    data.nOrigin = YVO_STREAM_RECORDED;
    data.nMediaType = YVO_MEDIA_AUDIO;
    data.nChannel = header.U32(kAudioChannelOffset);
    data.pData = const_cast<uint8_t*>(frame.pData) + kAudioPrefixSize;
    data.nLength = int32_t(header.U32(Bry::kOffsetCode) - kAudioPrefixSize);
    data.pInfo = &audio;
    data.tmReceive.time = header.U32(kAudioSecondsOffset);
    data.tmReceive.millitm = Milliseconds(header.U32(kAudioMicrosecondsOffset));
}

void CBryFrameRecord::ReportStream(CCameraHandlerManager& handlers, unsigned long long source, uint32_t type,
                                   int channel, uint64_t dataType)
{
    _YVOMSGSTREAMPARAM payload;
    payload.nChannel = uint32_t(channel);
    payload.nStreamType = dataType;
    _YVONOTIFYMSG message;
    message.nType = type;
    message.nParam = reinterpret_cast<uint64_t>(&payload);
    handlers.NotifyMessage(source, &message);
}
