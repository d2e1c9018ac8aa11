/*
 * Loads the mock plug-in from the folder of the test program and passes each control call on to a
 * function exported by it. The constructor looks up all functions by name and IsReady() is true
 * only if the library and every one of them were found; check it before any other call, since
 * those use the pointers without a test.
 */
#include "CMockControl.h"

#include <QCoreApplication>

namespace {

// Clears `ready` when the name is missing and never sets it again, so one flag covers all the
// lookups.
template <typename Function>
Function ResolveIn(QLibrary& library, const char* name, bool& ready)
{
    const auto function = reinterpret_cast<Function>(library.resolve(name));
    ready = ready && function;
    return function;
}

// Handles travel as integers on the test's side and as pointers on the plug-in's.
void* HandleOf(unsigned long long handle)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(handle));
}

} // namespace

CMockControl::CMockControl()
    : m_library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kFileName))
{
    m_ready = m_library.load();
    m_takeCalls = ResolveIn<PFN_MOCK_TakeCalls>(m_library, "MOCK_TakeCalls", m_ready);
    m_setResult = ResolveIn<PFN_MOCK_SetResult>(m_library, "MOCK_SetResult", m_ready);
    m_setThrow = ResolveIn<PFN_MOCK_SetThrow>(m_library, "MOCK_SetThrow", m_ready);
    m_setReply = ResolveIn<PFN_MOCK_SetReply>(m_library, "MOCK_SetReply", m_ready);
    m_setCount = ResolveIn<PFN_MOCK_SetCount>(m_library, "MOCK_SetCount", m_ready);
    m_offerArea = ResolveIn<PFN_MOCK_OfferArea>(m_library, "MOCK_OfferArea", m_ready);
    m_reset = ResolveIn<PFN_MOCK_Reset>(m_library, "MOCK_Reset", m_ready);
    m_notifyMessage = ResolveIn<PFN_MOCK_NotifyMessage>(m_library, "MOCK_NotifyMessage", m_ready);
    m_notifyStream = ResolveIn<PFN_MOCK_NotifyStream>(m_library, "MOCK_NotifyStream", m_ready);
    m_decoderFilter = ResolveIn<PFN_MOCK_DecoderFilter>(m_library, "MOCK_DecoderFilter", m_ready);
}

QStringList CMockControl::TakeCalls()
{
    QStringList calls;
    m_takeCalls(&calls);
    return calls;
}

QStringList CMockControl::TakeCallsOf(const QString& function)
{
    // Calls of other functions taken along are dropped. To look at several functions, take the
    // calls once and use ArgumentsOf() for each.
    return ArgumentsOf(TakeCalls(), function);
}

QStringList CMockControl::ArgumentsOf(const QStringList& calls, const QString& function)
{
    QStringList arguments;
    // The separator is part of the prefix, so "Start" does not match "StartLive|1"; from
    // "Start|1|2" the text "1|2" remains.
    const QString prefix = function + QLatin1Char('|');
    for (const QString& call : calls) {
        if (call.startsWith(prefix))
            arguments << call.mid(prefix.size());
    }
    return arguments;
}

void CMockControl::SetResult(const char* function, int result) { m_setResult(function, result); }
void CMockControl::SetThrow(const char* function, bool on) { m_setThrow(function, on); }
void CMockControl::SetReply(const QString& reply) { m_setReply(reply); }
void CMockControl::SetCount(int count) { m_setCount(count); }
void CMockControl::OfferArea(unsigned int type, bool offered) { m_offerArea(type, offered); }
void CMockControl::Reset() { m_reset(); }

void CMockControl::NotifyMessage(unsigned long long handle, unsigned int type, unsigned long long param, int value)
{
    m_notifyMessage(HandleOf(handle), type, param, value);
}

void CMockControl::NotifyStream(unsigned long long handle, _YVOSTREAMDATA* frame)
{
    m_notifyStream(HandleOf(handle), frame);
}

unsigned int CMockControl::DecoderFilter(unsigned long long handle)
{
    return m_decoderFilter(HandleOf(handle));
}
