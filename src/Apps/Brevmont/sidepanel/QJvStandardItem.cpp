#include "QJvStandardItem.h"

#include "DevStatus.h"
#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"
#include "TreeIcons.h"

#include <algorithm>

namespace UI {

namespace {

bool StatusOf(const TySpDeviceInfo& device, QSharedPointer<_DEVSTATUS>& status)
{
    return QDeviceEventManager::GetInstance()->GetDeviceStatus(device->GetGuid(), status) && status;
}

bool AnyChannelRecording(const TySpDeviceInfo& recorder)
{
    for (const TySpDeviceInfo& channel : recorder->GetChildDevices()) {
        QSharedPointer<_DEVSTATUS> status;
        if (channel && StatusOf(channel, status) && status->IsRecording())
            return true;
    }
    return false;
}

} // namespace

QJvStandardItem::QJvStandardItem() = default;

QJvStandardItem::QJvStandardItem(const QString& text) : QStandardItem(text) {}

QJvStandardItem::QJvStandardItem(const QIcon& icon, const QString& text) : QStandardItem(icon, text) {}

QJvStandardItem::QJvStandardItem(int rows, int columns) : QStandardItem(rows, columns) {}

void QJvStandardItem::SetDevice(eTreeDataType kind, const TySpDeviceInfo& device)
{
    m_record = QVariant::fromValue(device);
    setData(int(kind), TREE_KIND_ROLE);
    setData(QVariant::fromValue(LPDEVICE_INFO(device.data())), TREE_RECORD_ROLE);
}

void QJvStandardItem::SetGroup(const TySpDeviceGroupInfo& group)
{
    m_record = QVariant::fromValue(group);
    setData(int(TREE_DEVICE_GROUP), TREE_KIND_ROLE);
    setData(QVariant::fromValue(LPDEVICE_GROUP_INFO(group.data())), TREE_RECORD_ROLE);
}

void QJvStandardItem::SetFavorite(const TySpFavoriteInfo& favorite)
{
    m_record = QVariant::fromValue(favorite);
    setData(int(TREE_FAVORITE), TREE_KIND_ROLE);
    setData(QVariant::fromValue(PFAVORITE_STRUCT(favorite.data())), TREE_RECORD_ROLE);
}

template <class Shared, class Pointer> void QJvStandardItem::SetRecord(eTreeDataType kind, const Shared& record)
{
    m_record = QVariant::fromValue(record);
    setData(int(kind), TREE_KIND_ROLE);
    setData(QVariant::fromValue(Pointer(record.data())), TREE_RECORD_ROLE);
}

void QJvStandardItem::SetMapGroup(const TySpMapGroup& group)
{
    SetRecord<TySpMapGroup, PST_MAP_GROUP>(TREE_MAP_GROUP, group);
}

void QJvStandardItem::SetMap(const TySpMap& map)
{
    SetRecord<TySpMap, PST_MAP>(TREE_MAP, map);
}

void QJvStandardItem::SetMapDeviceGroup(const TySpMapDeviceGroup& group)
{
    SetRecord<TySpMapDeviceGroup, PST_MAP_DEVICE_GROUP>(TREE_MAP_DEVICE_GROUP, group);
}

void QJvStandardItem::SetMapDevice(const TySpMapDevice& device)
{
    SetRecord<TySpMapDevice, PST_MAP_DEVICE>(TREE_DEVICE, device);
}

TySpMapGroup QJvStandardItem::MapGroupOf(const QStandardItem* item)
{
    return NamedRecord<TySpMapGroup>(item, {TREE_MAP_GROUP});
}

TySpMap QJvStandardItem::MapOf(const QStandardItem* item)
{
    return NamedRecord<TySpMap>(item, {TREE_MAP});
}

TySpMapDevice QJvStandardItem::MapDeviceOf(const QStandardItem* item)
{
    return NamedRecord<TySpMapDevice>(item, {TREE_DEVICE, TREE_CHANNEL});
}

int QJvStandardItem::KindOf(const QStandardItem* item)
{
    return item ? item->data(TREE_KIND_ROLE).toInt() : TREE_DEVICE_GROUP;
}

template <class Record>
Record QJvStandardItem::NamedRecord(const QStandardItem* item, std::initializer_list<int> kinds)
{
    const auto* row = dynamic_cast<const QJvStandardItem*>(item);
    const int kind = KindOf(item);
    if (!row || std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        return {};
    return row->m_record.value<Record>();
}

TySpDeviceInfo QJvStandardItem::DeviceOf(const QStandardItem* item)
{
    const TySpDeviceInfo named = NamedRecord<TySpDeviceInfo>(item, {TREE_DEVICE, TREE_CHANNEL});
    return named ? QGlobalConfig::GetInstance()->GetDevice(named->GetGuid()) : TySpDeviceInfo();
}

TySpDeviceGroupInfo QJvStandardItem::GroupOf(const QStandardItem* item)
{
    const TySpDeviceGroupInfo named = NamedRecord<TySpDeviceGroupInfo>(item, {TREE_DEVICE_GROUP});
    return named ? QGlobalConfig::GetInstance()->GetDeviceGroup(named->device_group_guid) : TySpDeviceGroupInfo();
}

TySpFavoriteInfo QJvStandardItem::FavoriteOf(const QStandardItem* item)
{
    const TySpFavoriteInfo named = NamedRecord<TySpFavoriteInfo>(item, {TREE_FAVORITE});
    return named ? QGlobalConfig::GetInstance()->GetFavorite(named->favorite_guid) : TySpFavoriteInfo();
}

void QJvStandardItem::slotUpdate()
{
    const TySpDeviceInfo device = DeviceOf(this);
    if (!device)
        return;
    const QString name = device->GetDeviceName(true);
    if (text() != name)
        setText(name);
    ApplyState(device);
}

bool QJvStandardItem::ApplyState(const TySpDeviceInfo& device)
{
    const JV_DEVICE_TYPE type = device->GetDeviceType();
    const bool recorder = IsNVRDevice(type);
    QSharedPointer<_DEVSTATUS> status;
    quint16 icon = recorder ? TreeIcons::kRecorder : TreeIcons::kDevice;
    bool enabled = false;
    // The look of a recorder's channel rows, when this state sets it.
    bool channelsTouched = true;
    quint16 channelIcon = TreeIcons::kDevice;
    bool channelsEnabled = false;
    if (StatusOf(device, status)) {
        channelsTouched = !status->IsConnected() && !IsNVRCamera(type);
        if (status->IsConnected()) {
            enabled = true;
            if (status->IsRecording()) {
                icon = recorder ? TreeIcons::kRecordingRecorder : TreeIcons::kRecordingCamera;
                MarkRecorderRecording();
            } else if (recorder && AnyChannelRecording(device)) {
                icon = TreeIcons::kRecordingRecorder;
            }
        } else if (IsNVRCamera(type)) {
            const TySpDeviceInfo owner = QGlobalConfig::GetInstance()->GetDevice(device->GetParentGuid());
            QSharedPointer<_DEVSTATUS> ownerStatus;
            if (!owner || !StatusOf(owner, ownerStatus))
                return false;
            enabled = ownerStatus->IsConnected();
        }
    } else {
        switch (device->GetDeviceStatus()) {
        case TREE_CAMERA_CONNECTED:
            enabled = channelsEnabled = true;
            break;
        case TREE_CAMERA_RECORDING:
            enabled = channelsEnabled = true;
            icon = recorder ? TreeIcons::kRecordingRecorder : TreeIcons::kRecordingCamera;
            break;
        case TREE_CAMERA_LOGIN_REFUSED:
        case TREE_CAMERA_CONNECT_FAILED:
            icon = recorder ? TreeIcons::kRecorderWarning : TreeIcons::kDeviceWarning;
            channelIcon = TreeIcons::kDeviceWarning;
            break;
        default:
            break;
        }
    }
    setEnabled(enabled);
    TreeIcons::Set(this, icon);
    if (recorder && channelsTouched)
        SetChildrenLook(channelIcon, channelsEnabled);
    return true;
}

void QJvStandardItem::MarkRecorderRecording()
{
    QStandardItem* owner = QStandardItem::parent();
    const TySpDeviceInfo ownerDevice = DeviceOf(owner);
    if (KindOf(this) != TREE_CHANNEL || !ownerDevice || !IsNVRDevice(ownerDevice->GetDeviceType()))
        return;
    TreeIcons::Set(owner, TreeIcons::kRecordingRecorder);
    owner->setEnabled(true);
}

void QJvStandardItem::SetChildrenLook(quint16 icon, bool enabled)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (QStandardItem* channel = child(row, 0)) {
            TreeIcons::Set(channel, icon);
            channel->setEnabled(enabled);
        }
    }
}

} // namespace UI
