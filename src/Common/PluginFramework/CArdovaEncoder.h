#pragma once

#include "CVistrelLibrary.h"
#include "YVODefine.h"

#include <QString>

// The display library's audio encoder, opened by name. Without the library,
// the instance or a function every call answers its failure value.
class CArdovaEncoder : public CVistrelLibrary
{
public:
    explicit CArdovaEncoder(const QString& libraryFile = QStringLiteral("libVistrel.so"));
    ~CArdovaEncoder() override;

    bool Load();
    bool Load(const QString& file) override;
    void Unload() override;

    bool OpenAudio(_AV_CODEC_TYPE codec, int sampleRate, int sampleBits);
    _AV_CODEC_TYPE GetAudioType() const;
    bool EncodeAudio(const char* pcm, unsigned int length, char*& out, unsigned int& outLength);
    void CloseAudio();
    bool IsOpenedAudio() const;
    int GetAudioBitRate() const;
    int GetAudioSampleRate() const;

private:
    PFN_ENCODER_OpenAudio m_openAudio = nullptr;
    PFN_ENCODER_GetAudioType m_getAudioType = nullptr;
    PFN_ENCODER_EncodeAudio m_encodeAudio = nullptr;
    PFN_ENCODER_CloseAudio m_closeAudio = nullptr;
    PFN_ENCODER_IsOpenedAudio m_isOpenedAudio = nullptr;
    PFN_ENCODER_GetAudioBitRate m_getAudioBitRate = nullptr;
    PFN_ENCODER_GetAudioSampleRate m_getAudioSampleRate = nullptr;
};
