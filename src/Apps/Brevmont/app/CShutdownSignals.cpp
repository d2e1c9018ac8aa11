/*
 * Carries a process signal from its handler to the Qt event loop through a socket pair: the
 * handler writes the signal number as one byte, and a notifier on the other end has it read and
 * emitted. The pair is global because a handler gets no object pointer, so only one instance at a
 * time can be installed.
 */
#include "CShutdownSignals.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int kSignals[] = {SIGTERM, SIGINT};
int g_fds[2] = {-1, -1};

void HandleSignal(int signalNumber)
{
    // write() may change errno, which the interrupted code may still have to read.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_fds[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

CShutdownSignals::CShutdownSignals(QObject* parent)
    : QObject(parent)
{
    if (g_fds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) {
        qWarning("[CShutdownSignals::CShutdownSignals] ERROR - the signal pipe cannot be made");
        return;
    }
    m_pNotifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CShutdownSignals::slotReadSignal);
    struct sigaction action {};
    action.sa_handler = &HandleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

CShutdownSignals::~CShutdownSignals()
{
    if (!m_pNotifier)
        return;
    // The handlers go first, so that none writes to a closed descriptor.
    for (int signalNumber : kSignals)
        ::signal(signalNumber, SIG_DFL);
    delete m_pNotifier;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void CShutdownSignals::slotReadSignal()
{
    unsigned char byte = 0;
    if (::read(g_fds[1], &byte, 1) == 1)
        emit signalShutdownRequested(byte);
}
