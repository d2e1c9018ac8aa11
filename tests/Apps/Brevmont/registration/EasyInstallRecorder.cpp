#include "EasyInstallRecorder.h"

#include "QEasyInstall.h"

namespace {

QString KeyOf(const TySpDeviceInfo& device)
{
    return device->GetMACAddress().isEmpty() ? device->GetUniqueKey() : device->GetMACAddress();
}

} // namespace

EasyInstallRecorder::EasyInstallRecorder(QEasyInstall* engine)
{
    connect(engine, &QEasyInstall::signalDiscoveryDevice, this,
            [this](TySpDeviceInfo device) { Add({Report::Found, KeyOf(device), 0, device}); }, Qt::DirectConnection);
    connect(engine, &QEasyInstall::signalGetDeviceInfo, this,
            [this](TySpDeviceInfo device) { Add({Report::LoggedIn, KeyOf(device), 0, device}); },
            Qt::DirectConnection);
    connect(engine, &QEasyInstall::signalDiscoveryDeviceFailedReason, this,
            [this](QString mac, QString, int code) { Add({Report::Failed, mac, code, {}}); }, Qt::DirectConnection);
    connect(engine, &QEasyInstall::signalFinishDiscovery, this, [this] { Add({Report::Finished, {}, 0, {}}); },
            Qt::DirectConnection);
}

void EasyInstallRecorder::Add(Entry entry)
{
    entry.phase = m_phase.load();
    QMutexLocker lock(&m_mutex);
    m_entries.append(entry);
}

QList<EasyInstallRecorder::Entry> EasyInstallRecorder::all() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

QList<EasyInstallRecorder::Entry> EasyInstallRecorder::of(Report report) const
{
    QList<Entry> found;
    for (const Entry& entry : all()) {
        if (entry.report == report)
            found.append(entry);
    }
    return found;
}

void EasyInstallRecorder::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}
