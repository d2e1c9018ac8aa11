/*
 * Sends a request on a worker thread while the calling thread runs a nested event loop until an
 * answer, a time-out or close() ends the wait. startHttpRequest builds the address and one
 * deadline, then repeats SendAndWait for each redirect; Prepare copies what the worker needs into
 * a Flight, and WaitFor starts the worker and settles who cleans up. The Flight's mutex guards its
 * result, its done flag and its pointer back to the waiting object. All other state belongs to the
 * thread that created the object, which must also be the one calling startHttpRequest, because the
 * loop and its wake-ups live there. ParseUrl stands apart and only splits text.
 */
#include "QHttpRequest.h"

#include "CStringLineParser.h"
#include "Http/CancelFlag.h"
#include "Http/HttpExchange.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// How long a request that was told to stop may take to end before it is left to itself:
// every step of it ends at once.
constexpr int kStopGraceMs = 1000;
// How often a wait on a thread other than the main one looks whether the thread was asked to stop.
constexpr int kStopLookMs = 50;

} // namespace

// One request on its way: the worker thread that sends it and the thread that waits for it
// share it, so either may go first.
struct QHttpRequest::Flight
{
    BasisHttp::HttpExchange::Request request;
    QDeadlineTimer deadline;
    // The request holds a pointer to this flag, so both sit in the same Flight and live as long as
    // either thread holds a share.
    BasisHttp::CancelFlag cancel;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    BasisHttp::HttpExchange::Result result;
    QHttpRequest* waiting = nullptr;   // woken when done while it waits

    static void Run(const std::shared_ptr<Flight>& flight)
    {
        // The mutex is not held while sending; otherwise the waiting thread could not take it to
        // set cancel during a slow request.
        BasisHttp::HttpExchange::Result answer = BasisHttp::HttpExchange::send(flight->request, flight->deadline);
        std::lock_guard<std::mutex> lock(flight->mutex);
        // The result is stored before done is set, both under the mutex, so whoever reads done as
        // true there sees the whole result.
        flight->result = std::move(answer);
        flight->done = true;
        // Delivered on the waiting thread; a wake that comes after that wait ended is dropped.
        if (QHttpRequest* waiting = flight->waiting) {
            QMetaObject::invokeMethod(
                waiting, [waiting, flight] {
                    // The lambda keeps its own share of the Flight, so a newer Flight cannot get
                    // the same address and the comparison cannot mistake one request for another.
                    if (waiting->m_pFlight == flight)
                        waiting->slotHttpFinished();
                },
                Qt::QueuedConnection);
        }
        flight->ended.notify_all();
    }
};

// The parent is ignored and no parent is set, so whoever creates the object must also delete it.
QHttpRequest::QHttpRequest(QObject* /*parent*/, quint64 flags, quint64 timeoutMs)
    : QObject(nullptr),
      m_pEventLoop(std::make_unique<QEventLoop>()),
      m_nFlags(flags),
      m_nTimeout(timeoutMs)
{
    // close(), a time-out and a finished request all end a running wait.
    connect(this, &QHttpRequest::signalReadTimeout, m_pEventLoop.get(), &QEventLoop::quit);
}

QHttpRequest::~QHttpRequest() = default;

void QHttpRequest::setConnectInfo(_CONNECTION_INFO_T* connection)
{
    // Only the pointer is kept: the record must outlive the requests, and its address, port and
    // login are read when each one is built. Null leaves the flags as they were.
    m_pConnection = connection;
    if (!connection)
        return;
    if (connection->bSSL)
        m_nFlags |= kFlagHttps;
    else
        m_nFlags &= ~kFlagHttps;
}

void QHttpRequest::setTimeout(quint64 timeoutMs)
{
    m_nTimeout = timeoutMs;
}

