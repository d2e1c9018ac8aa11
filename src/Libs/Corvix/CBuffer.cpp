/*
 * Appends bytes to an owned array, moving the contents to a larger one when they no longer fit.
 */
#include "CBuffer.h"

#include <climits>
#include <cstring>
#include <new>

namespace Corvix {

CBuffer::~CBuffer()
{
    delete[] m_data;
}

bool CBuffer::Add(const unsigned char* bytes, int n)
{
    // Subtracting from INT_MAX keeps the test itself from overflowing, as m_length + n could.
    if (n < 0 || (n > 0 && !bytes) || n > INT_MAX - m_length)
        return false;
    if (m_length + n > m_capacity) {
        unsigned char* grown = new (std::nothrow) unsigned char[size_t(m_length + n)];
        // The old array is still in place here, so a failed allocation loses nothing.
        if (!grown)
            return false;
        if (m_length > 0)
            std::memcpy(grown, m_data, size_t(m_length));
        delete[] m_data;
        m_data = grown;
        m_capacity = m_length + n;
    }
    if (n > 0)
        std::memcpy(m_data + m_length, bytes, size_t(n));
    m_length += n;
    return true;
}

} // namespace Corvix
