// The live object's operations beyond streams: channel status, logs, camera
// configuration, PTZ, relay lookup and two-way audio.
#include "CYVOLive.h"

#include "CBryLiveUIThread.h"
#include "CBryOrlixCmdManager.h"
#include "CBryStatusItems.h"
#include "CXmlSerializer.h"
#include "CYVOChannelStatusParam.h"

#include <QDebug>

#include <climits>

int CYVOLive::GetChannelStatus(const QString& request, QString* reply)
{
    if (!reply)
        return 0;
    {
        QMutexLocker locker(&m_statusMutex);
        const QDateTime now = m_limits.clock.Now();
        if (m_statusTime.secsTo(now) < m_limits.statusSpacingSeconds)
            return 0;
        m_statusTime = now;
    }
    CYVOChannelStatusParam param;
    if (!CXmlSerializer::FromXml(request, &param))
        return 0;
    m_worker->GetCameraStatus();
    CYVOChannelStatusParam answer;
    CBryStatusItems::Append(m_worker->GetStatusInfo(), answer.listStatusItems);
    if (answer.listStatusItems.empty())
        return 0;
    *reply = CXmlSerializer::ToXml(&answer);
    return reply->isEmpty() ? 0 : 1;
}

int CYVOLive::LogCount(int kind, int firstSelector, int secondSelector, const QDateTime& from, const QDateTime& to,
                       int pageSize)
{
    if (!m_worker->GetLiveCmdManager()->Capabilities().logSearch)
        return -1;
    const CBryLiveCmdManager::LogQuery query{uint32_t(firstSelector), uint32_t(secondSelector),
                                             _DATETIME_PARAM::From(from), _DATETIME_PARAM::From(to),
                                             uint32_t(pageSize)};
    uint32_t count = 0;
    m_worker->GetLogCount(CBryLiveCmdManager::LogKind(kind), query, count);
    return int(std::min<uint32_t>(count, INT_MAX));
}

bool CYVOLive::LogPage(int kind, int firstSelector, int secondSelector, int firstRow, const QDateTime& from,
                       const QDateTime& to, int pageSize, QString& out)
{
    if (!m_worker->GetLiveCmdManager()->Capabilities().logSearch || firstRow < 0)
        return false;
    const CBryLiveCmdManager::LogQuery query{uint32_t(firstSelector), uint32_t(secondSelector),
                                             _DATETIME_PARAM::From(from), _DATETIME_PARAM::From(to),
                                             uint32_t(pageSize)};
    const auto logKind = CBryLiveCmdManager::LogKind(kind);
    const std::shared_ptr<CBryLiveCmdManager> connection = m_worker->GetLogPage(logKind, query, uint32_t(firstRow));
    if (!connection)
        return false;
    out += connection->FormatLog(logKind, firstRow, pageSize);
    return true;
}

int CYVOLive::GetEventLogCount(int secondSelector, int firstSelector, const QDateTime& from, const QDateTime& to,
                               int pageSize)
{
    return LogCount(CBryLiveCmdManager::kEventLog, firstSelector, secondSelector, from, to, pageSize);
}

bool CYVOLive::GetEventLog(int secondSelector, int firstSelector, int firstRow, const QDateTime& from,
                           const QDateTime& to, int pageSize, QString& out)
{
    return LogPage(CBryLiveCmdManager::kEventLog, firstSelector, secondSelector, firstRow, from, to, pageSize, out);
}

int CYVOLive::GetSystemLogCount(int firstSelector, const QDateTime& from, const QDateTime& to, int pageSize)
{
    return LogCount(CBryLiveCmdManager::kSystemLog, firstSelector, 0, from, to, pageSize);
}

bool CYVOLive::GetSystemLog(int firstSelector, int firstRow, const QDateTime& from, const QDateTime& to, int pageSize,
                            QString& out)
{
    return LogPage(CBryLiveCmdManager::kSystemLog, firstSelector, 0, firstRow, from, to, pageSize, out);
}

bool CYVOLive::GetCameraConfig(int channel, bool& fisheye, QString& lensModel, bool&)
{
    if (!m_worker->GetLiveCmdManager()->Capabilities().configTxt)
        return false;
    return m_worker->GetCameraConfig(channel, fisheye, lensModel);
}

int CYVOLive::OnPTZPanTilt(_YVOPTZPANTILT* action)
{
    return m_worker->GetLiveCmdManager()->PTZPanTilt(*action) ? 1 : 0;
}

int CYVOLive::OnPTZPreset(_YVOPTZPRESET* action)
{
    return m_worker->GetLiveCmdManager()->PTZPreset(*action) ? 1 : 0;
}

int CYVOLive::OnPTZPresetSet(_YVOPTZPRESET* action)
{
    return m_worker->GetLiveCmdManager()->PTZSetPreset(*action) ? 1 : 0;
}

int CYVOLive::OnPTZTour(_YVOPTZTOUR* action)
{
    return m_worker->GetLiveCmdManager()->PTZTour(*action) ? 1 : 0;
}

int CYVOLive::OnPTZAux(_YVOPTZAUX*)
{
    return 0;
}

int CYVOLive::OnManualTrigger(_YVOTRIGGERBASE*)
{
    return 0;
}

int CYVOLive::ToggleRelay(const QString&)
{
    qDebug("[CYVOLive::ToggleRelay] INFO - No ToggleRelay()");
    return 0;
}

int CYVOLive::ToggleManualRecording(const QString&)
{
    return 0;
}

const char32_t* CYVOLive::GetStreamName(unsigned long long index)
{
    const QVector<uint> text = QStringLiteral("Video Stream %1").arg(index + 1).toUcs4();
    const int count = std::min<int>(text.size(), int(std::size(m_streamName)) - 1);
    std::copy_n(text.constData(), count, m_streamName);
    m_streamName[count] = 0;
    return m_streamName;
}

int CYVOLive::IsSupportOrlix()
{
    return m_orlix->IsEnabled() ? 1 : 0;
}

int CYVOLive::SetSupportOrlix(int enable, const QString& server, const QString& id, const QString& password)
{
    return m_worker->SetSupportOrlix(enable != 0, server, id, password) ? 1 : 0;
}

bool CYVOLive::GetOrlixAddress(QString& out)
{
    out = m_worker->GetOrlixAddress();
    return !out.isEmpty();
}

int CYVOLive::SetMicData(const char* data, int length)
{
    return m_worker->GetLiveCmdManager()->SetMicData(data, length) ? 1 : 0;
}

int CYVOLive::EnableAudioTwoWay(int on)
{
    return m_worker->GetLiveCmdManager()->EnableAudioTwoWay(on != 0) ? 1 : 0;
}
