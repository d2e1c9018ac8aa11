/*
 * Drives one recorder connection per input, with the received bytes coming from the fuzzer instead
 * of a socket. MakeFeed builds the connection and returns its receive function; after an optional
 * login and the requests that follow it, the input is fed in short reads. What the connection
 * reports lands in one of three owners, which add the bytes to checksums so that a bad pointer or
 * length is actually touched. At the end the owners are detached, the search stores are read back,
 * and the whole input is parsed once more as a relay packet, whichever connection was chosen.
 */
#include "CBryEventCmdManager.h"
#include "CBryExportCmdManager.h"
#include "CBryLiveCmdManager.h"
#include "CBryOrlixCmdManager.h"
#include "CBryRecordBuffers.h"
#include "CBrySearchCmdManager.h"
#include "CBrySetupCmdManager.h"
#include "IBrySearchOwner.h"
#include "IBryEventOwner.h"
#include "IBryLiveOwner.h"
#include "RECEIVE_BUF.h"
#include "YVODefine.h"
#include "_stOrlixPacket.h"

#include <QFile>
#include <QTemporaryDir>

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
        // The length comes from the frame's header, not from a buffer size, so a header claiming
        // more than pData holds makes the loop run past it.
        const uint32_t length = frame.header.U32(12);
        for (uint32_t i = 0; i < length; ++i)
            checksum += frame.pData[i];
    }
    void OnLiveMessage(_YVONOTIFYMSG& message) override { checksum += message.nType; }
    void OnLiveFailed() override {}
    uint32_t LoginSelection(const CBryLiveCmdManager&) override { return 1; }
    void OnEventReport(const uint8_t* report) override
    {
        // The report arrives without a length; the receiver reads 76 bytes, so that many must be
        // there.
        for (int i = 0; i < 76; ++i)
            checksum += report[i];
    }

    unsigned long long checksum = 0;
};

// Reads every byte a search connection hands on: frames, record information (the
// pending entry's whole reply for the maps) and the search stores.
class SearchOwner : public IBrySearchOwner
{
public:
    void OnPlaybackStream(const RECEIVE_BUF& frame) override
    {
        const uint32_t length = frame.header.U32(12);
        for (uint32_t i = 0; i < length; ++i)
            checksum += frame.pData[i];
    }
    // The code decides how many bytes are read and where they lie. For 90 to 92 the size is that
    // of the whole reply, so a shorter reply handed on as complete is read past its end.
    void OnRecStatus(const void* data, uint32_t code) override
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        size_t size = 0;
        switch (code) {
        case 89: size = 92; break;
        case 90: size = 368644; break;
        case 91: size = 190468; break;
        case 92: size = 23812; break;
        default:
            // Codes outside 89 to 92 go into the record stores, and a few entries are read back at
            // fixed indexes. The return skips the byte loop, since size is still 0 here.
            records.Store(code, bytes);
            checksum += records.Days()[1] + records.Hours(63)[23] + records.Minutes(0, 0)[59]
                        + records.OverlapIds().size();
            return;
        }
        // For code 89 data is the record itself; for 90 to 92 it is the pending entry, whose pData
        // points to the reply.
        if (code != 89)
            bytes = static_cast<const _BRY_DVR_REC_S2_REQ_SEQ_INFO*>(data)->pData;
        for (size_t i = 0; i < size; ++i)
            checksum += bytes[i];
    }
    void OnSearchMessage(_YVONOTIFYMSG& message) override { checksum += message.nType; }
    bool TakePauseReport() override { return true; }
    void SetSyncPlayback(bool on) override { checksum += on ? 1 : 0; }

    CBryRecordBuffers records;
    unsigned long long checksum = 0;
};

