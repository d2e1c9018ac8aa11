#include "CLockQueue.h"

namespace Corvix {

bool CLockQueue::Push(void* item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Push(item, true);
}

void* CLockQueue::Pop(bool wait)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Pop(wait);
}

void* CLockQueue::Peek(bool wait)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CListEx::Peek(wait);
}

} // namespace Corvix
