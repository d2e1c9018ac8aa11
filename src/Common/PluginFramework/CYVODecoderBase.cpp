#include "CYVODecoderBase.h"

#include <QMutexLocker>
#include <QPoint>

#include <vector>

namespace {

struct VideoTranslation {
    int32_t frameType;
    bool key;
};

VideoTranslation TranslateFrameType(uint32_t codec, uint32_t frameType)
{
    switch (codec) {
    case YVO_VIDEO_JPEG:
        return {0, true};
    case YVO_VIDEO_MPEG4:
        switch (frameType) {
        case 1: return {0, true};
        case 2: return {1, false};
        case 3: return {2, false};
        default: return {-1, false};
        }
    case YVO_VIDEO_H264:
        switch (frameType) {
        case 1: return {12, true};
        case 2: return {10, false};
        case 3: return {11, false};
        case 4: return {3, true};
        case 5: return {4, true};
        case 7: return {5, false};
        default: return {-1, false};
        }
    case YVO_VIDEO_H265:
        switch (frameType) {
        case 1: return {52, true};
        case 2: return {51, false};
        case 3: return {50, false};
        case 4: return {54, true};
        case 5: return {55, true};
        case 7: return {56, false};
        default: return {-1, false};
        }
    default:
        return {0, false};
    }
}

// An unknown codec becomes no codec, which the display library refuses.
uint32_t BufferCodecOfVideo(uint32_t codec)
{
    return codec >= YVO_VIDEO_JPEG && codec <= YVO_VIDEO_H265 ? codec - 1 : uint32_t(AVCODEC_TYPE_NONE);
}

uint32_t BufferCodecOfAudio(uint32_t codec)
{
    return codec >= YVO_AUDIO_PCM && codec <= YVO_AUDIO_AAC ? codec + 3 : uint32_t(AVCODEC_TYPE_NONE);
}

} // namespace

CYVODecoderBase::CYVODecoderBase(const QString& libraryFile)
    : m_decoder(libraryFile)
{
}

bool CYVODecoderBase::Initialize()
{
    return m_decoder.Load();
}

void CYVODecoderBase::Uninitialize()
{
    m_decoder.Unload();
}

void CYVODecoderBase::SetCSPType(YVO_CSP_TYPE type)
{
    m_cspType = type;
    m_decoder.SetVideoOutput(DisplayOutputOf(type));
}

YVO_CSP_TYPE CYVODecoderBase::GetCSPType() const
{
    return m_cspType;
}

void CYVODecoderBase::EnableFilter(bool enable, YVO_DECODER_FILTER_TYPE type, void* record)
{
    QMutexLocker locker(&m_filterMutex);
    if (enable)
        m_filters[type] = record;
    else
        m_filters.erase(type);
}

bool CYVODecoderBase::IsFilterEnabled(YVO_DECODER_FILTER_TYPE type) const
{
    QMutexLocker locker(&m_filterMutex);
    return m_filters.count(type) != 0;
}

uint32_t CYVODecoderBase::GetFilter() const
{
    QMutexLocker locker(&m_filterMutex);
    uint32_t mask = 0;
    for (const auto& entry : m_filters)
        mask |= entry.first;
    return mask;
}

void CYVODecoderBase::SetVideoFilterOption(const std::string& option)
{
    m_filterOption = option;
}

std::string CYVODecoderBase::GetVideoFilterOption() const
{
    return m_filterOption;
}

void CYVODecoderBase::FillMediaBuffer(const _YVOSTREAMDATA& frame, _MEDIA_BUFFER_T& buffer)
{
    buffer = _MEDIA_BUFFER_T{};
    buffer.nChannel = int32_t(frame.nChannel);
    buffer.pData = frame.pData;
    buffer.nLength = frame.nLength > 0 ? uint32_t(frame.nLength) : 0;
    buffer.nReceiveSec = uint64_t(frame.tmReceive.time);
    buffer.nReceiveMSec = frame.tmReceive.millitm;
    if (const _YVODATAVIDEO* video = frame.Video()) {
        const VideoTranslation translation = TranslateFrameType(video->nCodec, video->nFrameType);
        buffer.nMediaKind = MEDIA_KIND_VIDEO;
        buffer.nCodec = BufferCodecOfVideo(video->nCodec);
        buffer.nFrameType = translation.frameType;
        buffer.bKeyFrame = translation.key ? 1 : 0;
        buffer.nWidth = video->nWidth;
        buffer.nHeight = video->nHeight;
    } else if (const _YVODATAAUDIO* audio = frame.Audio()) {
        buffer.nMediaKind = MEDIA_KIND_AUDIO;
        buffer.nCodec = BufferCodecOfAudio(audio->nCodec);
        buffer.nFrameType = int32_t(audio->nParam);
        buffer.nWidth = audio->nClockRate;
        buffer.nHeight = audio->nSampleRate;
        if (audio->nCodec == YVO_AUDIO_AAC)
            buffer.pConfig = audio->Config(buffer.nConfigLength);
    }
}

