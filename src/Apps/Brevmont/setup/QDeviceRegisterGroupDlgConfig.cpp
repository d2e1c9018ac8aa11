// Loading the devices page from the setup configuration and writing it back.
#include "QDeviceRegisterGroupDlg.h"

#include "DeviceType.h"
#include "QGlobalConfig.h"
#include "QGroupTreeView.h"
#include "QSetupDeviceTreeListModel.h"
#include "QSetupDeviceTreeView.h"

#include <QDebug>
#include <QSet>
#include <QUuid>

namespace {

// Only logs: the callers leave the refused record out of their count and go on with the next one.
void Refused(const char* operation, const QString& what)
{
    qWarning().noquote() << QStringLiteral("[QDeviceRegisterGroupDlg::SaveToDlgItems] ERROR - the setup "
                                           "configuration refused to %1 %2")
                                .arg(QLatin1String(operation), what);
}

// The members of a group with the channels of its recorders, each record once.
QList<TySpDeviceInfo> MembersWithChannels(const TySpDeviceGroupInfo& group)
{
    QList<TySpDeviceInfo> members;
    for (const TySpDeviceInfo& member : group->devices) {
        // A channel may be listed itself and also sit below its recorder. Recorder R with channels
        // C1 and C2, plus C1 listed on its own, gives R, C1, C2.
        if (!members.contains(member))
            members << member;
        for (const TySpDeviceInfo& child : member->GetChildDevices()) {
            if (!members.contains(child))
                members << child;
        }
    }
    return members;
}

} // namespace

// Null entries are skipped and repeated GUIDs collapse into one, so the set can be smaller than
// the list.
QSet<QString> QDeviceRegisterGroupDlg::GuidsOf(const QList<TySpDeviceInfo>& devices)
{
    QSet<QString> guids;
    guids.reserve(devices.size());
    for (const TySpDeviceInfo& device : devices) {
        if (device)
            guids.insert(device->GetGuid());
    }
    return guids;
}

// The GUID is new on every call, so the group has to be found through m_strAllGroupKey; its name
// is translated and an operator's group may share it.
bool QDeviceRegisterGroupDlg::AddDeviceAllGroup()
{
    TySpDeviceGroupInfo all(new _DEVICE_GROUP_INFO);
    all->device_group_guid = QUuid::createUuid().toString();
    all->device_group_name = tr("All Group");
    // slotCurrentGroupChanged reads this flag to disable the modify and delete buttons for this
    // group.
    all->flag = true;
    m_strAllGroupKey = all->device_group_guid;
    AddDeviceAllGroup(TySpDeviceGroupInfo(), all);
    return true;
}

// Makes the tree entry and the device list together under one GUID, which is how a group change
// finds its list. With no group or either view missing, neither is made.
bool QDeviceRegisterGroupDlg::AddGroup(TySpDeviceGroupInfo parent, TySpDeviceGroupInfo group)
{
    if (!group || !m_pGroupTree || !m_pDeviceTree)
        return false;
    m_pGroupTree->insertItem(parent, group);
    return m_pDeviceTree->AddModel(group->device_group_guid, false);
}

bool QDeviceRegisterGroupDlg::AddDeviceAllGroup(TySpDeviceGroupInfo parent, TySpDeviceGroupInfo group)
{
    if (!group || !m_pGroupTree || !m_pDeviceTree)
        return false;
    m_pGroupTree->insertItem(parent, group);
    return m_pDeviceTree->AddModel(group->device_group_guid, true);
}

TySpDeviceGroupInfo QDeviceRegisterGroupDlg::AllGroupRecord() const
{
    return m_pGroupTree ? m_pGroupTree->findItem(m_strAllGroupKey) : TySpDeviceGroupInfo();
}

void QDeviceRegisterGroupDlg::setCurrentDeviceGroup(QString groupGuid)
{
    if (!m_pGroupTree)
        return;
    // An unknown GUID leaves the selection as it was.
    if (const TySpDeviceGroupInfo group = m_pGroupTree->findItem(groupGuid))
        m_pGroupTree->setCurrentItem(group);
}

void QDeviceRegisterGroupDlg::slotCurrentGroupChanged(QString groupGuid)
{
    if (m_pGroupTree) {
        for (const TySpDeviceGroupInfo& group : m_pGroupTree->getGroupAllList(false)) {
            if (group->device_group_guid != groupGuid)
                continue;
            // The page's own "All Group", whatever the operator names other groups.
            for (QWidget* button : {m_pModifyGroupButton, m_pDeleteGroupButton}) {
                // The button pointers start out null, so a group change that comes before they are
                // set skips them.
                if (button)
                    button->setEnabled(!group->flag);
            }
            break;
        }
    }
    // Done even when no group matched above; the buttons then keep their last state.
    if (m_pDeviceTree)
        m_pDeviceTree->ChangeModel(groupGuid);
}