bool QHttpRequest::startHttpRequest(const QString& path)
{
    // The nested loop goes on delivering events, and one of them may call this method again. That
    // call is refused, since both would share the loop and the reply members.
    if (m_bWaiting) {
        qWarning() << "[QHttpRequest::startHttpRequest] ERROR - a request is already running";
        return false;
    }
    if (!m_pConnection) {
        qWarning() << "[QHttpRequest::startHttpRequest] ERROR - no connection record";
        return false;
    }
    const QString scheme = (m_nFlags & kFlagHttps) ? QStringLiteral("https://") : QStringLiteral("http://");
    m_url = QUrl(scheme + m_pConnection->strAddress + QLatin1Char(':') + QString::number(m_pConnection->nPort) + path,
                 QUrl::TolerantMode);
    // Only the low 32 bits count, read as signed: 5000 means five seconds, while 0 and 0xFFFFFFFF
    // (which becomes -1) mean no limit. The deadline is set once, before the loop, so redirects
    // use up the same time instead of starting it afresh.
    const qint32 timeout = static_cast<qint32>(static_cast<quint32>(m_nTimeout));
    m_deadline = timeout > 0 ? QDeadlineTimer(timeout) : QDeadlineTimer(QDeadlineTimer::Forever);
    for (int redirects = 0; SendAndWait(); ++redirects) {
        // A relative Location such as /b takes its scheme, host and port from the current address
        // through resolved(). A 3xx reply without a Location ends the loop here and counts as
        // success.
        if (m_nStatus >= 400 || m_redirect.isEmpty())
            return ResponseStep();
        if (!FollowRedirect(m_url.resolved(m_redirect), redirects))
            return false;
    }
    return false;
}

bool QHttpRequest::SendAndWait()
{
    // The outcome flags are cleared before each send, but status and body keep the values of the
    // last complete reply. GetResponseCode therefore goes by m_bAnswered and not by the status.
    m_bAnswered = false;
    m_bTooLarge = false;
    m_bLastTimedOut = false;
    m_strFailure.clear();
    const std::shared_ptr<Flight> flight = Prepare();
    switch (WaitFor(flight)) {
    case WaitResult::TimedOut:
        qDebug() << "webfile::open(): timeout";
        return false;
    case WaitResult::Closed:
        qWarning() << "[QHttpRequest::startHttpRequest] ERROR - closed before the reply finished";
        return false;
    case WaitResult::Finished:
        break;
    }
    // No lock is needed: Finished is returned only after the worker has been joined, so nothing
    // writes the result any more.
    const BasisHttp::HttpExchange::Result& reply = flight->result;
    if (reply.tooLarge) {
        qWarning() << "[QHttpRequest::startHttpRequest] ERROR - response larger than" << kMaxResponseBytes << "bytes";
        m_bTooLarge = true;
        return false;
    }
    if (!reply.complete) {
        m_strFailure = reply.failure;
        qDebug().noquote() << QStringLiteral("http res failed: %1.").arg(m_strFailure);
        return false;
    }
    m_bAnswered = true;
    m_nStatus = reply.status;
    m_strReason = QString::fromLatin1(reply.reason);
    // Any status outside 300 to 399 empties the redirect, so one left from an earlier reply cannot
    // be followed again.
    m_redirect = m_nStatus >= 300 && m_nStatus < 400 ? QUrl(QString::fromUtf8(reply.header("Location"))) : QUrl();
    m_body = reply.payload;
    return true;
}

// Copies address, fields, body and deadline into the Flight, so the worker never touches this
// object's members and may outlast the object.
std::shared_ptr<QHttpRequest::Flight> QHttpRequest::Prepare() const
{
    auto flight = std::make_shared<Flight>();
    BasisHttp::HttpExchange::Request& request = flight->request;
    request.url = m_url;
    request.maxBodyBytes = kMaxResponseBytes;
    request.keep = false;
    // The login goes out with the first request, without waiting for a challenge: user ab with
    // password c is sent as the Base64 form of ab:c.
    const QByteArray credentials = (m_pConnection->strLoginID + QLatin1Char(':') + m_pConnection->strPassword).toUtf8();
    request.fields = {{"Accept", "*/*"},
                      {"Application", "text/html"},
                      {"User-Agent", "Uxa-HTTP Client"},
                      {"Host", (m_url.host() + QLatin1Char(':') + QString::number(m_url.port())).toUtf8()},
                      {"Connection", "Keep-Alive"},
                      {"Authorization", "Basic " + credentials.toBase64()}};
    if (m_nFlags & kFlagFormPost) {
        request.method = "POST";
        // Percent-encoding keeps a '&' or '=' in the login from splitting the form: a&b travels as
        // a%26b.
        request.body = "app=get&user=" + QUrl::toPercentEncoding(m_pConnection->strLoginID)
                       + "&pwd=" + QUrl::toPercentEncoding(m_pConnection->strPassword);
        request.fields.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
    } else {
        request.method = "GET";
    }
    flight->deadline = m_deadline;
    request.cancel = &flight->cancel;
    return flight;
}

