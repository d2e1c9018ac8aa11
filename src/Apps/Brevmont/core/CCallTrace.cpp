#include "CCallTrace.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct TraceState
{
    QMutex mutex;
    CCallTrace::Handler handler;
};

TraceState& State()
{
    static TraceState state;
    return state;
}

} // namespace

void CCallTrace::SetHandler(Handler handler)
{
    QMutexLocker lock(&State().mutex);
    State().handler = std::move(handler);
}

void CCallTrace::Record(const char* szCall)
{
    QMutexLocker lock(&State().mutex);
    if (State().handler)
        State().handler(QString::fromLatin1(szCall));
}
