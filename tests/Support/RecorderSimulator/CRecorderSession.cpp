/*
 * Runs one accepted connection of the simulated recorder, from the first byte read to the close.
 * Read appends input to m_in, and Process cuts it into packets: the first is taken as the login,
 * later ones go to the host's handlers, the export, search and firmware services or the built-in
 * answers; a relay connection goes to HandleRelay instead. Output passes through Enqueue into
 * m_out and is written one entry at a time. Each finished write calls Refill, which lets playback,
 * export and unpaced live streams queue more, while paced streams run on their own timers. Pending
 * handlers hold a shared pointer to the session, so it must be owned by one before Start.
 */
#include "CRecorderSession.h"

#include "CRecorderWire.h"

#include <algorithm>

namespace {

constexpr uint32_t kRefused = 0x2001;
constexpr int kStatusEntry = 88;
constexpr int kStatusEntryEx = 144;
// Room for exactly 32 extended entries behind the 84 bytes ahead of them: 84 + 32 * 144 = 4692.
// SendStatus caps the entries it writes to match.
constexpr int kStatusExSize = 4692;
// 44 bytes ahead of the text and 64 bytes of text, as ReplyLog lays them out.
constexpr int kLogRow = 108;
constexpr int kMaxQueuedFrames = 50;
constexpr uint32_t kMainStreamClass = 100;
constexpr uint8_t kUnknownCodecTag = 0x55;
constexpr uint32_t kAbsurdLength = 0x7FFFFFF0;
constexpr uint32_t kAbsurdSide = 100000;
constexpr uint32_t kUnknownType = 77;
constexpr int kOversizedText = 70000;
constexpr int kRelayOversized = 5000;
constexpr int kAudioBytes = 320;   // 40 ms at 8 kHz
constexpr int kEndLingerMs = 10000;

// Cuts or zero-fills to exactly size bytes. A text that fills the field has no terminating zero,
// and whatever lies beyond the field is ignored in comparisons too.
QByteArray Padded(const QByteArray& text, int size)
{
    QByteArray field = text.left(size);
    field.append(size - field.size(), '\0');
    return field;
}

QByteArray Garbage(int count)
{
    static const char kPattern[] = {char(0xEE), 1, 2, 3, 4, 5, 6, 7, 0};
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(kPattern[i % int(sizeof(kPattern))]);
    return bytes;
}

void PutText(QByteArray& packet, int offset, const QByteArray& text, int size)
{
    // The replacement is as long as the part it replaces, so the fields behind it keep their
    // offsets.
    packet.replace(offset, size, Padded(text, size));
}

} // namespace

CRecorderSession::CRecorderSession(asio::ip::tcp::socket socket, IRecorderHost& host, int id,
                                   CRecorderRecord::Port port)
    : m_socket(std::move(socket))
    , m_host(host)
    , m_id(id)
    , m_port(port)
{
    asio::error_code ignored;
    m_socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    // The services are made in the body, once the socket and host are set, because they may read
    // the session while being constructed, as the search service does. shared_from_this is not
    // usable yet at this point.
    m_search = std::make_unique<CRecorderSearchService>(*this);
    m_export = std::make_unique<CRecorderExportService>(*this);
    m_firmware = std::make_unique<CRecorderFirmwareService>(*this);
}

void CRecorderSession::Start()
{
    Read();
}

void CRecorderSession::Close(bool reset)
{
    // Cancelled even when the socket is closed already, since the waiting handler holds a
    // reference to the session.
    if (m_endTimer)
        m_endTimer->cancel();
    if (!m_socket.is_open())
        return;
    asio::error_code ignored;
    if (reset) {
        // A linger time of zero makes the close below send a reset and drop unsent data.
        m_socket.set_option(asio::socket_base::linger(true, 0), ignored);
    } else {
        DiscardInput();
        m_socket.shutdown(asio::socket_base::shutdown_both, ignored);
    }
    m_socket.close(ignored);
    // The socket is closed before the services stop, so whatever still tries to send finds it
    // closed and is dropped by Enqueue.
    m_search->Stop();
    m_export->Stop();
    m_firmware->Stop();
    for (auto& entry : m_streams) {
        if (entry.second.timer)
            entry.second.timer->cancel();
    }
    m_streams.clear();
    m_host.UpdateRecord(m_id, [](CRecorderRecord& record) { record.open = false; });
}

