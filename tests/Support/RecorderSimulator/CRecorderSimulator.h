#pragma once

#include "CRecorderRecord.h"
#include "CRecorderScenario.h"
#include "CRecorderSession.h"

#include <asio.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <thread>

// A recorder on 127.0.0.1 that speaks the binary command protocol from its own
// thread: a command port (live, event and control sessions), a stream port and
// a relay lookup port, each ephemeral unless given. It records what it parses
// per connection. Sessions of the recording requests plug in per control code.
class CRecorderSimulator : private IRecorderHost
{
public:
    using CommandHandler = IRecorderHost::CommandHandler;

    struct Ports {
        uint16_t command = 0;
        uint16_t stream = 0;
        uint16_t relay = 0;
    };

    explicit CRecorderSimulator(CRecorderScenario scenario);
    ~CRecorderSimulator() override;
    CRecorderSimulator(const CRecorderSimulator&) = delete;
    CRecorderSimulator& operator=(const CRecorderSimulator&) = delete;

    // Listens on the ports (0: any free one); false when one cannot be bound.
    bool Start(Ports ports);
    bool Start() { return Start(Ports{0, 0, 0}); }
    // Closes the ports and every connection.
    void Stop();
    // Closes the ports; open connections stay.
    void StopListening();
    // Stops and listens again on the same ports.
    bool Restart();
    Ports GetPorts() const { return m_ports; }

    void SetMisbehaviour(const CRecorderScenario::Misbehaviour& misbehaviour);
    // Handles a control code on every session from now on, before the built-in handling.
    void RegisterCommand(uint32_t code, CommandHandler handler);
    // An event report to every session subscribed to events.
    void SendEvent(uint32_t motion, uint32_t alarm, uint32_t loss, const QDateTime& local);
    // Ends every open connection, with FIN or with a reset.
    void CloseConnections(bool reset);

    const CRecorderScenario& Scenario() const override { return m_scenario; }
    const CRecorderRecordInfo& RecordInfo() const override { return m_recordInfo; }
    QVector<CRecorderRecord> Records() const;
    // The records of one port whose login carried the class (0: any).
    QVector<CRecorderRecord> Logins(uint32_t connectionClass = 0) const;

private:
    CRecorderScenario::Misbehaviour CurrentMisbehaviour() const override;
    void UpdateRecord(int id, const std::function<void(CRecorderRecord&)>& change) override;
    CommandHandler Handler(uint32_t code) const override;

    static void KeepFromChildren(int descriptor);
    bool Listen(asio::ip::tcp::acceptor& acceptor, uint16_t& port);
    void Accept(asio::ip::tcp::acceptor& acceptor, CRecorderRecord::Port kind);
    // Runs work on the simulator's thread and waits for it.
    void RunOnThread(const std::function<void()>& work);

    CRecorderScenario m_scenario;
    const CRecorderRecordInfo m_recordInfo;
    Ports m_ports;
    using Work = asio::executor_work_guard<asio::io_context::executor_type>;

    asio::io_context m_io;
    std::unique_ptr<Work> m_work;
    std::unique_ptr<asio::ip::tcp::acceptor> m_acceptors[3];
    std::thread m_thread;
    std::vector<std::shared_ptr<CRecorderSession>> m_sessions;   // simulator thread only
    bool m_stopping = false;                                      // simulator thread, then Stop's

    mutable std::mutex m_mutex;
    CRecorderScenario::Misbehaviour m_misbehaviour;
    std::map<uint32_t, CommandHandler> m_handlers;
    std::map<int, CRecorderRecord> m_records;
    int m_nextId = 1;
};
