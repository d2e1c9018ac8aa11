/*
 * Decodes video and audio buffers and keeps the last converted picture for other threads to read.
 * Decode and Process both pass video through DecodeVideo, which decodes the frame and converts it
 * into m_picture; Decode also publishes the result in the caller's info. Audio takes its own path
 * through m_pcm into m_sound. m_pictureMutex guards m_picture, m_packed and the fisheye views
 * inside the converter, and it is recursive because locked methods call each other.
 */
#include "CMediaDecoder.h"

#include "CStageTimes.h"

#include <QSize>

#include <cstring>

namespace Vistrel {

// A value outside the range is ignored and the earlier format stays. A change applies from the
// next decoded frame.
void CMediaDecoder::SetVideoOutput(int format)
{
    if (format >= int(DISP_VIDEO_I420) && format <= int(DISP_VIDEO_RGB565))
        m_format = _DISP_VIDEO_OUTPUT(format);
}

bool CMediaDecoder::DecodeVideo(const _MEDIA_BUFFER_T& buffer, int width, int height, uint32_t filters)
{
    // Decoding runs before the lock is taken, so a reader holding the picture does not hold up
    // this step, just the conversion.
    const AVFrame* frame = m_video.Decode(int(buffer.nCodec), buffer.pData, buffer.nLength);
    if (!frame)
        return false;
    CPictureConverter::Request request;
    request.width = width;
    request.height = height;
    request.format = m_format;
    request.filters = filters;
    // The conversion writes m_picture and uses the fisheye views, which other threads may read or
    // set.
    std::lock_guard<std::recursive_mutex> lock(m_pictureMutex);
    const CStageTimes::Scope stage(CStageTimes::Scale);
    return m_converter.Convert(*frame, request, m_picture);
}

bool CMediaDecoder::Decode(const _MEDIA_BUFFER_T& buffer, _MEDIA_INFO_T& info, const _DISP_FILTER_OPTION* filter)
{
    const uint32_t filters = filter ? filter->nFilter : 0;
    if (buffer.nMediaKind == MEDIA_KIND_VIDEO) {
        // The sizes are unsigned and would turn negative as int above 0x7FFFFFFF, so they are
        // capped there first.
        if (!DecodeVideo(buffer, int(std::min(info.nOutWidth, 0x7FFFFFFFu)), int(std::min(info.nOutHeight, 0x7FFFFFFFu)),
                         filters))
            return false;
        std::lock_guard<std::recursive_mutex> lock(m_pictureMutex);
        m_picture.Publish(info.picture);
        info.pFormat = m_picture.FormatAddress();
        return true;
    }
    if (buffer.nMediaKind != MEDIA_KIND_AUDIO)
        return false;
    m_pcm.clear();
    int channels = 0, sampleRate = 0;
    // The channel test must come before the division. The quotient is the samples per channel:
    // 2048 values in 2 channels make 1024.
    if (!m_audio.Decode(buffer, m_pcm, channels, sampleRate) || channels <= 0
        || !m_sound.AllocateAudio(int(m_pcm.size() / size_t(channels)), channels, sampleRate))
        return false;
    std::memcpy(m_sound.Plane(0), m_pcm.data(), m_sound.Bytes());
    m_sound.Publish(info.picture);
    info.pFormat = nullptr;
    info.nAudio1 = 16;
    info.nAudio2 = uint32_t(sampleRate);
    return true;
}

// Updates the stored picture without publishing it; the result is then read through GetPicture or
// GetImage. Buffers other than video return false.
bool CMediaDecoder::Process(const _MEDIA_BUFFER_T& buffer, const _DISP_FILTER_OPTION* filter)
{
    return buffer.nMediaKind == MEDIA_KIND_VIDEO && DecodeVideo(buffer, 0, 0, filter ? filter->nFilter : 0);
}

// The same thread must call UnlockPicture once per call. While holding the lock it may still call
// Width, GetPicture and the like, since the mutex is recursive.
void CMediaDecoder::LockPicture()
{
    m_pictureMutex.lock();
}

void CMediaDecoder::UnlockPicture()
{
    m_pictureMutex.unlock();
}

bool CMediaDecoder::GetPicture(unsigned char** data, int* length, _DISP_VIDEO_OUTPUT* format)
{
    std::lock_guard<std::recursive_mutex> lock(m_pictureMutex);
    if (m_picture.IsEmpty())
        return false;
    // The packed copy lives in a member, so the returned pointer dies when a later call resizes or
    // overwrites it. A caller on another thread should hold LockPicture while reading.
    m_packed.resize(m_picture.PackedBytes());
    m_picture.CopyPacked(m_packed.data());
    if (data)
        *data = m_packed.data();
    if (length)
        *length = int(m_packed.size());
    if (format)
        *format = m_picture.Format();
    return true;
}

// Width and Height lock separately, so a caller that needs a matching pair holds LockPicture
// around both.
int CMediaDecoder::Width()
{
    std::lock_guard<std::recursive_mutex> lock(m_pictureMutex);
    return m_picture.Width();
}

int CMediaDecoder::Height()
{
    std::lock_guard<std::recursive_mutex> lock(m_pictureMutex);
    return m_picture.Height();
}

bool CMediaDecoder::GetImage(int& format, unsigned char** data, int* length, bool copy, QSize* size)
{
    std::lock_guard<std::recursive_mutex> lock(m_pictureMutex);
    _DISP_VIDEO_OUTPUT pictureFormat;
    // GetPicture locks again on the same thread. Unlike there, data is required here, because the
    // copy below replaces the pointer it receives.
    if (!data || !GetPicture(data, length, &pictureFormat))
        return false;
    format = int(pictureFormat);
    if (copy) {
        *data = new unsigned char[m_packed.size()];
        std::memcpy(*data, m_packed.data(), m_packed.size());
    }
    if (size)
        *size = QSize(m_picture.Width(), m_picture.Height());
    return true;
}

// Locked because a conversion on the decoding thread may be using the views; a new position shows
// with a later remapped picture.
bool CMediaDecoder::SetFisheyePosition(const _FISHEYE_CONTROL& control)
{
    std::lock_guard<std::recursive_mutex> lock(m_pictureMutex);
    return m_converter.Fisheye().SetView(control.nView, CFisheyeRemap::View{control.fPan, control.fTilt, control.fZoom},
                                         control.bFlag != 0);
}

bool CMediaDecoder::GetPosition(float* pan, float* tilt, float* zoom, unsigned long long view)
{
    std::lock_guard<std::recursive_mutex> lock(m_pictureMutex);
    CFisheyeRemap::View value;
    // The range is tested before narrowing, or a view number of 4294967296 would become 0 and pass
    // as the first view.
    if (view > 3 || !m_converter.Fisheye().GetView(unsigned(view), value))
        return false;
    if (pan)
        *pan = value.pan;
    if (tilt)
        *tilt = value.tilt;
    if (zoom)
        *zoom = value.zoom;
    return true;
}

// Returns false until a fisheye map has been built, and for points outside the remapped picture.
bool CMediaDecoder::GetPositionFromOutputVideoPoint(int x, int y, float* pan, float* tilt)
{
    std::lock_guard<std::recursive_mutex> lock(m_pictureMutex);
    float p = 0, t = 0;
    if (!m_converter.Fisheye().PositionAt(x, y, p, t))
        return false;
    if (pan)
        *pan = p;
    if (tilt)
        *tilt = t;
    return true;
}

} // namespace Vistrel