void CRecorderSession::End()
{
    if (m_ending || !m_socket.is_open())
        return;
    // From here on Enqueue and WriteNext do nothing, while Read goes on and throws its input away.
    // Only the sending side is shut down, so the peer can finish reading; its own close then ends
    // Read with an error, which calls Close. The timer does the same if the peer keeps the
    // connection open.
    m_ending = true;
    // Answers queued behind the end are not sent.
    m_out.clear();
    m_queuedFrames = 0;
    asio::error_code ignored;
    m_socket.shutdown(asio::socket_base::shutdown_send, ignored);
    m_search->Stop();
    m_export->Stop();
    m_firmware->Stop();
    m_endTimer = std::make_unique<asio::steady_timer>(m_socket.get_executor());
    m_endTimer->expires_after(std::chrono::milliseconds(kEndLingerMs));
    auto self = shared_from_this();
    m_endTimer->async_wait([self](const asio::error_code& error) {
        if (!error)
            self->Close(false);
    });
}

// Input left unread when the socket closes makes the kernel end the connection with a reset
// instead of the end of the stream, which the peer takes for a failure.
void CRecorderSession::DiscardInput()
{
    asio::error_code error;
    char buffer[4096];
    // Only what is already waiting is read, so read_some does not block here.
    for (size_t waiting = m_socket.available(error); !error && waiting > 0; waiting = m_socket.available(error))
        m_socket.read_some(asio::buffer(buffer, std::min(waiting, sizeof(buffer))), error);
}

void CRecorderSession::Read()
{
    // One read is outstanding at a time: the next starts only after the handler has processed this
    // one, so m_readBuffer is not overwritten while in use.
    auto self = shared_from_this();
    m_socket.async_read_some(asio::buffer(m_readBuffer), [self](const asio::error_code& error, size_t count) {
        if (error) {
            self->Close(false);
            return;
        }
        if (self->m_ending) {
            self->Read();
            return;
        }
        self->m_in.append(self->m_readBuffer, int(count));
        if (self->m_port == CRecorderRecord::RelayPort) {
            const QByteArray chunk(self->m_readBuffer, int(count));
            self->m_host.UpdateRecord(self->m_id, [&chunk](CRecorderRecord& record) { record.relayBytes += chunk; });
        }
        self->Process();
        // Process may have closed the session through a handler.
        if (self->m_socket.is_open())
            self->Read();
    });
}

// Needs a whole header in bytes, which Process checks first. Types other than control, firmware
// and audio count as a bare header.
size_t CRecorderSession::PacketSize(const QByteArray& bytes) const
{
    const uint32_t type = CRecorderWire::Get32(bytes, 8);
    if (type == CRecorderWire::Control)
        return CRecorderWire::ControlSize(CRecorderWire::Get32(bytes, 12));
    if (type == CRecorderWire::Firmware)
        return CRecorderFirmwareService::PacketSize(bytes);
    if (type != CRecorderWire::Audio)
        return CRecorderWire::kHeader;
    const uint32_t length = CRecorderWire::Get32(bytes, 12);
    // A length above 1 MiB (1048576) is not believed: the packet then counts as a header alone, so
    // that Process does not wait for bytes that may never come, and looks for the next magic
    // instead.
    return length <= (1u << 20) ? CRecorderWire::kHeader + length : CRecorderWire::kHeader;
}

void CRecorderSession::Process()
{
    if (m_port == CRecorderRecord::RelayPort) {
        HandleRelay();
        return;
    }
    while (m_socket.is_open()) {
        const int at = CRecorderWire::FindMagic(m_in, 0);
        if (at < 0) {
            // The last seven bytes may be the start of a magic that the next read completes.
            m_in = m_in.right(7);
            return;
        }
        m_in.remove(0, at);
        if (m_in.size() < CRecorderWire::kHeader)
            return;
        const int size = int(PacketSize(m_in));
        // An incomplete packet stays in m_in, and the next read tries again from its magic.
        if (m_in.size() < size)
            return;
        const QByteArray packet = m_in.left(size);
        m_in.remove(0, size);
        // After a refused or unanswered login the input is still consumed, but neither recorded
        // nor answered.
        if (m_refused)
            continue;
        // Whatever comes first is judged as the login. HandleLogin sets either m_loggedIn or
        // m_refused, so it runs once per session.
        if (!m_loggedIn) {
            HandleLogin(packet);
            continue;
        }
        m_host.UpdateRecord(m_id, [&packet](CRecorderRecord& record) { record.packets.append(packet); });
        // Comes after the recording, so a silent session still shows what it received.
        if (m_silent)
            continue;
        if (CRecorderWire::Get32(packet, 8) == CRecorderWire::Control)
            HandleControl(packet);
        else if (CRecorderWire::Get32(packet, 8) == CRecorderWire::Firmware)
            m_firmware->Handle(packet);
    }
}

