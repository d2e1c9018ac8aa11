#include "CYVOClipStream.h"

#include "CYVOManage.h"
#include "IDataStore.h"
#include "QGlobalConfig.h"
#include "YVODefine.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace {

const char kPlayerName[] = "Fennick.exe";

// Faults of received frames, each logged once per export.
enum FrameFault : unsigned { FAULT_EMPTY = 1, FAULT_OVERSIZED = 2 };

const QString kShownTime = QStringLiteral("hh:mm:ss");

int Rank(CExportCoverage::Shortfall::Kind kind)
{
    switch (kind) {
    case CExportCoverage::Shortfall::Nothing: return 3;
    case CExportCoverage::Shortfall::EarlyEnd: return 2;
    case CExportCoverage::Shortfall::LateStart: return 1;
    default: return 0;
    }
}

// The more telling of two shortfalls: nothing written, then the earliest end, then the latest start.
bool Worse(const CExportCoverage::Shortfall& a, const CExportCoverage::Shortfall& b)
{
    if (Rank(a.kind) != Rank(b.kind))
        return Rank(a.kind) > Rank(b.kind);
    return a.kind == CExportCoverage::Shortfall::EarlyEnd ? a.at < b.at : a.at > b.at;
}

} // namespace

CYVOClipStream::CYVOClipStream(CYVOManage& session, unsigned long sessionId, long long, std::vector<QString>* channels)
    : m_session(session)
    , m_nSessionID(sessionId)
    , m_pConfig(session.GetGlobalConfig())
    , m_mp4(m_pConfig)
{
    if (channels)
        m_vecChannels = *channels;
    m_clip.SetKeyOnly(false);
}

CYVOClipStream::~CYVOClipStream()
{
    ClipExportStop(false);
}

void CYVOClipStream::SetExportChannels(const std::vector<QString>& channels)
{
    QMutexLocker locker(&m_mtData);
    m_vecChannels = channels;
}

std::vector<QString> CYVOClipStream::GetExportChannels()
{
    QMutexLocker locker(&m_mtData);
    return m_vecChannels;
}

bool CYVOClipStream::Initialize()
{
    QMutexLocker locker(&m_mtData);
    StopWriter(false);
    m_nReportedFaults = 0;
    m_bWriteFailed = false;
    m_coverage.Clear();
    m_sinceFrame.start();
    {
        QMutexLocker outcome(&m_mtOutcome);
        m_strFailure.clear();
        m_listWritten.clear();
    }
    {
        QMutexLocker progress(&m_mtProgress);
        m_dtLastProgress = m_nFormat == FORMAT_CLIP ? m_dtStart : QDateTime();
    }
    if (!PrepareFolder())
        return false;
    bool started = true;
    if (m_nFormat == FORMAT_MP4)
        started = InitializeMp4();
    else if (m_nFormat == FORMAT_CLIP)
        started = InitializeClip();
    m_bWriterActive = started;
    m_bStop = !started;
    return started;
}

// The folder of the file with its parents; a folder that cannot be made or written to is named.
bool CYVOClipStream::PrepareFolder()
{
    if (m_strFilePath.isEmpty()) {
        Fail(tr("No file name was given."));
        return false;
    }
    const QString folder = QFileInfo(m_strFilePath).absolutePath();
    const QString shown = QDir::toNativeSeparators(folder);
    if (!QDir().mkpath(folder)) {
        qDebug() << "[CYVOClipStream::Initialize] ERROR - the export folder cannot be made:" << folder;
        Fail(tr("The folder %1 cannot be made.").arg(shown));
        return false;
    }
    if (!QFileInfo(folder).isWritable()) {
        qDebug() << "[CYVOClipStream::Initialize] ERROR - the export folder is not writable:" << folder;
        Fail(tr("The folder %1 cannot be written to.").arg(shown));
        return false;
    }
    return true;
}

bool CYVOClipStream::InitializeMp4()
{
    m_mp4.SetStaged(true);
    std::vector<QString> channels = m_vecChannels;
    if (m_mp4.Start(m_strFilePath, &channels, true) != 0) {
        qDebug("[CYVOClipStream::Initialize] ERROR - no known device to export");
        Fail(tr("None of the channels is registered any more."));
        return false;
    }
    return true;
}

bool CYVOClipStream::InitializeClip()
{
    QGlobalConfig* config = m_pConfig;
    std::vector<_EXPORTCHANNELINFO> channels;
    for (const QString& guid : m_vecChannels) {
        const TySpDeviceInfo device = config ? config->GetDevice(guid) : TySpDeviceInfo();
        if (device)
            channels.push_back(_EXPORTCHANNELINFO{uint32_t(device->GetDeviceChannel()), device->GetDeviceName(true)});
    }
    if (channels.empty()) {
        qDebug("[CYVOClipStream::Initialize] ERROR - no known device to export");
        Fail(tr("None of the channels is registered any more."));
        return false;
    }
    m_clip.SetSelectedCh(&channels);
    m_clip.SetExpStartTime(m_dtStart);
    m_clip.SetExpEndTime(m_dtEnd);
    m_clip.SetPassword(m_strPassword);
    const QString catalogue = config ? config->GetDirectory(APP_DIRECTORY_MODULE) : QString();
    m_clip.SetPlayerPath(QDir(catalogue).filePath(QLatin1String(kPlayerName)));
    if (!m_clip.Initailize() || !m_clip.CreateOpenClipFile(m_strFilePath)) {
        m_clip.Uninitialize();
        Fail(tr("The clip file with its player could not be made."));
        return false;
    }
    return true;
}

