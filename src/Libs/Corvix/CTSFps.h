#pragma once

#include <atomic>
#include <cstdint>

namespace Corvix {

// Frame rate from the RTP timestamps of video (90 kHz): the mean of the rates of the last 60
// frame intervals, each raised by a step level of 0 to 2 that the caller can change at any
// time from another thread.
class CTSFps
{
public:
    static constexpr int kDefaultRate = 30;
    static constexpr int kSamples = 60;

    CTSFps() { Reset(false); }

    void Reset(bool enable);
    void GetFps(uint32_t timestamp);
    // The step level moves by step and stays within 0 to 2.
    void IncDecFps(int step);
    int GetRate() const { return m_rate; }
    int GetStepLevel() const { return m_stepLevel; }

private:
    int m_rate = kDefaultRate;
    std::atomic<int> m_stepLevel{0};
    uint32_t m_lastTimestamp = 0;
    bool m_haveTimestamp = false;
    bool m_enabled = false;
    int m_index = 0;
    int m_samples[kSamples] = {};
};

} // namespace Corvix
