/*
 * Runs queued export tasks on a thread of its own. AddTask() stores a task as ready; the loop
 * picks it up, StartExport() connects a session and starts it, and the session's messages come
 * back through OnYVOManageMessage() to update the record. Whoever takes a session pointer out of
 * the table releases it. The task table, the handler list and the loop state each have their own
 * mutex; sessions are released and handlers called without the task lock, because either may need
 * it.
 */
#include "CExportExecuter.h"

#include "CCallTrace.h"
#include "CYVOClipStream.h"
#include "CYVOManage.h"
#include "DeviceInfo.h"
#include "QCommonTblListModel.h"
#include "QGlobalConfig.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// AddTask() does not wake the loop, so this is also about the longest an idle loop takes to notice
// a new task.
const unsigned long kIdlePollMs = 500;

// Session messages of an export.
enum SessionMessage : unsigned { SESSION_FINISHED = 3, SESSION_DISCONNECTED = 4, SESSION_FAILED = 5,
                                 SESSION_PROGRESS = 6, SESSION_SIZE = 7 };

} // namespace

CExportExecuter::CExportExecuter() = default;

CExportExecuter::~CExportExecuter()
{
    // The loop thread has to be gone before the table is emptied, or it could start a task while
    // the others are being removed.
    Stop();
    ClearTasks();
}

QGlobalConfig* CExportExecuter::GetGlobalConfig() const
{
    // A configuration set on the object takes precedence over the process-wide one.
    return m_pConfig ? m_pConfig : QGlobalConfig::GetInstance();
}

// ---- Thread --------------------------------------------------------------------------

void CExportExecuter::Start()
{
    CCallTrace::Record("CExportExecuter::Start");
    if (m_pThread && m_pThread->isRunning())
        return;
    if (!m_pThread) {
        m_pThread = new QThread(this);
        m_pThread->setObjectName(QStringLiteral("ExportExecuter"));
        // Direct, so the loop runs in the new thread; a queued call would run it in the executer's
        // own thread and block that. Connected only once, because the thread object is reused by
        // later starts.
        connect(m_pThread, &QThread::started, this, &CExportExecuter::ExportThreadProcCore, Qt::DirectConnection);
    }
    // Must be cleared before the thread starts, or the loop would end at once.
    m_bStop = false;
    {
        QMutexLocker lock(&m_mtLoop);
        // Set here and not in the loop, so that a Shutdown() right after Start() waits even if the
        // thread has not reached the loop yet.
        m_bLoopRunning = true;
    }
    m_pThread->start();
}

void CExportExecuter::Stop()
{
    CCallTrace::Record("CExportExecuter::Stop");
    // Only the first call does the work; later ones return until Start() clears the flag.
    if (m_bStop.exchange(true))
        return;
    // Once this returns, the loop can no longer start or change a task, and the table can be
    // settled.
    Shutdown();
    std::vector<quint64> stopped;
    CYVOManage* running = nullptr;
    {
        QMutexLocker locker(&m_mtTasks);
        const auto current = m_mapTasks.find(m_ullCurrentTask);
        if (current != m_mapTasks.end() && current->second.nStatus == EXPORT_TASK_STATUS_RUNNING) {
            // Taking the pointer out of the record makes this call the only one to release the
            // session.
            running = std::exchange(current->second.pSession, nullptr);
            // Moved to done before it is erased, so m_nRunning does not go on counting a task that
            // is gone.
            SetTaskStatus(m_ullCurrentTask, EXPORT_TASK_STATUS_DONE);
            m_mapTasks.erase(current);
        }
        // Ready tasks do not run later under another login.
        for (auto& entry : m_mapTasks) {
            if (entry.second.nStatus != EXPORT_TASK_STATUS_READY)
                continue;
            SetTaskStatus(entry.first, EXPORT_TASK_STATUS_DONE);
            entry.second.nResult = EXPORT_TASK_RESULT_STOPPED;
            // The ids are collected here and reported after the lock is released, so handlers may
            // call back into the executer.
            stopped.push_back(entry.first);
        }
    }
    ReleaseSession(running);
    for (const quint64 id : stopped)
        NotifyOwnMessage(MSG_STOPPED, id);
    if (m_pTaskListModel)
        m_pTaskListModel->Clear();
}