bool CYVOClipStream::ClipExportStop(bool complete)
{
    QMutexLocker locker(&m_mtData);
    return StopWriter(complete);
}

bool CYVOClipStream::StopWriter(bool complete, const std::set<int>* keep)
{
    m_bStop = true;
    if (!m_bWriterActive)
        return false;
    m_bWriterActive = false;
    if (m_nFormat == FORMAT_MP4) {
        if (!complete) {
            m_mp4.Discard();
            return false;
        }
        const bool placed = m_mp4.Stop(keep) == 0 && m_mp4.FilesWritten() > 0;
        QMutexLocker outcome(&m_mtOutcome);
        m_listWritten = m_mp4.PlacedFiles();
        return placed;
    }
    if (m_nFormat == FORMAT_CLIP) {
        // One file holds every channel: it stays only when each of them holds its part.
        if (keep)
            complete = false;
        if (complete) {
            Engine::CORVIX_CAP_DATA end;
            std::memset(&end, 0, sizeof(end));
            end.nMediaType = Engine::CAP_MEDIA_END;
            end.nSeconds = m_dtEnd.toSecsSinceEpoch();
            Engine::FillCalendar(end.stTime, end.nSeconds);
            end.stTime.wDayOfWeek = 0;
            m_clip.AddQueue(&end);
        }
        m_clip.Uninitialize();
        if (!m_clip.Succeeded())
            return false;
        QMutexLocker outcome(&m_mtOutcome);
        m_listWritten = QStringList{m_clip.GetPlacedPath()};
        return true;
    }
    return complete;
}

void CYVOClipStream::Uninitialize()
{
    ClipExportStop(false);
}

void CYVOClipStream::Disconnect()
{
    m_session.DisconnectExportSession();
}

void CYVOClipStream::Report(unsigned message, quint64 value, bool asynchronous)
{
    NotifyMessage(message, reinterpret_cast<quint64>(this), value, asynchronous);
}

void CYVOClipStream::Fail(const QString& reason)
{
    QMutexLocker outcome(&m_mtOutcome);
    if (m_strFailure.isEmpty())
        m_strFailure = reason;
}

QString CYVOClipStream::FailureReason() const
{
    QMutexLocker outcome(&m_mtOutcome);
    return m_strFailure;
}

QStringList CYVOClipStream::WrittenFiles() const
{
    QMutexLocker outcome(&m_mtOutcome);
    return m_listWritten;
}

void CYVOClipStream::FinishExport(bool reachedEnd)
{
    if (m_bWriteFailed)
        return;
    if (reachedEnd) {
        EndExport(QString(), CLIP_FAILED);
        return;
    }
    // Stopped by its session before the recorder ended it: nothing of it stays.
    ClipExportStop(false);
    qDebug() << "[CYVOClipStream::OnNotifyMessage] ERROR - export failed: the export ended before the end of the range"
             << m_strFilePath;
    Fail(tr("The export ended before the end of the range."));
    Report(CLIP_FAILED, 0);
}

bool CYVOClipStream::EndExport(const QString& failure, unsigned failedMessage, bool asynchronous,
                               qint64 stallLimitMs)
{
    bool ran = false;
    bool placed = false;
    QString shortfall;
    {
        QMutexLocker locker(&m_mtData);
        if (stallLimitMs >= 0) {
            if (m_bStop || !m_bWriterActive || !m_sinceFrame.hasExpired(stallLimitMs))
                return false;
            qDebug("[CYVOClipStream::EndExport] ERROR - nothing came from the recorder for %lld ms", stallLimitMs);
        }
        ran = m_bWriterActive;
        std::set<int> complete;
        if (ran)
            shortfall = JudgeChannels(complete);
        // Only the files that hold their part of the range stay.
        placed = StopWriter(true, shortfall.isEmpty() ? nullptr : &complete);
    }
    QString reason = failure.isEmpty() ? shortfall : failure;
    if (reason.isEmpty() && placed) {
        Report(CLIP_FINISHED, 0);
        return ran;
    }
    if (reason.isEmpty())
        reason = tr("No complete file could be written.");
    qDebug() << "[CYVOClipStream::EndExport] ERROR - export failed:" << reason << "files kept:" << WrittenFiles();
    Fail(reason);
    Report(failedMessage, 0, asynchronous);
    return ran;
}