QHttpRequest::WaitResult QHttpRequest::WaitFor(const std::shared_ptr<Flight>& flight)
{
    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may fire early, before the reply's time is up.
    timer.setTimerType(Qt::PreciseTimer);
    if (!m_deadline.isForever()) {
        connect(&timer, &QTimer::timeout, this, &QHttpRequest::slotWaitTimeout);
        // A deadline already past gives 0, and the timer fires on the first pass of the loop. With
        // a limit of 5000 ms, a redirect after 3200 ms leaves 1800 ms here.
        timer.start(int(qMax<qint64>(0, m_deadline.remainingTime())));
    }
    // A worker thread asked to stop (QThread::requestInterruption) ends its request at once.
    QTimer stopLook;
    // An interruption request sends no signal, so it has to be polled for.
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        connect(&stopLook, &QTimer::timeout, this, [this] {
            if (QThread::currentThread()->isInterruptionRequested())
                close();
        });
        stopLook.start(kStopLookMs);
    }
    // Both are set before the worker exists, so they need no lock and even an instant reply finds
    // someone to wake.
    flight->waiting = this;
    m_pFlight = flight;
    std::thread worker;
    // std::thread throws when the system can give no thread; the request then ends as closed
    // without entering the loop.
    try {
        worker = std::thread([flight] { Flight::Run(flight); });
    } catch (const std::exception&) {
        qDebug() << "Error";
        m_pFlight.reset();
        return WaitResult::Closed;
    }
    m_bWaiting = true;
    // Cleared for each wait, so a close() made while nothing was running does not end this one.
    m_bClosed = false;
    // A worker that finishes before this line loses nothing, because its wake is a queued event
    // that the loop still delivers.
    m_pEventLoop->exec();
    m_bWaiting = false;
    m_pFlight.reset();
    timer.stop();

    std::unique_lock<std::mutex> lock(flight->mutex);
    // From here on the worker posts no wake, so it cannot reach this object after the call has
    // returned.
    flight->waiting = nullptr;
    if (!flight->done) {
        flight->cancel.set();
        // Waiting releases the mutex, which the worker needs to store its result. The predicate
        // covers spurious wake-ups.
        flight->ended.wait_for(lock, std::chrono::milliseconds(kStopGraceMs), [&flight] { return flight->done; });
    }
    // Copied under the mutex, because a worker that overran the grace period may still set it
    // later.
    const bool done = flight->done;
    lock.unlock();
    // A std::thread must be joined or detached before it is destroyed, or the program terminates.
    if (done)
        worker.join();
    else
        worker.detach();   // held up for a reason unknown; it ends on its own and drops its share

    // The worker's own time-out flag is read only when done, since otherwise the result may still
    // be being written. A time-out takes precedence over close(), and close() over a reply that
    // arrived at the same moment.
    const bool timedOut = m_bTimedOut || (done && flight->result.timedOut);
    m_bTimedOut = false;
    m_bLastTimedOut = timedOut;
    if (timedOut)
        return WaitResult::TimedOut;
    return done && !m_bClosed ? WaitResult::Finished : WaitResult::Closed;
}

bool QHttpRequest::FollowRedirect(const QUrl& target, int redirectsSoFar)
{
    // The credentials go along, so only the same scheme, host and port are followed.
    if (target.scheme() != m_url.scheme() || target.host() != m_url.host() || target.port() != m_url.port()) {
        qWarning() << "[QHttpRequest::startHttpRequest] ERROR - redirect to another origin refused";
        return false;
    }
    // The count starts at 0, so 0 to 4 pass and the sixth redirect is refused: at most six
    // requests go out for one call.
    if (redirectsSoFar >= kMaxRedirects) {
        qWarning() << "[QHttpRequest::startHttpRequest] ERROR - more than" << kMaxRedirects << "redirects";
        return false;
    }
    m_url = target;
    return true;
}

