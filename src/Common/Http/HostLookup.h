#pragma once

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QString>

namespace BasisHttp {

class CancelFlag;

// The address of a host name, looked up without holding the caller past its deadline: the
// system's resolver, whose own time-outs know no deadline, works on a thread of its own, and
// the caller waits for it as for a socket: beside the cancel flag, looking at a stop request
// of its thread. Callers asking for a name whose look-up is under way share it; a look-up
// that every caller has left ends on its own.
class HostLookup {
public:
    enum class Outcome { Found, NotFound, TimedOut, Cancelled };

    static Outcome find(const QString& host, const QDeadlineTimer& deadline, const CancelFlag* cancel,
                        QHostAddress* address);
};

}  // namespace BasisHttp
