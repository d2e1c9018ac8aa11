/*
 * Shows and edits the maps of the hub it is given, using a model of its own instead of the
 * container's shared one. Header buttons act on the remembered row: adding and editing go through
 * a dialog, deleting walks down from the chosen group or map and marks and removes the contents
 * before their owner. After a deletion the hub's change signal is emitted, and this tree answers
 * that signal by reloading.
 */
#include "JvSetupMapTreeView.h"

#include "JvMapTreeItemModel.h"
#include "MapCtrlManager.h"
#include "QColorMessageBox.h"
#include "QJvStandardItem.h"
#include "QMapAddMapGroupDlg.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

namespace UI {

JvSetupMapTreeView::JvSetupMapTreeView(QWidget* parent, SvContainer* container, MapCtrlManager* manager)
    : JvMapTreeBase(parent, container, manager)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    if (m_pSkin)
        setIndentation(m_pSkin->get_coordinate_size(61));
    auto* model = new JvMapTreeItemModel(this);
    model->SetCount(0);
    model->setHorizontalHeaderLabels({tr("Map")});
    SetModel(model);
    // The first load waits for this constructor because it calls LoadedCount(), which is pure
    // virtual in the base class. SetModel() has to come before it, since without a model nothing
    // is loaded.
    loadModelData();
    connect(m_pManager, &MapCtrlManager::signalChangeMapConfig, this, &JvSetupMapTreeView::slotChangeConfig);
}

void JvSetupMapTreeView::slotChangeConfig(bool)
{
    loadModelData();
}

void JvSetupMapTreeView::slotHeaderButtonClicked(const QString& text)
{
    QStandardItem* item = RememberedItem();
    if (text == QLatin1String("Add") || text == QLatin1String("Edit")) {
        OpenMapDialog(text == QLatin1String("Add"), item);
        return;
    }
    // The question is asked last, so it appears only for "Delete" with a remembered row.
    if (text != QLatin1String("Delete") || !item || !AskDelete())
        return;
    const int kind = QJvStandardItem::KindOf(item);
    if (kind == TREE_MAP_GROUP) {
        const TySpMapGroup row = QJvStandardItem::MapGroupOf(item);
        if (const TySpMapGroup group = row ? m_pManager->GetMapGroup(row->map_group_guid) : TySpMapGroup())
            DeleteMapGroup(group);
    } else if (kind == TREE_MAP) {
        const TySpMap row = QJvStandardItem::MapOf(item);
        const TySpMap map = row ? m_pManager->GetMap(row->map_guid) : TySpMap();
        // DeleteMap() needs the id of the group that lists the map, which the row does not carry.
        // A map that no group lists is not deleted.
        const TySpMapGroup group = map ? GroupOfMap(map->map_guid) : TySpMapGroup();
        if (group)
            DeleteMap(group->map_group_guid, map);
    } else {
        // Rows of other kinds, such as device groups, change nothing and send no signal.
        return;
    }
    // Cleared before the signal, whose handler rebuilds the rows.
    m_rememberedIndex = QPersistentModelIndex();
    emit m_pManager->signalChangeMapConfig(true);
}

void JvSetupMapTreeView::OpenMapDialog(bool add, QStandardItem* item)
{
    const int kind = item ? QJvStandardItem::KindOf(item) : -1;
    const TySpMapGroup groupRow = kind == TREE_MAP_GROUP ? QJvStandardItem::MapGroupOf(item) : TySpMapGroup();
    const TySpMap mapRow = kind == TREE_MAP ? QJvStandardItem::MapOf(item) : TySpMap();
    TySpMapGroup group = groupRow ? m_pManager->GetMapGroup(groupRow->map_group_guid) : TySpMapGroup();
    TySpMap map = mapRow ? m_pManager->GetMap(mapRow->map_guid) : TySpMap();
    // Editing needs a live group or map; adding can go on with neither.
    if (!add && !group && !map)
        return;
    // For a map row, the group is the one that lists the map.
    if (map)
        group = GroupOfMap(map->map_guid);
    // The mode is 0 for adding, 1 for editing a map and 2 for editing a group.
    QMapAddMapGroupDlg dialog(m_pManager, this, add ? 0 : map ? 1 : 2);
    // When adding, a group is preset only if a group row is remembered. With a map remembered, its
    // group is known here but not handed to the dialog.
    if (group && (!add || groupRow))
        dialog.SetCurrentGroup(group);
    if (!add && map)
        dialog.SetCurrentMap(map);
    if (dialog.built())
        dialog.exec();
}

bool JvSetupMapTreeView::AskDelete()
{
    QColorMessageBox box(QColorMessageBox::Question, QString(),
                         tr("Are you sure that you want to delete the selected Item?"), QColorMessageBox::YesNo, this,
                         m_pContainer);
    box.exec();
    return box.clickedButtonId == 2;
}

TySpMapGroup JvSetupMapTreeView::GroupOfMap(const QString& mapGuid)
{
    // Maps hold no link to their group here, so each group's list of map ids is searched.
    for (const TySpMapGroup& group : m_pManager->GetAllMapGroup(false)) {
        if (m_pManager->GetMapGroupToMap(group->map_group_guid).contains(mapGuid))
            return group;
    }
    return {};
}

// Deletes depth first. For group A with sub-group B holding map M, the order is M's contents, M,
// B, A, so each owner is still known to the hub while its contents are removed.
void JvSetupMapTreeView::DeleteMapGroup(TySpMapGroup group)
{
    for (const TySpMapGroup& child : m_pManager->GetAllMapGroup(false)) {
        if (child->parent_map_group_guid == group->map_group_guid && !child->is_deleted)
            DeleteMapGroup(child);
    }
    for (const QString& mapGuid : m_pManager->GetMapGroupToMap(group->map_group_guid)) {
        // Ids without a map record are passed over.
        if (const TySpMap map = m_pManager->GetMap(mapGuid))
            DeleteMap(group->map_group_guid, map);
    }
    group->MarkDeleted();
    m_pManager->DeleteMapGroup(group, true);
}

void JvSetupMapTreeView::DeleteMap(const QString& groupGuid, TySpMap map)
{
    // The contents go first, because they are found through the hub's lists for this map.
    DeleteMapContents(map);
    map->MarkDeleted();
    m_pManager->DeleteMap(groupGuid, map, true);
}

void JvSetupMapTreeView::DeleteMapContents(const TySpMap& map)
{
    // For each device group, the devices go before the group itself, whose id is needed to remove
    // them. Missing records are skipped, so a partly filled list does not stop the rest.
    for (const QString& groupGuid : m_pManager->GetMapToMapDeviceGroup(map->map_guid)) {
        TySpMapDeviceGroup group = m_pManager->GetMapDeviceGroup(groupGuid);
        if (!group)
            continue;
        for (const QString& deviceGuid : m_pManager->GetMapDeviceGroupToDevice(group->group_guid)) {
            TySpMapDevice device = m_pManager->GetMapDevice(deviceGuid);
            if (!device)
                continue;
            device->MarkDeleted();
            m_pManager->DeleteMapDevice(group->group_guid, device, true);
        }
        group->MarkDeleted();
        m_pManager->DeleteMapDeviceGroup(group, true);
    }
}

} // namespace UI
