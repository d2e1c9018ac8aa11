#include "CYVOEncoderAdapter.h"

namespace {

enum EncoderFunction {
    FN_OPEN_AUDIO = 110,
    FN_GET_AUDIO_TYPE = 111,
    FN_ENCODE_AUDIO = 112,
    FN_CLOSE_AUDIO = 113,
    FN_IS_OPENED_AUDIO = 114,
};

} // namespace

bool CYVOEncoderAdapter::OpenAudio(_AV_CODEC_TYPE codec, int sampleRate, int bits)
{
    return CallPlain<bool>(FN_OPEN_AUDIO, "YVOENCODER_OpenAudio", false, codec, sampleRate, bits);
}

_AV_CODEC_TYPE CYVOEncoderAdapter::GetAudioType()
{
    return CallPlain<_AV_CODEC_TYPE>(FN_GET_AUDIO_TYPE, "YVOENCODER_GetAudioType", AVCODEC_TYPE_NONE);
}

bool CYVOEncoderAdapter::EncodeAudio(const char* data, unsigned int length, char*& out, unsigned int& outLength)
{
    return CallPlain<bool>(FN_ENCODE_AUDIO, "YVOENCODER_EncodeAudio", false, data, length, &out, &outLength);
}

void CYVOEncoderAdapter::CloseAudio()
{
    CallPlainVoid(FN_CLOSE_AUDIO, "YVOENCODER_CloseAudio");
}

bool CYVOEncoderAdapter::IsOpenedAudio()
{
    return CallPlain<bool>(FN_IS_OPENED_AUDIO, "YVOENCODER_IsOpenedAudio", false);
}
