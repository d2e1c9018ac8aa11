#include "CExportExecuter.h"

#include "CCallTrace.h"

#include <QMutexLocker>
#include <QThread>

namespace {
const unsigned long kLoopStepMs = 10;
} // namespace

CExportExecuter::CExportExecuter() = default;

CExportExecuter::~CExportExecuter()
{
    Shutdown();
}

void CExportExecuter::Start()
{
    CCallTrace::Record("CExportExecuter::Start");
    if (m_pThread && m_pThread->isRunning())
        return;
    if (!m_pThread) {
        m_pThread = new QThread(this);
        m_pThread->setObjectName(QStringLiteral("ExportExecuter"));
        connect(m_pThread, &QThread::started, this, &CExportExecuter::slotExportLoop, Qt::DirectConnection);
    }
    m_bStop = false;
    {
        QMutexLocker lock(&m_mtLoop);
        m_bLoopRunning = true;
    }
    m_pThread->start();
}

void CExportExecuter::Stop()
{
    CCallTrace::Record("CExportExecuter::Stop");
    Shutdown();
}

void CExportExecuter::Shutdown()
{
    if (!m_pThread || m_bStop.exchange(true))
        return;
    {
        QMutexLocker lock(&m_mtLoop);
        while (m_bLoopRunning)
            m_cvLoop.wait(&m_mtLoop);
    }
    m_pThread->quit();
    m_pThread->wait();
}

bool CExportExecuter::IsRunning() const
{
    return m_pThread && m_pThread->isRunning() && !m_bStop;
}

void CExportExecuter::slotExportLoop()
{
    while (!m_bStop)
        QThread::msleep(kLoopStepMs);
    QMutexLocker lock(&m_mtLoop);
    m_bLoopRunning = false;
    m_cvLoop.wakeAll();
}
