/*
 * Reads a reply head from the first half of the input and then from all of it with the same
 * object, and traps when a length exceeds its limit.
 */
#include "CReplyHead.h"

#include <cstdint>

// The head of a reply as it grows: every state must hold its bounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto* text = reinterpret_cast<const char*>(data);
    CReplyHead head;
    for (size_t length : {size / 2, size}) {
        const CReplyHead::State state = head.Read(text, length);
        if (state == CReplyHead::Refused)
            continue;
        if (head.GetContentLength() < 0 || head.GetContentLength() > CReplyHead::kMaxBodyBytes
            || head.GetHeadLength() > CReplyHead::kMaxHeadBytes)
            __builtin_trap();
        // A complete reply, head and body together, must lie within the bytes given so far.
        if (state == CReplyHead::Complete && size_t(head.GetReplyLength()) > length)
            __builtin_trap();
        head.GetValues("WWW-Authenticate");
        head.GetValue("Content-Length");
    }
    return 0;
}
