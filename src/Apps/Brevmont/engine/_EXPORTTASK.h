#pragma once

#include "CRecordedExtent.h"
#include "DeviceType.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <list>
#include <map>

class CYVOManage;

enum EXPORT_TASK_STATUS : qint32 {
    EXPORT_TASK_STATUS_READY = 0,
    EXPORT_TASK_STATUS_RUNNING = 1,
    EXPORT_TASK_STATUS_DONE = 2,
};

enum EXPORT_TASK_RESULT : qint32 {
    EXPORT_TASK_RESULT_NONE = 0,
    EXPORT_TASK_RESULT_SUCCEEDED = 1,
    EXPORT_TASK_RESULT_FAILED = 2,
    EXPORT_TASK_RESULT_STOPPED = 3,
};

// One clip export request: a plain value, copied deeply (the session pointer as a plain
// pointer; sessions belong to the export executer).
struct _EXPORTTASK
{
    enum Format : qint32 { FORMAT_NONE = 0, FORMAT_CLIP = 1, FORMAT_MP4 = 4 };

    // The next task id a builder hands out; starts at 1.
    static quint64 ullNextTaskID;

    quint64 ullTaskID = 0;
    QDateTime dtCreated = QDateTime::currentDateTime();
    QString strDeviceID;
    JV_DEVICE_TYPE nDeviceType = JV_DEVICE_TYPE_UNKNOWN;
    QStringList listStreamIDs;      // channel device GUIDs, in export order
    qint32 nFormat = FORMAT_NONE;
    QDateTime dtStart;
    QDateTime dtEnd;
    qint32 nOverlappedID = 0;
    QString strPassword;
    QString strFilePath;
    QStringList listOutputFiles;
    bool bIncludeViewer = false;
    quint64 ullStreamSelection = 0;
    quint64 ullSize = 0;
    quint64 ullProgressTotal = 0;
    bool bSessionFlag = false;
    qint32 nSessionNumber = -1;
    std::list<int> listChannels;    // 0-based channel numbers, in the order of listStreamIDs
    // What each channel's recording owes the range, as the recording-information rows show it
    // (by channel number); a channel without an entry owes the whole range.
    std::map<int, CRecordedExtent> mapRecorded;
    bool bMainStream = false;
    CYVOManage* pSession = nullptr;
    EXPORT_TASK_STATUS nStatus = EXPORT_TASK_STATUS_READY;
    EXPORT_TASK_RESULT nResult = EXPORT_TASK_RESULT_NONE;
    qint32 nProgressDone = 0;
    // Why a failed task failed, in the operator's words.
    QString strFailure;

    // Percent: 0 while nothing is done, else done x 100 / total, at most 100 (0 for a total of 0).
    int Progress() const;
};
