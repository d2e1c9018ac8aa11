#include "CArdovaEncoder.h"

namespace {

enum FunctionIndex {
    kCreate, kRelease, kOpenAudio, kGetAudioType, kEncodeAudio, kCloseAudio, kIsOpenedAudio,
    kGetAudioBitRate, kGetAudioSampleRate,
};

} // namespace

CArdovaEncoder::CArdovaEncoder(const QString& libraryFile)
    : CVistrelLibrary(libraryFile)
{
}

CArdovaEncoder::~CArdovaEncoder()
{
    CArdovaEncoder::Unload();
}

bool CArdovaEncoder::Load()
{
    return Load(m_libraryFile);
}

bool CArdovaEncoder::Load(const QString& file)
{
    if (!OpenInstance(file, kCreate, "ENCODER_Create"))
        return false;
    m_openAudio = Resolve<PFN_ENCODER_OpenAudio>(kOpenAudio, "ENCODER_OpenAudio");
    m_getAudioType = Resolve<PFN_ENCODER_GetAudioType>(kGetAudioType, "ENCODER_GetAudioType");
    m_encodeAudio = Resolve<PFN_ENCODER_EncodeAudio>(kEncodeAudio, "ENCODER_EncodeAudio");
    m_closeAudio = Resolve<PFN_ENCODER_CloseAudio>(kCloseAudio, "ENCODER_CloseAudio");
    m_isOpenedAudio = Resolve<PFN_ENCODER_IsOpenedAudio>(kIsOpenedAudio, "ENCODER_IsOpenedAudio");
    m_getAudioBitRate = Resolve<PFN_ENCODER_GetAudioBitRate>(kGetAudioBitRate, "ENCODER_GetAudioBitRate");
    m_getAudioSampleRate = Resolve<PFN_ENCODER_GetAudioSampleRate>(kGetAudioSampleRate, "ENCODER_GetAudioSampleRate");
    return true;
}

void CArdovaEncoder::Unload()
{
    CloseInstance(kRelease, "ENCODER_Release");
    m_openAudio = nullptr;
    m_getAudioType = nullptr;
    m_encodeAudio = nullptr;
    m_closeAudio = nullptr;
    m_isOpenedAudio = nullptr;
    m_getAudioBitRate = nullptr;
    m_getAudioSampleRate = nullptr;
}

bool CArdovaEncoder::OpenAudio(_AV_CODEC_TYPE codec, int sampleRate, int sampleBits)
{
    return m_instance && m_openAudio && m_openAudio(m_instance, codec, sampleRate, sampleBits);
}

_AV_CODEC_TYPE CArdovaEncoder::GetAudioType() const
{
    return m_instance && m_getAudioType ? m_getAudioType(m_instance) : _AV_CODEC_TYPE(0xFFFFFFFF);
}

bool CArdovaEncoder::EncodeAudio(const char* pcm, unsigned int length, char*& out, unsigned int& outLength)
{
    return m_instance && m_encodeAudio && m_encodeAudio(m_instance, pcm, length, out, outLength);
}

void CArdovaEncoder::CloseAudio()
{
    if (m_instance && m_closeAudio)
        m_closeAudio(m_instance);
}

bool CArdovaEncoder::IsOpenedAudio() const
{
    return m_instance && m_isOpenedAudio && m_isOpenedAudio(m_instance);
}

int CArdovaEncoder::GetAudioBitRate() const
{
    return m_instance && m_getAudioBitRate ? m_getAudioBitRate(m_instance) : 0;
}

int CArdovaEncoder::GetAudioSampleRate() const
{
    return m_instance && m_getAudioSampleRate ? m_getAudioSampleRate(m_instance) : 0;
}
