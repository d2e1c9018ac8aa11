#include "CBryExportUIThread.h"

#include "CBryExportCmdManager.h"
#include "CBryWaitGuard.h"

#include <QDebug>

#include <exception>

CBryExportUIThread::CBryExportUIThread(const CBryExportLimits& limits)
    : m_limits(limits)
    , m_connection(std::make_shared<CBryExportCmdManager>())
{
}

CBryExportUIThread::~CBryExportUIThread()
{
    try {
        m_connection->Disconnect();
    } catch (const std::exception& error) {
        qDebug("[CBryExportUIThread::~CBryExportUIThread] ERROR - %s", error.what());
    } catch (...) {
        qDebug("[CBryExportUIThread::~CBryExportUIThread] ERROR - unknown exception");
    }
}

template <typename Send>
bool CBryExportUIThread::Ask(Send&& send)
{
    CBryWaitGuard guard(m_waiting);
    if (!guard.Acquired())
        return false;
    m_connection->ArmWait();
    return send() && m_connection->PollingMsg(m_limits.replyWait);
}

bool CBryExportUIThread::Connect(const QString& address, int port, const QByteArray& user,
                                 const QByteArray& password, uint32_t oemCode, bool stream1)
{
    CBryWaitGuard guard(m_waiting);
    if (!guard.Acquired())
        return false;
    m_connection->SetOemCode(oemCode);
    m_connection->SetConnectionClass(stream1 ? CBryRequest::kClassMainStream : CBryRequest::kClassOther);
    m_connection->ArmWait();
    if (!m_connection->Connect(address, port, user, password))
        return false;
    if (!m_connection->PollingMsg(m_limits.loginWait) || !m_connection->IsLinked())
        return false;
    // The range requests need the end of daylight saving time of the capability text.
    if (!m_connection->WaitCapabilities(m_limits.loginWait))
        qDebug("[CBryExportUIThread::Connect] INFO - no capability reply; ranges go without daylight-saving marks");
    return m_connection->IsLinked();
}

bool CBryExportUIThread::Disconnect()
{
    m_connection->Disconnect();
    return true;
}

bool CBryExportUIThread::GetOverlapResult(const _DATETIME_PARAM& start)
{
    return Ask([&] { return m_connection->GetOverlapResult(start); });
}

bool CBryExportUIThread::GetExportSize(const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t mask,
                                       int overlap)
{
    return Ask([&] { return m_connection->GetExportSize(start, end, mask, uint32_t(overlap)); });
}

bool CBryExportUIThread::Start(const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t mask, int overlap)
{
    m_connection->Start(start, end, mask, uint32_t(overlap));
    return true;
}

bool CBryExportUIThread::Stop()
{
    m_connection->Disconnect();
    return true;
}

bool CBryExportUIThread::SetStreamMode(uint32_t mask)
{
    m_connection->SetStreamMode(mask);
    return true;
}