void CRecorderSession::HandleLogin(const QByteArray& packet)
{
    const CRecorderScenario& scenario = Scenario();
    const CRecorderScenario::Misbehaviour misbehaviour = m_host.CurrentMisbehaviour();
    // Select compares this value with kMainStreamClass to choose between a channel's two clips.
    m_class = CRecorderWire::Get32(packet, 40);
    // Name and password are compared as zero-padded fields of 8 and 12 bytes, so longer scenario
    // values count only by their first bytes. A first packet of another type fails here as well.
    const bool ok = CRecorderWire::Get32(packet, 8) == CRecorderWire::Login && !misbehaviour.refuseLogin
                    && packet.mid(16, 8) == Padded(scenario.user, 8) && packet.mid(24, 12) == Padded(scenario.password, 12);
    m_host.UpdateRecord(m_id, [&packet, ok](CRecorderRecord& record) {
        record.login = packet;
        record.loggedIn = ok;
    });
    m_refused = !ok;
    m_loggedIn = ok;
    // The record above still tells whether the login matched; setting m_refused only makes Process
    // ignore everything that follows.
    if (misbehaviour.silentLogin) {
        m_refused = true;
        return;
    }
    QByteArray reply = CRecorderWire::Packet(CRecorderWire::Login);
    CRecorderWire::Put32(reply, 12, ok ? uint32_t(CRecorderWire::kLoginAccepted) : kRefused);
    if (ok && scenario.loginExtras) {
        for (int i = 0; i < 3; ++i)
            CRecorderWire::Put32(reply, 48 + 4 * i, scenario.extrasMasks[i]);
        CRecorderWire::Put32(reply, 64, 99);
        for (int i = 0; i < 5; ++i)
            CRecorderWire::Put8(reply, 68 + i, scenario.extrasFlags[i]);
    }
    Out out;
    out.head = reply;
    // Closing is tied to the queue entry, so the reply is written in full before the end of the
    // stream. A refused login leaves the connection open.
    out.closeAfter = ok && misbehaviour.finAfterLogin;
    Enqueue(out);
}

void CRecorderSession::HandleControl(const QByteArray& packet)
{
    const uint32_t code = CRecorderWire::Get32(packet, 12);
    // A handler from the host takes the place of the built-in answer, also for codes the services
    // would serve.
    if (const IRecorderHost::CommandHandler handler = m_host.Handler(code)) {
        handler(*this, packet);
        return;
    }
    // The export service is asked before the search service, and the first one that returns true
    // ends the search for an answer. Code 0 reaches the switch below only when both decline it.
    if (m_export->Handle(code, packet) || m_search->Handle(code, packet)) {
        // The playback's channel selection, which the export client sends after its start.
        if (code == 0)
            m_export->Selected();
        return;
    }
    switch (code) {
    case 0:
        // Select queues the first frame of a newly selected channel at once, so that frame goes
        // out ahead of the reply.
        Select(CRecorderWire::Get32(packet, 16));
        Send(CRecorderWire::ControlPacket(code));
        m_export->Selected();
        break;
    case 35:
        // No reply is sent. SendEvent only looks at whether the mask is zero.
        m_eventMask = CRecorderWire::Get32(packet, 16);
        m_host.UpdateRecord(m_id, [this](CRecorderRecord& record) { record.eventMask = m_eventMask; });
        break;
    case 49:
    case 50: Send(CRecorderWire::ControlPacket(code)); break;
    case 61: ReplyStatus(false); break;
    case 102: ReplyStatus(true); break;
    case 72: ReplyInfo(); break;
    case 74: ReplyLog(packet, Scenario().systemLog); break;
    case 75: ReplyLog(packet, Scenario().eventLog); break;
    case 76: ReplyConfig(CRecorderWire::Get32(packet, 16)); break;
    default: break;
    }
}