void CExportExecuter::Shutdown()
{
    if (!m_pThread)
        return;
    {
        // The caller must have set m_bStop, as the loop leaves on nothing else and this would wait
        // forever.
        QMutexLocker lock(&m_mtLoop);
        m_cvLoop.wakeAll();
        while (m_bLoopRunning)
            m_cvLoop.wait(&m_mtLoop);
    }
    // The loop ran as a slot of started(); after it the thread enters its event loop, which quit()
    // ends before wait() joins the thread.
    m_pThread->quit();
    m_pThread->wait();
}

bool CExportExecuter::IsRunning() const
{
    return m_pThread && m_pThread->isRunning() && !m_bStop;
}

void CExportExecuter::ExportThreadProcCore()
{
    while (!m_bStop) {
        if (GetReadyTaskCount() > 0 && GetRunningTaskCount() < m_nMaxRunning) {
            ExecuteNextTask();
            continue;
        }
        // Reached only when no task can be started, so a running export is checked for a stall
        // about every 500 ms.
        EndStalledExport();
        QMutexLocker lock(&m_mtLoop);
        // Checked again under the loop lock: if Stop() has set the flag and sent its wake-up in
        // the meantime, the loop does not sleep through it.
        if (!m_bStop)
            m_cvLoop.wait(&m_mtLoop, kIdlePollMs);
    }
    QMutexLocker lock(&m_mtLoop);
    // Set under the lock and followed by a wake-up, which releases the wait in Shutdown().
    m_bLoopRunning = false;
    m_cvLoop.wakeAll();
    qDebug("------------------------CExportExecuter EndTask----------------------------");
}

// ---- Handlers ------------------------------------------------------------------------

bool CExportExecuter::RegisterHandler(Handler function, quint64 context)
{
    QMutexLocker locker(&m_mtHandlers);
    std::list<quint64>& contexts = m_mapHandlers[function];
    // The same function and context registered twice is still called once per message.
    if (std::find(contexts.begin(), contexts.end(), context) == contexts.end())
        contexts.push_back(context);
    return true;
}

void CExportExecuter::UnregisterHandler(Handler function, quint64 context)
{
    QMutexLocker locker(&m_mtHandlers);
    const auto found = m_mapHandlers.find(function);
    if (found == m_mapHandlers.end())
        return;
    found->second.remove(context);
    if (found->second.empty())
        m_mapHandlers.erase(found);
}

void CExportExecuter::NotifyOwnMessage(unsigned message, quint64 id)
{
    std::map<Handler, std::list<quint64>> handlers;
    {
        QMutexLocker locker(&m_mtHandlers);
        // Handlers run from a copy, so they can register or unregister without a deadlock. A pair
        // unregistered during the round may still get this message, so its context must stay valid
        // until then.
        handlers = m_mapHandlers;
    }
    for (const auto& entry : handlers) {
        for (const quint64 context : entry.second) {
            // An exception from one handler must not keep the message from the others or end the
            // calling thread.
            try {
                entry.first(message, id, context);
            } catch (const std::exception& error) {
                qDebug("[CExportExecuter::NotifyOwnMessage] ERROR - a handler failed: %s", error.what());
            } catch (...) {
                qDebug("[CExportExecuter::NotifyOwnMessage] ERROR - a handler failed");
            }
        }
    }
}

// ---- Task table ----------------------------------------------------------------------

