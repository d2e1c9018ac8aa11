/*
 * Takes frames from the plug-in's thread into a bounded list and writes them to one file on a pool
 * worker, one job per frame. The first handled frame names and starts the file; later ones are
 * written until the period has passed, the writer fails or a stop comes from outside. Both endings
 * stop the intake, drop what is queued, finish the file and rename it if the planned end has
 * moved. Separate locks cover the frame list, the writing, the period with the names, and the time
 * of the last frame, so a slow write does not hold up the plug-in or a status query.
 */
#include "CYVORecordStream.h"

#include "Brevmont.h"
#include "CERecordManager.h"
#include "CFreeFileName.h"
#include "CORVIX_CAP_DATA.h"
#include "CRecordFileName.h"
#include "CServiceClock.h"
#include "CThreadPool.h"
#include "CYVOManage.h"
#include "DeviceInfo.h"
#include "QActiveLogDatabase.h"
#include "QGlobalConfig.h"
#include "_YVOSTREAMDATA2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <chrono>

namespace {

constexpr qint64 kMinuteMs = 60000;

// Shared by all record streams. Now() calls a replacement clock with this mutex held, so that
// clock must not call Now() or SetClock() itself.
QMutex g_clockMutex;
CYVORecordStream::SteadyClock g_clock;

qint64 FrameTimeMs(const _YVOSTREAMDATA& frame)
{
    return frame.tmFrame.Ms();
}

bool IsKeyFrame(const _YVOSTREAMDATA& frame)
{
    // A frame without a video part is never a key frame, so audio cannot end a dropping phase.
    const _YVODATAVIDEO* video = frame.Video();
    return video && video->nFrameType == 1;
}

// "_", the recorder's name and "_" for a recorder channel, then the camera's name.
QString NameTextOf(QGlobalConfig* config, const QString& key)
{
    const TySpDeviceInfo device = config ? config->GetDevice(key) : TySpDeviceInfo();
    if (!device)
        return QStringLiteral("_");
    QString text = QStringLiteral("_");
    // If SafeDeviceName leaves the names unchanged, camera "Door" on recorder "Lobby" gives
    // "_Lobby_Door". Where the name is shown or logged, mid(1) takes off the leading underscore.
    if (IsNVRCamera(device->GetDeviceType())) {
        if (const TySpDeviceInfo recorder = config->GetDevice(device->GetParentGuid()))
            text += CRecordFileName::SafeDeviceName(recorder->GetDeviceName(true)) + QLatin1Char('_');
    }
    return text + CRecordFileName::SafeDeviceName(device->GetDeviceName(true));
}

} // namespace

CYVORecordStream::CYVORecordStream(CYVOManage* session, unsigned long long channel, const QString& key,
                                   unsigned long long protocolId)
    : CYVOLiveStream(session, channel, key, protocolId),
      m_writer(session ? session->GetGlobalConfig() : nullptr)
{
    QGlobalConfig* config = session ? session->GetGlobalConfig() : nullptr;
    if (config) {
        m_strRecordFolder = config->m_stPreference.record_path + QStringLiteral("/EmergencyRecording");
        if (!QDir(m_strRecordFolder).exists() && !QDir().mkpath(m_strRecordFolder))
            qDebug("[CYVORecordStream::CYVORecordStream] ERROR - cannot create the folder %s",
                   qUtf8Printable(m_strRecordFolder));
        QWriteLocker locker(&m_lckPeriod);
        m_nRecordPeriod = config->m_stPreference.record_period;
        m_strUser = config->Get_LoginUser();
    }
    // The stall time counts from here, so a stream that has not had a frame yet is not stalled at
    // once but after 30 seconds.
    SetLastUpdateTime(Now());
    m_strNameText = NameTextOf(config, key);
}

CYVORecordStream::~CYVORecordStream()
{
    // Finishes the file while the writer and the locks still exist. Within a destructor the call
    // runs this class's version.
    RecordStop();
    DetachJobs();
    qDebug("~YVORecordStream::%d", m_nStreamCounter);
}