void CYVODecoderBase::FillFilterOption(_DISP_FILTER_OPTION& option, std::string& text) const
{
    text = m_filterOption;
    option.nFilter = GetFilter();
    option.pOption = text.c_str();
}

bool CYVODecoderBase::Decode(_YVOSTREAMDATA* frame, _YVODECODEDATA* decoded)
{
    if (!frame || !decoded)
        return false;
    _MEDIA_INFO_T info{};
    if (decoded->picture.nWidth != 0 && decoded->picture.nHeight != 0) {
        info.nOutWidth = decoded->picture.nWidth;
        info.nOutHeight = decoded->picture.nHeight;
    }
    _MEDIA_BUFFER_T buffer;
    FillMediaBuffer(*frame, buffer);
    _DISP_FILTER_OPTION option;
    std::string optionText;
    FillFilterOption(option, optionText);
    if (!m_decoder.Decode(&buffer, &info, &option))
        return false;
    decoded->picture = info.picture;
    if (info.pFormat)
        decoded->nFormat = *info.pFormat;
    if (_YVODATAAUDIO* audio = frame->Audio()) {
        audio->nParam = info.nAudio1;
        audio->nClockRate = info.nAudio2;
    }
    return true;
}

bool CYVODecoderBase::Process(_YVOSTREAMDATA* frame)
{
    if (!frame)
        return false;
    _MEDIA_BUFFER_T buffer;
    FillMediaBuffer(*frame, buffer);
    const std::vector<uint8_t> payload(buffer.pData, buffer.pData ? buffer.pData + buffer.nLength : nullptr);
    buffer.pData = payload.data();
    _DISP_FILTER_OPTION option;
    std::string optionText;
    FillFilterOption(option, optionText);
    return m_decoder.Process(&buffer, &option);
}

void CYVODecoderBase::LockPicture()
{
    m_decoder.LockPicture();
}

void CYVODecoderBase::UnlockPicture()
{
    m_decoder.UnlockPicture();
}

bool CYVODecoderBase::GetPicture(unsigned char** data, int* length, _DISP_VIDEO_OUTPUT* format)
{
    return m_decoder.GetPicture(data, length, format);
}

int CYVODecoderBase::Width()
{
    return m_decoder.Width();
}

int CYVODecoderBase::Height()
{
    return m_decoder.Height();
}

void CYVODecoderBase::EnableHW(bool on)
{
    m_decoder.EnableHW(on);
}

bool CYVODecoderBase::IsEnabledHW() const
{
    return m_decoder.IsEnabledHW();
}

bool CYVODecoderBase::GetImage(int& format, unsigned char** data, int* length, bool copy, QSize* size)
{
    return m_decoder.GetImage(format, data, length, copy, size);
}

int CYVODecoderBase::AddCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel)
{
    return m_decoder.AddCallbackFunction(id, display, channel);
}

int CYVODecoderBase::UpdateCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel)
{
    return m_decoder.UpdateCallbackFunction(id, display, channel);
}

int CYVODecoderBase::RemoveCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel, bool flag)
{
    return m_decoder.RemoveCallbackFunction(id, display, channel, flag);
}

int CYVODecoderBase::RemoveCallbackFunctionAll(bool flag)
{
    return m_decoder.RemoveCallbackFunctionAll(flag);
}

int CYVODecoderBase::SetFisheyeControl(_YVO_FISHEYE_CONTROL* control)
{
    if (!control)
        return 0;
    _FISHEYE_CONTROL converted{};
    converted.fPan = control->fPan;
    converted.fTilt = control->fTilt;
    converted.fZoom = control->fZoom;
    converted.nView = control->nView;
    converted.nMode = control->nMode;
    converted.bFlag = control->bFlag != 0 ? 1 : 0;
    return m_decoder.SetFisheyePosition(&converted);
}

bool CYVODecoderBase::GetPosition(float* pan, float* tilt, float* zoom, unsigned long long view)
{
    return m_decoder.GetPosition(pan, tilt, zoom, view);
}

bool CYVODecoderBase::GetFIsheyePositionFromPoint(const QPoint& point, float* pan, float* tilt)
{
    return m_decoder.GetPositionFromOutputVideoPoint(point.x(), point.y(), pan, tilt);
}