void CRecorderSession::ReplyStatus(bool extended)
{
    const int delayMs = m_host.CurrentMisbehaviour().statusDelayMs;
    if (delayMs <= 0) {
        SendStatus(extended);
        return;
    }
    auto timer = std::make_shared<asio::steady_timer>(m_socket.get_executor(), std::chrono::milliseconds(delayMs));
    // The handler holds the timer itself, so several delayed answers can wait side by side. Close
    // does not cancel them, hence the check for an open session.
    timer->async_wait([self = shared_from_this(), timer, extended](const asio::error_code& error) {
        if (!error && self->IsOpen())
            self->SendStatus(extended);
    });
}

void CRecorderSession::SendStatus(bool extended)
{
    const QVector<CRecorderScenario::StatusEntry>& entries = Scenario().status;
    const uint32_t statusCount = m_host.CurrentMisbehaviour().statusCount;
    // The announced count may differ from the entries written: with statusCount 500 and two
    // entries, the reply says 500 and carries two.
    const uint32_t count = statusCount ? statusCount : uint32_t(entries.size());
    const int entrySize = extended ? kStatusEntryEx : kStatusEntry;
    const int written = extended ? std::min(int(entries.size()), 32) : int(entries.size());
    // The extended reply has a fixed size and stops at 32 entries. The plain one has room for at
    // least 32, which is 80 + 88 * 32 = 2896 bytes, and grows when there are more.
    QByteArray reply = extended ? CRecorderWire::ControlPacket(102, kStatusExSize)
                                : CRecorderWire::ControlPacket(61, 80 + kStatusEntry * std::max(written, 32));
    CRecorderWire::Put32(reply, 76, count);
    if (extended)
        CRecorderWire::Put32(reply, 80, 1);
    const int first = extended ? 84 : 80;
    for (int i = 0; i < written; ++i) {
        const CRecorderScenario::StatusEntry& entry = entries.at(i);
        const int at = first + i * entrySize;
        CRecorderWire::Put32(reply, at, entry.connected);
        CRecorderWire::Put32(reply, at + 4, entry.channel);
        PutText(reply, at + 8, entry.text, 52);
        CRecorderWire::Put32(reply, at + 60, entry.frameRate);
        CRecorderWire::Put32(reply, at + 64, entry.bitRate);
        PutText(reply, at + 68, entry.resolution, 12);
        CRecorderWire::Put32(reply, at + 80, entry.codec);
        CRecorderWire::Put32(reply, at + 84, entry.recording);
        // These two fields lie beyond the 88 bytes of a plain entry, where the next entry would
        // already begin.
        if (extended) {
            CRecorderWire::Put8(reply, at + 91, entry.extendedFlag);
            CRecorderWire::Put32(reply, at + 92, entry.extendedValue);
        }
    }
    Send(reply);
}

void CRecorderSession::ReplyInfo()
{
    QByteArray text = Scenario().capabilities;
    // Replaces even an empty text, so the misbehaviour shows whatever the scenario holds.
    if (m_host.CurrentMisbehaviour().oversizedText)
        text = QByteArray(kOversizedText, 'A');
    QByteArray reply = CRecorderWire::ControlPacket(72);
    if (text.isEmpty()) {
        Send(reply);
        return;
    }
    // The announced length includes the terminating zero: the oversized text of 70000 bytes is
    // announced as 70001.
    text.append('\0');
    CRecorderWire::Put32(reply, 16, 1);
    CRecorderWire::Put32(reply, 20, uint32_t(text.size()));
    Send(reply, text);
}

void CRecorderSession::ReplyConfig(uint32_t channel)
{
    // A channel without configuration gives an empty text, and the reply then still carries the
    // zero byte and a length of 1.
    const QByteArray text = Scenario().configs.value(int(channel)) + '\0';
    QByteArray reply = CRecorderWire::ControlPacket(76);
    CRecorderWire::Put32(reply, 20, uint32_t(text.size()));
    Send(reply, text);
}