bool CExportExecuter::AddTask(_EXPORTTASK task)
{
    // Zero means that nothing is dropped; FindTaskBy() also returns 0 for no task, so 0 cannot
    // serve as a task id.
    quint64 dropped = 0;
    {
        QMutexLocker locker(&m_mtTasks);
        // A retry under a known id replaces its record and does not grow the table, so only new
        // ids face the limit.
        if (m_mapTasks.count(task.ullTaskID) == 0 && int(m_mapTasks.size()) >= kMaxTasks) {
            // The oldest finished task makes room; ready and running ones are never dropped.
            const auto finished = std::find_if(m_mapTasks.begin(), m_mapTasks.end(), [](const auto& entry) {
                return entry.second.nStatus == EXPORT_TASK_STATUS_DONE;
            });
            if (finished == m_mapTasks.end()) {
                qDebug("[CExportExecuter::AddTask] ERROR - %d tasks wait or run, task %llu refused", kMaxTasks,
                       task.ullTaskID);
                return false;
            }
            dropped = finished->first;
        }
    }
    // Sessions are released outside the task lock: their workers may be waiting for it.
    if (dropped)
        RemoveTask(dropped);
    CYVOManage* replaced = nullptr;
    {
        QMutexLocker locker(&m_mtTasks);
        // A task put back under its id (a retry) replaces the old record, which has ended.
        const auto existing = m_mapTasks.find(task.ullTaskID);
        if (existing != m_mapTasks.end()) {
            // Takes the old record out of the ready or running count before it is overwritten.
            SetTaskStatus(task.ullTaskID, EXPORT_TASK_STATUS_DONE);
            replaced = existing->second.pSession;
        }
        const EXPORT_TASK_STATUS status = task.nStatus;
        // Stored as done and then switched, so the task is counted exactly once: for a ready task
        // m_nReady goes up by 1. Stored as ready at once, it would be subtracted and added again,
        // and the count would miss it.
        task.nStatus = EXPORT_TASK_STATUS_DONE;
        // A task copied from an earlier run may still carry a session pointer; the new record must
        // not share it.
        task.pSession = nullptr;
        m_mapTasks[task.ullTaskID] = task;
        SetTaskStatus(task.ullTaskID, status);
    }
    ReleaseSession(replaced);
    NotifyOwnMessage(MSG_ADDED, task.ullTaskID);
    return true;
}

void CExportExecuter::RemoveTask(quint64 id)
{
    // An unfinished task is stopped first, so its handlers see MSG_STOPPED before MSG_REMOVED. A
    // finished task passes through unchanged, and the session it may still hold is taken below.
    StopTask(id);
    CYVOManage* session = nullptr;
    {
        QMutexLocker locker(&m_mtTasks);
        const auto found = m_mapTasks.find(id);
        if (found == m_mapTasks.end())
            return;
        session = found->second.pSession;
        SetTaskStatus(id, EXPORT_TASK_STATUS_DONE);
        m_mapTasks.erase(id);
    }
    ReleaseSession(session);
    NotifyOwnMessage(MSG_REMOVED, id);
}

void CExportExecuter::RemoveTask(EXPORT_TASK_STATUS status)
{
    std::vector<_EXPORTTASK> tasks;
    // Works on a copy of the matches, because each removal erases from the table.
    FilterTaskBy(status, tasks);
    for (const _EXPORTTASK& task : tasks)
        RemoveTask(task.ullTaskID);
}

void CExportExecuter::RemoveTask(quint64 id, QString guid)
{
    bool keep = false;
    {
        QMutexLocker locker(&m_mtTasks);
        const auto found = m_mapTasks.find(id);
        if (found == m_mapTasks.end())
            return;
        // A copy: the task's own stream list is not changed, only tested for a stream other than
        // guid.
        QStringList streams = found->second.listStreamIDs;
        streams.removeAll(guid);
        keep = !streams.isEmpty();
    }
    if (!keep) {
        RemoveTask(id);
        return;
    }
    StopTask(id, guid);
    NotifyOwnMessage(MSG_REMOVED, id);
}

void CExportExecuter::StopTask(quint64 id)
{
    CYVOManage* session = nullptr;
    {
        QMutexLocker locker(&m_mtTasks);
        const auto found = m_mapTasks.find(id);
        // A finished task keeps its result; stopping it does not turn a success into
        // EXPORT_TASK_RESULT_STOPPED.
        if (found == m_mapTasks.end() || found->second.nStatus == EXPORT_TASK_STATUS_DONE)
            return;
        SetTaskStatus(id, EXPORT_TASK_STATUS_DONE);
        found->second.nResult = EXPORT_TASK_RESULT_STOPPED;
        // With the pointer gone from the record, late messages from this session no longer find
        // the task.
        session = std::exchange(found->second.pSession, nullptr);
    }
    ReleaseSession(session);
    NotifyOwnMessage(MSG_STOPPED, id);
}

