#include "QPivoraV1.h"

#include <QtEndian>

#include <cstdint>
#include <vector>

// A relay device's reply, judged as the bytes would stand in the connection's receive buffer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QPivoraV1 connection(nullptr, EnumPtzProtocolID(7));
    std::vector<char> reply(data, data + size);
    reply.push_back('\0');
    const int verdict = connection.ProcessRecv(reply.data(), size);
    if (verdict < -1 || verdict > 1)
        __builtin_trap();
    if (verdict == 0 && (size < 12 || qFromLittleEndian<quint32>(reply.data() + 8) > size - 12))
        __builtin_trap();
    return 0;
}