void CYVORecordStream::SetClock(SteadyClock clock)
{
    QMutexLocker locker(&g_clockMutex);
    g_clock = std::move(clock);
}

qint64 CYVORecordStream::Now()
{
    {
        QMutexLocker locker(&g_clockMutex);
        if (g_clock)
            return g_clock();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

CThreadPool* CYVORecordStream::RecordPool()
{
    return GetERecordManager()->GetRecordPool();
}

bool CYVORecordStream::OnYVOStream(unsigned long long source, _YVOSTREAMDATA* frame)
{
    QMutexLocker state(&m_mtState);
    if (!IsOwnFrame(source, frame))
        return false;
    CThreadPool* pool = RecordPool();
    // Without a worker nothing would take frames off the list again.
    if (pool->GetWorkerCount() == 0)
        return false;
    QMutexLocker queue(&m_mtQueue);
    if (!AcceptsFrame(*frame))
        return false;
    // The job runs after this call has returned, so it needs its own copy. The list owns the copy
    // until the handler or DropQueuedJobs releases it.
    m_listFrames.push_back(_YVOSTREAMDATA2::CopyOf(*frame));
    pool->AddWorkerFuncParam(WorkerIndex(pool), &CYVOLiveStream::OnStreamHandler, this, JobKey());
    return true;
}

bool CYVORecordStream::AcceptsFrame(const _YVOSTREAMDATA& frame)
{
    // With the oldest queued frame stamped 1000 ms, a new one at 31000 still fits and one at 31001
    // does not, as the span is then 30001. The count bounds the list when the stamps do not
    // advance.
    const bool full = static_cast<int>(m_listFrames.size()) >= kMaxQueuedRecordFrames
                      || (!m_listFrames.empty() && FrameTimeMs(frame) - FrameTimeMs(*m_listFrames.front()) > kMaxQueuedSpanMs);
    // Room alone is not enough to go on: frames between key frames build on earlier ones, and some
    // of those were dropped.
    if (m_bDropping) {
        if (full || !IsKeyFrame(frame))
            return false;
        m_bDropping = false;
        qDebug("[CYVORecordStream::OnYVOStream] INFO - channel %llu records again from a key frame", m_nChannel);
        return true;
    }
    if (full) {
        m_bDropping = true;
        qDebug("[CYVORecordStream::OnYVOStream] ERROR - writing fell behind on channel %llu: frames are dropped up "
               "to the next key frame",
               m_nChannel);
    }
    return !full;
}

bool CYVORecordStream::OnStreamHandlerCore(int)
{
    QMutexLocker write(&m_mtWrite);
    // Tested once the write lock is held, since a stop may have finished the file while this job
    // waited for it.
    if (!m_bStarted)
        return false;
    _YVOSTREAMDATA2* frame = nullptr;
    {
        // The list lock covers just the removal, so new frames can be queued while this one is
        // written.
        QMutexLocker queue(&m_mtQueue);
        if (m_listFrames.empty())
            return false;
        frame = m_listFrames.front();
        m_listFrames.pop_front();
    }
    Engine::CORVIX_CAP_DATA record;
    const bool media = Engine::FillCapData(record, *frame);
    // Named by the workstation's time of its first frame: a live stream's first frame may be
    // stamped when the stream began, long before the recording.
    if (!m_bInitialized)
        Init(CServiceClock::Now());
    SetLastUpdateTime(Now());
    // The period is tested only when a frame is handled, and the frame that finds it over is not
    // written.
    if (PeriodPassed()) {
        frame->Release();
        EndRecording(REPORT_PERIOD_ENDED);
        return true;
    }
    // A frame without media is skipped but does not count as a failure; it has already started the
    // file if it was the first.
    const int written = media ? m_writer.AddQueue(&record) : 0;
    frame->Release();
    if (written < 0) {
        EndRecording(REPORT_FILE_FAILED);
        return false;
    }
    return true;
}

void CYVORecordStream::ReportStartFailure(const QString& reason)
{
    {
        QWriteLocker locker(&m_lckPeriod);
        if (m_bInitialized || m_bStartFailureReported)
            return;
        // Set under the write lock, so two failures arriving together give one report.
        m_bStartFailureReported = true;
    }
    qDebug("[CYVORecordStream::ReportStartFailure] ERROR - %s: %s", qUtf8Printable(m_strNameText.mid(1)),
           qUtf8Printable(reason));
    // The two-argument arg() fills both places in one pass, so a "%2" inside a device name stays
    // as it is.
    Report(REPORT_START_FAILED, m_strDeviceGuid, QStringLiteral("%1 (%2)").arg(m_strNameText.mid(1), reason));
}

void CYVORecordStream::Init(const QDateTime& start)
{
    QString path;
    QString fileName;
    {
        QWriteLocker locker(&m_lckPeriod);
        // The local time serves the file name and the steady time the period, so a change of the
        // workstation's clock does not shorten or lengthen the recording.
        m_startTime = start;
        m_nStartSteady = Now();
        m_strComposedName = ComposeName(m_nRecordPeriod);
        m_strFileName = FreeName(m_strComposedName);
        m_strFilePath = m_strRecordFolder + QLatin1Char('/') + m_strFileName;
        m_bInitialized = true;
        path = m_strFilePath;
        fileName = m_strFileName;
    }
    std::vector<QString> devices{m_strDeviceGuid};
    m_writer.Start(path, &devices, false, true);
    Database::QActiveLogDatabase::GetInstance()->addDeviceLog(DEVLOG_DEVICE_EMERGENCY_RECORD_START,
                                                              m_strNameText.mid(1), m_strUser, fileName);
}

QString CYVORecordStream::FreeName(const QString& name) const
{
    const QString extension = QStringLiteral(".mp4");
    const QString free = CFreeFileName::Free(m_strRecordFolder + QLatin1Char('/') + name + extension);
    // Strips only the last suffix, so dots in a camera's name survive: "a.b.mp4" gives "a.b".
    return free.isEmpty() ? name : QFileInfo(free).completeBaseName();
}

QString CYVORecordStream::ComposeName(int period)
{
    return CRecordFileName::Compose(m_startTime, m_startTime.addSecs(qint64(period) * 60), m_strNameText);
}

bool CYVORecordStream::PeriodPassed()
{
    QReadLocker locker(&m_lckPeriod);
    // A period of 5 lasts 300000 ms: a frame at exactly that age is still written, one at 300001
    // ends the recording.
    return Now() - m_nStartSteady > qint64(m_nRecordPeriod) * kMinuteMs;
}

// Runs inside a frame job that already holds the write lock. Calling RecordStop here instead would
// take that lock twice and hang.
void CYVORecordStream::EndRecording(int code)
{
    Stop();
    DropQueuedJobs();
    FinishFile();
    // Read after the file is finished, because the rename may have changed it.
    const QString name = GetRecordFileName();
    if (code == REPORT_PERIOD_ENDED && !QFile::exists(m_strRecordFolder + QLatin1Char('/') + name + ".mp4")) {
        qDebug("[CYVORecordStream::EndRecording] ERROR - the period of %s ended without a file",
               qUtf8Printable(name));
        code = REPORT_FILE_FAILED;
    }
    Report(code, m_strDeviceGuid, name);
}

void CYVORecordStream::RecordStop()
{
    Stop();
    // Waiting jobs go before the write lock is taken, so the stop waits for the running job and
    // not for the whole backlog.
    DropQueuedJobs();
    QMutexLocker write(&m_mtWrite);
    FinishFile();
}

void CYVORecordStream::DropQueuedJobs()
{
    CThreadPool* pool = RecordPool();
    // A job that has already begun is not harmed: it finds the list empty and returns.
    pool->DeleteWorkerFuncParam(WorkerIndex(pool), &CYVOLiveStream::OnStreamHandler, JobKey());
    QMutexLocker queue(&m_mtQueue);
    for (_YVOSTREAMDATA2* frame : m_listFrames)
        frame->Release();
    m_listFrames.clear();
}

void CYVORecordStream::FinishFile()
{
    if (m_writer.Stop() < 0)
        qDebug("[CYVORecordStream::FinishFile] ERROR - the file %s was not finished cleanly",
               qUtf8Printable(GetRecordFileName()));
    RenameRecordFile();
}

void CYVORecordStream::RenameRecordFile()
{
    QString current;
    QString renamed;
    {
        // A start at 10:00 with a period of 5 is named up to 10:05; extended by 10 it is renamed
        // to 10:15. A stop at 10:03 leaves 10:05 in the name, as the planned end counts and not
        // the real one.
        QReadLocker locker(&m_lckPeriod);
        if (!m_bInitialized)
            return;
        current = m_strFileName;
        renamed = ComposeName(m_nRecordPeriod);
        // The name it was given, or that name with a number: the planned end has not moved.
        if (renamed == m_strComposedName)
            return;
    }
    const QString extension = QStringLiteral(".mp4");
    const QString folder = m_strRecordFolder + QLatin1Char('/');
    // Another file of the new name stays: the recording takes a numbered one.
    const QString placed = CFreeFileName::Place(folder + current + extension, folder + renamed + extension);
    if (placed.isEmpty()) {
        qDebug("[CYVORecordStream::RenameRecordFile] ERROR - %s keeps its name", qUtf8Printable(current));
        return;
    }
    QWriteLocker locker(&m_lckPeriod);
    // Remembered so that a second stop, such as the destructor's, does not rename again.
    m_strComposedName = renamed;
    m_strFileName = QFileInfo(placed).completeBaseName();
    m_strFilePath = m_strRecordFolder + QLatin1Char('/') + m_strFileName;
}

// The lambda holds copies of the text, as it runs after this returns. With the window as context,
// Qt discards the call if the window is destroyed first.
void CYVORecordStream::Report(int code, const QString& key, const QString& text)
{
    Brevmont* window = Brevmont::GetExisting();
    if (!window) {
        qDebug("[CYVORecordStream::Report] ERROR - no main window for code %d of %s", code, qUtf8Printable(key));
        return;
    }
    // Queued: the main window learns of it on its own thread, whichever thread ended the recording.
    QMetaObject::invokeMethod(
        window, [window, code, key, text] { emit window->signalERecordError(code, key, text); },
        Qt::QueuedConnection);
}

qint64 CYVORecordStream::GetRecordRemainTime()
{
    QReadLocker locker(&m_lckPeriod);
    if (!m_bInitialized)
        return -1;
    // Started at 1000 with a period of 2, the end is 121000, so at 61000 there are 60000 ms left.
    // A period cut below the time already recorded gives -1.
    const qint64 remain = m_nStartSteady + qint64(m_nRecordPeriod) * kMinuteMs - Now();
    return remain > 0 ? remain : -1;
}

void CYVORecordStream::SetRecordPeriod(int minutes)
{
    QWriteLocker locker(&m_lckPeriod);
    // Applies from the next handled frame; the file name follows when the file is finished.
    m_nRecordPeriod = minutes;
}

void CYVORecordStream::AppendRecordPeriod(int minutes)
{
    QWriteLocker locker(&m_lckPeriod);
    // Extends the period as counted from the first frame, not from now: 5 plus 10 ends 15 minutes
    // after the start.
    m_nRecordPeriod += minutes;
}

int CYVORecordStream::GetRecordPeriod()
{
    QReadLocker locker(&m_lckPeriod);
    return m_nRecordPeriod;
}

qint64 CYVORecordStream::GetLastUpdateTime()
{
    QMutexLocker locker(&m_mtUpdate);
    return m_nLastUpdateTime;
}

void CYVORecordStream::SetLastUpdateTime(qint64 time)
{
    QMutexLocker locker(&m_mtUpdate);
    m_nLastUpdateTime = time;
}

bool CYVORecordStream::CheckOperationERecord()
{
    // True means stalled, not working.
    return Now() - GetLastUpdateTime() > kStallMs;
}

QString CYVORecordStream::GetRecordFileName()
{
    QReadLocker locker(&m_lckPeriod);
    // Without folder or extension, and empty until the first frame has been handled.
    return m_strFileName;
}

QString CYVORecordStream::GetDeviceName()
{
    return m_strNameText;
}
