#include "QHttpProxyClient.h"

#include <cstdint>
#include <vector>

// A proxy's answer to CONNECT, judged as it would arrive in the client's buffer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<char> reply(data, data + size);
    reply.push_back('\0');
    QHttpProxyClient client;
    const int verdict = client.ProcessRecv(reply.data(), size);
    if (verdict < -1 || verdict > 1)
        __builtin_trap();
    return 0;
}
