#pragma once

#include "CYVOAdapterBase.h"
#include "YVODefine.h"

// The audio encoder object of a device plug-in, for two-way audio. No call has
// an exception handler; the encoded bytes stay the plug-in's.
class CYVOEncoderAdapter : public CYVOAdapterBase
{
public:
    int GetAdapterType() const override { return 5; }

    bool OpenAudio(_AV_CODEC_TYPE codec, int sampleRate, int bits);
    _AV_CODEC_TYPE GetAudioType();
    bool EncodeAudio(const char* data, unsigned int length, char*& out, unsigned int& outLength);
    void CloseAudio();
    bool IsOpenedAudio();
};