void CRecorderSession::ReplyLog(const QByteArray& request, const QVector<CRecorderScenario::LogRow>& log)
{
    const uint32_t first = CRecorderWire::Get32(request, 20);
    const uint32_t page = CRecorderWire::Get32(request, 24);
    const QDateTime from = CRecorderWire::UnpackTime(CRecorderWire::Get32(request, 28));
    const QDateTime to = CRecorderWire::UnpackTime(CRecorderWire::Get32(request, 32));
    QVector<CRecorderScenario::LogRow> matching;
    for (const CRecorderScenario::LogRow& row : log) {
        // Both ends of the time range are included.
        if (row.time >= from && row.time <= to)
            matching.append(row);
    }
    const uint32_t total = uint32_t(matching.size());
    // first counts from 0 among the matching rows. With 25 matches, first 20 and a page of 10,
    // five rows are left. Testing first against total beforehand keeps the unsigned subtraction
    // from wrapping when the client asks past the end.
    const uint32_t rows = first >= total ? 0 : std::min(page, total - first);
    // The code is copied from the request, so the same method answers for both logs.
    QByteArray reply = CRecorderWire::ControlPacket(CRecorderWire::Get32(request, 12), 80 + kLogRow * int(rows));
    // The number of all matches, not of the rows in this reply, so the client can tell whether to
    // ask for another page.
    CRecorderWire::Put32(reply, 76, total);
    for (uint32_t i = 0; i < rows; ++i) {
        const CRecorderScenario::LogRow& row = matching.at(int(first + i));
        const int at = 80 + kLogRow * int(i);
        // Months count from 0 and years from 1900: 2016-03-05 14:07:09 becomes 9, 7, 14, 5, 2,
        // 116.
        const uint32_t fields[] = {uint32_t(row.time.time().second()), uint32_t(row.time.time().minute()),
                                   uint32_t(row.time.time().hour()),   uint32_t(row.time.date().day()),
                                   uint32_t(row.time.date().month() - 1), uint32_t(row.time.date().year() - 1900)};
        for (int f = 0; f < 6; ++f)
            CRecorderWire::Put32(reply, at + 4 * f, fields[f]);
        PutText(reply, at + 44, row.text, 64);
    }
    Send(reply);
}

void CRecorderSession::HandleRelay()
{
    if (m_in.size() < 6)
        return;
    // The length is little-endian and counts only the bytes after the first six; 0x10 0x00 means
    // 16. Until they have all arrived, the method returns and is tried again after the next read.
    const int length = uint8_t(m_in[4]) | uint8_t(m_in[5]) << 8;
    if (m_in.size() < 6 + length)
        return;
    const CRecorderScenario& scenario = Scenario();
    QByteArray payload = m_in.mid(6, length);
    // The id and password can be compared only after this step. The recorded request therefore
    // holds the first six bytes as received and the payload as it is after it.
    CRecorderWire::Scramble(payload, scenario.scrambleStart);
    const QByteArray request = m_in.left(6) + payload;
    m_in.clear();
    m_host.UpdateRecord(m_id, [&request](CRecorderRecord& record) { record.relayRequest = request; });
    const QByteArray id = payload.left(8);
    const QByteArray password = payload.mid(8, 8);
    // An unknown id gives 5, a known id with a wrong password 1, and a match the entry's own
    // result. The address stays four zero bytes unless a result is 0.
    uint8_t result = 5;
    QByteArray address(4, '\0');
    for (const CRecorderScenario::RelayEntry& entry : scenario.relay) {
        if (Padded(entry.id, 8) != id)
            continue;
        result = Padded(entry.password, 8) == password ? entry.result : 1;
        if (result == 0)
            address = entry.address;
    }
    switch (m_host.CurrentMisbehaviour().relay) {
    // No reply is sent, but the connection stays open.
    case CRecorderScenario::RelayFault::Silent: return;
    case CRecorderScenario::RelayFault::Oversized:
        Send(CRecorderWire::RelayPacket(4, 0, QByteArray(kRelayOversized, '\x0A'), scenario.scrambleStart));
        return;
    case CRecorderScenario::RelayFault::BadMagic: {
        QByteArray reply = CRecorderWire::RelayPacket(4, result, address, scenario.scrambleStart);
        reply[0] = 'X';
        Send(reply);
        return;
    }
    case CRecorderScenario::RelayFault::Short:
        Send(CRecorderWire::RelayPacket(4, result, address, scenario.scrambleStart).left(5));
        CloseWhenWritten(false);
        return;
    case CRecorderScenario::RelayFault::None: break;
    }
    Send(CRecorderWire::RelayPacket(4, result, address, scenario.scrambleStart));
}

