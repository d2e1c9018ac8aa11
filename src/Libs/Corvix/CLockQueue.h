#pragma once

#include "CListEx.h"

#include <mutex>

namespace Corvix {

// A first-in first-out queue for producer threads and one consumer: Push(item), Pop and
// Peek hold its mutex; the other list operations take no lock. Waiting never blocks, so a
// consumer that wants to sleep does so itself.
class CLockQueue : public CListEx
{
public:
    using CListEx::Peek;
    using CListEx::Push;

    bool Push(void* item);
    void* Pop(bool wait) override;
    // The oldest item, the one Pop hands out next.
    void* Peek(bool wait) override;

private:
    std::mutex m_mutex;
};

} // namespace Corvix
