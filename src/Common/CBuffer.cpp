#include "CBuffer.h"

#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr unsigned int kShrinkThreshold = 30720;
constexpr unsigned int kEraseToEnd = 0xFFFFFFFFu;
constexpr unsigned long long kMaxCapacity = std::numeric_limits<unsigned int>::max();

void LogCreateFailure(unsigned long long size)
{
    qDebug("CBuffer::생성 에러~~~ size: %llu\n", size);
}

void LogGrowFailure()
{
    qDebug("CBuffer::CheckBuffer 에러~~~\n");
}

} // namespace

CBuffer::CBuffer(unsigned int size)
{
    StartWith(size + 8ull, size);
    SetShrinkLimit(size);
}

CBuffer::CBuffer(const void* data, unsigned int size)
{
    m_nShrinkLimit = kShrinkThreshold;
    if (!data && size == 0)
        return;
    StartWith(size + 8ull, size);
    SetShrinkLimit(size);
    if (!m_pData || !data)
        return;
    std::memcpy(m_pData, data, size);
    m_nSize = m_nEnd = size;
}

CBuffer::CBuffer(const void* data1, unsigned int size1, const void* data2, unsigned int size2)
{
    m_nShrinkLimit = kShrinkThreshold;
    // A part without data adds nothing; the buffer stays empty only when both parts are empty.
    const unsigned int part1 = data1 ? size1 : 0;
    const unsigned int part2 = data2 ? size2 : 0;
    if (part1 == 0 && part2 == 0)
        return;
    const unsigned long long total = static_cast<unsigned long long>(part1) + part2;
    StartWith(total + 64, total + 64);
    SetShrinkLimit(total);
    if (!m_pData)
        return;
    if (part1)
        std::memcpy(m_pData, data1, part1);
    if (part2)
        std::memcpy(m_pData + part1, data2, part2);
    m_nSize = m_nEnd = static_cast<unsigned int>(total);
}

CBuffer::~CBuffer()
{
    std::free(m_pData);
}

void CBuffer::StartWith(unsigned long long capacity, unsigned long long logged)
{
    if (capacity > kMaxCapacity) {
        LogCreateFailure(logged);
        return;
    }
    m_nCapacity = m_nInitCapacity = static_cast<unsigned int>(capacity);
    m_nCompactLimit = m_nCapacity / 2;
    m_pData = static_cast<unsigned char*>(std::malloc(m_nCapacity));
    if (!m_pData) {
        m_nCapacity = 0;
        LogCreateFailure(logged);
    }
}

void CBuffer::SetShrinkLimit(unsigned long long requested)
{
    m_nShrinkLimit = requested <= kShrinkThreshold ? kShrinkThreshold : m_nInitCapacity;
}

// Makes room for need bytes; on failure the buffer is left empty without storage.
bool CBuffer::Grow(unsigned long long need)
{
    if (need <= m_nCapacity && m_pData)
        return true;
    const unsigned long long grown = need + m_nCapacity + 8;
    const unsigned long long capacity = grown + grown % 32;
    if (capacity > kMaxCapacity || !Reallocate(static_cast<unsigned int>(capacity))) {
        Release();
        LogGrowFailure();
        return false;
    }
    m_nCompactLimit = static_cast<unsigned int>(grown / 2);
    return true;
}

bool CBuffer::Reallocate(unsigned int capacity)
{
    auto* block = static_cast<unsigned char*>(std::realloc(m_pData, capacity));
    if (!block)
        return false;
    m_pData = block;
    m_nCapacity = capacity;
    return true;
}

void CBuffer::Release()
{
    std::free(m_pData);
    m_pData = nullptr;
    m_nCapacity = m_nSize = m_nStart = m_nEnd = 0;
}

void CBuffer::Terminate()
{
    m_pData[m_nEnd] = 0;
}

void CBuffer::Assign(const void* data, unsigned int size)
{
    if (data) {
        if (!Grow(static_cast<unsigned long long>(size) + m_nEnd + 8))
            return;
        std::memmove(m_pData, data, size);
    } else if (!Grow(size + 1ull)) {
        return;
    }
    m_nStart = 0;
    m_nSize = m_nEnd = size;
    Terminate();
}

void CBuffer::Append(const void* data, unsigned int size)
{
    const unsigned long long end = static_cast<unsigned long long>(m_nEnd) + size;
    if (data) {
        if (!Grow(end + 8))
            return;
        std::memmove(m_pData + m_nEnd, data, size);
        m_pData[end] = 0;
    } else if (!Grow(end)) {
        return;
    }
    m_nSize += size;
    m_nEnd += size;
}

void CBuffer::Erase(unsigned int pos, unsigned int count)
{
    if (pos > m_nSize)
        return;
    if (count == kEraseToEnd)
        count = m_nSize;
    const unsigned long long from = static_cast<unsigned long long>(m_nStart) + pos;
    const unsigned long long to = from + count;
    if (to >= m_nEnd) {
        m_nEnd = static_cast<unsigned int>(from);
        m_nSize = pos;
        if (pos == 0)
            m_nStart = m_nEnd = 0;
        return;
    }
    if (pos > 0) {
        std::memmove(m_pData + from, m_pData + to, m_nEnd - to);
        m_nEnd -= count;
        m_nSize -= count;
    } else {
        m_nStart += count;
        m_nSize -= count;
        if (m_nStart > m_nCompactLimit) {
            std::memmove(m_pData, m_pData + m_nStart, m_nSize);
            m_nStart = 0;
            m_nEnd = m_nSize;
        }
    }
    if (m_nCapacity <= m_nShrinkLimit)
        return;
    const unsigned int shrunk = m_nSize + m_nSize % 32;
    if (shrunk <= m_nSize)
        return;
    auto* block = static_cast<unsigned char*>(std::malloc(shrunk));
    if (!block)
        return;
    std::memcpy(block, m_pData + m_nStart, m_nSize);
    std::free(m_pData);
    m_pData = block;
    m_nCapacity = shrunk;
    m_nStart = 0;
    m_nEnd = m_nSize;
    Terminate();
}

unsigned int CBuffer::SetReserve(unsigned int size)
{
    if (m_nCapacity >= size && m_pData)
        return m_nCapacity;
    if (!Reallocate(size)) {
        Release();
        LogGrowFailure();
    }
    return m_nCapacity;
}

void CBuffer::SetSize(unsigned int size)
{
    // The live bytes start at m_nStart and the terminating zero follows them.
    const unsigned long long end = static_cast<unsigned long long>(m_nStart) + size;
    if (end + 1 > m_nCapacity || !m_pData) {
        const unsigned long long wanted = end + 8;
        const unsigned long long capacity = wanted + wanted % 32;
        if (capacity > kMaxCapacity || !Reallocate(static_cast<unsigned int>(capacity))) {
            Release();
            LogGrowFailure();
            return;
        }
    }
    m_nSize = size;
    m_nEnd = static_cast<unsigned int>(end);
    Terminate();
}

unsigned char* CBuffer::Init(unsigned int size)
{
    std::free(m_pData);
    m_pData = nullptr;
    m_nCapacity = m_nSize = m_nStart = m_nEnd = 0;
    const unsigned long long capacity = size + 8ull;
    if (capacity > kMaxCapacity)
        return nullptr;
    m_pData = static_cast<unsigned char*>(std::malloc(capacity));
    if (!m_pData)
        return nullptr;
    m_nCapacity = static_cast<unsigned int>(capacity);
    m_pData[0] = 0;
    return m_pData;
}
