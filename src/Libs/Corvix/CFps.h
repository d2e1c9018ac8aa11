#pragma once

#include <cstdint>

namespace Corvix {

// Frames per whole second of the frame time: counts the frames of each second and takes the
// count when the next second begins. The frames of the first second are not counted.
class CFps
{
public:
    static constexpr int kDefaultRate = 30;

    void Reset(bool enable);
    // key: the frame time's whole seconds; value: its milliseconds.
    void GetFps(uint64_t key, int value);
    int GetRate() const { return m_rate; }

private:
    int m_rate = kDefaultRate;
    uint64_t m_currentKey = 0;
    uint64_t m_firstKey = 0;
    int m_firstValue = 0;
    int m_count = kDefaultRate;
    bool m_enabled = false;
};

} // namespace Corvix
