#include "QArdovaDevice.h"

#include "Scoutra/IDeviceInfoCallback.h"
#include "Scoutra/Scoutra.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
template <size_t N>
bool Terminated(const char (&field)[N])
{
    return std::memchr(field, 0, N) != nullptr;
}

// Every reported record must be complete and its texts end inside their fields.
class CheckingCallback : public IDeviceInfoCallback {
public:
    void onDeviceInfo(unsigned char, QDeviceInfo*) override {}
    void onDiscovery(_DEVICE_INFO_T* d) override
    {
        const bool texts = Terminated(d->szDeviceName) && Terminated(d->szModel) && Terminated(d->szMacAddress) &&
                           Terminated(d->szIPAddress) && Terminated(d->szZeroConfAddress) &&
                           Terminated(d->szSubnetMask) && Terminated(d->szGateway) && Terminated(d->szFirmware) &&
                           Terminated(d->szUserID) && Terminated(d->szPassword) && Terminated(d->szModelType) &&
                           Terminated(d->szMAC);
        if (!texts || d->szMacAddress[0] == 0 || (d->ucStatus != 1 && d->ucStatus != 2) || d->bFound != 1 ||
            d->bOnvif != 0)
            abort();
    }
};
}  // namespace

// Datagrams as they reach the broadcast search's socket: each input is a run of
// [16-bit big-endian length][bytes] chunks handed one after another to one worker.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CheckingCallback callback;
    static Scoutra front(nullptr, &callback);
    std::unique_ptr<QArdovaDevice> worker(static_cast<QArdovaDevice*>(front.CreateDevice(0)));
    size_t at = 0;
    while (at + 2 <= size) {
        const size_t length = std::min(size - at - 2, size_t(data[at] << 8 | data[at + 1]));
        worker->ReadDatagram(QByteArray(reinterpret_cast<const char*>(data + at + 2), int(length)));
        at += 2 + length;
    }
    return 0;
}
