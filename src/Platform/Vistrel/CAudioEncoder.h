#pragma once

#include "YVODefine.h"

#include <vector>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace Vistrel {

// The microphone encoder: signed 16-bit mono PCM to G.711 mu-law.
class CAudioEncoder
{
public:
    CAudioEncoder();
    ~CAudioEncoder();
    CAudioEncoder(const CAudioEncoder&) = delete;
    CAudioEncoder& operator=(const CAudioEncoder&) = delete;

    bool Open(_AV_CODEC_TYPE codec, int sampleRate, int sampleBits);
    void Close();
    bool IsOpen() const { return m_context != nullptr; }
    _AV_CODEC_TYPE Type() const;
    int BitRate() const;
    int SampleRate() const;
    // The output stays the encoder's until the next call.
    bool Encode(const char* pcm, unsigned int length, char*& out, unsigned int& outLength);

private:
    AVCodecContext* m_context = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    std::vector<char> m_output;
};

} // namespace Vistrel