// Fills the all-devices list first, then the channels and streams, then one list per group.
// Returns -1 without a configuration, otherwise 0, even if the views do not exist yet.
int QDeviceRegisterGroupDlg::LoadToDlgItems(QGlobalConfig* config)
{
    if (!config)
        return -1;
    // Remembered before the view check because UpdateData later saves into it; the configuration
    // must stay valid for as long as that can happen.
    m_pGlobalConfig = config;
    if (!m_pDeviceTree || !m_pGroupTree)
        return 0;
    // Thousands of rows: the lists are filled while the view's filter does not follow them.
    m_pDeviceTree->BeginFill();
    const QList<TySpDeviceInfo> devices = config->GetAllDevice(true);
    for (const TySpDeviceInfo& device : devices)
        AddDevice(device, 0, false);
    // A second pass, so that every device has been through AddDevice before a channel is put below
    // its recorder, whichever of the two the configuration lists first.
    for (const TySpDeviceInfo& device : devices) {
        if (!device)
            continue;
        AddDeviceStreams(device, false);
        if (const TySpDeviceInfo parent = config->GetDevice(device->GetParentGuid()))
            AddChildDevice(parent, device, false);
    }
    for (const TySpDeviceGroupInfo& group : config->GetAllDeviceGroup(true)) {
        if (!group)
            continue;
        // Index 0 stands for no parent: 0 passes a null record to AddGroup, while 5 looks up the
        // group with index 5.
        const TySpDeviceGroupInfo parent =
            group->parent_device_group_index ? config->GetDeviceGroup(int(group->parent_device_group_index))
                                             : TySpDeviceGroupInfo();
        AddGroup(parent, group);
        // FillGroupList works on the current list, so the switch has to come first; otherwise the
        // devices would land in the list of the group loaded before.
        m_pDeviceTree->ChangeModel(group->device_group_guid);
        FillGroupList(group->devices);
        for (const TySpDeviceInfo& member : group->devices)
            member->AddGroup(group);
    }
    m_pDeviceTree->EndFill();
    // The loop leaves the last group's list current.
    setCurrentDeviceGroup(m_strAllGroupKey);
    return 0;
}

// A group may list a recorder channel without its recorder (a configuration made elsewhere):
// it is a row of its own in the group's list, as the main window shows it, so that the
// group keeps it when saved. The all-devices list has it below its recorder.
void QDeviceRegisterGroupDlg::ShowLoneChannel(const TySpDeviceInfo& channel)
{
    m_pDeviceTree->insertItem(TySpDeviceInfo(), channel);
}

// Hands out the top-level rows under consecutive keys from 0; channels below a recorder are not
// included. A row without a record uses no key: if row 1 of three has none, rows 0 and 2 get keys
// 0 and 1. Entries already in the map are not cleared, only replaced where keys meet.
void QDeviceRegisterGroupDlg::onBindingItems(QString groupGuid, QMap<int, TySpDeviceInfo>& devices)
{
    if (groupGuid.isEmpty() || !m_pDeviceTree)
        return;
    QSetupDeviceTreeListModel* model = m_pDeviceTree->GetModel(groupGuid);
    if (!model)
        return;
    int key = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (const TySpDeviceInfo device = QSetupDeviceTreeListModel::RecordOf(model->item(row, model->recordColumn())))
            devices.insert(key++, device);
    }
}

void QDeviceRegisterGroupDlg::UpdateData(bool flag)
{
    if (flag || !m_pGlobalConfig)
        return;
    // The configuration is marked as changed only if at least one record was deleted, updated or
    // created.
    if (SaveDeviceData(m_pGlobalConfig) + SaveDeviceGroupData(m_pGlobalConfig) > 0)
        m_pGlobalConfig->SetChangeConfig(QGlobalConfig::ChangeDevices);
}

int QDeviceRegisterGroupDlg::SaveToDlgItems(QGlobalConfig* config, bool)
{
    if (!config)
        return 0;
    return SaveDeviceData(config) + SaveDeviceGroupData(config);
}

void QDeviceRegisterGroupDlg::DropUnsavedRemovals(QGlobalConfig* config, const QSet<QString>& shown)
{
    // Only a kept entry advances the iterator here; for the others erase returns the next
    // position.
    for (auto it = m_listRegistered.begin(); it != m_listRegistered.end();) {
        TySpDeviceInfo device = *it;
        if (device->IsTempDevice() && shown.contains(device->GetGuid())) {
            ++it;
            continue;
        }
        // Registered and removed again before a save: it leaves the setup copy uncounted.
        if (device->IsTempDevice() && !config->DeleteDevice(device, false))
            Refused("delete", device->GetDeviceName());
        it = m_listRegistered.erase(it);
    }
}

