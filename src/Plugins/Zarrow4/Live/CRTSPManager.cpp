#include "CRTSPManager.h"

#include "CRTSP.h"

#include <QThread>

CRTSPManager::CRTSPManager(QObject* parent)
    : QObject(parent), m_rtsp(std::make_unique<CRTSP>()), m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("zarrow4_CRTSPManager"));
    m_rtsp->moveToThread(m_thread.get());
    connect(m_thread.get(), &QThread::started, m_rtsp.get(), &CRTSP::OnInitSlot);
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
