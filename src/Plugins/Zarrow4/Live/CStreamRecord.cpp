#include "CStreamRecord.h"

#include <cstring>

namespace {

_YVOTIMEB ToTime(const RTPFrame::Time& time)
{
    _YVOTIMEB result;
    result.time = time.seconds;
    result.millitm = time.milliseconds;
    return result;
}

} // namespace

_YVOSTREAMDATA* CStreamRecord::Fill(const RTPFrame& frame)
{
    m_frame.nOrigin = frame.streamType == RTPFrame::StreamLive ? YVO_STREAM_LIVE : YVO_STREAM_RECORDED;
    m_frame.nMediaType = uint32_t(frame.mediaType);
    m_frame.nChannel = uint32_t(frame.channel);
    m_frame.pData = const_cast<uint8_t*>(frame.data);
    m_frame.nLength = frame.length;
    m_frame.tmReceive = ToTime(frame.receiveTime);
    m_frame.tmFrame = ToTime(frame.frameTime);
    m_frame.pInfo = nullptr;
    if (frame.mediaType == RTPFrame::MediaVideo)
        FillVideo(frame);
    else if (frame.mediaType == RTPFrame::MediaAudio)
        FillAudio(frame);
    return &m_frame;
}

void CStreamRecord::FillVideo(const RTPFrame& frame)
{
    m_video.nCodec = uint32_t(frame.video.codec);
    m_video.nWidth = uint32_t(frame.video.width);
    m_video.nHeight = uint32_t(frame.video.height);
    m_video.nFrameType = uint32_t(frame.video.frameType);
    m_frame.pInfo = &m_video;
}

void CStreamRecord::FillAudio(const RTPFrame& frame)
{
    m_audio.nCodec = uint32_t(frame.audio.codec);
    m_audio.nParam = uint32_t(frame.audio.parameter);
    m_audio.nSampleRate = uint32_t(frame.audio.rate);
    m_audio.nClockRate = uint32_t(frame.audio.rate);
    const bool inlineConfig = frame.audio.config && frame.audio.configLength > 0
        && uint32_t(frame.audio.configLength) <= _YVODATAAUDIO::kInlineConfigSize;
    m_audio.nConfigLength = inlineConfig ? uint8_t(frame.audio.configLength) : 0;
    if (inlineConfig)
        std::memcpy(m_audio.aConfig, frame.audio.config, size_t(frame.audio.configLength));
    m_audio.pConfig = inlineConfig ? nullptr : frame.audio.config;
    m_audio.nConfigSize = inlineConfig || !frame.audio.config ? 0 : uint32_t(frame.audio.configLength);
    m_frame.pInfo = &m_audio;
}
