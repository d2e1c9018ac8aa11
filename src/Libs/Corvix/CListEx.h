#pragma once

#include "CBaseDS.h"
#include "CDSItem.h"

namespace Corvix {

// A doubly linked list of item pointers between a head and a tail sentinel. Pop and Peek
// work at the tail: Push at the front and Pop make a queue, Push at the back and Pop a
// stack. Add keeps the list ordered by its compare callback and refuses duplicates.
class CListEx : public CBaseDS
{
public:
    CListEx();
    ~CListEx() override;

    using CBaseDS::Open;
    void Close() override;
    bool Add(CompareCallback compare, void* item, void* context) override;
    void* Remove(CompareCallback compare, void* key, void* context) override;
    bool Clear() override;
    void* Find(CompareCallback compare, void* key, void* context) override;
    bool Execute(CompareCallback compare, void* key, void* context, VisitCallback action, void* a1, void* a2,
                 void* a3) override;
    bool Traverse(VisitCallback visit, void* a1, void* a2, void* a3) override;

    // The list has no wake-up object: asking to wait closes it again and answers false.
    virtual bool Open(int limit, FreeCallback free, bool wait, void* context);
    virtual bool Push(void* item, bool front);
    // The wait flags are ignored: an empty list answers null at once.
    virtual void* Pop(bool wait);
    virtual void* Peek(bool wait);
    // Hands the item at the 0-based position (below 1: the first) to copy.
    virtual bool Copy(int index, CopyCallback copy, void* a1, void* a2);

    // Node-level operations; never locked.
    bool Add(CDSItem* next, CDSItem* prev, void* item);
    void* Remove(CDSItem* node);
    CDSItem* Search(CompareCallback compare, void* key, void* context);
    CDSItem* MoveTo(CompareCallback compare, void* key, void* context) { return Search(compare, key, context); }
    CDSItem* MoveToHead() { return m_head.next; }
    CDSItem* MoveToTail() { return m_tail.prev; }
    CDSItem* MoveToNext(CDSItem* node) { return node->next; }
    CDSItem* MoveToPrev(CDSItem* node) { return node->prev; }
    // The node's item; null for a null node and for the sentinels.
    void* Peek(CDSItem* node) { return node ? node->item : nullptr; }
    bool Wait() { return true; }
    // Empty links, without touching nodes or count.
    void Init();

private:
    bool IsSentinel(const CDSItem* node) const { return node == &m_head || node == &m_tail; }
    void* Unlink(CDSItem* node);
    void DropAll();

    CDSItem m_head;
    CDSItem m_tail;
};

} // namespace Corvix
