#include "HostLookup.h"

#include "CancelFlag.h"

#include <QThread>
#include <QUrl>

#include <climits>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

namespace BasisHttp {

namespace {

// How often a wait looks whether its thread was asked to stop.
constexpr int kStopLookMs = 50;

// One look-up under way, shared by its thread and the callers that wait for it.
struct Pending {
    CancelFlag finished;   // set once the address is known; its descriptor wakes the waiters
    std::mutex mutex;
    QHostAddress address;  // null: not found
};

// The look-ups under way, by name. Never destroyed: a look-up thread may still end after the
// program's statics are gone.
struct Registry {
    std::mutex mutex;
    std::map<QString, std::shared_ptr<Pending>> pending;
};

Registry& registry()
{
    static Registry* const instance = new Registry;
    return *instance;
}

QHostAddress resolve(const QString& host)
{
    const QByteArray name = QUrl::toAce(host);
    if (name.isEmpty())
        return {};
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name.constData(), nullptr, &hints, &found) != 0 || !found)
        return {};
    const QHostAddress address(found->ai_addr);
    ::freeaddrinfo(found);
    return address;
}

void run(const QString& host, const std::shared_ptr<Pending>& pending)
{
    const QHostAddress address = resolve(host);
    {
        Registry& all = registry();
        std::lock_guard<std::mutex> lock(all.mutex);
        all.pending.erase(host);
    }
    {
        std::lock_guard<std::mutex> lock(pending->mutex);
        pending->address = address;
    }
    pending->finished.set();
}

// The look-up of that name under way, started when there is none; null when no thread could start.
std::shared_ptr<Pending> lookUp(const QString& host)
{
    Registry& all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    const auto running = all.pending.find(host);
    if (running != all.pending.end())
        return running->second;
    auto pending = std::make_shared<Pending>();
    if (pending->finished.descriptor() < 0)
        return nullptr;
    try {
        std::thread([host, pending] { run(host, pending); }).detach();
    } catch (const std::exception&) {
        return nullptr;
    }
    all.pending.emplace(host, pending);
    return pending;
}

}  // namespace

HostLookup::Outcome HostLookup::find(const QString& host, const QDeadlineTimer& deadline, const CancelFlag* cancel,
                                     QHostAddress* address)
{
    if (address->setAddress(host))
        return Outcome::Found;
    const std::shared_ptr<Pending> pending = lookUp(host);
    if (!pending)
        return Outcome::NotFound;
    pollfd fds[2] = {{pending->finished.descriptor(), POLLIN, 0}, {cancel ? cancel->descriptor() : -1, POLLIN, 0}};
    for (;;) {
        if (pending->finished.isSet()) {
            std::lock_guard<std::mutex> lock(pending->mutex);
            *address = pending->address;
            return address->isNull() ? Outcome::NotFound : Outcome::Found;
        }
        if ((cancel && cancel->isSet()) || QThread::currentThread()->isInterruptionRequested())
            return Outcome::Cancelled;
        if (deadline.hasExpired())
            return Outcome::TimedOut;
        const qint64 left = deadline.remainingTime();
        const int timeout = left < 0 ? kStopLookMs : int(qMin<qint64>(left, kStopLookMs));
        ::poll(fds, 2, timeout);
    }
}

}  // namespace BasisHttp
