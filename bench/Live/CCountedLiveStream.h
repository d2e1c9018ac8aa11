#pragma once

#include "CYVOLiveStream.h"

#include <atomic>

// A camera's live stream that counts the video frames the plug-in hands it.
class CCountedLiveStream : public CYVOLiveStream
{
public:
    using CYVOLiveStream::CYVOLiveStream;

    bool OnYVOStream(unsigned long long source, _YVOSTREAMDATA* frame) override;
    long long ReceivedFrames() const { return m_nReceived; }

private:
    std::atomic<long long> m_nReceived{0};
};
