/*
 * Compares the two configurations by key, then passes each difference to the shared steps as a
 * pair: a row write and the change to the running configuration that follows it. Add pairs its
 * insert with Create, Update its row with Replace, and Remove its deletions with Delete. Run sorts
 * every device before the first write, and the records object is told which devices come and go.
 * Recorder channels take a path of their own throughout, because they depend on their recorder's
 * session.
 */
#include "SetupDeviceMerge.h"

#include "CYVOManager.h"
#include "DeviceType.h"
#include "DeviceViews.h"
#include "DispPanel.h"
#include "PlaybackPanel.h"
#include "QConfigDatabase.h"
#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"
#include "SetupMergeRecords.h"
#include "SetupMergeSteps.h"

#include <QDebug>
#include <QSet>

namespace SELVANTAV2 {

namespace {

Database::QConfigDatabase* Db()
{
    return Database::QConfigDatabase::GetInstance();
}

// The row that the running record gets: its own identity with the fields setup edits.
TySpDeviceInfo EditedRow(const TySpDeviceInfo& device, const TySpDeviceInfo& edited)
{
    // A fresh record, so that preparing the row leaves the running device untouched until Replace.
    TySpDeviceInfo row(new DEVICE_INFO);
    DEVICE_INFO::CopyEssentialData(*device, *row);
    row->SetSequence(device->GetSequence());
    // Copied last, so that the setup values win wherever both copies set the same field.
    DEVICE_INFO::CopyDeviceDataUsingSetup(*edited, *row);
    return row;
}

} // namespace

SetupDeviceMerge::SetupDeviceMerge(QGlobalConfig* setup, QGlobalConfig* running, const DeviceViews& views,
                                   SetupMergeSteps& steps, SetupMergeRecords& records)
    : m_pSetup(setup)
    , m_pRunning(running)
    , m_views(views)
    , m_steps(steps)
    , m_records(records)
{
}

void SetupDeviceMerge::Run()
{
    // The three lists are complete before anything is written, so the comparison sees both
    // configurations as they were.
    QList<TySpDeviceInfo> added;
    for (const TySpDeviceInfo& device : m_pSetup->GetAllDevice(true)) {
        if (!m_pRunning->GetDeviceByUniqueKey(device->GetUniqueKey()))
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
    for (const TySpDeviceInfo& device : qAsConst(removed))
        m_records.Removed(device);
    for (const TySpDeviceInfo& device : qAsConst(added))
        Add(device);
    for (const auto& pair : qAsConst(kept))
        Update(pair.first, pair.second);
    Remove(removed);
}

void SetupDeviceMerge::Add(const TySpDeviceInfo& device)
{
    // Channels come with their recorder.
    if (IsNVRCamera(device->GetDeviceType()))
        return;
    // Stored as it runs: a row without its events would read as changed at the next merge
    // and come back without them after a restart.
    device->SetEnableEvent(true);
    for (const TySpDeviceInfo& channel : device->GetChildDevices()) {
        if (channel)
            channel->SetEnableEvent(true);
    }
    // Both lambdas hold the shared pointer by value, so the record given to the insert is the very
    // one that Create later hands to the running configuration.
    const bool stored = m_steps.Write([device] { return Db()->insertTblSavedDevices(QList<TySpDeviceInfo>{device}); },
                                      [this, device] { Create(device); });
    // Without a stored row, neither the device nor its channels are noted as added.
    if (!stored)
        return;
    m_records.Added(device);
    for (const TySpDeviceInfo& channel : device->GetChildDevices()) {
        if (channel)
            m_records.Added(channel);
    }
}

void SetupDeviceMerge::Create(const TySpDeviceInfo& device)
{
    // A second handle on the same record, not a copy: what is set here is seen by everyone who
    // holds the device.
    TySpDeviceInfo record = device;
    record->SetManagerID(-1);
    // The sequence its row was given, which creating the record numbers anew.
    unsigned int sequence = record->GetSequence();
    // A refused recorder ends the work here, so none of its channels is created without it. A
    // refused channel is logged and the loop goes on to the next.
    if (!m_pRunning->CreateDevice(record, false, true)) {
        Refused("create", record);
        return;
    }
    record->SetSequence(sequence);
    record->SetEnableEvent(true);
    for (TySpDeviceInfo channel : record->GetChildDevices()) {
        // The recorder had to be created first, since its channels take their parent index and
        // GUID from it.
        channel->SetParentDeviceIndex(record->GetDeviceIndex());
        channel->SetParentGuid(record->GetGuid());
        sequence = channel->GetSequence();
        if (!m_pRunning->CreateDevice(channel, false, true))
            Refused("create", channel);
        channel->SetSequence(sequence);
        channel->SetEnableEvent(true);
    }
}

void SetupDeviceMerge::Update(const TySpDeviceInfo& device, const TySpDeviceInfo& edited)
{
    // An unedited device costs neither a row write nor its running session.
    if (QGlobalConfig::IsEqualDeviceInfoUsingSetup(edited, device))
        return;
    const TySpDeviceInfo row = EditedRow(device, edited);
    // The row keeps the event state the record runs with, which the replacement restores.
    row->SetEnableEvent(device->GetEnableEvent());
    m_steps.Write([row] { return Db()->updateTblDevices(QList<TySpDeviceInfo>{row}); },
                  [this, device, edited] { Replace(device, edited); });
}

void SetupDeviceMerge::Replace(const TySpDeviceInfo& device, const TySpDeviceInfo& edited)
{
    TySpDeviceInfo record = device;
    // Saved before events are switched off for the exchange, and put back as the last step.
    const bool events = record->GetEnableEvent();
    record->SetEnableEvent(false);
    QDeviceEventManager::GetInstance()->RemoveEvent(record->GetGuid());
    const bool channel = IsNVRCamera(record->GetDeviceType());
    // A recorder channel starts no session of its own; it skips the release and gets its manager
    // from the recorder in LinkChannel.
    if (!channel) {
        // Views and session are let go while the record still holds its old data, before the copy
        // below overwrites it.
        ReleaseViews(record);
        m_pRunning->ReleaseSessions({record});
    }
    record->SetManagerID(-1);
    DEVICE_INFO::CopyDeviceDataUsingSetup(*edited, *record);
    if (channel)
        LinkChannel(record);
    else
        m_pRunning->StartDeviceSession(record, true);
    if (!m_pRunning->UpdateDevice(record, false))
        Refused("update", record);
    record->SetEnableEvent(events);
}

// All at once: a few statements and one walk of the groups and maps for many devices. A
// recorder's row goes with the rows of its channels; a channel removed on its own goes alone.
void SetupDeviceMerge::Remove(const QList<TySpDeviceInfo>& removed)
{
    if (removed.isEmpty())
        return;
    // Read while the running configuration still holds the placements; both passes then work from
    // this one list.
    const QList<QPair<QString, TySpMapDevice>> placements = m_pRunning->PlacementsOf(removed);
    QList<qint64> rows;
    for (const TySpDeviceInfo& device : removed) {
        // A device without a positive index adds no row to delete, but Delete still takes it out
        // of the running configuration.
        if (device->GetDeviceIndex() > 0)
            rows << device->GetDeviceIndex();
    }
    m_steps.Write(
        [placements, rows] {
            // Placement rows go before the device rows, and the first failure ends the step before
            // any device row is deleted by it.
            for (const auto& placement : placements) {
                const QString item = placement.second->map_dev_guid;
                if (!Db()->deleteTblMapDevice(item) || !Db()->deleteTblMapDeviceGroupToDevice(placement.first, item))
                    return false;
            }
            return Db()->deleteTblDevices(rows);
        },
        [this, removed, placements] { Delete(removed, placements); });
}

void SetupDeviceMerge::Delete(const QList<TySpDeviceInfo>& removed,
                              const QList<QPair<QString, TySpMapDevice>>& placements)
{
    QList<TySpDeviceInfo> sessions;
    for (TySpDeviceInfo device : removed) {
        device->SetEnableEvent(false);
        QDeviceEventManager::GetInstance()->RemoveEvent(device->GetGuid());
        ReleaseViews(device);
        // Channels are left out because they share their recorder's manager; the sessions
        // collected here are released in one call after the loop.
        if (!IsNVRCamera(device->GetDeviceType())) {
            qDebug("Delete YVOManage::%d", device->GetManagerID());
            sessions << device;
        }
    }
    m_pRunning->ReleaseSessions(sessions);
    // Their e-map placements (a recorder's: its channels' too) leave the running maps with them.
    for (auto placement : placements)
        m_pRunning->DeleteMapDevice(placement.first, placement.second, false);
    // Emitted once for the whole batch, when the sessions and placements have been released but
    // before the devices themselves are deleted.
    emit m_pRunning->signalDeviceUpdate();
    if (!m_pRunning->DeleteDevice(removed, false))
        qWarning("[SetupDeviceMerge::Run] ERROR - the running configuration refused to delete %d devices",
                 removed.size());
}

void SetupDeviceMerge::LinkChannel(const TySpDeviceInfo& channel)
{
    // Without a running recorder of that index the channel gets no manager here, but its view
    // titles are still refreshed.
    if (const TySpDeviceInfo recorder = m_pRunning->GetDevice(int(channel->GetParentDeviceIndex()))) {
        channel->SetParentGuid(recorder->GetGuid());
        channel->SetManagerID(recorder->GetManagerID());
        // The record is updated in place and may be listed already; the check keeps it from
        // appearing twice.
        if (!recorder->GetChildDevices().contains(channel))
            recorder->GetChildDevices().append(channel);
    }
    for (const DeviceViews::View& view : m_views.Of(channel->GetGuid()))
        view.first->UpdateDeviceTitle(view.second, channel->GetDeviceName(true));
}

void SetupDeviceMerge::ReleaseViews(const TySpDeviceInfo& device)
{
    QStringList guids;
    // A recorder's views are looked up by the GUIDs of its channels, not by its own: one with 4
    // channels gives 4 lookups.
    if (IsNVRDevice(device->GetDeviceType())) {
        for (const TySpDeviceInfo& channel : device->GetChildDevices())
            guids << channel->GetGuid();
    } else {
        guids << device->GetGuid();
    }
    for (const QString& guid : qAsConst(guids)) {
        for (const DeviceViews::View& view : m_views.Of(guid)) {
            // Live panels close the stream and playback panels disconnect the camera; a panel of
            // neither kind is left alone.
            if (DeviceViews::IsLiveKind(view.first->getClassification()))
                view.first->CloseStream(view.second);
            else if (auto* playback = qobject_cast<PlaybackPanel*>(view.first))
                playback->disconnectCamera(view.second, false);
        }
    }
}

void SetupDeviceMerge::Refused(const char* operation, const TySpDeviceInfo& device)
{
    // A refusal is only logged, because the rows are written by then and the remaining devices
    // still have to follow.
    qWarning().noquote() << QStringLiteral("[SetupDeviceMerge::Run] ERROR - the running configuration refused to %1 "
                                           "the device %2")
                                .arg(QLatin1String(operation), device->GetDeviceName());
}

} // namespace SELVANTAV2
