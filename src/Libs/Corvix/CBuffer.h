#pragma once

namespace Corvix {

// The library's growable byte buffer: every Add that does not fit reallocates to the exact
// new length. Not the byte buffer the other deliverables share.
class CBuffer
{
public:
    CBuffer() = default;
    virtual ~CBuffer();

    CBuffer(const CBuffer&) = delete;
    CBuffer& operator=(const CBuffer&) = delete;

    // Appends n bytes; false for a negative count, null bytes or a length beyond 2 GiB.
    bool Add(const unsigned char* bytes, int n);

    const unsigned char* GetData() const { return m_data; }
    int GetCapacity() const { return m_capacity; }
    int GetLength() const { return m_length; }

private:
    unsigned char* m_data = nullptr;
    int m_capacity = 0;
    int m_length = 0;
};

} // namespace Corvix