// Reads every byte an export connection hands on, and what it reports.
class ExportOwner : public IBryExportOwner, public QYVOFWUpgradeStatusCallback
{
public:
    void OnExportStream(const RECEIVE_BUF& frame) override
    {
        const uint32_t length = frame.header.U32(12);
        for (uint32_t i = 0; i < length; ++i)
            checksum += frame.pData[i];
    }
    void OnExportMessage(_YVONOTIFYMSG& message) override
    {
        // A nonzero nParam is taken as the address of a 64-bit value, which must still be valid
        // during this call; zero means there is nothing to read.
        checksum += message.nType + (message.nParam ? uint64_t(*reinterpret_cast<const int64_t*>(message.nParam)) : 0);
    }
    void OnExportEnd(bool endOfFile) override { checksum += endOfFile ? 1 : 2; }
    void OnProgress(int percent) override { checksum += uint64_t(percent); }
    void OnStatus(YVO_FWUPGRADE_REASON_TYPE reason) override { checksum += uint64_t(reason); }

    unsigned long long checksum = 0;
};

// A firmware file for the fuzzed setup connection's upload, made once.
QString FirmwareFile()
{
    // Static, so the directory and the file outlast the single input and the returned path stays
    // valid for later ones.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString name = dir.filePath("fw.img");
        QFile file(name);
        // The file object closes at the end of this lambda, so the 5000 bytes are written out
        // before anyone gets the path.
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(5000, 'F'));
        return name;
    }();
    return path;
}

// The requests whose replies a fuzzed search connection may match: the recording range
// (request id 1), the 1-minute, 30-minute and 1-day maps (ids 2 to 4), and the three
// searches in their count step.
void AskSearches(CBrySearchCmdManager& search)
{
    // A fixed time in UTC keeps the requests the same on every run and in every time zone, so a
    // failing input can be replayed.
    const _DATETIME_PARAM time = _DATETIME_PARAM::From(QDateTime(QDate(2017, 10, 29), QTime(1, 0), Qt::UTC));
    // The order of these calls matters: the ids named above go with the range request first and
    // then the three maps. A request put in front would make fuzzed replies match other entries.
    search.reqRecStartEndInfo();
    search.reqRec1MinInfo(time, 24);
    search.reqRec30MinInfo(time, 24);
    search.reqRec1DayInfo(time, 3);
    search.GetRecStatusDayHourInfo(time, 0, ~0u);
    search.GetRecStatusHourInfo(time, ~0u);
    search.GetRecStatusMinInfo(time, ~0u);
    search.GetOverlapResult(time);
    search.GetEventCount(1, 4, time, time, ~0u);
    search.GetVAEventCount(1, {0, 1}, time, time, ~0u);
    search.GetPosEventCount(1, time, time, ~0u, QStringLiteral("Keyword=CASH,0,0"), 10);
    search.SetMaskChannel(~0u);
}

// A login reply that lets the fuzzed bytes reach the packets after the login.
const uint8_t kAccepted[76] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 0, 0, 0, 0x01, 0x10};

using Feed = std::function<void(const uint8_t*, size_t)>;

