#include "SetupDeviceMerge.h"

#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceType.h"
#include "DeviceViews.h"
#include "PlaybackPanel.h"
#include "DispPanel.h"
#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"

#include <QDebug>

namespace SELVANTAV2 {

SetupDeviceMerge::SetupDeviceMerge(QGlobalConfig* setup, QGlobalConfig* running, const DeviceViews& views)
    : m_pSetup(setup)
    , m_pRunning(running)
    , m_views(views)
{
}

void SetupDeviceMerge::Run()
{
    QList<TySpDeviceInfo> added;
    for (const TySpDeviceInfo& device : m_pSetup->GetAllDevice(true)) {
        if (device->GetUniqueKey().isEmpty())
            added << device;
    }
    QList<QPair<TySpDeviceInfo, TySpDeviceInfo>> kept;
    QList<TySpDeviceInfo> removed;
    for (const TySpDeviceInfo& device : m_pRunning->GetAllDevice(true)) {
        // A record never stored has no key to be matched by; it stays as it is.
        if (device->GetUniqueKey().isEmpty())
            continue;
        if (const TySpDeviceInfo edited = m_pSetup->GetDeviceByUniqueKey(device->GetUniqueKey()))
            kept << qMakePair(device, edited);
        else
            removed << device;
    }
    for (const TySpDeviceInfo& device : qAsConst(added))
        Add(device);
    for (const auto& pair : qAsConst(kept))
        Update(pair.first, pair.second);
    for (const TySpDeviceInfo& device : qAsConst(removed))
        Remove(device);
}

void SetupDeviceMerge::Add(TySpDeviceInfo device)
{
    // Channels come with their recorder.
    if (IsNVRCamera(device->GetDeviceType()))
        return;
    device->SetManagerID(-1);
    if (!m_pRunning->CreateDevice(device, true, true)) {
        Refused("create", device);
        return;
    }
    device->SetEnableEvent(true);
    for (TySpDeviceInfo channel : device->GetChildDevices()) {
        channel->SetParentDeviceIndex(device->GetDeviceIndex());
        channel->SetParentGuid(device->GetGuid());
        if (!m_pRunning->CreateDevice(channel, true, true))
            Refused("create", channel);
        channel->SetEnableEvent(true);
    }
}

void SetupDeviceMerge::Update(TySpDeviceInfo device, const TySpDeviceInfo& edited)
{
    // The event flag of a running record is the merge's own (on for a device it adds, given
    // back after an update) and no setup page edits it, while the copy holds the row's: the
    // copy takes the running one, so that the flag alone changes no device, and the row of a
    // changed one gets the state the device runs with.
    edited->SetEnableEvent(device->GetEnableEvent());
    if (QGlobalConfig::IsEqualDeviceInfoUsingSetup(edited, device))
        return;
    const bool events = device->GetEnableEvent();
    device->SetEnableEvent(false);
    QDeviceEventManager::GetInstance()->RemoveEvent(device->GetGuid());
    const bool channel = IsNVRCamera(device->GetDeviceType());
    if (!channel) {
        ReleaseViews(device);
        EndSession(device);
    }
    device->SetManagerID(-1);
    // The device keeps its links to the running groups.
    DEVICE_INFO::CopyDeviceDataUsingSetup(*edited, *device);
    if (channel)
        LinkChannel(device);
    else
        m_pRunning->StartDeviceSession(device, true);
    if (!m_pRunning->UpdateDevice(device, true))
        Refused("update", device);
    device->SetEnableEvent(events);
}

void SetupDeviceMerge::Remove(TySpDeviceInfo device)
{
    // The channels of a removed recorder went with it.
    if (!m_pRunning->GetDevice(device->GetGuid()))
        return;
    device->SetEnableEvent(false);
    QDeviceEventManager::GetInstance()->RemoveEvent(device->GetGuid());
    ReleaseViews(device);
    if (!IsNVRCamera(device->GetDeviceType())) {
        qDebug("Delete YVOManage::%d", device->GetManagerID());
        EndSession(device);
    }
    // Its e-map placements (a recorder's: its channels' too) leave the running maps with it.
    m_pRunning->removeDevicetoMap(device, true);
    if (!m_pRunning->DeleteDevice(device, true))
        Refused("delete", device);
}

void SetupDeviceMerge::EndSession(const TySpDeviceInfo& device)
{
    CYVOManager* registry = m_pRunning->GetYVOManager();
    if (!registry)
        return;
    if (CYVOManage* session = registry->Get(device->GetManagerID()))
        session->Disconnect();
    registry->Delete(device->GetManagerID());
    // The registry renumbers the sessions left: the old id may now name another device's.
    device->SetManagerID(-1);
    for (const TySpDeviceInfo& channel : device->GetChildDevices())
        channel->SetManagerID(-1);
}

void SetupDeviceMerge::LinkChannel(const TySpDeviceInfo& channel)
{
    if (const TySpDeviceInfo recorder = m_pRunning->GetDevice(int(channel->GetParentDeviceIndex()))) {
        channel->SetParentGuid(recorder->GetGuid());
        channel->SetManagerID(recorder->GetManagerID());
        if (!recorder->GetChildDevices().contains(channel))
            recorder->GetChildDevices().append(channel);
    }
    for (const DeviceViews::View& view : m_views.Of(channel->GetGuid()))
        view.first->UpdateDeviceTitle(view.second, channel->GetDeviceName(true));
}

void SetupDeviceMerge::ReleaseViews(const TySpDeviceInfo& device)
{
    QStringList guids;
    if (IsNVRDevice(device->GetDeviceType())) {
        for (const TySpDeviceInfo& channel : device->GetChildDevices())
            guids << channel->GetGuid();
    } else {
        guids << device->GetGuid();
    }
    for (const QString& guid : qAsConst(guids)) {
        for (const DeviceViews::View& view : m_views.Of(guid)) {
            if (DeviceViews::IsLiveKind(view.first->getClassification()))
                view.first->CloseStream(view.second);
            else if (auto* playback = qobject_cast<PlaybackPanel*>(view.first))
                playback->disconnectCamera(view.second, false);
        }
    }
}

void SetupDeviceMerge::Refused(const char* operation, const TySpDeviceInfo& device)
{
    qWarning().noquote() << QStringLiteral("[SetupDeviceMerge::Run] ERROR - the running configuration refused to %1 "
                                           "the device %2")
                                .arg(QLatin1String(operation), device->GetDeviceName());
}

} // namespace SELVANTAV2
