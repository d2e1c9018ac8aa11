#include "CHashTable.h"

#include "CListEx.h"

#include <climits>
#include <cstdint>

namespace Corvix {

CHashTable::~CHashTable()
{
    Close();
}

bool CHashTable::Open(int size, FreeCallback free, void* context)
{
    if (m_buckets || size < 1 || (size > 1 && !IsPrime(size)))
        return false;
    m_locks = std::make_unique<std::mutex[]>(size_t(size));
    m_buckets = std::make_unique<std::unique_ptr<CListEx>[]>(size_t(size));
    for (int index = 0; index < size; ++index) {
        m_buckets[index] = std::make_unique<CListEx>();
        m_buckets[index]->Open(0, free, false, context);
    }
    m_size = size;
    return true;
}

void CHashTable::ClearBuckets()
{
    for (int index = 0; index < m_size; ++index) {
        std::lock_guard<std::mutex> lock(m_locks[index]);
        m_buckets[index]->Clear();
    }
}

void CHashTable::Close()
{
    if (!m_buckets)
        return;
    ClearBuckets();
    m_buckets.reset();
    m_locks.reset();
    m_size = 0;
}

bool CHashTable::Clear()
{
    if (!m_buckets)
        return false;
    ClearBuckets();
    return true;
}

bool CHashTable::Add(int index, CompareCallback compare, void* item, void* context)
{
    if (!IsBucket(index))
        return false;
    std::lock_guard<std::mutex> lock(m_locks[index]);
    return m_buckets[index]->Add(compare, item, context);
}

void* CHashTable::Remove(int index, CompareCallback compare, void* key, void* context)
{
    if (!IsBucket(index))
        return nullptr;
    std::lock_guard<std::mutex> lock(m_locks[index]);
    return m_buckets[index]->Remove(compare, key, context);
}

void* CHashTable::Find(int index, CompareCallback compare, void* key, void* context)
{
    if (!IsBucket(index))
        return nullptr;
    std::lock_guard<std::mutex> lock(m_locks[index]);
    return m_buckets[index]->Find(compare, key, context);
}

bool CHashTable::Execute(int index, CompareCallback compare, void* key, void* context, VisitCallback action,
                         void* a1, void* a2, void* a3)
{
    if (!IsBucket(index))
        return false;
    std::lock_guard<std::mutex> lock(m_locks[index]);
    return m_buckets[index]->Execute(compare, key, context, action, a1, a2, a3);
}

bool CHashTable::Traverse(int index, VisitCallback visit, void* a1, void* a2, void* a3)
{
    if (!IsBucket(index))
        return false;
    std::lock_guard<std::mutex> lock(m_locks[index]);
    return m_buckets[index]->Traverse(visit, a1, a2, a3);
}

bool CHashTable::Traverse(VisitCallback visit, void* a1, void* a2, void* a3)
{
    if (!m_buckets)
        return false;
    for (int index = 0; index < m_size; ++index)
        Traverse(index, visit, a1, a2, a3);
    return true;
}

bool CHashTable::Lock(int index)
{
    if (!IsBucket(index))
        return false;
    m_locks[index].lock();
    return true;
}

bool CHashTable::Unlock(int index)
{
    if (!IsBucket(index))
        return false;
    m_locks[index].unlock();
    return true;
}

int CHashTable::Count(int index)
{
    if (!IsBucket(index))
        return 0;
    std::lock_guard<std::mutex> lock(m_locks[index]);
    return m_buckets[index]->Count();
}

bool CHashTable::IsPrime(int n)
{
    if (n < 2)
        return false;
    for (int divisor = 2; divisor <= n / divisor; ++divisor) {
        if (n % divisor == 0)
            return false;
    }
    return true;
}

int CHashTable::GetPrime(int n)
{
    for (int m = n < 2 ? 2 : n; m < INT_MAX; ++m) {
        if (IsPrime(m))
            return m;
    }
    return -1;
}

unsigned long CHashTable::Hash(const unsigned char* data, int length)
{
    // 32-bit arithmetic, as the hash is defined.
    uint32_t h = 0;
    for (int i = 0; data && i < length; ++i) {
        h = (h << 4) + data[i];
        const uint32_t g = h & 0xF0000000U;
        if (g != 0)
            h ^= g >> 24;
        h &= ~g;
    }
    return h;
}

unsigned long CHashTable::Hash(const unsigned char* data, int length, unsigned long modulus)
{
    return modulus ? Hash(data, length) % modulus : 0;
}

} // namespace Corvix
