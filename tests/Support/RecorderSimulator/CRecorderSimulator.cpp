/*
 * Runs an io_context on a private thread, where three acceptors on the loopback address turn
 * connections into sessions. The session list belongs to that thread, so other threads reach it
 * through RunOnThread, while records, handlers and the current misbehaviour are shared under
 * m_mutex. Start binds the ports before the thread exists; Stop closes ports and sessions on the
 * thread, joins it, then drains what is left.
 */
#include "CRecorderSimulator.h"

#include "CRecorderWire.h"

#include <fcntl.h>
#include <future>

CRecorderSimulator::CRecorderSimulator(CRecorderScenario scenario)
    : m_scenario(std::move(scenario))
    , m_recordInfo(m_scenario)
    , m_misbehaviour(m_scenario.misbehaviour)
{
}

CRecorderSimulator::~CRecorderSimulator()
{
    Stop();
}

// Processes the test starts later (peers, the program) do not inherit the simulator's
// sockets: an inherited listening socket would keep its port after Stop and take connections.
void CRecorderSimulator::KeepFromChildren(int descriptor)
{
    const int flags = fcntl(descriptor, F_GETFD);
    if (flags >= 0)
        fcntl(descriptor, F_SETFD, flags | FD_CLOEXEC);
}

// The first failing step leaves its error set and the later ones are skipped. The port is read and
// written: on success it receives the number bound, on failure it keeps its value.
bool CRecorderSimulator::Listen(asio::ip::tcp::acceptor& acceptor, uint16_t& port)
{
    asio::error_code error;
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), port);
    acceptor.open(endpoint.protocol(), error);
    if (!error)
        KeepFromChildren(acceptor.native_handle());
    // Takes effect only before bind: a port with old connections in TIME_WAIT can then be bound
    // again, which Restart relies on.
    if (!error)
        acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error)
        acceptor.bind(endpoint, error);
    if (!error)
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        return false;
    port = acceptor.local_endpoint().port();
    return true;
}

bool CRecorderSimulator::Start(Ports ports)
{
    Stop();
    // After an earlier Stop the io_context is still marked stopped, and run would return at once.
    m_io.restart();
    uint16_t* wanted[3] = {&ports.command, &ports.stream, &ports.relay};
    for (int i = 0; i < 3; ++i) {
        m_acceptors[i] = std::make_unique<asio::ip::tcp::acceptor>(m_io);
        if (!Listen(*m_acceptors[i], *wanted[i])) {
            // Acceptors bound earlier in the loop are dropped too, so a failed Start leaves no
            // port open.
            for (auto& acceptor : m_acceptors)
                acceptor.reset();
            return false;
        }
        Accept(*m_acceptors[i], CRecorderRecord::Port(i));
    }
    m_ports = ports;
    // Runs until Stop, also when no port listens and no connection is open.
    m_work = std::make_unique<Work>(m_io.get_executor());
    m_thread = std::thread([this] { m_io.run(); });
    return true;
}

void CRecorderSimulator::Stop()
{
    if (!m_thread.joinable())
        return;
    RunOnThread([this] {
        // An accept that completes after the list is cleared must not add a session: its handler
        // sees the flag and drops the socket.
        m_stopping = true;
        for (auto& acceptor : m_acceptors) {
            asio::error_code ignored;
            acceptor->close(ignored);
        }
        for (const auto& session : m_sessions)
            session->Close(false);
        m_sessions.clear();
    });
    m_work.reset();
    m_io.stop();
    m_thread.join();
    // A connection accepted just before the ports closed waits in its handler: run, it closes
    // it, so that no socket keeps a port for the next Start.
    m_io.restart();
    m_io.poll();
    // Cleared after the poll, because accept handlers run there still test it; the thread is
    // joined, so no lock is needed.
    m_stopping = false;
    for (auto& acceptor : m_acceptors)
        acceptor.reset();
}

