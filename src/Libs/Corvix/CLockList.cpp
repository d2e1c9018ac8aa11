#include "CLockList.h"

namespace Corvix {

bool CLockList::Add(CompareCallback compare, void* item, void* context)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Add(compare, item, context);
}

void* CLockList::Remove(CompareCallback compare, void* key, void* context)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Remove(compare, key, context);
}

bool CLockList::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Clear();
}

void* CLockList::Find(CompareCallback compare, void* key, void* context)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Find(compare, key, context);
}

bool CLockList::Execute(CompareCallback compare, void* key, void* context, VisitCallback action, void* a1, void* a2,
                        void* a3)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Execute(compare, key, context, action, a1, a2, a3);
}

bool CLockList::Traverse(VisitCallback visit, void* a1, void* a2, void* a3)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Traverse(visit, a1, a2, a3);
}

bool CLockList::Push(void* item, bool front)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Push(item, front);
}

void* CLockList::Pop(bool wait)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Pop(wait);
}

void* CLockList::Peek(bool wait)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Peek(wait);
}

bool CLockList::Copy(int index, CopyCallback copy, void* a1, void* a2)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Copy(index, copy, a1, a2);
}

} // namespace Corvix