void CRecorderSession::SendEvent(const QByteArray& report)
{
    if (m_loggedIn && m_eventMask != 0)
        Send(report);
}

void CRecorderSession::Send(const QByteArray& packet, const QByteArray& payload)
{
    Out out;
    out.head = packet;
    out.payload = payload;
    Enqueue(out);
}

// Frames differ from Send in being counted: the count limits how much is queued ahead, and written
// frames enter the record's statistics.
void CRecorderSession::SendFrame(const QByteArray& head, const QByteArray& payload)
{
    Out out;
    out.head = head;
    out.payload = payload;
    out.frame = true;
    Enqueue(out);
}

void CRecorderSession::SendRecorded(const CRecorderPlayback::Frame& frame, uint32_t type, bool withAudio)
{
    const CRecorderClock clock = Scenario().Clock();
    const CRecorderClip::Unit& unit = frame.clip->Units().at(frame.unit);
    const QByteArray head = CRecorderWire::PlaybackHeader(
        type, uint32_t(unit.bytes.size()), unit.key ? 0 : 1, uint32_t(frame.channel), uint32_t(frame.clip->Width()),
        uint32_t(frame.clip->Height()), frame.clip->CodecTag(), clock.Wall(frame.instant), frame.instant);
    SendFrame(head, unit.bytes);
    const uint32_t audioType = Scenario().channels.at(frame.channel).audioType;
    if (!withAudio || !audioType)
        return;
    const int samples = 320;
    // Eight samples per millisecond, so the tone's position follows from the frame's time alone,
    // in whatever order frames are played. The remainder repeats each second and fits an int: 500
    // ms into a second gives 4000.
    const qint64 first = frame.instant.toMSecsSinceEpoch() * 8;
    const QByteArray audio = QByteArray::fromHex("00015000") + CRecorderWire::Tone(int(first % 8000), samples);
    Send(CRecorderWire::AudioHeader(audioType, uint32_t(audio.size()), uint32_t(frame.channel), frame.instant), audio);
}

void CRecorderSession::CloseWhenWritten(bool reset)
{
    // An entry without data of its own, queued so that the end comes after everything already
    // waiting.
    Out out;
    out.resetAfter = reset;
    out.closeAfter = !reset;
    Enqueue(out);
}

// The mask is the complete new selection. If channels 0 and 1 are running and the mask is 5,
// channel 1 stops, channel 0 goes on where it is and channel 2 starts.
void CRecorderSession::Select(uint32_t mask)
{
    m_host.UpdateRecord(m_id, [mask](CRecorderRecord& record) { record.selection = mask; });
    const CRecorderScenario& scenario = Scenario();
    for (auto it = m_streams.begin(); it != m_streams.end();) {
        if (mask & (1u << it->first)) {
            ++it;
            continue;
        }
        if (it->second.timer)
            it->second.timer->cancel();
        it = m_streams.erase(it);
    }
    for (int channel = 0; channel < std::min(32, int(scenario.channels.size())); ++channel) {
        if (!(mask & (1u << channel)) || m_streams.count(channel))
            continue;
        const CRecorderScenario::Channel& source = scenario.channels.at(channel);
        Stream& stream = m_streams[channel];
        stream.channel = channel;
        // The stream keeps plain pointers, so the scenario's clips must outlive it.
        stream.clip = (m_class == kMainStreamClass || !source.subClip) ? source.clip.data() : source.subClip.data();
        stream.frameRate = source.frameRate > 0 ? source.frameRate : 25;
        stream.audioType = source.audioType;
        stream.paced = source.paced;
        if (stream.paced) {
            stream.timer = std::make_unique<asio::steady_timer>(m_socket.get_executor());
            stream.due = std::chrono::steady_clock::now();
            Tick(channel);
        } else {
            // This one frame starts the chain; Refill sends the next after it has been written.
            StreamFrame(stream);
        }
    }
}

