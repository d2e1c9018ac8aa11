#include "CListEx.h"

namespace Corvix {

CListEx::CListEx()
{
    Init();
}

CListEx::~CListEx()
{
    DropAll();
}

void CListEx::Init()
{
    m_head.next = &m_tail;
    m_tail.prev = &m_head;
    m_head.prev = &m_tail;
    m_tail.next = &m_head;
}

bool CListEx::Open(int limit, FreeCallback free, bool wait, void* context)
{
    CBaseDS::Open(limit, free, context);
    if (!wait)
        return true;
    Close();
    return false;
}

void CListEx::Close()
{
    Clear();
    Init();
    CBaseDS::Close();
}

// Every item to the free callback, in list order, then every node away.
void CListEx::DropAll()
{
    for (CDSItem* node = m_head.next; node != &m_tail;) {
        CDSItem* next = node->next;
        Free(node->item);
        delete node;
        node = next;
    }
    m_head.next = &m_tail;
    m_tail.prev = &m_head;
}

bool CListEx::Clear()
{
    DropAll();
    SetCount(0);
    return true;
}

void* CListEx::Unlink(CDSItem* node)
{
    node->prev->next = node->next;
    node->next->prev = node->prev;
    void* item = node->item;
    delete node;
    Counted(-1);
    return item;
}

CDSItem* CListEx::Search(CompareCallback compare, void* key, void* context)
{
    if (!compare)
        return nullptr;
    for (CDSItem* node = m_head.next; node != &m_tail; node = node->next) {
        const int order = compare(node->item, key, context);
        if (order == 0)
            return node;
        if (order < 0)
            return nullptr;
    }
    return nullptr;
}

bool CListEx::Add(CompareCallback compare, void* item, void* context)
{
    if (LimitReached())
        return false;
    CDSItem* node = compare ? m_head.next : &m_tail;
    while (node != &m_tail) {
        const int order = compare(node->item, item, context);
        if (order == 0)
            return false;
        if (order < 0)
            break;
        node = node->next;
    }
    if (!IsOpen())
        return false;
    new CDSItem(node, node->prev, item);
    Counted(1);
    return true;
}

void* CListEx::Remove(CompareCallback compare, void* key, void* context)
{
    CDSItem* node = Search(compare, key, context);
    return node ? Unlink(node) : nullptr;
}

void* CListEx::Find(CompareCallback compare, void* key, void* context)
{
    CDSItem* node = Search(compare, key, context);
    return node ? node->item : nullptr;
}

bool CListEx::Execute(CompareCallback compare, void* key, void* context, VisitCallback action, void* a1, void* a2,
                      void* a3)
{
    CDSItem* node = Search(compare, key, context);
    return node && action ? action(node->item, a1, a2, a3) : false;
}

bool CListEx::Traverse(VisitCallback visit, void* a1, void* a2, void* a3)
{
    for (CDSItem* node = m_head.next; visit && node != &m_tail; node = node->next) {
        if (!visit(node->item, a1, a2, a3))
            return false;
    }
    return true;
}

bool CListEx::Push(void* item, bool front)
{
    if (LimitReached() || !IsOpen())
        return false;
    if (front)
        new CDSItem(m_head.next, &m_head, item);
    else
        new CDSItem(&m_tail, m_tail.prev, item);
    Counted(1);
    return true;
}

void* CListEx::Pop(bool)
{
    return Count() < 1 || m_tail.prev == &m_head ? nullptr : Unlink(m_tail.prev);
}

void* CListEx::Peek(bool)
{
    return m_tail.prev->item;
}

bool CListEx::Copy(int index, CopyCallback copy, void* a1, void* a2)
{
    CDSItem* node = m_head.next;
    for (int position = 0; position < index && node != &m_tail; ++position)
        node = node->next;
    return node != &m_tail && copy ? copy(node->item, a1, a2) : false;
}

bool CListEx::Add(CDSItem* next, CDSItem* prev, void* item)
{
    if (!IsOpen())
        return false;
    new CDSItem(next, prev, item);
    Counted(1);
    return true;
}

void* CListEx::Remove(CDSItem* node)
{
    return node && !IsSentinel(node) ? Unlink(node) : nullptr;
}

} // namespace Corvix
