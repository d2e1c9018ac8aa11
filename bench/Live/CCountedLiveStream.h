#pragma once

#include "CYVOLiveStream.h"

#include <atomic>

// A camera's live stream that counts the video frames the plug-in hands it and those
// shown more than a second after they arrived (late: lost for a live view).
class CCountedLiveStream : public CYVOLiveStream
{
public:
    static constexpr qint64 kLateMs = 1000;

    using CYVOLiveStream::CYVOLiveStream;

    bool OnYVOStream(unsigned long long source, _YVOSTREAMDATA* frame) override;
    bool OnStreamHandlerCore(int worker) override;
    long long ReceivedFrames() const { return m_nReceived; }
    long long LateFrames() const { return m_nLate; }

private:
    std::atomic<long long> m_nReceived{0};
    std::atomic<long long> m_nLate{0};
};
