#pragma once

#include <cstdint>

// What the event connection reports to the live object that owns it.
class IBryEventOwner
{
public:
    virtual ~IBryEventOwner() = default;
    // A complete 76-byte event report; on an I/O thread, under the connection's state mutex.
    virtual void OnEventReport(const uint8_t* report) = 0;
};