int QDeviceRegisterGroupDlg::SaveDeviceData(QGlobalConfig* config)
{
    if (!m_pDeviceTree || !config)
        return 0;
    QList<TySpDeviceInfo> page;
    // Leaving here matters: an empty page list would make every stored device look removed.
    if (!m_pDeviceTree->DeviceAllModelList(page))
        return 0;
    const QSet<QString> shown = GuidsOf(page);
    // Has to run before the removals are gathered, or devices that were never saved would be
    // counted as removed.
    DropUnsavedRemovals(config, shown);
    QList<TySpDeviceInfo> removed;
    for (const TySpDeviceInfo& stored : config->GetAllDevice(true)) {
        if (stored && !stored->GetGuid().isEmpty() && !shown.contains(stored->GetGuid()))
            removed << stored;
    }
    // All at once: the groups and sessions of the copy are gone through once.
    int count = removed.size();
    if (!removed.isEmpty() && !config->DeleteDevice(removed, false)) {
        Refused("delete", QStringLiteral("%1 devices").arg(removed.size()));
        count = 0;
    }
    // Inside this loop the name means the device and hides the GUID set above.
    for (TySpDeviceInfo shown : qAsConst(page)) {
        if (!shown || shown->GetGuid().isEmpty())
            continue;
        const TySpDeviceInfo stored = config->GetDevice(shown->GetGuid());
        // Three cases: a permanent stored record is updated if it differs, a temporary device of
        // the page becomes permanent, and whatever is left is created.
        if (stored && !stored->IsTempDevice()) {
            if (QGlobalConfig::IsEqualDeviceInfo(stored, shown))
                continue;
            if (config->UpdateDevice(shown, false))
                ++count;
            else
                Refused("update", shown->GetDeviceName());
        } else if (shown->IsTempDevice()) {
            // Cleared before GiveKey, so that a record stored again there is already permanent.
            shown->SetTempDevice(false);
            m_listRegistered.removeAll(shown);
            GiveKey(config, shown);
            ++count;
        } else {
            GiveKey(config, shown);
            if (config->CreateDevice(shown, false, false))
                ++count;
            else
                Refused("create", shown->GetDeviceName());
        }
    }
    return count;
}

// A saved device is known by its key from now on, so that it can be placed on a map before
// setup closes; the merge stores it under that key.
void QDeviceRegisterGroupDlg::GiveKey(QGlobalConfig* config, TySpDeviceInfo& device)
{
    // An existing key is never replaced.
    if (!device->GetUniqueKey().isEmpty())
        return;
    device->SetUniqueKey(QUuid::createUuid().toString());
    // The copy finds its records by key: a record there is stored again under the new one.
    if (config->GetDevice(device->GetGuid()))
        config->UpdateDevice(device, false);
}

int QDeviceRegisterGroupDlg::SaveDeviceGroupData(QGlobalConfig* config)
{
    if (!m_pGroupTree || !m_pDeviceTree || !config)
        return 0;
    int count = 0;
    for (TySpDeviceGroupInfo stored : config->GetAllDeviceGroup(true)) {
        // A stored group that the tree still holds stays; the others are deleted.
        if (!stored || stored->device_group_guid.isEmpty() || !m_pGroupTree->getGroupList(stored).isEmpty())
            continue;
        if (config->DeleteDeviceGroup(stored, false))
            ++count;
        else
            Refused("delete the group", stored->device_group_name);
    }
    for (TySpDeviceGroupInfo group : m_pGroupTree->getGroupAllList(true)) {
        if (!group || group->device_group_guid.isEmpty())
            continue;
        // Taken before the group's device list is overwritten below. Afterwards the old members
        // are gone, and going from A, B to A alone could pass as no change.
        QList<TySpDeviceInfo> before = MembersWithChannels(group);
        QList<TySpDeviceInfo> now;
        m_pDeviceTree->SelectModelList(group->device_group_guid, now);
        now.removeAll(TySpDeviceInfo());
        group->devices = now;
        const TySpDeviceGroupInfo stored = config->GetDeviceGroup(group->device_group_guid);
        if (stored) {
            // Both checks must agree before the group is skipped: the first compares the records,
            // the second the members before and now.
            if (QGlobalConfig::IsEqualDeviceGroupInfo(stored, group) && QGlobalConfig::IsEqualDeviceList(before, now))
                continue;
            if (config->UpdateDeviceGroup(group, false))
                ++count;
            else
                Refused("update the group", group->device_group_name);
        } else if (config->CreateDeviceGroup(group, false)) {
            ++count;
        } else {
            Refused("create the group", group->device_group_name);
        }
    }
    return count;
}
