#pragma once

namespace Corvix {

// Callbacks of the containers; each receives the item first.
// free: drops an item the container lets go of while clearing itself.
using FreeCallback = void (*)(void* item, void* context);
// compare: 0 the item matches the key, negative the key belongs before the item (stop),
// positive go on to the next item.
using CompareCallback = int (*)(void* item, void* key, void* context);
// visit / action: false stops a traversal.
using VisitCallback = bool (*)(void* item, void* a1, void* a2, void* a3);
using CopyCallback = bool (*)(void* item, void* a1, void* a2);

// The interface of the library's containers of item pointers. Items belong to the caller:
// a container frees them only through the free callback, and only when it clears itself.
class CBaseDS
{
public:
    CBaseDS() = default;
    virtual ~CBaseDS() = default;

    CBaseDS(const CBaseDS&) = delete;
    CBaseDS& operator=(const CBaseDS&) = delete;

    // A limit of 0 or below means no limit. Called on an empty container.
    virtual bool Open(int limit, FreeCallback free, void* context);
    virtual void Close();
    virtual bool Add(CompareCallback compare, void* item, void* context) = 0;
    virtual void* Remove(CompareCallback compare, void* key, void* context) = 0;
    virtual bool Clear() = 0;
    virtual void* Find(CompareCallback compare, void* key, void* context) = 0;
    virtual bool Execute(CompareCallback compare, void* key, void* context, VisitCallback action, void* a1, void* a2,
                         void* a3) = 0;
    virtual bool Traverse(VisitCallback visit, void* a1, void* a2, void* a3) = 0;

    int Count() const { return m_count; }

protected:
    bool IsOpen() const { return m_opened; }
    bool LimitReached() const { return m_limit > 0 && m_count >= m_limit; }
    void Counted(int change);
    void SetCount(int count) { m_count = count; }
    void Free(void* item) const;
    bool HasFree() const { return m_free != nullptr; }

private:
    bool m_opened = false;
    int m_limit = -1;
    int m_count = 0;
    void* m_context = nullptr;
    FreeCallback m_free = nullptr;
};

} // namespace Corvix