void CExportExecuter::StopTask(quint64 id, QString)
{
    CYVOManage* session = nullptr;
    {
        QMutexLocker locker(&m_mtTasks);
        const auto found = m_mapTasks.find(id);
        if (found == m_mapTasks.end() || found->second.nStatus == EXPORT_TASK_STATUS_DONE)
            return;
        session = std::exchange(found->second.pSession, nullptr);
    }
    ReleaseSession(session);
    NotifyOwnMessage(MSG_STOPPED, id);
}

void CExportExecuter::ClearTasks()
{
    std::vector<_EXPORTTASK> tasks;
    GetTasks(tasks);
    for (const _EXPORTTASK& task : tasks)
        RemoveTask(task.ullTaskID);
    NotifyOwnMessage(MSG_CLEARED, 0);
}

bool CExportExecuter::SetTaskStatus(quint64 id, EXPORT_TASK_STATUS status)
{
    // Several callers already hold m_mtTasks here, so that mutex has to be recursive.
    QMutexLocker locker(&m_mtTasks);
    const auto found = m_mapTasks.find(id);
    if (found == m_mapTasks.end())
        return false;
    const EXPORT_TASK_STATUS old = found->second.nStatus;
    // The comparisons count as 0 or 1: going from ready to running takes 1 from m_nReady and adds
    // 1 to m_nRunning, and setting the same status again changes nothing. Stored tasks change
    // status only here, which keeps both counts equal to the table.
    m_nRunning -= old == EXPORT_TASK_STATUS_RUNNING;
    m_nReady -= old == EXPORT_TASK_STATUS_READY;
    m_nRunning += status == EXPORT_TASK_STATUS_RUNNING;
    m_nReady += status == EXPORT_TASK_STATUS_READY;
    found->second.nStatus = status;
    return true;
}

bool CExportExecuter::SetTaskResult(quint64 id, EXPORT_TASK_RESULT result)
{
    QMutexLocker locker(&m_mtTasks);
    const auto found = m_mapTasks.find(id);
    if (found == m_mapTasks.end())
        return false;
    found->second.nResult = result;
    return true;
}

bool CExportExecuter::SetTaskManager(quint64 id, CYVOManage* session)
{
    QMutexLocker locker(&m_mtTasks);
    const auto found = m_mapTasks.find(id);
    if (found == m_mapTasks.end())
        return false;
    found->second.pSession = session;
    return true;
}

EXPORT_TASK_STATUS CExportExecuter::GetTaskStatus(quint64 id)
{
    return FindTaskBy(id).nStatus;
}

EXPORT_TASK_RESULT CExportExecuter::GetTaskResult(quint64 id)
{
    return FindTaskBy(id).nResult;
}

int CExportExecuter::GetTaskProgress(quint64 id)
{
    return FindTaskBy(id).Progress();
}

_EXPORTTASK CExportExecuter::FindTaskBy(quint64 id)
{
    QMutexLocker locker(&m_mtTasks);
    const auto found = m_mapTasks.find(id);
    // An unknown id yields a default record, so the getters above then report its default values.
    // The copy does not keep its pSession alive; another thread may release that session at any
    // time.
    return found == m_mapTasks.end() ? _EXPORTTASK() : found->second;
}

quint64 CExportExecuter::FindTaskBy(CYVOManage* session)
{
    if (!session)
        return 0;
    QMutexLocker locker(&m_mtTasks);
    for (const auto& entry : m_mapTasks) {
        // Sessions are matched by GetID() and not by address; records without a session are
        // skipped.
        if (entry.second.pSession && entry.second.pSession->GetID() == session->GetID())
            return entry.first;
    }
    return 0;
}

void CExportExecuter::GetTasks(std::vector<_EXPORTTASK>& tasks)
{
    QMutexLocker locker(&m_mtTasks);
    tasks.clear();
    for (const auto& entry : m_mapTasks)
        tasks.push_back(entry.second);
}

int CExportExecuter::FilterTaskBy(EXPORT_TASK_STATUS status, std::vector<_EXPORTTASK>& tasks)
{
    QMutexLocker locker(&m_mtTasks);
    tasks.clear();
    for (const auto& entry : m_mapTasks) {
        if (entry.second.nStatus == status)
            tasks.push_back(entry.second);
    }
    return int(tasks.size());
}

