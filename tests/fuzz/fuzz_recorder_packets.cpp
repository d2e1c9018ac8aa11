#include "CBryEventCmdManager.h"
#include "CBryLiveCmdManager.h"
#include "CBryOrlixCmdManager.h"
#include "IBryEventOwner.h"
#include "IBryLiveOwner.h"
#include "RECEIVE_BUF.h"
#include "YVODefine.h"
#include "_stOrlixPacket.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Touches every byte a connection hands on, so that a record or payload reaching past
// the received bytes shows up.
class Owner : public IBryLiveOwner, public IBryEventOwner
{
public:
    void OnLiveFrame(const RECEIVE_BUF& frame) override
    {
        const uint32_t length = frame.header.U32(12);
        for (uint32_t i = 0; i < length; ++i)
            checksum += frame.pData[i];
    }
    void OnLiveMessage(_YVONOTIFYMSG& message) override { checksum += message.nType; }
    void OnLiveFailed() override {}
    uint32_t LoginSelection(const CBryLiveCmdManager&) override { return 1; }
    void OnEventReport(const uint8_t* report) override
    {
        for (int i = 0; i < 76; ++i)
            checksum += report[i];
    }

    unsigned long long checksum = 0;
};

// A login reply that lets the fuzzed bytes reach the packets after the login.
const uint8_t kAccepted[76] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 0, 0, 0, 0x01, 0x10};

using Feed = std::function<void(const uint8_t*, size_t)>;

// One receive path per entry: the connections' receive loops with their dispatchers,
// and the relay reply. Later recorder sessions add theirs here.
Feed MakeFeed(uint8_t choice, Owner& owner, std::vector<std::shared_ptr<CBryConnection>>& keep)
{
    switch (choice % 3) {
    case 0: {
        auto live = std::make_shared<CBryLiveCmdManager>("stream1", 100);
        live->SetOwner(&owner);
        keep.push_back(live);
        return [live](const uint8_t* bytes, size_t size) { live->Feed(bytes, size); };
    }
    case 1: {
        auto event = std::make_shared<CBryEventCmdManager>();
        event->SetOwner(&owner);
        event->SetEventChannel(1);
        keep.push_back(event);
        return [event](const uint8_t* bytes, size_t size) { event->Feed(bytes, size); };
    }
    default: {
        auto relay = std::make_shared<CBryOrlixCmdManager>();
        keep.push_back(relay);
        return [relay, &owner](const uint8_t* bytes, size_t size) {
            relay->Feed(bytes, size);
            owner.checksum += uint64_t(relay->Address().size());
        };
    }
    }
}

} // namespace

// Input: a byte choosing the receive path (bit 7: start with an accepted login), then
// reads, each a length byte and that many bytes: random bytes, randomly split.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    Owner owner;
    std::vector<std::shared_ptr<CBryConnection>> keep;
    const Feed feed = MakeFeed(data[0] & 0x7F, owner, keep);
    if (data[0] & 0x80)
        feed(kAccepted, sizeof(kAccepted));
    size_t pos = 1;
    while (pos < size) {
        const size_t length = std::min<size_t>(data[pos] + 1u, size - pos - 1);
        feed(data + pos + 1, length);
        pos += 1 + length;
    }
    for (const auto& connection : keep) {
        if (auto live = std::dynamic_pointer_cast<CBryLiveCmdManager>(connection))
            live->SetOwner(nullptr);
        if (auto event = std::dynamic_pointer_cast<CBryEventCmdManager>(connection))
            event->SetOwner(nullptr);
    }
    _stOrlixPacket reply;
    size_t used = 0;
    if (reply.Parse(data, size, data[0], used) == _stOrlixPacket::Complete) {
        QString text;
        reply.GetErrorCodeString(text);
        owner.checksum += uint64_t(reply.Address().size() + text.size());
    }
    return owner.checksum == 0xFFFFFFFFFFFFFFFFull ? 1 : 0;
}
