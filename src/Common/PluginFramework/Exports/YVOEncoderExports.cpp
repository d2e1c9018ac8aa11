/*
 * Lets the host drive an audio encoder through an opaque handle. Each function resolves the handle
 * with EncoderOf and forwards the call; without an encoder nothing is called and a fixed fallback
 * is returned. No lock is taken here, so the host has to keep calls on one handle apart.
 */
#include "CYVOEncoderBase.h"
#include "YVOExport.h"

namespace {

// Goes through CYVOBase, the type the handle was made from, so that the run-time check can turn
// away objects of another interface type.
CYVOEncoderBase* EncoderOf(void* handle)
{
    return handle ? dynamic_cast<CYVOEncoderBase*>(static_cast<CYVOBase*>(handle)) : nullptr;
}

} // namespace

YVO_EXPORT bool YVOENCODER_OpenAudio(void* handle, _AV_CODEC_TYPE codec, int sampleRate, int sampleBits)
{
    CYVOEncoderBase* encoder = EncoderOf(handle);
    return encoder && encoder->OpenAudio(codec, sampleRate, sampleBits);
}

YVO_EXPORT _AV_CODEC_TYPE YVOENCODER_GetAudioType(void* handle)
{
    CYVOEncoderBase* encoder = EncoderOf(handle);
    // The fallback has all 32 bits set, so a test for 0 does not detect a wrong handle.
    return encoder ? encoder->GetAudioType() : _AV_CODEC_TYPE(0xFFFFFFFF);
}

YVO_EXPORT bool YVOENCODER_EncodeAudio(void* handle, const char* pcm, unsigned int length, char*& out,
                                       unsigned int& outLength)
{
    CYVOEncoderBase* encoder = EncoderOf(handle);
    // Without an encoder, out and outLength are left as they were, so read them only after a true
    // result.
    return encoder && encoder->EncodeAudio(pcm, length, out, outLength);
}

YVO_EXPORT void YVOENCODER_CloseAudio(void* handle)
{
    if (CYVOEncoderBase* encoder = EncoderOf(handle))
        encoder->CloseAudio();
}

YVO_EXPORT bool YVOENCODER_IsOpenedAudio(void* handle)
{
    CYVOEncoderBase* encoder = EncoderOf(handle);
    return encoder && encoder->IsOpenedAudio();
}

YVO_EXPORT int YVOENCODER_GetAudioBitRate(void* handle)
{
    CYVOEncoderBase* encoder = EncoderOf(handle);
    return encoder ? encoder->GetAudioBitRate() : 0;
}

YVO_EXPORT int YVOENCODER_GetAudioSampleRate(void* handle)
{
    CYVOEncoderBase* encoder = EncoderOf(handle);
    return encoder ? encoder->GetAudioSampleRate() : 0;
}
