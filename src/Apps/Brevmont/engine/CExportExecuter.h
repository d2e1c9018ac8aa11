#pragma once

#include "_EXPORTTASK.h"

#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QWaitCondition>

#include <atomic>
#include <chrono>
#include <list>
#include <map>
#include <vector>

class CYVOManage;
class QCommonTblListModel;
class QGlobalConfig;
class QThread;

// The queue of clip exports: runs ready tasks one at a time on its thread "ExportExecuter",
// each through a private device session, and tells its handlers about every change:
// 0 added, 1 removed, 2 all cleared, 3 stopped, 4 started, 5 ended, 6 progress, 7 size.
class CExportExecuter : public QObject
{
    Q_OBJECT

public:
    using Handler = void (*)(unsigned int message, quint64 taskId, quint64 context);
    enum Message : unsigned { MSG_ADDED = 0, MSG_REMOVED = 1, MSG_CLEARED = 2, MSG_STOPPED = 3, MSG_STARTED = 4,
                              MSG_ENDED = 5, MSG_PROGRESS = 6, MSG_SIZE = 7 };
    static constexpr int kMaxTasks = 100;
    // A running export from which nothing came for this long ends as failed.
    static constexpr std::chrono::milliseconds kStallLimit{120000};

    CExportExecuter();
    ~CExportExecuter() override;

    void SetGlobalConfig(QGlobalConfig* config) { m_pConfig = config; }
    void SetStallLimit(std::chrono::milliseconds limit) { m_nStallLimitMs = limit.count(); }
    QGlobalConfig* GetGlobalConfig() const;

    // Starts the export thread unless it runs.
    void Start();
    // Ends the export loop and its thread (blocking), ends the running task and every ready
    // one as stopped, and empties the task list model.
    void Stop();
    bool IsRunning() const;

    virtual bool RegisterHandler(Handler function, quint64 context);
    virtual void UnregisterHandler(Handler function, quint64 context);

    // False (and logged) when the table is full of tasks that have not finished.
    bool AddTask(_EXPORTTASK task);
    void RemoveTask(quint64 id);
    void RemoveTask(EXPORT_TASK_STATUS status);
    void RemoveTask(quint64 id, QString guid);
    void StopTask(quint64 id);
    // Releases the session of a ready or running task; status and result stay.
    void StopTask(quint64 id, QString guid);
    void ClearTasks();
    bool SetTaskStatus(quint64 id, EXPORT_TASK_STATUS status);
    bool SetTaskResult(quint64 id, EXPORT_TASK_RESULT result);
    bool SetTaskManager(quint64 id, CYVOManage* session);
    EXPORT_TASK_STATUS GetTaskStatus(quint64 id);
    EXPORT_TASK_RESULT GetTaskResult(quint64 id);
    int GetTaskProgress(quint64 id);
    _EXPORTTASK FindTaskBy(quint64 id);
    quint64 FindTaskBy(CYVOManage* session);
    void GetTasks(std::vector<_EXPORTTASK>& tasks);
    int FilterTaskBy(EXPORT_TASK_STATUS status, std::vector<_EXPORTTASK>& tasks);
    int GetReadyTaskCount();
    int GetRunningTaskCount();
    // Starts the next ready task when none runs.
    void ExecuteNextTask();
    static quint64 GetFileSize(const QString& path);
    static quint64 GetFilesSize(const QStringList& paths);

    // The export table model of the status dialog, kept across dialogs.
    QCommonTblListModel** TaskListModel() { return &m_pTaskListModel; }

    static void OnYVOManageMessage(unsigned message, quint64 sender, quint64 value, quint64 context);

public slots:
    // The final clean-up of an ended task: its session goes, its size becomes its file's.
    void TaskEndProc(quint64 ullTaskID);

private slots:
    void ExportThreadProcCore();

private:
    void OnYVOManageMessageCore(unsigned message, CYVOManage* sender, quint64 value);
    void NotifyOwnMessage(unsigned message, quint64 id);
    // Connects, opens and starts the export of a task set running; false, with the reason,
    // when it did not start.
    bool StartExport(const _EXPORTTASK& task, CYVOManage*& session, QString& failure);
    void EndTask(quint64 id, EXPORT_TASK_RESULT result, const QString& failure);
    // The end a session reported: the result, and the files written or why it failed.
    void StoreSessionEnd(quint64 id, unsigned message, CYVOManage* sender);
    void ReleaseSession(CYVOManage* session);
    void Shutdown();
    // Ends the running export when its recorder has sent nothing for the stall limit.
    void EndStalledExport();

    QMutex m_mtHandlers;
    std::map<Handler, std::list<quint64>> m_mapHandlers;
    QRecursiveMutex m_mtTasks;
    std::map<quint64, _EXPORTTASK> m_mapTasks;
    int m_nReady = 0;
    int m_nRunning = 0;
    QThread* m_pThread = nullptr;
    QMutex m_mtLoop;
    QWaitCondition m_cvLoop;
    bool m_bLoopRunning = false;
    std::atomic<bool> m_bStop{true};
    const int m_nMaxRunning = 1;
    quint64 m_ullCurrentTask = 0;
    std::atomic<qint64> m_nStallLimitMs{kStallLimit.count()};
    QGlobalConfig* m_pConfig = nullptr;
    QCommonTblListModel* m_pTaskListModel = nullptr;
};
