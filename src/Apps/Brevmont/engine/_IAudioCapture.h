#pragma once

// Receives the microphone's PCM in fixed-size chunks.
class _IAudioCapture
{
public:
    virtual ~_IAudioCapture() = default;
    virtual bool GetCaptureAudio(char* data, unsigned long length, void* context) = 0;
};
