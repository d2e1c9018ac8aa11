/*
 * Passes each call straight to the CArdovaEncoder member and adds no state, checks or locking.
 * Initialize loads the encoder and Uninitialize unloads it, so the audio calls belong between the
 * two.
 */
#include "CYVOEncoderBase.h"

CYVOEncoderBase::CYVOEncoderBase(const QString& libraryFile)
    : m_encoder(libraryFile)
{
}

bool CYVOEncoderBase::Initialize()
{
    return m_encoder.Load();
}

void CYVOEncoderBase::Uninitialize()
{
    m_encoder.Unload();
}

bool CYVOEncoderBase::OpenAudio(_AV_CODEC_TYPE codec, int sampleRate, int sampleBits)
{
    return m_encoder.OpenAudio(codec, sampleRate, sampleBits);
}

_AV_CODEC_TYPE CYVOEncoderBase::GetAudioType() const
{
    return m_encoder.GetAudioType();
}

// out is a reference to a pointer, so the encoder can point the caller at its output; nothing is
// copied or freed at this level.
bool CYVOEncoderBase::EncodeAudio(const char* pcm, unsigned int length, char*& out, unsigned int& outLength)
{
    return m_encoder.EncodeAudio(pcm, length, out, outLength);
}

void CYVOEncoderBase::CloseAudio()
{
    m_encoder.CloseAudio();
}

bool CYVOEncoderBase::IsOpenedAudio()
{
    return m_encoder.IsOpenedAudio();
}

int CYVOEncoderBase::GetAudioBitRate() const
{
    return m_encoder.GetAudioBitRate();
}

int CYVOEncoderBase::GetAudioSampleRate() const
{
    return m_encoder.GetAudioSampleRate();
}
