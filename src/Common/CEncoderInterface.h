#pragma once

#include "YVODefine.h"

// Audio encoding that a plug-in encoder offers.
class CEncoderInterface
{
public:
    virtual ~CEncoderInterface() = default;

    virtual bool OpenAudio(_AV_CODEC_TYPE codec, int sampleRate, int sampleBits) = 0;
    virtual _AV_CODEC_TYPE GetAudioType() const = 0;
    virtual bool EncodeAudio(const char* pcm, unsigned int length, char*& out, unsigned int& outLength) = 0;
    virtual void CloseAudio() = 0;
    virtual bool IsOpenedAudio() = 0;
    virtual int GetAudioBitRate() const = 0;
    virtual int GetAudioSampleRate() const = 0;
};
