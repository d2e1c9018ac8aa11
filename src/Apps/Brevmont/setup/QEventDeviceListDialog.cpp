/*
 * Shows a tree of devices with ticks and turns the ticked rows back into device records. Ticks go
 * in through the tree's model and come out through the view's row list.
 */
#include "QEventDeviceListDialog.h"

#include "QEventDeviceTree.h"
#include "QSetupDeviceTreeListModel.h"

#include <QVBoxLayout>

namespace UI {

QEventDeviceListDialog::QEventDeviceListDialog(QWidget* parent)
    : QEventSettingDialog(parent, QT_TRANSLATE_NOOP("QEventSettingDialog", "Device List"),
                          QT_TRANSLATE_NOOP("QEventSettingDialog", "OK"))
{
    // Called here because a virtual call made in the base's constructor would not yet reach this
    // class's makeContentWidget.
    Build();
}

void QEventDeviceListDialog::makeContentWidget()
{
    m_pTree = new QEventDeviceTree(this, 2, true);
    ContentColumn()->addWidget(m_pTree);
}

void QEventDeviceListDialog::SetPreCheckedItems(QList<TySpDeviceInfo> devices)
{
    QSetupDeviceTreeListModel* model = m_pTree->GetSelectModel();
    for (const TySpDeviceInfo& device : devices) {
        if (!device)
            continue;
        model->UpdateCheckItem(device, true);
        for (const TySpDeviceInfo& channel : qAsConst(device->GetChildDevices()))
            model->UpdateCheckItem(channel, true);
    }
    m_pTree->viewport()->update();
}

QList<TySpDeviceInfo> QEventDeviceListDialog::GetCurrentCheckedItems() const
{
    QList<TySpDeviceInfo> devices;
    for (const QModelIndex& row : m_pTree->selectedRowsToUser(true, true)) {
        // A row that yields no device is left out, so the result can be shorter than the list of
        // rows.
        if (const TySpDeviceInfo device = m_pTree->getSelectIndexInfoEx(row))
            devices.append(device);
    }
    return devices;
}

} // namespace UI