// One receive path per entry: the connections' receive loops with their dispatchers
// (live, event, search, export, setup with an upload under way), and the relay reply.
Feed MakeFeed(uint8_t choice, Owner& owner, SearchOwner& searchOwner, ExportOwner& exportOwner,
              std::vector<std::shared_ptr<CBryConnection>>& keep)
{
    // The remainder decides, not the order of the cases: a first byte of 0x83 gives choice 3, a
    // search connection, with the login bit set. Renumbering the cases or changing the 6 changes
    // what stored inputs exercise.
    switch (choice % 6) {
    case 4: {
        auto exporter = std::make_shared<CBryExportCmdManager>();
        exporter->SetOwner(&exportOwner);
        exporter->SetMaskChannel(~0u);
        // The caller finds the connection again through keep, by its type, for the requests after
        // login and for the detaching at the end.
        keep.push_back(exporter);
        return [exporter](const uint8_t* bytes, size_t size) { exporter->Feed(bytes, size); };
    }
    case 5: {
        auto setup = std::make_shared<CBrySetupCmdManager>();
        setup->SetCallback(&exportOwner);
        keep.push_back(setup);
        return [setup](const uint8_t* bytes, size_t size) { setup->Feed(bytes, size); };
    }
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
    case 3: {
        auto search = std::make_shared<CBrySearchCmdManager>();
        search->SetOwner(&searchOwner);
        keep.push_back(search);
        return [search](const uint8_t* bytes, size_t size) { search->Feed(bytes, size); };
    }
    default: {
        auto relay = std::make_shared<CBryOrlixCmdManager>();
        keep.push_back(relay);
        // The owner is captured by reference and must outlive the feed. The relay has no owner of
        // its own, so its address is read after each feed instead.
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
    // The owners are declared before keep and feed, so they are destroyed after the connections
    // that point to them.
    Owner owner;
    SearchOwner searchOwner;
    ExportOwner exportOwner;
    std::vector<std::shared_ptr<CBryConnection>> keep;
    const Feed feed = MakeFeed(data[0] & 0x7F, owner, searchOwner, exportOwner, keep);
    if (data[0] & 0x80) {
        // The login goes in first, so that the requests below are made on a connection that has
        // already taken its reply.
        feed(kAccepted, sizeof(kAccepted));
        for (const auto& connection : keep) {
            if (auto search = std::dynamic_pointer_cast<CBrySearchCmdManager>(connection))
                AskSearches(*search);
            // The upload starts before any fuzzed byte arrives, so those bytes are taken as
            // answers to it.
            if (auto setup = std::dynamic_pointer_cast<CBrySetupCmdManager>(connection))
                setup->UpgradeFirmware(FirmwareFile());
        }
    }
    size_t pos = 1;
    while (pos < size) {
        // The length byte counts from one: 0 means 1 byte and 255 means 256, cut to what is left.
        // A length byte at the very end gives a read of 0 bytes. Each round moves pos by at least
        // 1, so the loop ends.
        const size_t length = std::min<size_t>(data[pos] + 1u, size - pos - 1);
        feed(data + pos + 1, length);
        pos += 1 + length;
    }
    // Owners and callbacks are taken away while the connections still exist, so nothing is
    // reported to them from here on.
    for (const auto& connection : keep) {
        if (auto live = std::dynamic_pointer_cast<CBryLiveCmdManager>(connection))
            live->SetOwner(nullptr);
        if (auto event = std::dynamic_pointer_cast<CBryEventCmdManager>(connection))
            event->SetOwner(nullptr);
        if (auto exporter = std::dynamic_pointer_cast<CBryExportCmdManager>(connection))
            exporter->SetOwner(nullptr);
        if (auto setup = std::dynamic_pointer_cast<CBrySetupCmdManager>(connection))
            setup->SetCallback(nullptr);
        if (auto search = std::dynamic_pointer_cast<CBrySearchCmdManager>(connection)) {
            search->SetOwner(nullptr);
            for (const CBrySearchStore::Kind kind : {CBrySearchStore::kEvents, CBrySearchStore::kVA, CBrySearchStore::kPos}) {
                const CBrySearchStore store = search->Store(kind);
                // Reading the last byte of each record shows whether Count and RecordSize agree
                // with the memory behind the store.
                for (uint32_t i = 0; i < store.Count(); ++i)
                    owner.checksum += store.Record(i)[store.RecordSize() - 1];
            }
        }
    }
    // This parse starts at the first byte, so data[0] is both part of the packet and the third
    // argument. Address and error text are read only after Complete.
    _stOrlixPacket reply;
    size_t used = 0;
    if (reply.Parse(data, size, data[0], used) == _stOrlixPacket::Complete) {
        QString text;
        reply.GetErrorCodeString(text);
        owner.checksum += uint64_t(reply.Address().size() + text.size());
    }
    // Using the three sums in the result keeps the compiler from dropping the loops that read the
    // bytes.
    return owner.checksum + searchOwner.checksum + exportOwner.checksum == 0xFFFFFFFFFFFFFFFFull ? 1 : 0;
}
