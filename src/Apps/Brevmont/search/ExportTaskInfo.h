#pragma once

#include <QMetaType>
#include <QString>

// One export task as the export task list shows it.
struct ExportTaskInfo
{
    enum State : int { StateWaiting = 0, StateRunning = 1, StateCompleted = 2, StateFailed = 3 };

    quint64 ullTaskID = 0; // the row's key
    QString strFileName;   // file name part of the task's path, no folder
    quint64 ullSize = 0;   // bytes, as last reported
    int nState = StateWaiting;
    int nProgress = 0;     // percent, 100 once the task has ended
    QString strReason;     // why a failed task failed, in the operator's words
};

typedef ExportTaskInfo EXPORT_TASK_INFO;
Q_DECLARE_METATYPE(EXPORT_TASK_INFO)