QString CYVOClipStream::JudgeChannels(std::set<int>& complete) const
{
    QGlobalConfig* config = m_pConfig;
    CExportCoverage::Shortfall worst;
    for (const QString& guid : m_vecChannels) {
        const TySpDeviceInfo device = config ? config->GetDevice(guid) : TySpDeviceInfo();
        if (!device)
            continue;
        const int channel = device->GetDeviceChannel();
        const auto recorded = m_mapRecorded.find(channel);
        const CRecordedExtent owed = recorded != m_mapRecorded.end() ? recorded->second
                                                                     : CRecordedExtent::Whole(m_dtStart, m_dtEnd);
        const CExportCoverage::Shortfall shortfall = m_coverage.Judge(channel, owed);
        if (shortfall.kind == CExportCoverage::Shortfall::None)
            complete.insert(channel);
        else if (Worse(shortfall, worst))
            worst = shortfall;
    }
    return ShortfallText(worst);
}

QString CYVOClipStream::ShortfallText(const CExportCoverage::Shortfall& shortfall)
{
    const QString at = shortfall.at.toString(kShownTime);
    const QString due = shortfall.due.toString(kShownTime);
    switch (shortfall.kind) {
    case CExportCoverage::Shortfall::Nothing: return tr("Nothing of the recording came.");
    case CExportCoverage::Shortfall::LateStart: return tr("The recording starts at %1, after %2.").arg(at, due);
    case CExportCoverage::Shortfall::EarlyEnd: return tr("The recording ends at %1 of %2.").arg(at, due);
    default: return QString();
    }
}

bool CYVOClipStream::EndIfStalled(qint64 limitMs)
{
    return EndExport(tr("The recorder stopped sending."), CLIP_FAILED, true, limitMs);
}

void CYVOClipStream::OnNotifyMessage(_YVONOTIFYMSG* message)
{
    if (!message)
        return;
    switch (message->nType) {
    case YVO_MSG_DISCONNECTED:
        EndExport(tr("The connection to the recorder was lost."), CLIP_DISCONNECTED, false);
        break;
    case YVO_MSG_EXPORT_STOPPED: FinishExport(message->nParam != 0 || message->nValue != 0); break;
    case YVO_MSG_EXPORT_PROGRESS: Report(CLIP_PROGRESS, std::min<quint64>(message->nParam, 100)); break;
    case YVO_MSG_EXPORT_SIZE:
        // The plug-in keeps its own value; the size itself is passed on, so a message
        // that no receiver takes any more leaves nothing behind.
        if (const auto* size = reinterpret_cast<const unsigned long long*>(message->nParam))
            Report(CLIP_SIZE, *size);
        break;
    default: break;
    }
}

bool CYVOClipStream::IsSound(const _YVOSTREAMDATA& frame)
{
    unsigned fault = 0;
    if (!frame.pData || frame.nLength <= 0)
        fault = FAULT_EMPTY;
    else if (frame.nLength > kMaxFrameBytes)
        fault = FAULT_OVERSIZED;
    if (!fault)
        return true;
    if (!(m_nReportedFaults & fault))
        qDebug("[CYVOClipStream::OnReceive] ERROR - %s frame of channel %u dropped",
               fault == FAULT_EMPTY ? "an empty" : "an oversized", frame.nChannel);
    m_nReportedFaults |= fault;
    return false;
}

void CYVOClipStream::OnReceive(_YVOSTREAMDATA* frame)
{
    if (!frame)
        return;
    QMutexLocker locker(&m_mtData);
    if (m_bStop || !m_bWriterActive)
        return;
    m_sinceFrame.start();
    Engine::CORVIX_CAP_DATA record;
    // Export frames are recorded frames: their time is the first stamp.
    if (!Engine::FillCapData(record, *frame, frame->tmReceive) || !IsSound(*frame))
        return;
    bool written = false;
    if (m_nFormat == FORMAT_MP4) {
        written = m_mp4.AddQueue(&record) == 0 && m_mp4.HoldsVideo(record.nChannel);
        // The first failed write ends the export; the writer has named the cause.
        if (m_mp4.WriteFailed()) {
            StopWriter(false);
            m_bWriteFailed = true;
            locker.unlock();
            Fail(tr("A file of the export could not be written."));
            Report(CLIP_FAILED, 0);
            return;
        }
    } else if (m_nFormat == FORMAT_CLIP) {
        written = m_clip.AddQueue(&record);
    }
    if (written && record.IsVideo())
        m_coverage.Add(record.nChannel, record.TimeMs());
    locker.unlock();
    if (record.stTime.wYear >= 1971)
        UpdateProgress(QDateTime::fromSecsSinceEpoch(record.nSeconds, Qt::UTC));
}

void CYVOClipStream::UpdateProgress(const QDateTime& time)
{
    QMutexLocker locker(&m_mtProgress);
    if ((m_dtLastProgress.isValid() && time < m_dtLastProgress) || m_dtEnd == m_dtStart)
        return;
    const qint64 start = m_dtStart.toSecsSinceEpoch();
    const qint64 span = m_dtEnd.toSecsSinceEpoch() - start;
    if (span <= 0)
        return;
    const qint64 percent = std::clamp<qint64>((time.toSecsSinceEpoch() - start) * 100 / span, 0, 100);
    m_dtLastProgress = time;
    locker.unlock();
    Report(CLIP_PROGRESS, quint64(percent));
}