void CRecorderSession::Tick(int channel)
{
    // The stream is looked up by channel because Select may have removed it while a handler was
    // already queued.
    const auto found = m_streams.find(channel);
    if (found == m_streams.end() || !m_socket.is_open())
        return;
    Stream& stream = found->second;
    // With the queue full this tick is counted as dropped, but the stream does not advance, so the
    // same picture goes out on a later tick.
    if (m_queuedFrames < kMaxQueuedFrames)
        StreamFrame(stream);
    else
        m_host.UpdateRecord(m_id, [](CRecorderRecord& record) { ++record.framesDropped; });
    // Adding to the previous due time rather than to the present keeps late ticks from adding up
    // to a drift. At 25 frames per second the step is 40000 microseconds.
    stream.due += std::chrono::microseconds(int64_t(1e6 / stream.frameRate));
    stream.timer->expires_at(stream.due);
    auto self = shared_from_this();
    stream.timer->async_wait([self, channel](const asio::error_code& error) {
        if (!error)
            self->Tick(channel);
    });
}

QByteArray CRecorderSession::FrameHeader(Stream& stream, const CRecorderClip::Unit& unit, uint64_t serial)
{
    const CRecorderScenario::Misbehaviour misbehaviour = m_host.CurrentMisbehaviour();
    const CRecorderClip& clip = *stream.clip;
    // Time follows from the frame number: at 25 frames per second, frame 50 is 2 seconds after the
    // start.
    QDateTime time = Scenario().startTime.addMSecs(qint64(double(stream.number) * 1000.0 / stream.frameRate));
    uint32_t length = uint32_t(unit.bytes.size());
    uint8_t tag = clip.CodecTag();
    uint32_t width = uint32_t(clip.Width());
    uint32_t height = uint32_t(clip.Height());
    // The serial runs across all streams of the session. With badFrameEvery 10 the serials 9, 19
    // and 29 are bad. The value must be positive, as it divides here.
    const bool bad = misbehaviour.badFrame != CRecorderScenario::BadFrame::None
                     && serial % uint64_t(misbehaviour.badFrameEvery) == uint64_t(misbehaviour.badFrameEvery - 1);
    if (bad) {
        switch (misbehaviour.badFrame) {
        case CRecorderScenario::BadFrame::Empty: length = 0; break;
        case CRecorderScenario::BadFrame::UnknownCodec: tag = kUnknownCodecTag; break;
        case CRecorderScenario::BadFrame::AbsurdLength: length = kAbsurdLength; break;
        case CRecorderScenario::BadFrame::AbsurdSize: width = height = kAbsurdSide; break;
        case CRecorderScenario::BadFrame::TimeBack: time = Scenario().startTime.addSecs(-3600); break;
        case CRecorderScenario::BadFrame::None: break;
        }
    }
    return CRecorderWire::VideoHeader(length, unit.key ? 0 : 1, uint32_t(stream.channel), width, height, tag, time);
}

void CRecorderSession::StreamFrame(Stream& stream)
{
    if (!stream.clip || stream.clip->IsEmpty())
        return;
    const CRecorderScenario::Misbehaviour misbehaviour = m_host.CurrentMisbehaviour();
    const CRecorderClip::Unit& unit = stream.clip->Units().at(stream.next);
    Out frame;
    frame.head = FrameHeader(stream, unit, m_frameSerial++);
    const uint32_t length = CRecorderWire::Get32(frame.head, 12);
    // When the header states a false length, as for Empty and AbsurdLength, no payload follows it.
    frame.payload = length == uint32_t(unit.bytes.size()) ? unit.bytes : QByteArray();
    frame.frame = true;
    if (misbehaviour.unknownTypes) {
        QByteArray unknown = CRecorderWire::Packet(kUnknownType);
        CRecorderWire::Put32(unknown, 12, 100);
        Send(unknown, Garbage(100));
    }
    if (misbehaviour.resetMidFrame && m_firstFrame) {
        const QByteArray whole = frame.head + frame.payload;
        // Half of header and payload together is written and the reset follows that write.
        // Clearing the frame flag leaves the fragment out of the statistics.
        frame.head = whole.left(whole.size() / 2);
        frame.payload.clear();
        frame.frame = false;
        frame.resetAfter = true;
    }
    m_firstFrame = false;
    Enqueue(frame);
    if (stream.audioType) {
        const QDateTime time = Scenario().startTime.addMSecs(qint64(double(stream.number) * 1000.0 / stream.frameRate));
        const QByteArray audio = QByteArray::fromHex("00015000") + CRecorderWire::Tone(int(stream.number) * kAudioBytes, kAudioBytes);
        Send(CRecorderWire::AudioHeader(stream.audioType, uint32_t(audio.size()), uint32_t(stream.channel), time), audio);
    }
    // The clip starts over at its end while the number keeps growing, so times go on rising across
    // the loop.
    stream.next = (stream.next + 1) % stream.clip->Units().size();
    ++stream.number;
}