int CExportExecuter::GetReadyTaskCount()
{
    QMutexLocker locker(&m_mtTasks);
    return m_nReady;
}

int CExportExecuter::GetRunningTaskCount()
{
    QMutexLocker locker(&m_mtTasks);
    return m_nRunning;
}

quint64 CExportExecuter::GetFileSize(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened counts as 0, so missing files do not spoil the sum in
    // GetFilesSize().
    return file.open(QIODevice::ReadOnly) ? quint64(file.size()) : 0;
}

quint64 CExportExecuter::GetFilesSize(const QStringList& paths)
{
    quint64 size = 0;
    for (const QString& path : paths)
        size += GetFileSize(path);
    return size;
}

// ---- Running tasks -------------------------------------------------------------------

void CExportExecuter::EndTask(quint64 id, EXPORT_TASK_RESULT result, const QString& failure)
{
    {
        // Held across all the changes, so no reader sees a task that is done but has no result or
        // failure text yet.
        QMutexLocker locker(&m_mtTasks);
        SetTaskStatus(id, EXPORT_TASK_STATUS_DONE);
        SetTaskResult(id, result);
        const auto found = m_mapTasks.find(id);
        if (found != m_mapTasks.end()) {
            found->second.strFailure = failure;
            // A task that did not start wrote nothing.
            found->second.listOutputFiles.clear();
        }
    }
    NotifyOwnMessage(MSG_ENDED, id);
}

void CExportExecuter::ReleaseSession(CYVOManage* session)
{
    // Null is normal here: a task may never have got a session, or another call may have taken it.
    if (!session || session->GetDeviceType() == JV_DEVICE_TYPE_CORMORAN)
        return;
    // Unregistered first, so disconnecting sends no more messages to the executer; only then is
    // the session deleted. Call this without the task lock.
    session->UnregisterHandler(&CExportExecuter::OnYVOManageMessage);
    session->DisconnectExportSession();
    delete session;
}

void CExportExecuter::ExecuteNextTask()
{
    std::vector<_EXPORTTASK> ready;
    if (FilterTaskBy(EXPORT_TASK_STATUS_READY, ready) == 0) {
        qDebug("[CExportExecuter::ExecuteNextTask] INFO - Have not tasks for execution.");
        return;
    }
    for (const _EXPORTTASK& task : ready) {
        if (m_bStop || GetRunningTaskCount() >= m_nMaxRunning)
            return;
        {
            QMutexLocker locker(&m_mtTasks);
            // The list is a snapshot, so a task may have been stopped or removed since. Test and
            // change share one lock, so a task stopped in between cannot be set running.
            if (GetTaskStatus(task.ullTaskID) != EXPORT_TASK_STATUS_READY
                || !SetTaskStatus(task.ullTaskID, EXPORT_TASK_STATUS_RUNNING)) {
                qDebug("[CExportExecuter::ExecuteNextTask] ERROR - Can't change task status");
                continue;
            }
            // Stop() and EndStalledExport() find the running task through this id, so it is set
            // together with the status.
            m_ullCurrentTask = task.ullTaskID;
        }
        NotifyOwnMessage(MSG_STARTED, task.ullTaskID);
        // The task lock is not held while the device is connected and the export starts.
        CYVOManage* session = nullptr;
        QString failure;
        if (!StartExport(task, session, failure)) {
            // StartExport() may fail before or after creating the session; a null one is ignored.
            ReleaseSession(session);
            EndTask(task.ullTaskID, EXPORT_TASK_RESULT_FAILED, failure);
            continue;
        }
        bool kept = false;
        {
            QMutexLocker locker(&m_mtTasks);
            const auto found = m_mapTasks.find(task.ullTaskID);
            // StopTask() could not release this session, because the record did not hold it yet.
            // If the task is no longer running, the session is released below instead of stored.
            kept = found != m_mapTasks.end() && found->second.nStatus == EXPORT_TASK_STATUS_RUNNING;
            if (kept)
                SetTaskManager(task.ullTaskID, session);
        }
        // A task stopped or removed while it started loses its session.
        if (!kept)
            ReleaseSession(session);
    }
}

