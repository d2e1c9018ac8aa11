// The group buttons of the devices page: add, modify and delete groups in its two trees.
#include "QDeviceRegisterGroupDlg.h"

#include "DeviceType.h"
#include "QAddGroupDlg.h"
#include "QColorMessageBox.h"
#include "QGroupTreeView.h"
#include "QSetupDeviceTreeListModel.h"
#include "QSetupDeviceTreeView.h"
#include "SvSetupContainer.h"

#include <memory>

void QDeviceRegisterGroupDlg::RunGroupDialog(QAddGroupDlg* dialog, bool disableWindow)
{
    if (disableWindow)
        EnableWindow(false);
    dialog->exec();
    if (disableWindow)
        EnableWindow(true);
}

void QDeviceRegisterGroupDlg::FillGroupList(const QList<TySpDeviceInfo>& devices)
{
    const QSet<QString> members = GuidsOf(devices);
    for (const TySpDeviceInfo& device : devices) {
        if (!device || !IsNVRCamera(device->GetDeviceType()))
            DeviceRegisterNotCameraName(device, 0);
        else if (!members.contains(device->GetParentGuid()))
            ShowLoneChannel(device);
    }
}

bool QDeviceRegisterGroupDlg::AddGroup()
{
    if (!m_pGroupTree)
        return false;
    const TySpDeviceGroupInfo selected = m_pGroupTree->getSelectIndexInfo();
    if (!selected || selected->device_group_guid.isEmpty())
        return false;
    auto dialog = std::make_unique<QAddGroupDlg>(this, this, QAddGroupDlg::AddMode);
    QList<TySpDeviceGroupInfo> groups = m_pGroupTree->getGroupAllList(false);
    dialog->BindGroupItems(groups, selected->device_group_guid, QString());
    RunGroupDialog(dialog.get(), true);
    if (!dialog->IsAccepted())
        return false;
    const TySpDeviceGroupInfo parent = dialog->getParentGroupInfo();
    const TySpDeviceGroupInfo group = dialog->getGroupInfo();
    if (!AddGroup(parent, group))
        return false;
    m_pGroupTree->setExpanded(parent, true);
    setCurrentDeviceGroup(group->device_group_guid);
    group->parent_device_group_guid = parent->device_group_guid;
    if (!parent->child_groups.contains(group))
        parent->child_groups << group;
    FillGroupList(dialog->SelectedDevices());
    return true;
}

bool QDeviceRegisterGroupDlg::UpdateGroup(TySpDeviceGroupInfo oldGroup, TySpDeviceGroupInfo replacement)
{
    if (m_pGroupTree)
        m_pGroupTree->updateItem(oldGroup, replacement);
    return true;
}

bool QDeviceRegisterGroupDlg::UpdateGroup()
{
    if (!m_pGroupTree || !m_pDeviceTree)
        return false;
    TySpDeviceGroupInfo selected = m_pGroupTree->getSelectIndexInfo();
    if (!selected || selected->device_group_guid.isEmpty())
        return false;
    const TySpDeviceGroupInfo parent = m_pGroupTree->getSelectParentIndexInfo(selected);
    auto dialog = std::make_unique<QAddGroupDlg>(this, this, QAddGroupDlg::ModifyMode);
    QList<TySpDeviceGroupInfo> groups = m_pGroupTree->getGroupAllList(false);
    dialog->BindGroupItems(groups, parent ? parent->device_group_guid : QString(), selected->device_group_guid);
    RunGroupDialog(dialog.get(), false);
    if (!dialog->IsAccepted())
        return false;
    const TySpDeviceGroupInfo replacement = dialog->getGroupInfo();
    UpdateGroup(selected, replacement);
    if (parent) {
        replacement->parent_device_group_guid = parent->device_group_guid;
        // The replacement takes the old record's place among its parent's sub-groups.
        const int at = parent->child_groups.indexOf(selected);
        if (at >= 0)
            parent->child_groups[at] = replacement;
        else
            parent->child_groups << replacement;
    }
    if (QSetupDeviceTreeListModel* list = m_pDeviceTree->GetModel(replacement->device_group_guid)) {
        list->clear();
        FillGroupList(dialog->SelectedDevices());
    }
    return true;
}

bool QDeviceRegisterGroupDlg::DeleteGroup()
{
    QColorMessageBox question(QColorMessageBox::Question, QString(),
                              tr("Are you sure that you want to delete the selected group(s)?"),
                              QColorMessageBox::OkCancel, this, m_pSetupContainer->mainContainer);
    if (question.exec() != 1 || !m_pGroupTree || !m_pDeviceTree)
        return false;
    TySpDeviceGroupInfo selected = m_pGroupTree->getSelectIndexInfo();
    if (!selected || selected->flag)
        return false;
    const QList<TySpDeviceGroupInfo> subtree = m_pGroupTree->getGroupList(selected);
    TySpDeviceGroupInfo parent = m_pGroupTree->getSelectParentIndexInfo(selected);
    m_pGroupTree->setCurrentIndex(m_pGroupTree->indexAbove(m_pGroupTree->currentIndex()));
    // Every list of the subtree goes, even when one of them is missing.
    for (const TySpDeviceGroupInfo& group : subtree) {
        if (!m_pDeviceTree->RemoveModel(group->device_group_guid))
            qWarning("[QDeviceRegisterGroupDlg::DeleteGroup] ERROR - group %s had no device list",
                     qPrintable(group->device_group_guid));
    }
    m_pGroupTree->removeItem(selected);
    if (parent)
        parent->child_groups.removeAll(selected);
    return true;
}