void CRecorderSession::Enqueue(Out out)
{
    if (!m_socket.is_open() || m_ending)
        return;
    const int garbage = m_host.CurrentMisbehaviour().garbageBytes;
    // Becomes part of the entry, so it also precedes replies and counts in a frame's bytes sent.
    if (garbage > 0)
        out.head.prepend(Garbage(garbage));
    if (out.frame)
        ++m_queuedFrames;
    m_out.push_back(std::move(out));
    WriteNext();
}

void CRecorderSession::WriteNext()
{
    // One write at a time keeps packets from mixing. The front entry stays in m_out until
    // OnWritten, because the buffers point into it.
    if (m_writeBusy || m_out.empty() || !m_socket.is_open() || m_ending)
        return;
    m_writeBusy = true;
    auto self = shared_from_this();
    auto done = [self](const asio::error_code& error, size_t count) { self->OnWritten(error, count); };
    const Out& out = m_out.front();
    // A packet begun byte by byte is finished that way even if splitWrites is turned off
    // meanwhile; otherwise its first bytes would be sent twice.
    if (m_host.CurrentMisbehaviour().splitWrites || !m_split.isEmpty()) {
        if (m_split.isEmpty())
            m_split = out.head + out.payload;
        asio::async_write(m_socket, asio::buffer(m_split.constData() + m_splitOffset, 1), done);
        return;
    }
    const std::array<asio::const_buffer, 2> buffers{asio::buffer(out.head.constData(), size_t(out.head.size())),
                                                    asio::buffer(out.payload.constData(), size_t(out.payload.size()))};
    asio::async_write(m_socket, buffers, done);
}

void CRecorderSession::OnWritten(const asio::error_code& error, size_t count)
{
    m_writeBusy = false;
    if (error || m_out.empty()) {
        Close(false);
        return;
    }
    if (!m_split.isEmpty()) {
        m_splitOffset += int(count);
        if (m_splitOffset < m_split.size()) {
            WriteNext();
            return;
        }
        m_split.clear();
        m_splitOffset = 0;
    }
    // Taken out of the queue before Finished, which may call End and clear m_out.
    const Out out = std::move(m_out.front());
    m_out.pop_front();
    Finished(out);
    if (!m_socket.is_open())
        return;
    // If this queues a frame, Enqueue may already start the write, and the WriteNext below then
    // finds m_writeBusy set.
    Refill();
    WriteNext();
}

void CRecorderSession::Finished(const Out& out)
{
    if (out.frame) {
        --m_queuedFrames;
        const uint64_t bytes = uint64_t(out.head.size() + out.payload.size());
        m_host.UpdateRecord(m_id, [bytes](CRecorderRecord& record) {
            ++record.framesSent;
            record.bytesSent += bytes;
        });
    }
    if (out.resetAfter)
        Close(true);
    else if (out.closeAfter)
        End();
}

// Unpaced streams: the next frame as soon as the peer has taken the last one.
void CRecorderSession::Refill()
{
    m_search->Refill();
    m_export->Refill();
    // Live unpaced streams therefore keep at most one frame waiting, which ties their speed to the
    // peer's reading.
    if (m_queuedFrames > 0)
        return;
    // The search starts behind the channel served last and wraps around, so unpaced channels take
    // turns: with channels 0, 2 and 5 and 2 served last, 5 is next, then 0. With no streams the
    // loop does not run.
    auto next = m_streams.upper_bound(m_lastUnpaced);
    for (size_t tried = 0; tried < m_streams.size(); ++tried, ++next) {
        if (next == m_streams.end())
            next = m_streams.begin();
        if (!next->second.paced) {
            m_lastUnpaced = next->first;
            StreamFrame(next->second);
            return;
        }
    }
}