void CRecorderSimulator::StopListening()
{
    RunOnThread([this] {
        for (auto& acceptor : m_acceptors) {
            asio::error_code ignored;
            acceptor->close(ignored);
        }
    });
}

bool CRecorderSimulator::Restart()
{
    const Ports ports = m_ports;
    Stop();
    return Start(ports);
}

// Keeps one accept pending per port: the handler queues the next one at its end, and an error or a
// stop breaks the chain.
void CRecorderSimulator::Accept(asio::ip::tcp::acceptor& acceptor, CRecorderRecord::Port kind)
{
    acceptor.async_accept([this, &acceptor, kind](const asio::error_code& error, asio::ip::tcp::socket socket) {
        if (error || m_stopping)
            return;
        KeepFromChildren(socket.native_handle());
        int id = 0;
        {
            // The lock ends before the session starts, as the mutex is not recursive and a session
            // calling UpdateRecord would wait for itself.
            std::lock_guard<std::mutex> lock(m_mutex);
            id = m_nextId++;
            CRecorderRecord& record = m_records[id];
            record.id = id;
            record.port = kind;
        }
        // IRecorderHost is a private base: the conversion is allowed in this member, but not
        // inside make_shared.
        IRecorderHost& host = *this;
        auto session = std::make_shared<CRecorderSession>(std::move(socket), host, id, kind);
        m_sessions.push_back(session);
        session->Start();
        Accept(acceptor, kind);
    });
}

// The lambda may hold references because the caller waits until the work is done. Without a
// running thread the work is skipped; called from the simulator's own thread, this would wait
// forever.
void CRecorderSimulator::RunOnThread(const std::function<void()>& work)
{
    if (!m_thread.joinable())
        return;
    std::promise<void> done;
    asio::post(m_io, [&work, &done] {
        work();
        done.set_value();
    });
    done.get_future().wait();
}

void CRecorderSimulator::SetMisbehaviour(const CRecorderScenario::Misbehaviour& misbehaviour)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_misbehaviour = misbehaviour;
}

void CRecorderSimulator::RegisterCommand(uint32_t code, CommandHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[code] = std::move(handler);
}

void CRecorderSimulator::SendEvent(uint32_t motion, uint32_t alarm, uint32_t loss, const QDateTime& local)
{
    const QByteArray report = CRecorderWire::EventReport(motion, alarm, loss, local);
    RunOnThread([this, &report] {
        for (const auto& session : m_sessions)
            session->SendEvent(report);
    });
}

void CRecorderSimulator::CloseConnections(bool reset)
{
    RunOnThread([this, reset] {
        for (const auto& session : m_sessions)
            session->Close(reset);
        m_sessions.clear();
    });
}

QVector<CRecorderRecord> CRecorderSimulator::Records() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QVector<CRecorderRecord> records;
    for (const auto& entry : m_records)
        records.append(entry.second);
    return records;
}

QVector<CRecorderRecord> CRecorderSimulator::Logins(uint32_t connectionClass) const
{
    QVector<CRecorderRecord> found;
    for (const CRecorderRecord& record : Records()) {
        if (!record.login.isEmpty() && (connectionClass == 0 || record.ConnectionClass() == connectionClass))
            found.append(record);
    }
    return found;
}

CRecorderScenario::Misbehaviour CRecorderSimulator::CurrentMisbehaviour() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_misbehaviour;
}

// The change runs with the mutex held, so it must not call Records or another method that locks
// it. An unknown id is ignored.
void CRecorderSimulator::UpdateRecord(int id, const std::function<void(CRecorderRecord&)>& change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_records.find(id);
    if (found != m_records.end())
        change(found->second);
}

// Returns a copy, so the handler can run without the lock; for an unknown code it is an empty
// function, to be tested before the call.
CRecorderSimulator::CommandHandler CRecorderSimulator::Handler(uint32_t code) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_handlers.find(code);
    return found == m_handlers.end() ? CommandHandler() : found->second;
}
