/*
 * Translates plug-in stream frames into the engine's record, so that its users meet only the
 * engine's codec codes. The shorter FillCapData passes the frame's own tmFrame to the longer one,
 * which does the work. An unknown codec is not refused here: the record gets CAP_CODEC_NONE and
 * the call still returns true.
 */
#include "CORVIX_CAP_DATA.h"

#include "YVODefine.h"

#include <QDateTime>

#include <cstring>

namespace Engine {

namespace {

uint32_t VideoCodecOf(uint32_t pluginCodec)
{
    switch (pluginCodec) {
    case YVO_VIDEO_JPEG: return CAP_VIDEO_MJPEG;
    case YVO_VIDEO_MPEG4: return CAP_VIDEO_MPEG4;
    case YVO_VIDEO_H264: return CAP_VIDEO_H264;
    case YVO_VIDEO_H265: return CAP_VIDEO_H265;
    default: return CAP_CODEC_NONE;
    }
}

uint32_t AudioCodecOf(uint32_t pluginCodec)
{
    switch (pluginCodec) {
    case YVO_AUDIO_AAC: return CAP_AUDIO_AAC;
    case YVO_AUDIO_G711A: return CAP_AUDIO_G711A;
    case YVO_AUDIO_G711U: return CAP_AUDIO_G711U;
    default: return CAP_CODEC_NONE;
    }
}

} // namespace

void FillCalendar(CAP_CALENDAR& calendar, int64_t seconds)
{
    // Qt::UTC keeps the fields independent of the machine's time zone: 86400 seconds gives 2
    // January 1970, 00:00:00, day of week 5.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    const QDate date = time.date();
    const QTime clock = time.time();
    calendar.wYear = static_cast<uint16_t>(date.year());
    calendar.wMonth = static_cast<uint16_t>(date.month());
    calendar.wDayOfWeek = static_cast<uint16_t>(date.dayOfWeek());
    calendar.wDay = static_cast<uint16_t>(date.day());
    calendar.wHour = static_cast<uint16_t>(clock.hour());
    calendar.wMinute = static_cast<uint16_t>(clock.minute());
    calendar.wSecond = static_cast<uint16_t>(clock.second());
    calendar.wMilliseconds = 0;
}

bool FillCapData(CORVIX_CAP_DATA& record, const _YVOSTREAMDATA& frame)
{
    return FillCapData(record, frame, frame.tmFrame);
}

bool FillCapData(CORVIX_CAP_DATA& record, const _YVOSTREAMDATA& frame, const _YVOTIMEB& stamp)
{
    // Fields not set below, such as szName and bFlush, stay zero.
    std::memset(&record, 0, sizeof(record));
    const _YVODATAVIDEO* video = frame.Video();
    const _YVODATAAUDIO* audio = frame.Audio();
    // The record is already zeroed here, so both IsVideo() and IsAudio() are false for it.
    if (!video && !audio)
        return false;
    record.nChannel = static_cast<int32_t>(frame.nChannel);
    FillCalendar(record.stTime, stamp.time);
    record.nSeconds = stamp.time;
    record.nMilliseconds = stamp.millitm;
    record.pData = frame.pData;
    record.nLength = frame.nLength;
    if (video) {
        record.nMediaType = CAP_MEDIA_VIDEO;
        // Frame type 1 becomes the flag that IsKeyFrame() reads.
        record.info.aVideo[0] = video->nFrameType == 1 ? 1 : 0;
        record.info.aVideo[1] = video->nReserved == 0 ? 1 : 0;
        record.nCodec = VideoCodecOf(video->nCodec);
        record.nWidth = static_cast<uint16_t>(video->nWidth);
        record.nHeight = static_cast<uint16_t>(video->nHeight);
    } else {
        record.nMediaType = CAP_MEDIA_AUDIO;
        record.nCodec = AudioCodecOf(audio->nCodec);
        record.nSampleRate = audio->nSampleRate;
        // nBitRate shares its bytes with aVideo, so it is set only in the audio branch.
        record.info.nBitRate = static_cast<int32_t>(audio->nParam);
    }
    return true;
}

} // namespace Engine
