#pragma once

// A growable byte buffer that consumes from the front by moving a start offset
// and keeps its contents NUL-terminated after every write of data.
class CBuffer
{
public:
    explicit CBuffer(unsigned int size);
    CBuffer(const void* data, unsigned int size);
    CBuffer(const void* data1, unsigned int size1, const void* data2, unsigned int size2);
    ~CBuffer();

    CBuffer(const CBuffer&) = delete;
    CBuffer& operator=(const CBuffer&) = delete;

    unsigned int GetSize() const { return m_nSize; }
    unsigned int GetCapacity() const { return m_nCapacity; }
    unsigned char* GetPtr() const { return m_pData ? m_pData + m_nStart : nullptr; }

    // Replaces the contents; a null pointer declares size bytes already written at the start.
    void Assign(const void* data, unsigned int size);
    // Adds bytes at the end; a null pointer declares size bytes already written there.
    void Append(const void* data, unsigned int size);
    // Removes count bytes at live offset pos; 0xFFFFFFFF means up to the end.
    void Erase(unsigned int pos, unsigned int count);
    unsigned int SetReserve(unsigned int size);
    void SetSize(unsigned int size);
    unsigned char* Init(unsigned int size);

private:
    void StartWith(unsigned long long capacity, unsigned long long logged);
    void SetShrinkLimit(unsigned long long requested);
    bool Grow(unsigned long long need);
    bool Reallocate(unsigned int capacity);
    void Release();
    void Terminate();

    unsigned char* m_pData = nullptr;
    unsigned int m_nCapacity = 0;
    unsigned int m_nSize = 0;
    unsigned int m_nStart = 0;
    unsigned int m_nEnd = 0;
    unsigned int m_nInitCapacity = 0;
    unsigned int m_nShrinkLimit = 0;
    unsigned int m_nCompactLimit = 0;
};
