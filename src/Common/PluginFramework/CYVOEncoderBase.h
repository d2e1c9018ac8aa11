#pragma once

#include "CArdovaEncoder.h"
#include "CEncoderInterface.h"
#include "CYVOBase.h"

// The audio encoder object: forwards every call to the display library's encoder.
// Calls on one object must not overlap.
class CYVOEncoderBase : public CYVOBase, public CEncoderInterface
{
public:
    explicit CYVOEncoderBase(const QString& libraryFile = QStringLiteral("libVistrel.so"));

    YVO_INTERFACE_TYPE GetInterfaceType() const override { return YVO_INTERFACE_ENCODER; }
    bool Initialize() override;
    void Uninitialize() override;

    bool OpenAudio(_AV_CODEC_TYPE codec, int sampleRate, int sampleBits) override;
    _AV_CODEC_TYPE GetAudioType() const override;
    bool EncodeAudio(const char* pcm, unsigned int length, char*& out, unsigned int& outLength) override;
    void CloseAudio() override;
    bool IsOpenedAudio() override;
    int GetAudioBitRate() const override;
    int GetAudioSampleRate() const override;

    CEncoderInterface* GetEncoderInterface() { return this; }

private:
    CArdovaEncoder m_encoder;
};
