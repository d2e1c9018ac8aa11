#pragma once

#include "CAudioDecoder.h"
#include "CPicture.h"
#include "CPictureConverter.h"
#include "CVideoDecoder.h"
#include "YVODefine.h"

#include <atomic>
#include <mutex>
#include <vector>

class QSize;

namespace Vistrel {

// One decoder instance of the display library (DECODER_Create). Frames come
// from one thread at a time; the picture may be read from others under
// LockPicture/UnlockPicture.
class CMediaDecoder
{
public:
    void SetVideoOutput(int format);
    bool Decode(const _MEDIA_BUFFER_T& buffer, _MEDIA_INFO_T& info, const _DISP_FILTER_OPTION* filter);
    bool Process(const _MEDIA_BUFFER_T& buffer, const _DISP_FILTER_OPTION* filter);

    void LockPicture();
    void UnlockPicture();
    // The last picture with tightly packed lines, valid until the next call.
    bool GetPicture(unsigned char** data, int* length, _DISP_VIDEO_OUTPUT* format);
    int Width();
    int Height();
    // The last picture; with copy, a new[] copy that the caller frees with delete[].
    bool GetImage(int& format, unsigned char** data, int* length, bool copy, QSize* size);

    void EnableHW(bool on) { m_hardware = on; }
    bool IsEnabledHW() const { return m_hardware; }

    // Sets quad view nView: bFlag 1 moves it by the values, 0 sets them.
    bool SetFisheyePosition(const _FISHEYE_CONTROL& control);
    bool GetPosition(float* pan, float* tilt, float* zoom, unsigned long long view);
    bool GetPositionFromOutputVideoPoint(int x, int y, float* pan, float* tilt);

private:
    bool DecodeVideo(const _MEDIA_BUFFER_T& buffer, int width, int height, uint32_t filters);

    CVideoDecoder m_video;
    CAudioDecoder m_audio;
    CPictureConverter m_converter;
    CPicture m_picture;
    CPicture m_sound;
    std::vector<int16_t> m_pcm;
    std::vector<uint8_t> m_packed;
    _DISP_VIDEO_OUTPUT m_format = DISP_VIDEO_I420;
    std::atomic<bool> m_hardware{false};
    std::recursive_mutex m_pictureMutex;
};

} // namespace Vistrel