void CExportExecuter::EndStalledExport()
{
    // A running task's session goes only under the task lock; its clip stream outlives it, so
    // the files are finished after the lock is given back.
    QSharedPointer<CYVOClipStream> clip;
    {
        QMutexLocker locker(&m_mtTasks);
        const auto current = m_mapTasks.find(m_ullCurrentTask);
        if (current != m_mapTasks.end() && current->second.nStatus == EXPORT_TASK_STATUS_RUNNING
            && current->second.pSession)
            clip = current->second.pSession->ClipStream();
    }
    if (clip)
        clip->EndIfStalled(m_nStallLimitMs);
}

bool CExportExecuter::StartExport(const _EXPORTTASK& task, CYVOManage*& session, QString& failure)
{
    // Refused before a session is created, which fits ReleaseSession() leaving this device type
    // alone.
    if (task.nDeviceType == JV_DEVICE_TYPE_CORMORAN) {
        qDebug("[CExportExecuter::ExecuteNextTask] ERROR - devices of type 1 cannot export (task %llu)",
               task.ullTaskID);
        failure = tr("Devices of this kind cannot export.");
        return false;
    }
    QGlobalConfig* config = GetGlobalConfig();
    const TySpDeviceInfo device = config ? config->GetDevice(task.strDeviceID) : TySpDeviceInfo();
    if (!device) {
        qDebug() << "[CExportExecuter::ExecuteNextTask] ERROR - Can't find device(DeviceID: %1)" << task.strDeviceID;
        failure = tr("The device is not registered any more.");
        return false;
    }
    // Handed out through the reference at once, so the caller can release it whichever later step
    // fails.
    session = new CYVOManage(int(task.ullTaskID), device->GetDeviceType(), task.strDeviceID, device->GetYVOModelID(),
                             config, false);
    session->SetExportStreamType(task.bMainStream);
    if (!session->ConnectExportSession()) {
        qDebug("[CExportExecuter::ExecuteNextTask] ERROR - the export session of task %llu did not connect",
               task.ullTaskID);
        failure = tr("The recorder could not be reached or refused the login.");
        return false;
    }
    // Registered once connected: a refused connection reports nothing the task needs.
    session->RegisterHandler(&CExportExecuter::OnYVOManageMessage, reinterpret_cast<quint64>(this));
    // Asked on the export's own connection: the row's estimate and progress follow it.
    std::list<int> channels = task.listChannels;
    // A size of 0 leaves the estimate the task already has. The channels are passed as a copy
    // because the call takes a non-const pointer.
    if (const quint64 size = session->GetExportSize(&channels, task.dtStart, task.dtEnd, -1, false, 3)) {
        {
            QMutexLocker locker(&m_mtTasks);
            const auto found = m_mapTasks.find(task.ullTaskID);
            if (found != m_mapTasks.end())
                found->second.ullSize = size;
        }
        NotifyOwnMessage(MSG_SIZE, task.ullTaskID);
    }
    const unsigned argument = unsigned(task.ullStreamSelection);
    // These two device types open all streams in one call; others open them one by one.
    if (task.nDeviceType == JV_DEVICE_TYPE_VODO || task.nDeviceType == JV_DEVICE_TYPE_VODO_NVR_CAM) {
        session->OpenExportStreamEx(std::list<QString>(task.listStreamIDs.begin(), task.listStreamIDs.end()),
                                    task.dtStart, argument);
    } else {
        for (const QString& guid : task.listStreamIDs)
            session->OpenExportStream(guid, task.dtStart, argument);
    }
    // The password, path, format and options have to be in place before Export() starts the run.
    session->SetExportPassword(task.strPassword);
    session->SetExportFilePath(task.strFilePath);
    session->SetExportRecorded(task.mapRecorded);
    session->SetExportFormat(task.nFormat);
    session->SetExportOptions(task.bSessionFlag, task.nSessionNumber);
    if (!session->Export(task.nOverlappedID, task.dtStart, task.dtEnd, task.bIncludeViewer)) {
        qDebug("[CExportExecuter::ExecuteNextTask] ERROR - the export of task %llu did not start", task.ullTaskID);
        // The session's own reason is preferred; the general text is used only when it gives none.
        failure = session->ExportFailure();
        if (failure.isEmpty())
            failure = tr("The recorder did not start the export.");
        session->DisconnectExportSession();
        return false;
    }
    return true;
}

