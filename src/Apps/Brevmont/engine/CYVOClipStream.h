#pragma once

#include "CExportCoverage.h"
#include "CMessageSender.h"
#include "CNVRExport.h"
#include "CRecordedExtent.h"
#include "Mp4Export.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <map>
#include <set>
#include <vector>

class CYVOManage;
class QGlobalConfig;
struct _YVONOTIFYMSG;
struct _YVOSTREAMDATA;

// The receiver of one session's export: turns the plug-in's export frames into frame
// records for the writer of the export format (1 clip container, 4 MP4 files per channel)
// and reports to its handlers as (message, this sink, value): 0 export session lost
// (at once), 1 export finished with its files in place, 2 progress in percent,
// 3 export failed, 4 the address of the export size (1 to 4 on the sender's worker).
//
// An export is finished only when the recorder ended it (end of the stream) and every
// channel's file holds what its recording owes of the range (the announced size only drives
// the progress); otherwise it failed, FailureReason says why in the operator's words, and
// of its files only those that hold their part of the range stay.
class CYVOClipStream : public CMessageSender
{
    Q_DECLARE_TR_FUNCTIONS(CYVOClipStream)

public:
    enum ClipMessage { CLIP_DISCONNECTED = 0, CLIP_FINISHED = 1, CLIP_PROGRESS = 2, CLIP_FAILED = 3, CLIP_SIZE = 4 };
    enum Format { FORMAT_CLIP = 1, FORMAT_MP4 = 4 };
    // Frames longer than this are taken for broken and dropped.
    static constexpr int kMaxFrameBytes = 16 * 1024 * 1024;

    CYVOClipStream(CYVOManage& session, unsigned long sessionId, long long value, std::vector<QString>* channels);
    ~CYVOClipStream() override;

    // The GUIDs of the channel devices to export, in export order.
    void SetExportChannels(const std::vector<QString>& channels);
    std::vector<QString> GetExportChannels();
    // Prepares the writer of the format; false (with a log line) when it cannot start.
    bool Initialize();
    // Cancels: stops the writer and removes what it wrote.
    void Uninitialize();
    // Stops the active writer: a complete stop finishes the files and puts them in place,
    // otherwise they are removed. True when finished files are in place.
    bool ClipExportStop(bool complete = false);
    void Disconnect();

    void OnNotifyMessage(_YVONOTIFYMSG* message);
    void OnReceive(_YVOSTREAMDATA* frame);
    void UpdateProgress(const QDateTime& time);

    void SetFormat(int format) { m_nFormat = format; }
    void SetStartTime(const QDateTime& time) { m_dtStart = time; }
    void SetEndTime(const QDateTime& time) { m_dtEnd = time; }
    void SetPassword(const QString& password) { m_strPassword = password; }
    void SetFilePath(const QString& path) { m_strFilePath = path; }
    void SetExportFlag(bool flag) { m_bExportFlag = flag; }
    // What each channel's recording owes the range (by channel number); a channel without an
    // entry owes the whole range.
    void SetRecordedExtents(const std::map<int, CRecordedExtent>& extents) { m_mapRecorded = extents; }
    // Ends a running export that has received nothing for the limit as failed: "The recorder
    // stopped sending." True when it ended it.
    bool EndIfStalled(qint64 limitMs);
    // Why the export failed; empty while it has not.
    QString FailureReason() const;
    // The files a finished export put in place, under the names they took.
    QStringList WrittenFiles() const;
    CYVOManage& GetSession() const { return m_session; }
    unsigned long GetSessionID() const { return m_nSessionID; }

private:
    // Stops the active writer; the caller holds the data lock. Channels to keep are given when
    // not every channel holds its part: only their files stay (a clip file, which holds them
    // all, does not).
    bool StopWriter(bool complete, const std::set<int>* keep = nullptr);
    bool InitializeClip();
    bool InitializeMp4();
    void Report(unsigned message, quint64 value, bool asynchronous = true);
    // True when the frame may be handed on; logs the first frame of each fault.
    bool IsSound(const _YVOSTREAMDATA& frame);
    void FinishExport(bool reachedEnd);
    // Ends the export: when no failure is given and every channel's file holds its part of
    // the range it finished; otherwise it failed, keeping the files that hold theirs. False
    // when no writer ran any more. With a stall limit it ends only a running export that has
    // received nothing for it, judged under the same lock.
    bool EndExport(const QString& failure, unsigned failedMessage, bool asynchronous = true,
                   qint64 stallLimitMs = -1);
    // The channels whose files hold their part of the range, and why the others fall short
    // (empty when none does); the caller holds the data lock.
    QString JudgeChannels(std::set<int>& complete) const;
    static QString ShortfallText(const CExportCoverage::Shortfall& shortfall);
    // The first failure of the export is the one the operator is told.
    void Fail(const QString& reason);
    bool PrepareFolder();

    CYVOManage& m_session;
    const unsigned long m_nSessionID;
    // The session's configuration hub: ending an export needs nothing more of the session.
    QGlobalConfig* const m_pConfig;
    std::vector<QString> m_vecChannels;
    bool m_bStop = true;
    bool m_bWriterActive = false;
    // A failed write ended the export and reported it.
    std::atomic<bool> m_bWriteFailed{false};
    // What the files hold (under the data lock), and what each channel's recording owes (set
    // before the export starts).
    CExportCoverage m_coverage;
    std::map<int, CRecordedExtent> m_mapRecorded;
    // Since the recorder last sent a frame (or the export started); under the data lock.
    QElapsedTimer m_sinceFrame;
    mutable QMutex m_mtOutcome;
    QString m_strFailure;
    QStringList m_listWritten;
    QMutex m_mtData;
    QDateTime m_dtStart;
    QDateTime m_dtEnd;
    QDateTime m_dtLastProgress;
    QString m_strPassword;
    bool m_bExportFlag = false;
    QString m_strFilePath;
    int m_nFormat = FORMAT_CLIP;
    QMutex m_mtProgress;
    unsigned m_nReportedFaults = 0;
    CNVRExport m_clip;
    Mp4Export m_mp4;
};
