#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// The bytes a connection has read and not yet consumed, in one contiguous block.
// Reads go straight into the free tail; packets are handed on as spans into the
// block. Unconsumed bytes move to the front only when the tail has no room left.
class CBryReceiveBuffer
{
public:
    static constexpr size_t kInitialCapacity = 256u << 10;
    static constexpr size_t kMinimumRead = 64u << 10;

    const uint8_t* Data() const { return m_block.get() + m_begin; }
    size_t Size() const { return m_end - m_begin; }
    void Consume(size_t count);
    void Clear() { m_begin = m_end = 0; }

    // Room for at least minimum more bytes; answers the start and size of the free tail.
    uint8_t* Tail(size_t minimum, size_t& free);
    void Commit(size_t count) { m_end += count; }
    // Makes the whole of a packet of size bytes, starting at Data(), fit without moving again.
    void Reserve(size_t size);
    // Appends bytes (tests and fuzzing feed bytes this way).
    void Append(const uint8_t* bytes, size_t count);

private:
    void Ensure(size_t capacityFromBegin);

    std::unique_ptr<uint8_t[]> m_block;
    size_t m_capacity = 0;
    size_t m_begin = 0;
    size_t m_end = 0;
};
