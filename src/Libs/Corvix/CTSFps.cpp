#include "CTSFps.h"

#include <algorithm>
#include <iterator>

namespace Corvix {

namespace {

constexpr int kVideoClockRate = 90000;
constexpr int kOneFrameAt30 = 3000;
constexpr int kMaxStepLevel = 2;

} // namespace

void CTSFps::Reset(bool enable)
{
    m_rate = kDefaultRate;
    m_stepLevel = 0;
    m_lastTimestamp = 0;
    m_haveTimestamp = false;
    m_enabled = enable;
    m_index = 0;
    std::fill(std::begin(m_samples), std::end(m_samples), kDefaultRate);
}

void CTSFps::GetFps(uint32_t timestamp)
{
    if (!m_enabled) {
        m_rate = kDefaultRate;
        return;
    }
    if (m_haveTimestamp) {
        int distance = int32_t(timestamp - m_lastTimestamp);
        if (distance == 0)
            distance = kOneFrameAt30;
        m_samples[m_index] = std::clamp(kVideoClockRate / distance + m_stepLevel, 1, kDefaultRate);
        m_index = (m_index + 1) % kSamples;
    }
    m_lastTimestamp = timestamp;
    m_haveTimestamp = true;
    int sum = 0;
    for (int sample : m_samples)
        sum += sample;
    m_rate = sum / kSamples;
}

void CTSFps::IncDecFps(int step)
{
    int level = m_stepLevel.load();
    while (!m_stepLevel.compare_exchange_weak(level, std::clamp(level + step, 0, kMaxStepLevel))) {
    }
}

} // namespace Corvix
