#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>

struct AVAudioFifo;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

// Audio of any source codec and rate to AAC LC, mono, 8000 Hz: frames are decoded with
// libavcodec, converted with libswresample to the encoder's format and rate, queued as
// samples and encoded in frames of the encoder's size by FFmpeg's "aac" encoder.
class CAacTranscoder
{
public:
    static constexpr int kSampleRate = 8000;

    // Takes each encoded packet; its time stamps count samples at 8000 Hz. A negative
    // result stops the encoding and is passed on.
    using PacketSink = std::function<int(AVPacket* packet)>;

    CAacTranscoder();
    ~CAacTranscoder();
    CAacTranscoder(const CAacTranscoder&) = delete;
    CAacTranscoder& operator=(const CAacTranscoder&) = delete;

    // Opens the encoder with a global header (raw packets, AudioSpecificConfig apart).
    bool OpenEncoder();
    // The AudioSpecificConfig of the open encoder.
    QByteArray EncoderConfig() const;

    // Whether a decoder for the export record codec code is open.
    bool IsDecoderOpenFor(uint32_t codec) const;
    // Opens the decoder of an export record audio codec code (closing any other); false
    // for codecs it does not take or when FFmpeg refuses.
    bool OpenDecoder(uint32_t codec, int sampleRate, int bitRate);
    void CloseDecoder();

    // The time stamp, in samples, of the first sample queued from now on.
    void SetNextPts(int64_t pts) { m_nextPts = pts; }
    // Decodes one source frame and queues its samples. A frame that does not decode is
    // replaced by the last one that did, so that the sample count keeps pace.
    bool Decode(const uint8_t* data, int length);
    // Encodes every full frame queued.
    int Encode(const PacketSink& sink);
    // Encodes the rest of the queue and drains the encoder.
    int Flush(const PacketSink& sink);
    // Samples waiting in the queue.
    int QueuedSamples() const;
    void Close();

private:
    bool QueueConverted(const AVFrame* frame);
    bool PrepareResampler(const AVFrame* frame);
    // Converts samples (none: what the resampler holds back) into the queue.
    bool Resample(const uint8_t** input, int count);
    int SendFrame(int samples, const PacketSink& sink);
    int ReceivePackets(const PacketSink& sink);

    AVCodecContext* m_encoder = nullptr;
    AVCodecContext* m_decoder = nullptr;
    uint32_t m_decoderCodec = 0;
    SwrContext* m_resampler = nullptr;
    int m_resamplerRate = 0;
    int m_resamplerFormat = -1;
    int m_resamplerChannels = 0;
    AVAudioFifo* m_fifo = nullptr;
    AVPacket* m_input = nullptr;
    AVPacket* m_output = nullptr;
    AVFrame* m_decoded = nullptr;
    AVFrame* m_lastDecoded = nullptr;
    AVFrame* m_encodeFrame = nullptr;
    int64_t m_nextPts = 0;
};