void CExportExecuter::OnYVOManageMessage(unsigned message, quint64 sender, quint64 value, quint64 context)
{
    // The context is the executer passed to RegisterHandler() as an integer; this static function
    // turns it back into the object.
    if (context)
        reinterpret_cast<CExportExecuter*>(context)->OnYVOManageMessageCore(message, reinterpret_cast<CYVOManage*>(sender),
                                                                            value);
}

void CExportExecuter::OnYVOManageMessageCore(unsigned message, CYVOManage* sender, quint64 value)
{
    // Zero once the session has been taken from its record, as after a stop; such a message is
    // dropped.
    const quint64 id = FindTaskBy(sender);
    if (!id) {
        qDebug("[CExportExecuter::OnKUVManageMessageCore] ERROR - Can't find task");
        return;
    }
    switch (message) {
    // The braces end the lock's scope before NotifyOwnMessage() is reached, so handlers run
    // without the task lock.
    case SESSION_SIZE: {
        QMutexLocker locker(&m_mtTasks);
        const auto found = m_mapTasks.find(id);
        if (found != m_mapTasks.end())
            found->second.ullSize = value;
        break;
    }
    case SESSION_PROGRESS: {
        QMutexLocker locker(&m_mtTasks);
        const auto found = m_mapTasks.find(id);
        if (found != m_mapTasks.end())
            found->second.nProgressDone = qint32(value);
        break;
    }
    case SESSION_FINISHED:
    case SESSION_DISCONNECTED:
    case SESSION_FAILED:
        StoreSessionEnd(id, message, sender);
        // The three ways a session can end become one message, and handlers read the outcome from
        // the task. Size and progress messages are passed on with their numbers unchanged.
        message = MSG_ENDED;
        break;
    default: return;
    }
    NotifyOwnMessage(message, id);
}

void CExportExecuter::StoreSessionEnd(quint64 id, unsigned message, CYVOManage* sender)
{
    // Asked of the session before the task lock is taken; a failed export keeps the files
    // that hold their part of the range.
    const bool finished = message == SESSION_FINISHED;
    const QStringList files = sender->ExportFiles();
    QString failure = finished ? QString() : sender->ExportFailure();
    if (!finished && failure.isEmpty())
        failure = tr("The connection to the recorder was lost.");
    QMutexLocker locker(&m_mtTasks);
    const auto found = m_mapTasks.find(id);
    // The first end decides: if a disconnect follows a finished export, the task is already done
    // and stays succeeded.
    if (found == m_mapTasks.end() || found->second.nStatus != EXPORT_TASK_STATUS_RUNNING)
        return;
    SetTaskStatus(id, EXPORT_TASK_STATUS_DONE);
    found->second.nResult = finished ? EXPORT_TASK_RESULT_SUCCEEDED : EXPORT_TASK_RESULT_FAILED;
    found->second.strFailure = failure;
    // pSession stays in the record, because this runs inside a call from that very session;
    // TaskEndProc() releases it later.
    found->second.listOutputFiles = files;
}

void CExportExecuter::TaskEndProc(quint64 ullTaskID)
{
    CYVOManage* session = nullptr;
    {
        QMutexLocker locker(&m_mtTasks);
        const auto found = m_mapTasks.find(ullTaskID);
        if (found == m_mapTasks.end())
            return;
        // Taken out under the lock, so a second call, or a removal at the same time, finds null
        // and does not release it twice.
        session = std::exchange(found->second.pSession, nullptr);
    }
    // Released outside the task lock: the session's workers may be waiting for it.
    ReleaseSession(session);
    QMutexLocker locker(&m_mtTasks);
    // Looked up again, as the task may have been removed while the lock was open. A stopped task
    // keeps the size it had.
    const auto found = m_mapTasks.find(ullTaskID);
    // An ended task's size is what it wrote and kept, under the names its files took.
    if (found != m_mapTasks.end()
        && (found->second.nResult == EXPORT_TASK_RESULT_SUCCEEDED || found->second.nResult == EXPORT_TASK_RESULT_FAILED))
        found->second.ullSize = GetFilesSize(found->second.listOutputFiles);
}
