#include "CPBManage.h"

#include "CYVOManage.h"

#include <QMutexLocker>

CPBManage::CPBManage() = default;

CPBManage::~CPBManage()
{
    SetMainSession(nullptr);
}

int CPBManage::GetPBState()
{
    QMutexLocker locker(&m_mutex);
    return m_nState;
}

void CPBManage::SetPBState(int state)
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_nState == state)
            return;
        m_nState = state;
    }
    emit PBStateChanged(state);
}

QDateTime CPBManage::GetCurrentTime()
{
    QMutexLocker locker(&m_mutex);
    return m_dtCurrent;
}

void CPBManage::SetCurrentTime(const QDateTime& time)
{
    QMutexLocker locker(&m_mutex);
    m_dtCurrent = time;
}

int CPBManage::GetSpeedStep()
{
    QMutexLocker locker(&m_mutex);
    return m_nSpeedStep;
}

void CPBManage::SetSpeedStep(int step)
{
    QMutexLocker locker(&m_mutex);
    m_nSpeedStep = step;
}

void CPBManage::SetMainSession(CYVOManage* session)
{
    QMutexLocker locker(&m_mutex);
    if (m_pSession == session)
        return;
    if (m_pSession)
        m_pSession->UnregisterHandler(&CPBManage::OnSessionMessage);
    m_pSession = session;
    if (m_pSession)
        m_pSession->RegisterHandler(&CPBManage::OnSessionMessage, reinterpret_cast<quint64>(this));
}

CYVOManage* CPBManage::GetMainSession()
{
    QMutexLocker locker(&m_mutex);
    return m_pSession;
}

bool CPBManage::Pause(bool useTime)
{
    CYVOManage* session = GetMainSession();
    if (!session || !session->Pause(useTime))
        return false;
    SetPBState(GetPBState() | PB_PAUSED);
    return true;
}

bool CPBManage::Resume()
{
    CYVOManage* session = GetMainSession();
    if (!session)
        return false;
    SetPBState(GetPBState() & ~PB_PAUSED);
    return session->Resume();
}

bool CPBManage::TimeJump(const QDateTime& time)
{
    SetCurrentTime(time);
    CYVOManage* session = GetMainSession();
    return session && session->TimeJump(time, -1);
}

void CPBManage::OnSessionMessage(unsigned message, quint64, quint64 context)
{
    if (context)
        reinterpret_cast<CPBManage*>(context)->OnSessionMessageCore(message);
}

void CPBManage::OnSessionMessageCore(unsigned message)
{
    const int state = GetPBState();
    if (message == 0 && state == PB_STOPPED)
        SetPBState(PB_FORWARD | PB_PAUSED);
    else if ((message == 1 || message == 2) && state != PB_STOPPED)
        SetPBState(state | PB_PAUSED);
}
