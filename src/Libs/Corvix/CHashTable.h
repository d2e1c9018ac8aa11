#pragma once

#include "CListEx.h"

#include <memory>
#include <mutex>

namespace Corvix {

// A fixed number of buckets, each an ordered list under a lock of its own. The caller hashes
// (Hash) and passes the bucket index with the compare callback that finds the item in it.
// Callbacks run under their bucket's lock, which is not recursive.
class CHashTable
{
public:
    CHashTable() = default;
    virtual ~CHashTable();

    CHashTable(const CHashTable&) = delete;
    CHashTable& operator=(const CHashTable&) = delete;

    // size 1, or a prime from 2 on; called on a closed table.
    bool Open(int size, FreeCallback free, void* context);
    void Close();
    bool Clear();
    bool Add(int index, CompareCallback compare, void* item, void* context);
    void* Remove(int index, CompareCallback compare, void* key, void* context);
    void* Find(int index, CompareCallback compare, void* key, void* context);
    bool Execute(int index, CompareCallback compare, void* key, void* context, VisitCallback action, void* a1,
                 void* a2, void* a3);
    bool Traverse(int index, VisitCallback visit, void* a1, void* a2, void* a3);
    // Every bucket in index order, each under its own lock; a false from visit ends that
    // bucket's walk only.
    bool Traverse(VisitCallback visit, void* a1, void* a2, void* a3);
    bool Lock(int index);
    bool Unlock(int index);
    int Count(int index);
    int GetSize() const { return m_size; }

    static bool IsPrime(int n);
    // The first prime from n on; -1 when the search reaches 2147483647.
    static int GetPrime(int n);
    // The ELF hash of the bytes; 0 for a length of 0 or below.
    static unsigned long Hash(const unsigned char* data, int length);
    static unsigned long Hash(const unsigned char* data, int length, unsigned long modulus);

private:
    bool IsBucket(int index) const { return m_buckets && index >= 0 && index < m_size; }
    void ClearBuckets();

    int m_size = 0;
    std::unique_ptr<std::mutex[]> m_locks;
    std::unique_ptr<std::unique_ptr<CListEx>[]> m_buckets;
};

} // namespace Corvix
