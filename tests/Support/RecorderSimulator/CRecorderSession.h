#pragma once

#include "CRecorderRecord.h"
#include "CRecorderRecordInfo.h"
#include "CRecorderScenario.h"
#include "CRecorderExportService.h"
#include "CRecorderFirmwareService.h"
#include "CRecorderSearchService.h"

#include <QByteArray>

#include <asio.hpp>

#include <deque>
#include <functional>
#include <map>
#include <memory>

class CRecorderSession;

// What a session needs of the simulator that accepted it.
class IRecorderHost
{
public:
    using CommandHandler = std::function<void(CRecorderSession& session, const QByteArray& request)>;

    virtual ~IRecorderHost() = default;
    virtual const CRecorderScenario& Scenario() const = 0;
    // The record index of the scenario, built once: a connection is answered without delay.
    virtual const CRecorderRecordInfo& RecordInfo() const = 0;
    virtual CRecorderScenario::Misbehaviour CurrentMisbehaviour() const = 0;
    // Changes the session's record under the simulator's lock.
    virtual void UpdateRecord(int id, const std::function<void(CRecorderRecord&)>& change) = 0;
    // The handler added for a control code, or null.
    virtual CommandHandler Handler(uint32_t code) const = 0;
};

// One accepted connection: a command or stream port session of the binary
// protocol (login, control requests, live streams, events), or a relay lookup.
// Runs on the simulator's thread only.
class CRecorderSession : public std::enable_shared_from_this<CRecorderSession>
{
public:
    CRecorderSession(asio::ip::tcp::socket socket, IRecorderHost& host, int id, CRecorderRecord::Port port);

    void Start();
    // Ends the connection at once: with a reset, or after taking the input left unread.
    void Close(bool reset);
    bool IsOpen() const { return m_socket.is_open(); }
    // Sends an event report when the session subscribed to events.
    void SendEvent(const QByteArray& report);

    // For command handlers: the scenario, the login class, and sending a packet.
    const CRecorderScenario& Scenario() const { return m_host.Scenario(); }
    const CRecorderRecordInfo& RecordInfo() const { return m_host.RecordInfo(); }
    uint32_t ConnectionClass() const { return m_class; }
    int Id() const { return m_id; }
    IRecorderHost& Host() { return m_host; }
    void Send(const QByteArray& packet, const QByteArray& payload = QByteArray());
    // A frame: counted among the frames queued to the peer until written.
    void SendFrame(const QByteArray& head, const QByteArray& payload);
    int QueuedFrames() const { return m_queuedFrames; }
    // A recorded frame by the recorder's wall clock, with its audio packet beside it when
    // asked and the channel records audio.
    void SendRecorded(const CRecorderPlayback::Frame& frame, uint32_t type, bool withAudio);
    // Ends the connection once everything queued is written: FIN, or a reset.
    void CloseWhenWritten(bool reset);
    // Stops answering (the peer waits in vain).
    void FallSilent() { m_silent = true; }
    asio::any_io_executor Executor() { return m_socket.get_executor(); }

private:
    struct Out {
        QByteArray head;
        QByteArray payload;           // shared with the clip, not copied
        bool frame = false;
        bool resetAfter = false;      // reset the connection once written
        bool closeAfter = false;      // close (FIN) once written
    };
    struct Stream {
        int channel = 0;
        const CRecorderClip* clip = nullptr;
        double frameRate = 25;
        uint32_t audioType = 0;
        bool paced = true;
        int next = 0;
        uint64_t number = 0;
        std::unique_ptr<asio::steady_timer> timer;
        std::chrono::steady_clock::time_point due;
    };

    void DiscardInput();
    // The end of the stream (FIN) that the peer sees as such: nothing more is sent, what the
    // peer still sends is read and dropped until it closes too, or kEndLingerMs have passed.
    void End();
    void Read();
    void Process();
    size_t PacketSize(const QByteArray& bytes) const;
    void HandleLogin(const QByteArray& packet);
    void HandleControl(const QByteArray& packet);
    void HandleRelay();
    void ReplyStatus(bool extended);
    void SendStatus(bool extended);
    void ReplyInfo();
    void ReplyConfig(uint32_t channel);
    void ReplyLog(const QByteArray& request, const QVector<CRecorderScenario::LogRow>& log);

    void Select(uint32_t mask);
    void Tick(int channel);
    void StreamFrame(Stream& stream);
    QByteArray FrameHeader(Stream& stream, const CRecorderClip::Unit& unit, uint64_t serial);

    void Enqueue(Out out);
    void WriteNext();
    void OnWritten(const asio::error_code& error, size_t count);
    void Finished(const Out& out);
    void Refill();

    asio::ip::tcp::socket m_socket;
    IRecorderHost& m_host;
    const int m_id;
    const CRecorderRecord::Port m_port;
    uint32_t m_class = 0;
    bool m_loggedIn = false;
    bool m_refused = false;
    QByteArray m_in;
    char m_readBuffer[64 * 1024];
    std::deque<Out> m_out;
    QByteArray m_split;               // the packet being written byte by byte
    int m_splitOffset = 0;
    bool m_writeBusy = false;
    int m_queuedFrames = 0;
    uint64_t m_frameSerial = 0;
    bool m_firstFrame = true;
    uint32_t m_eventMask = 0;
    std::map<int, Stream> m_streams;
    int m_lastUnpaced = -1;
    bool m_silent = false;
    bool m_ending = false;
    std::unique_ptr<asio::steady_timer> m_endTimer;
    std::unique_ptr<CRecorderSearchService> m_search;
    std::unique_ptr<CRecorderExportService> m_export;
    std::unique_ptr<CRecorderFirmwareService> m_firmware;
};
