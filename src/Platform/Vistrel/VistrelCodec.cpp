// The decoder and encoder functions that the plug-ins look up by name.
#include "CAudioEncoder.h"
#include "CHeapReturn.h"
#include "CMediaDecoder.h"
#include "VistrelExport.h"

using Vistrel::CAudioEncoder;
using Vistrel::CMediaDecoder;

namespace {

CMediaDecoder* DecoderOf(void* instance)
{
    return static_cast<CMediaDecoder*>(instance);
}

CAudioEncoder* EncoderOf(void* instance)
{
    return static_cast<CAudioEncoder*>(instance);
}

template <typename Instance>
void Release(void** instance)
{
    if (!instance)
        return;
    delete static_cast<Instance*>(*instance);
    *instance = nullptr;
}

} // namespace

VISTREL_EXPORT void* DECODER_Create()
{
    CHeapReturn::FixThresholds();
    return new CMediaDecoder;
}

VISTREL_EXPORT void DECODER_Release(void** instance)
{
    Release<CMediaDecoder>(instance);
    // Its picture pools were freed on the threads that decoded; give them back.
    CHeapReturn::Request();
}

VISTREL_EXPORT int DECODER_SetVideoOutput(void* instance, int format)
{
    if (!instance)
        return 0;
    DecoderOf(instance)->SetVideoOutput(format);
    return 1;
}

VISTREL_EXPORT bool DECODER_Decode(void* instance, _MEDIA_BUFFER_T* buffer, _MEDIA_INFO_T* info,
                                   _DISP_FILTER_OPTION* filter)
{
    return instance && buffer && info && DecoderOf(instance)->Decode(*buffer, *info, filter);
}

VISTREL_EXPORT bool DECODER_Process(void* instance, _MEDIA_BUFFER_T* buffer, _DISP_FILTER_OPTION* filter)
{
    return instance && buffer && DecoderOf(instance)->Process(*buffer, filter);
}

VISTREL_EXPORT void DECODER_LockPicture(void* instance)
{
    if (instance)
        DecoderOf(instance)->LockPicture();
}

VISTREL_EXPORT void DECODER_UnlockPicture(void* instance)
{
    if (instance)
        DecoderOf(instance)->UnlockPicture();
}

VISTREL_EXPORT int DECODER_GetPicture(void* instance, unsigned char** data, int* length, _DISP_VIDEO_OUTPUT* format)
{
    return instance && DecoderOf(instance)->GetPicture(data, length, format) ? 1 : 0;
}

VISTREL_EXPORT int DECODER_Width(void* instance)
{
    return instance ? DecoderOf(instance)->Width() : 0;
}

VISTREL_EXPORT int DECODER_Height(void* instance)
{
    return instance ? DecoderOf(instance)->Height() : 0;
}

VISTREL_EXPORT void DECODER_EnableHW(void* instance, bool on)
{
    if (instance)
        DecoderOf(instance)->EnableHW(on);
}

VISTREL_EXPORT bool DECODER_IsEnabledHW(void* instance)
{
    return instance && DecoderOf(instance)->IsEnabledHW();
}

VISTREL_EXPORT bool DECODER_GetImage(void* instance, int& format, unsigned char** data, int* length, bool copy,
                                     QSize* size)
{
    return instance && DecoderOf(instance)->GetImage(format, data, length, copy, size);
}

VISTREL_EXPORT int DECODER_SetFisheyePosition(void* instance, _FISHEYE_CONTROL* control)
{
    return instance && control && DecoderOf(instance)->SetFisheyePosition(*control) ? 1 : 0;
}

VISTREL_EXPORT long long DECODER_GetPosition(void* instance, float* pan, float* tilt, float* zoom,
                                             unsigned long long view)
{
    return instance && DecoderOf(instance)->GetPosition(pan, tilt, zoom, view) ? 0 : -1;
}

VISTREL_EXPORT long long DECODER_GetPositionFromOutputVideoPoint(void* instance, int x, int y, float* pan, float* tilt)
{
    return instance && DecoderOf(instance)->GetPositionFromOutputVideoPoint(x, y, pan, tilt) ? 0 : -1;
}

VISTREL_EXPORT void* ENCODER_Create()
{
    return new CAudioEncoder;
}

VISTREL_EXPORT void ENCODER_Release(void** instance)
{
    Release<CAudioEncoder>(instance);
}

VISTREL_EXPORT bool ENCODER_OpenAudio(void* instance, _AV_CODEC_TYPE codec, int sampleRate, int sampleBits)
{
    return instance && EncoderOf(instance)->Open(codec, sampleRate, sampleBits);
}

VISTREL_EXPORT _AV_CODEC_TYPE ENCODER_GetAudioType(void* instance)
{
    return instance ? EncoderOf(instance)->Type() : AVCODEC_TYPE_NONE;
}

VISTREL_EXPORT bool ENCODER_EncodeAudio(void* instance, const char* pcm, unsigned int length, char*& out,
                                        unsigned int& outLength)
{
    return instance && EncoderOf(instance)->Encode(pcm, length, out, outLength);
}

VISTREL_EXPORT void ENCODER_CloseAudio(void* instance)
{
    if (instance)
        EncoderOf(instance)->Close();
}

VISTREL_EXPORT bool ENCODER_IsOpenedAudio(void* instance)
{
    return instance && EncoderOf(instance)->IsOpen();
}

VISTREL_EXPORT int ENCODER_GetAudioBitRate(void* instance)
{
    return instance ? EncoderOf(instance)->BitRate() : 0;
}

VISTREL_EXPORT int ENCODER_GetAudioSampleRate(void* instance)
{
    return instance ? EncoderOf(instance)->SampleRate() : 0;
}

// The exports keep the signatures the callers resolve them with.
static_assert(std::is_same_v<decltype(&DECODER_Decode), PFN_DECODER_Decode>);
static_assert(std::is_same_v<decltype(&DECODER_Process), PFN_DECODER_Process>);
static_assert(std::is_same_v<decltype(&DECODER_GetPicture), PFN_DECODER_GetPicture>);
static_assert(std::is_same_v<decltype(&DECODER_GetImage), PFN_DECODER_GetImage>);
static_assert(std::is_same_v<decltype(&DECODER_GetPosition), PFN_DECODER_GetPosition>);
static_assert(std::is_same_v<decltype(&DECODER_GetPositionFromOutputVideoPoint), PFN_DECODER_GetPositionFromOutputVideoPoint>);
static_assert(std::is_same_v<decltype(&ENCODER_EncodeAudio), PFN_ENCODER_EncodeAudio>);
static_assert(std::is_same_v<decltype(&ENCODER_OpenAudio), PFN_ENCODER_OpenAudio>);
