#include "CFps.h"

namespace Corvix {

void CFps::Reset(bool enable)
{
    *this = CFps();
    m_enabled = enable;
}

void CFps::GetFps(uint64_t key, int value)
{
    if (!m_enabled) {
        m_rate = kDefaultRate;
        return;
    }
    if (m_currentKey == 0) {
        if (m_firstKey == 0) {
            m_firstKey = key;
            m_firstValue = value;
        } else if (key != m_firstKey) {
            m_currentKey = key;
            m_count = 1;
        }
        return;
    }
    if (key == m_currentKey) {
        ++m_count;
        return;
    }
    m_rate = m_count;
    m_currentKey = key;
    m_count = 1;
}

} // namespace Corvix
