#include "CBryReceiveBuffer.h"

#include <algorithm>
#include <cstring>

void CBryReceiveBuffer::Consume(size_t count)
{
    m_begin += std::min(count, Size());
    if (m_begin == m_end)
        m_begin = m_end = 0;
}

uint8_t* CBryReceiveBuffer::Tail(size_t minimum, size_t& free)
{
    Ensure(Size() + minimum);
    free = m_capacity - m_end;
    return m_block.get() + m_end;
}

void CBryReceiveBuffer::Reserve(size_t size)
{
    Ensure(std::max(size, Size()) + kMinimumRead);
}

void CBryReceiveBuffer::Append(const uint8_t* bytes, size_t count)
{
    if (count == 0)
        return;
    size_t free = 0;
    uint8_t* tail = Tail(count, free);
    std::memcpy(tail, bytes, count);
    Commit(count);
}

// Makes capacity - begin at least the given size: first by moving the unconsumed
// bytes to the front, then by a larger block.
void CBryReceiveBuffer::Ensure(size_t capacityFromBegin)
{
    if (m_capacity - m_begin >= capacityFromBegin)
        return;
    const size_t size = Size();
    if (m_capacity >= capacityFromBegin) {
        std::memmove(m_block.get(), m_block.get() + m_begin, size);
    } else {
        const size_t capacity = std::max({capacityFromBegin, 2 * m_capacity, kInitialCapacity});
        std::unique_ptr<uint8_t[]> block(new uint8_t[capacity]);
        if (size)
            std::memcpy(block.get(), m_block.get() + m_begin, size);
        m_block = std::move(block);
        m_capacity = capacity;
    }
    m_begin = 0;
    m_end = size;
}
