#pragma once

#include "CYVOLiveStream.h"

#include <atomic>

// A camera's live stream that counts the video frames the plug-in hands it, those shown within
// a second of their arrival and those shown later (late: lost for a live view).
class CCountedLiveStream : public CYVOLiveStream
{
public:
    static constexpr qint64 kLateMs = 1000;

    using CYVOLiveStream::CYVOLiveStream;

    bool OnYVOStream(unsigned long long source, _YVOSTREAMDATA* frame) override;
    bool OnStreamHandlerCore(int worker) override;
    long long ReceivedFrames() const { return m_nReceived; }
    long long LateFrames() const { return m_nLate; }
    long long ShownFrames() const { return m_nShown; }

private:
    std::atomic<long long> m_nReceived{0};
    std::atomic<long long> m_nLate{0};
    std::atomic<long long> m_nShown{0};
};
