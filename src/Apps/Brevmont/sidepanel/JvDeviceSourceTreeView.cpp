#include "JvDeviceSourceTreeView.h"

#include "QJvMenu.h"
#include "QJvStandardItem.h"
#include "TreeIcons.h"

#include <QAction>
#include <QMouseEvent>

namespace UI {

namespace {

constexpr int kAnyChannel = -1;

} // namespace

JvDeviceSourceTreeView::JvDeviceSourceTreeView(QWidget* parent, SvContainer* container)
    : JvSideTreeView(parent, container)
{
}

void JvDeviceSourceTreeView::initDeviceActions()
{
    if (!m_pConnectAction)
        m_pConnectAction = NewAction(tr("Device Connect"), SLOT(slotActDeviceConnect()));
    if (!m_pDisconnectAction)
        m_pDisconnectAction = NewAction(tr("Device Disconnect"), SLOT(slotActDeviceDisconnect()));
}

void JvDeviceSourceTreeView::AddDeviceActions(QJvMenu* menu)
{
    menu->addAction(m_pConnectAction);
    menu->addAction(m_pDisconnectAction);
}

QStandardItem* JvDeviceSourceTreeView::NewDeviceItem(QStandardItem* parent, const TySpDeviceInfo& device,
                                                     eTreeDataType kind)
{
    auto* item = new QJvStandardItem(TreeIcons::DeviceIcon(IsNVRDevice(device->GetDeviceType())),
                                     device->GetDeviceName(true));
    item->setDragEnabled(true);
    item->setDropEnabled(false);
    item->setEditable(false);
    item->setEnabled(false);
    item->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
    item->SetDevice(kind, device);
    QObject::connect(device.data(), &DEVICE_INFO::signalUpdate, item, &QJvStandardItem::slotUpdate,
                     Qt::QueuedConnection);
    if (parent)
        parent->appendRow(item);
    return item;
}

bool JvDeviceSourceTreeView::RecordLists(QStandardItem* item, QList<TySpDeviceGroupInfo>& groups,
                                         QList<TySpDeviceInfo>& devices)
{
    const int kind = QJvStandardItem::KindOf(item);
    if (kind == TREE_DEVICE_GROUP) {
        const TySpDeviceGroupInfo group = QJvStandardItem::GroupOf(item);
        if (group)
            groups << group;
        return bool(group);
    }
    const TySpDeviceInfo device = QJvStandardItem::DeviceOf(item);
    if (device)
        devices << device;
    return bool(device);
}

void JvDeviceSourceTreeView::SendCurrent(bool connect)
{
    QList<TySpDeviceGroupInfo> groups;
    QList<TySpDeviceInfo> devices;
    QStandardItem* item = CurrentItem();
    if (!item || !RecordLists(item, groups, devices))
        return;
    if (connect)
        emit signalDeviceItemConnect(groups, devices, kAnyChannel);
    else
        emit signalDeviceItemDisconnect(groups, devices, kAnyChannel);
}

void JvDeviceSourceTreeView::slotActDeviceConnect()
{
    SendCurrent(true);
}

void JvDeviceSourceTreeView::slotActDeviceDisconnect()
{
    SendCurrent(false);
}

void JvDeviceSourceTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint position = Rounded(event->localPos());
    QStandardItem* item = ItemAt(position);
    QList<TySpDeviceGroupInfo> groups;
    QList<TySpDeviceInfo> devices;
    if (!item || !RecordLists(item, groups, devices))
        return;
    if (!groups.isEmpty() || IsNVRDevice(devices.first()->GetDeviceType())) {
        const QModelIndex index = indexAt(position);
        setExpanded(index, !isExpanded(index));
        return;
    }
    if (item->isEnabled())
        emit signalDeviceItemConnect({}, devices, kAnyChannel);
}

} // namespace UI
