#pragma once

#include "CYVOLiveStream.h"
#include "Mp4Export.h"

#include <QDateTime>
#include <QMutex>
#include <QReadWriteLock>
#include <QString>

#include <functional>

class CThreadPool;

// Records one camera channel of a recording session into a fragmented MP4 file under
// the record path's "EmergencyRecording" folder: frames are queued on the plug-in's
// thread and written on the record pool. The recording runs for the record period from
// its first frame, measured on the workstation's steady clock, may be extended, ends by
// itself, and reports its end or failure to the main window.
class CYVORecordStream : public CYVOLiveStream
{
public:
    // Milliseconds of a steady clock.
    using SteadyClock = std::function<qint64()>;

    // No frame handled for longer than this: the recording has stalled.
    static constexpr qint64 kStallMs = 30000;
    // Frames queued beyond either bound are dropped up to the next key frame.
    static constexpr qint64 kMaxQueuedSpanMs = 30000;
    static constexpr int kMaxQueuedRecordFrames = 8192;

    // Codes reported to the main window.
    enum ReportCode : int { REPORT_FILE_FAILED = 1, REPORT_PERIOD_ENDED = 6, REPORT_START_FAILED = 7 };

    CYVORecordStream(CYVOManage* session, unsigned long long channel, const QString& key,
                     unsigned long long protocolId);
    ~CYVORecordStream() override;

    bool OnYVOStream(unsigned long long source, _YVOSTREAMDATA* frame) override;
    // The device failed before the first picture: the recording never began. Reported once,
    // naming the device and the reason; nothing once a file was started.
    void ReportStartFailure(const QString& reason);
    bool OnStreamHandlerCore(int counter) override;
    QString GetRecordFileName() override;
    QString GetDeviceName() override;
    bool CheckOperationERecord() override;
    // Takes no more frames, waits for a frame being written, finishes and renames the file.
    void RecordStop() override;

    // Starts the file for a recording that starts at the local time: named by that time and
    // its planned end, with a number when a file of the name is there already.
    void Init(const QDateTime& start);
    // Gives the file the name of its planned end (start + the current period).
    void RenameRecordFile();
    // Milliseconds left of the period; -1 before the first frame and once it has passed.
    qint64 GetRecordRemainTime();
    void SetRecordPeriod(int minutes);
    void AppendRecordPeriod(int minutes);
    int GetRecordPeriod();
    qint64 GetLastUpdateTime();
    void SetLastUpdateTime(qint64 time);
    // The folder the files are written to.
    QString GetRecordFolder() const { return m_strRecordFolder; }

    // Replaces the steady clock of every record stream; null restores the workstation's.
    static void SetClock(SteadyClock clock);
    static qint64 Now();

private:
    // Whether a new frame fits the bounded frame list; the caller holds the list lock.
    bool AcceptsFrame(const _YVOSTREAMDATA& frame);
    bool PeriodPassed();
    // Ends the recording from a frame job: no more frames, file finished, code reported (a
    // period that ends without a file is reported as a failure).
    void EndRecording(int code);
    void DropQueuedJobs();
    void FinishFile();
    // The file name for the period; the caller holds the period lock.
    QString ComposeName(int period);
    // The name, or its numbered form when a file of the name is in the folder.
    QString FreeName(const QString& name) const;
    static CThreadPool* RecordPool();
    static void Report(int code, const QString& key, const QString& text);

    Mp4Export m_writer;
    // One frame job or one stop at a time: a stop waits for the frame being written.
    QMutex m_mtWrite;
    // Guards the period, the start and the file names.
    QReadWriteLock m_lckPeriod;
    QDateTime m_startTime;
    qint64 m_nStartSteady = 0;
    int m_nRecordPeriod = 0;
    bool m_bInitialized = false;
    bool m_bStartFailureReported = false; // guarded by the period lock
    QString m_strRecordFolder;
    QString m_strFileName;
    // The name of the start and the planned end, before a number was added to it.
    QString m_strComposedName;
    QString m_strFilePath;
    QMutex m_mtUpdate;
    qint64 m_nLastUpdateTime = 0;
    QString m_strUser;
    QString m_strNameText;
    // Under the frame-list lock: frames are dropped until the next key frame.
    bool m_bDropping = false;
};
