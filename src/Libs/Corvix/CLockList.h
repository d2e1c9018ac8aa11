#pragma once

#include "CListEx.h"

#include <mutex>

namespace Corvix {

// A list whose operations each hold one mutex for the whole call, callbacks included; the
// mutex is not recursive, so a callback must not call back into the same list.
class CLockList : public CListEx
{
public:
    using CListEx::Add;
    using CListEx::Peek;
    using CListEx::Remove;

    bool Add(CompareCallback compare, void* item, void* context) override;
    void* Remove(CompareCallback compare, void* key, void* context) override;
    bool Clear() override;
    void* Find(CompareCallback compare, void* key, void* context) override;
    bool Execute(CompareCallback compare, void* key, void* context, VisitCallback action, void* a1, void* a2,
                 void* a3) override;
    bool Traverse(VisitCallback visit, void* a1, void* a2, void* a3) override;
    bool Push(void* item, bool front) override;
    void* Pop(bool wait) override;
    void* Peek(bool wait) override;
    bool Copy(int index, CopyCallback copy, void* a1, void* a2) override;

private:
    std::mutex m_mutex;
};

} // namespace Corvix
