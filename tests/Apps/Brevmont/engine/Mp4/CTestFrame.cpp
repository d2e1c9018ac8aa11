/*
 * Fills a plug-in stream record from one clip frame, marked as live. Nothing is copied: the record
 * points at the frame's bytes and at the video or audio details inside this object, so both must
 * outlive its use.
 */
#include "CTestFrame.h"

CTestFrame::CTestFrame(const CClipFixture& clip, const CClipFixture::Frame& frame, int channel)
{
    m_frame.nOrigin = YVO_STREAM_LIVE;
    m_frame.nMediaType = frame.video ? YVO_MEDIA_VIDEO : YVO_MEDIA_AUDIO;
    m_frame.nChannel = uint32_t(channel);
    m_frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(frame.data.constData()));
    m_frame.nLength = frame.data.size();
    // Split into seconds and milliseconds: 1067 ms becomes 1 and 67.
    m_frame.tmFrame.time = frame.timeMs / 1000;
    m_frame.tmFrame.millitm = uint16_t(frame.timeMs % 1000);
    m_frame.tmReceive = m_frame.tmFrame;
    if (frame.video) {
        m_video.nCodec = clip.VideoCodec();
        m_video.nWidth = CClipFixture::kWidth;
        m_video.nHeight = CClipFixture::kHeight;
        m_video.nFrameType = frame.key ? 1 : 2;
        m_frame.pInfo = &m_video;
    } else {
        m_audio.nCodec = clip.AudioCodec();
        m_audio.nSampleRate = uint32_t(clip.AudioSampleRate());
        m_audio.nClockRate = m_audio.nSampleRate;
        m_audio.nParam = clip.AudioCodec() == YVO_AUDIO_AAC ? 16000 : 8000;
        m_frame.pInfo = &m_audio;
    }
}
