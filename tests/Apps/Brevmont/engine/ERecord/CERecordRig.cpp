/*
 * Starts emergency recordings for the tests and collects what is reported through the window's
 * signalERecordError. Start finds or connects a session for the camera's device, attaches a new
 * record stream to it and registers the pair of camera GUID and session with the record manager.
 * WaitUntilWritten polls the manager's worker pool, so that a test looks at files only after its
 * frames were handled. Each report is stored under a mutex, and its key is then removed from the
 * manager.
 */
#include "CERecordRig.h"

#include "Brevmont.h"
#include "CERecordManager.h"
#include "CYVOManager.h"
#include "CYVORecManage.h"
#include "CYVORecordStream.h"
#include "QGlobalConfig.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

constexpr unsigned long long kVideoAndEvents = 7;

// A worker counts as busy while it has queued jobs or has not completed its current one; a pool
// without workers is idle.
bool PoolIdle()
{
    CThreadPool* pool = GetERecordManager()->GetRecordPool();
    for (int worker = 0; worker < pool->GetWorkerCount(); ++worker) {
        if (pool->GetWorkerFuncParamCount(worker) > 0 || !pool->IsCompleteWork(worker))
            return false;
    }
    return true;
}

} // namespace

CERecordRig::CERecordRig(Brevmont& window)
{
    connect(&window, &Brevmont::signalERecordError, this, &CERecordRig::slotERecordError);
}

QSharedPointer<CYVORecManage> CERecordRig::Start(CYVOManager& registry, QGlobalConfig* config,
                                                 const TySpDeviceInfo& camera, const QString& address, int port,
                                                 int webPort, const QString& user, const QString& password,
                                                 QSharedPointer<CYVORecordStream>* stream)
{
    const QSharedPointer<CYVOManage> live = registry.GetSharedPtr(camera->GetManagerID());
    if (!live)
        return {};
    CERecordManager* records = GetERecordManager();
    QSharedPointer<CYVORecManage> session = records->Find(live->GetID());
    if (!session) {
        session.reset(new CYVORecManage(live->GetID(), live->GetDeviceType(), live->GetDeviceGuid(), live->GetModelID(),
                                        config));
        session->Connect(address, port, webPort, user, password);
    }
    const int channel = camera->GetDeviceChannel();
    const QSharedPointer<CYVORecordStream> record(
        new CYVORecordStream(session.data(), static_cast<unsigned long long>(channel), camera->GetGuid(),
                             static_cast<unsigned long long>(session->GetProtocolID())));
    if (stream)
        *stream = record;
    // ConnectRelayStream takes the address of a base class pointer, so the record stream is passed
    // through a variable of that type.
    QSharedPointer<CYVOLiveStream> attached = record;
    session->ConnectRelayStream(camera->GetGuid(), kVideoAndEvents, nullptr, &attached);
    session->SetChannel(channel, true, config->m_stPreference.record_stream == 1, true);
    return records->Add(camera->GetGuid(), session) > 0 ? session : QSharedPointer<CYVORecManage>();
}

bool CERecordRig::WaitUntilWritten(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Idle twice in a row: a job taken from its queue is marked running a moment later.
    while (!(PoolIdle() && (QThread::msleep(20), PoolIdle()))) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(5);
    }
    return true;
}

QList<CERecordRig::Report> CERecordRig::Reports() const
{
    QMutexLocker locker(&m_mutex);
    return m_reports;
}

void CERecordRig::ClearReports()
{
    QMutexLocker locker(&m_mutex);
    m_reports.clear();
}

void CERecordRig::slotERecordError(int code, QString key, QString text)
{
    {
        QMutexLocker locker(&m_mutex);
        m_reports.append({code, key, text});
    }
    // Called after the lock is released, so nothing that runs during the removal has to wait for
    // the report list.
    GetERecordManager()->Remove(key);
}
