/*
 * Runs one RTSP client on a worker thread of its own and forwards the caller's requests to it. The
 * constructor moves the client to that thread and starts it; DestroyRTSP closes the client, stops
 * the thread and then deletes both. Most queries ask IsOpened first, so a closed client reads as
 * not connected. A replay operation passes a check of the kind, then the client's send call, then
 * Apply, which records the new play state only after a successful send.
 */
#include "CRTSPManager.h"

#include "CRTSP.h"

#include <QThread>

CRTSPManager::CRTSPManager(int kind, QObject* parent)
    : QObject(parent), m_rtsp(std::make_unique<CRTSP>(kind)), m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("zarrow4_CRTSPManager"));
    // Qt refuses to move an object that has a parent, so the client is created without one and
    // owned by the unique_ptr.
    m_rtsp->moveToThread(m_thread.get());
    connect(m_thread.get(), &QThread::started, m_rtsp.get(), &CRTSP::OnInitSlot);
    // QThread emits finished from the ending thread, so the direct connection runs OnDestroySlot
    // there, before wait() in DestroyRTSP returns.
    connect(m_thread.get(), &QThread::finished, m_rtsp.get(), &CRTSP::OnDestroySlot, Qt::DirectConnection);
    m_thread->start(QThread::InheritPriority);
}

CRTSPManager::~CRTSPManager()
{
    DestroyRTSP();
}

void CRTSPManager::DestroyRTSP()
{
    if (!m_rtsp)
        return;
    // The order matters: the client is deleted only after wait() has returned, when none of its
    // slots can still be running on the worker thread.
    m_rtsp->Close();
    m_thread->quit();
    m_thread->wait();
    m_rtsp.reset();
    m_thread.reset();
}

bool CRTSPManager::Open(const YVO_RTSP::_RTSP_CONN_PARAM* param)
{
    return m_rtsp->Open(param);
}

void CRTSPManager::Close()
{
    if (m_rtsp->IsOpened())
        m_rtsp->Close();
}

bool CRTSPManager::RetryOpen()
{
    return m_rtsp->RetryOpen();
}

bool CRTSPManager::IsOpened() const
{
    return m_rtsp->IsOpened();
}

bool CRTSPManager::IsConnected() const
{
    return m_rtsp->IsOpened() && m_rtsp->IsConnected();
}

int CRTSPManager::GetFirstSequence(int media) const
{
    const CSDP::_media_t* found = m_rtsp->GetSDP()->GetMedia(media);
    return found ? found->firstSequence : -1;
}

bool CRTSPManager::IsConnecting() const
{
    return m_rtsp->IsOpened() && m_rtsp->IsConnecting();
}

bool CRTSPManager::IsInitialized() const
{
    return m_rtsp && m_rtsp->IsInitialized();
}

void CRTSPManager::SetNotifyStreamFunction(const std::function<void(_YVOSTREAMDATA*)>& function)
{
    m_rtsp->SetNotifyStreamFunction(function);
}

void CRTSPManager::SetNotifyMsgFunction(NOTIFY_CALLBACK* callback)
{
    m_rtsp->SetNotifyMsgFunction(callback);
}

void CRTSPManager::SetRefusalFunction(const std::function<void(int reason)>& function)
{
    m_rtsp->SetRefusalFunction(function);
}

bool CRTSPManager::IsCredentialsRefused() const
{
    return m_rtsp->IsOpened() && m_rtsp->IsCredentialsRefused();
}

bool CRTSPManager::HasDataWithin(int seconds) const
{
    return m_rtsp->IsOpened() && m_rtsp->HasDataWithin(seconds);
}

int CRTSPManager::GetPbStatus() const
{
    // A client that is not open reports 0, the same value as StatePaused.
    return m_rtsp->IsOpened() ? m_rtsp->GetPlayState() : 0;
}

void CRTSPManager::SetPlayDateTime(const QDateTime& time)
{
    // A time given while the client is not open is dropped, so this has to follow Open.
    if (m_rtsp->IsOpened())
        m_rtsp->SetPlayDateTime(time);
}

void CRTSPManager::SetPlayDateTime(const QDateTime& from, const QDateTime& to)
{
    if (m_rtsp->IsOpened())
        m_rtsp->SetPlayDateTime(from, to);
}

bool CRTSPManager::IsPlayback() const
{
    return m_rtsp->IsOpened() && m_rtsp->GetKind() == CRTSP::KindPlayback;
}

bool CRTSPManager::IsExport() const
{
    // Kinds above KindExport count as export too, while IsPlayback needs an exact match.
    return m_rtsp->IsOpened() && m_rtsp->GetKind() >= CRTSP::KindExport;
}

bool CRTSPManager::Apply(int result, int state)
{
    if (result != 0)
        return false;
    m_rtsp->SetPlayState(state);
    return true;
}

bool CRTSPManager::ForwardPlay(int speed)
{
    // The kind is checked first, so on a wrong kind nothing is sent and the play state stays as it
    // was.
    return IsPlayback() && Apply(m_rtsp->SendPlay(1, speed, false, false, false), CRTSP::StateForward);
}

bool CRTSPManager::PreviewPlay()
{
    // A preview is recorded as StateForward, so GetPbStatus does not tell it from normal forward
    // play.
    return IsPlayback() && Apply(m_rtsp->SendPlay(1, 1, false, true, false), CRTSP::StateForward);
}

bool CRTSPManager::BackwardPlay(int speed)
{
    return IsPlayback() && Apply(m_rtsp->SendPlay(-1, speed, false, false, false), CRTSP::StateBackward);
}

bool CRTSPManager::Pause(const QDateTime* time, bool setTime)
{
    if (!IsPlayback() || m_rtsp->SendPause(false) != 0)
        return false;
    // The play start moves only after the pause succeeded; a failed pause keeps the earlier start.
    if (time && setTime)
        m_rtsp->SetPlayDateTime(*time);
    return Apply(0, CRTSP::StatePaused);
}

bool CRTSPManager::StepFowardPlay(const QDateTime& at)
{
    // The client steps from the play start already set and does not use this time, so
    // SetPlayDateTime has to come first.
    return IsPlayback() && Apply(m_rtsp->SendStep(at, 1), CRTSP::StateStepForward);
}

bool CRTSPManager::StepBackwardPlay(const QDateTime& at)
{
    return IsPlayback() && Apply(m_rtsp->SendStep(at, -1), CRTSP::StateStepBackward);
}

bool CRTSPManager::TimeJump()
{
    return IsPlayback() && Apply(m_rtsp->SendTimeJump(1), CRTSP::StateTimeJump);
}

bool CRTSPManager::ExportPlay(const QDateTime& from, const QDateTime& to)
{
    if (!IsExport())
        return false;
    // The range is stored before the request because the client takes its times from there; it
    // stays set even if the send fails.
    m_rtsp->SetPlayDateTime(from, to);
    return Apply(m_rtsp->SendPlay(1, 1, false, false, true), CRTSP::StateExportPlaying);
}

bool CRTSPManager::ExportStop()
{
    return IsExport() && Apply(m_rtsp->SendPause(false), CRTSP::StateExportStopped);
}
