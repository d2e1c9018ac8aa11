#include "CYVOClipStream.h"

#include "YVODefine.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

CYVOClipStream::CYVOClipStream(CYVOManage& session, unsigned long sessionId, long long modelId,
                               std::vector<QString>* devices)
    : m_session(session)
    , m_nSessionID(sessionId)
    , m_nModelID(modelId)
{
    if (devices)
        m_devices = *devices;
}

CYVOClipStream::~CYVOClipStream()
{
    Uninitialize();
}

bool CYVOClipStream::Initialize()
{
    QMutexLocker locker(&m_mutex);
    if (m_bInitialized)
        return true;
    m_nLastPercent = -1;
    if ((m_nFormat & 1) && !m_strFilePath.isEmpty()) {
        m_file.setFileName(m_strFilePath);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qDebug() << "[CYVOClipStream::Initialize] ERROR - cannot open" << m_strFilePath;
            locker.unlock();
            Report(CLIP_FAILED, CLIP_FILE_NOT_OPENED);
            return false;
        }
    }
    m_bInitialized = true;
    return true;
}

void CYVOClipStream::Uninitialize()
{
    QMutexLocker locker(&m_mutex);
    m_bInitialized = false;
    if (m_file.isOpen())
        m_file.close();
}

bool CYVOClipStream::IsInitialized()
{
    QMutexLocker locker(&m_mutex);
    return m_bInitialized;
}

void CYVOClipStream::SetDevices(std::vector<QString>& devices)
{
    QMutexLocker locker(&m_mutex);
    m_devices = devices;
}

std::vector<QString> CYVOClipStream::GetDevices()
{
    QMutexLocker locker(&m_mutex);
    return m_devices;
}

void CYVOClipStream::Report(unsigned message, quint64 value)
{
    NotifyMessage(message, value, 0, false);
}

void CYVOClipStream::OnNotifyMessage(_YVONOTIFYMSG* message)
{
    if (!message)
        return;
    switch (message->nType) {
    case YVO_MSG_DISCONNECTED: Report(CLIP_DISCONNECTED, 0); break;
    case YVO_MSG_EXPORT_STOPPED: Finish(); break;
    case YVO_MSG_EXPORT_PROGRESS: Report(CLIP_PROGRESS, message->nParam); break;
    case YVO_MSG_EXPORT_SIZE: Report(CLIP_SIZE, message->nParam); break;
    default: break;
    }
}

void CYVOClipStream::Finish()
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_file.isOpen())
            m_file.flush();
    }
    Uninitialize();
    Report(CLIP_FINISHED, 0);
}

void CYVOClipStream::OnReceive(_YVOSTREAMDATA* frame)
{
    if (!frame || frame->nMediaType != YVO_MEDIA_VIDEO || !frame->pData || frame->nLength <= 0)
        return;
    QMutexLocker locker(&m_mutex);
    if (!m_bInitialized)
        return;
    if (m_file.isOpen()
        && m_file.write(reinterpret_cast<const char*>(frame->pData), frame->nLength) != frame->nLength) {
        qDebug() << "[CYVOClipStream::OnReceive] ERROR - cannot write" << m_strFilePath;
        m_file.close();
        locker.unlock();
        Report(CLIP_FAILED, CLIP_FILE_NOT_WRITTEN);
        return;
    }
    locker.unlock();
    ReportProgress(frame->tmFrame.time);
}

void CYVOClipStream::ReportProgress(long long frameSeconds)
{
    int percent = -1;
    {
        QMutexLocker locker(&m_mutex);
        const long long start = m_dtStart.toSecsSinceEpoch();
        const long long span = m_dtEnd.toSecsSinceEpoch() - start;
        if (!m_dtStart.isValid() || !m_dtEnd.isValid() || span <= 0)
            return;
        const long long done = std::clamp(frameSeconds - start, 0LL, span);
        const int now = int(done * 100 / span);
        if (now == m_nLastPercent)
            return;
        m_nLastPercent = percent = now;
    }
    Report(CLIP_PROGRESS, quint64(percent));
}