bool QHttpRequest::ResponseStep()
{
    if (m_nStatus >= 400) {
        qDebug().noquote() << QStringLiteral("http res failed: %1 %2.").arg(m_nStatus).arg(m_strReason);
        return false;
    }
    return true;
}

// An error status such as 404 still returns true here, since a reply came. On false the arguments
// are left untouched.
bool QHttpRequest::GetResponseCode(int& code, QString& text)
{
    if (!m_bAnswered)
        return false;
    code = m_nStatus;
    text = m_strReason;
    return true;
}

QString QHttpRequest::NoAnswerReason() const
{
    if (m_bLastTimedOut)
        return QStringLiteral("no reply within %1 ms").arg(m_nTimeout);
    if (m_bTooLarge)
        return QStringLiteral("reply larger than %1 bytes").arg(kMaxResponseBytes);
    if (m_strFailure.isEmpty())
        return QStringLiteral("no request sent");
    return m_strFailure;
}

QByteArray QHttpRequest::responseData()
{
    return m_body;
}

void QHttpRequest::close()
{
    // The same signal ends the loop for a reply, a time-out and a close, so this flag is what lets
    // WaitFor tell them apart.
    m_bClosed = true;
    emit signalReadTimeout();
}

void QHttpRequest::slotHttpFinished()
{
    emit signalReadTimeout();
}

void QHttpRequest::slotWaitTimeout()
{
    m_bTimedOut = true;
    emit signalReadTimeout();
}

bool QHttpRequest::ParseUrl(const QString& url, _http_url& parts)
{
    parts = _http_url();
    const QByteArray bytes = url.toUtf8();
    CStringLineParser parser(bytes.constData());
    if (parser.NumEqualIgnoreCase("https://")) {
        parts.secure = true;
        parser.ConsumeLength(8);
    } else if (parser.NumEqualIgnoreCase("http://")) {
        parser.ConsumeLength(7);
    }
    // A bracketed host is taken first because its own colons would look like the start of a port:
    // [a::b]:81/x gives host a::b and then port 81.
    if (*parser.GetPtr() == '[') {
        parser.ConsumeLength(1);
        parser.ConsumeUntil(']');
        parts.host = QString::fromUtf8(parser.GetString());
        parser.ConsumeLength(1);
        parts.bracketed = true;
    }
    parts.port = parts.secure ? 443 : 80;

    // A port follows when a ':' comes before the first '/' or '?'.
    parser.AddUserMask(':');
    parser.AddUserMask('/');
    parser.AddUserMask('?');
    // Looks ahead without consuming: in cam:81/x the first stop is the ':', in cam/x:1 it is the
    // '/', so the latter keeps the default port.
    if (parser.GetPtr()[parser.CopyUntil(nullptr, 0, parser.GetUserMask())] == ':') {
        parser.ConsumeUntil(':');
        if (parts.host.isEmpty())
            parts.host = QString::fromUtf8(parser.GetString());
        parser.ConsumeLength(1);
        parts.port = static_cast<quint16>(parser.ConsumeInteger());
    }
    if (parts.host.isEmpty()) {
        parser.ResetUserMask();
        parser.AddUserMask('/');
        parser.AddUserMask('?');
        parser.ConsumeUntil(parser.GetUserMask());
        parts.host = QString::fromUtf8(parser.GetString());
    }
    parser.ConsumeUntil('?');
    parts.path = QString::fromUtf8(parser.GetString());
    if (!parts.path.isEmpty()) {
        // The round trip through QUrl decodes percent escapes, so /a%20b/ becomes "/a b" once the
        // last slash is cut. A lone "/" is kept.
        QUrl normalised;
        normalised.setPath(parts.path, QUrl::TolerantMode);
        parts.path = normalised.path();
        if (parts.path.size() >= 2 && parts.path.endsWith(QLatin1Char('/')))
            parts.path.chop(1);
    }
    if (*parser.GetPtr() == '?') {
        parser.ConsumeLength(1);
        parts.query = QString::fromUtf8(parser.GetPtr());
    }
    return !parts.host.isEmpty();
}
