#include "CLiveStream.h"

#include "CVistrel.h"
#include "CYVOManage.h"
#include "DispPanel.h"
#include "QGlobalConfig.h"

#include <QMutexLocker>

#include <algorithm>

qint64 CLiveStream::m_nStreamCounter = 0;
QMutex CLiveStream::m_mtStreamCounter;

CLiveStream::CLiveStream(CYVOManage* session, unsigned long long channel, const QString& deviceGuid)
    : m_nChannel(channel), m_strDeviceGuid(deviceGuid), m_pSession(session)
{
}

CLiveStream::~CLiveStream() = default;

void CLiveStream::Start()
{
    m_bStarted = true;
}

void CLiveStream::Stop()
{
    m_bStarted = false;
}

bool CLiveStream::IsStarted() const
{
    return m_bStarted;
}

void CLiveStream::Reset() {}

void CLiveStream::Close()
{
    if (m_pSession)
        m_pSession->DisconnectStream(m_strDeviceGuid);
}

bool CLiveStream::AddRenderChannel(SELVANTAV2::DispPanel* panel, int view)
{
    QMutexLocker locker(&m_mtRender);
    std::list<int>& views = m_mapRenderTargets[panel];
    if (std::find(views.begin(), views.end(), view) != views.end())
        return false;
    views.push_back(view);
    return true;
}

int CLiveStream::RemoveRenderChannel(SELVANTAV2::DispPanel* panel, int view, bool)
{
    QMutexLocker locker(&m_mtRender);
    const auto found = m_mapRenderTargets.find(panel);
    if (found == m_mapRenderTargets.end())
        return 0;
    std::list<int>& views = found->second;
    views.remove(view);
    const int remaining = static_cast<int>(views.size());
    if (remaining == 0)
        m_mapRenderTargets.erase(found);
    return remaining;
}

void CLiveStream::RemoveRenderChannelAll()
{
    QMutexLocker locker(&m_mtRender);
    m_mapRenderTargets.clear();
}

void CLiveStream::RemovePanel(SELVANTAV2::DispPanel* panel)
{
    QMutexLocker locker(&m_mtRender);
    m_mapRenderTargets.erase(panel);
}

int CLiveStream::GetRenderChannelCount()
{
    QMutexLocker locker(&m_mtRender);
    size_t count = 0;
    for (const auto& target : m_mapRenderTargets)
        count += target.second.size();
    return static_cast<int>(count);
}

void CLiveStream::GetRenderControls(std::list<SELVANTAV2::DispPanel*>& panels)
{
    QMutexLocker locker(&m_mtRender);
    for (const auto& target : m_mapRenderTargets)
        panels.push_back(target.first);
}

bool CLiveStream::HasVisibleRenderTarget()
{
    QMutexLocker locker(&m_mtRender);
    for (const auto& target : m_mapRenderTargets) {
        SELVANTAV2::DispPanel* panel = target.first;
        if (!panel || !panel->isVisible())
            continue;
        CVistrel* display = panel->GetVistrel();
        for (int view : target.second) {
            if (display && display->IsShowChannel(view))
                return true;
        }
    }
    return false;
}

void CLiveStream::GetAudioInfo(_AV_CODEC_TYPE& codec, int& bits, int& sampleRate)
{
    codec = AVCODEC_TYPE_NONE;
    bits = 0;
    sampleRate = 0;
}

bool CLiveStream::StartAudioCapture()
{
    return false;
}

void CLiveStream::StopAudioCapture() {}

QSharedPointer<DEVICE_INFO> CLiveStream::GetDeviceEntity() const
{
    QGlobalConfig* config = m_pSession ? m_pSession->GetGlobalConfig() : nullptr;
    return config ? config->GetDevice(m_strDeviceGuid) : QSharedPointer<DEVICE_INFO>();
}

int CLiveStream::GetDeviceManagerID() const
{
    return m_pSession ? m_pSession->GetID() : -1;
}

qint64 CLiveStream::GetNextStreamCounter()
{
    QMutexLocker locker(&m_mtStreamCounter);
    return ++m_nStreamCounter;
}
