#include "DiscoveryRecorder.h"

#include "Scoutra/IDeviceInfo.h"

#include <QMutexLocker>

void DiscoveryRecorder::onDeviceInfo(unsigned char /*status*/, QDeviceInfo* /*description*/) {}

void DiscoveryRecorder::onDiscovery(_DEVICE_INFO_T* device)
{
    auto* worker = qobject_cast<IDeviceInfo*>(QThread::currentThread());
    std::function<void(const _DEVICE_INFO_T&)> hook;
    {
        QMutexLocker lock(&m_mutex);
        m_reports.append({*device, QThread::currentThread(), worker ? int(worker->GetSearchType()) : -1});
        hook = m_hook;
    }
    if (hook)
        hook(*device);
}

int DiscoveryRecorder::count() const
{
    QMutexLocker lock(&m_mutex);
    return m_reports.size();
}

DiscoveryRecorder::Report DiscoveryRecorder::at(int index) const
{
    QMutexLocker lock(&m_mutex);
    return m_reports.value(index);
}

QList<DiscoveryRecorder::Report> DiscoveryRecorder::all() const
{
    QMutexLocker lock(&m_mutex);
    return m_reports;
}

void DiscoveryRecorder::clear()
{
    QMutexLocker lock(&m_mutex);
    m_reports.clear();
}

void DiscoveryRecorder::setHook(std::function<void(const _DEVICE_INFO_T&)> hook)
{
    QMutexLocker lock(&m_mutex);
    m_hook = std::move(hook);
}
