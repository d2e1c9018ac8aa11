#pragma once

#include "MockZarrow.h"

#include <QLibrary>
#include <QStringList>

// The test controls of the loaded mock plug-in (the library stays loaded while
// this object lives, so that adapters loading it share its state).
class CMockControl
{
public:
    static constexpr const char* kBaseName = "MockZarrow";
    static constexpr const char* kFileName = "libMockZarrow.so";

    CMockControl();
    bool IsReady() const { return m_ready; }

    QStringList TakeCalls();
    // The recorded calls of one function, each as its argument text.
    QStringList TakeCallsOf(const QString& function);
    // The argument texts of the calls of one function among recorded calls.
    static QStringList ArgumentsOf(const QStringList& calls, const QString& function);
    void SetResult(const char* function, int result);
    void SetThrow(const char* function, bool on);
    void SetReply(const QString& reply);
    void SetCount(int count);
    void OfferArea(unsigned int type, bool offered);
    void Reset();
    void NotifyMessage(unsigned long long handle, unsigned int type, unsigned long long param, int value);
    void NotifyStream(unsigned long long handle, _YVOSTREAMDATA* frame);
    unsigned int DecoderFilter(unsigned long long handle);

private:
    QLibrary m_library;
    bool m_ready = false;
    PFN_MOCK_TakeCalls m_takeCalls = nullptr;
    PFN_MOCK_SetResult m_setResult = nullptr;
    PFN_MOCK_SetThrow m_setThrow = nullptr;
    PFN_MOCK_SetReply m_setReply = nullptr;
    PFN_MOCK_SetCount m_setCount = nullptr;
    PFN_MOCK_OfferArea m_offerArea = nullptr;
    PFN_MOCK_Reset m_reset = nullptr;
    PFN_MOCK_NotifyMessage m_notifyMessage = nullptr;
    PFN_MOCK_NotifyStream m_notifyStream = nullptr;
    PFN_MOCK_DecoderFilter m_decoderFilter = nullptr;
};
