/*
 * Lets the user pick a device group of the current map and tick the devices it should hold, in
 * mode 0 for adding and in mode 1 for modifying. Construction fills the group list and the device
 * tree, and choosing a group re-ticks the tree from that group's placements. New, edited and
 * deleted groups are only collected in lists while the dialog is open. slotOkButton then hands
 * these lists to the manager and brings the group's placements in line with the ticks.
 */
#include "QMapAddDeviceDlg.h"

#include "DeviceType.h"
#include "MapCtrlManager.h"
#include "MapGeometry.h"
#include "PirelFactory.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QMapAddDeviceGroupDlg.h"
#include "QPirelButton.h"
#include "QSetupDeviceTreeView.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>
#include <Basis/Common/MapPalette.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kGridRows = 100;

struct Kind
{
    int main;
    int sub;
};

// Maps a device type to the two type numbers of a placement. JV_DEVICE_TYPE_NVR gives {3, 7},
// which IsRecorder accepts, while JV_DEVICE_TYPE_ARDOVA_NVR_CAM gives {4, 8} and passes as a
// camera. Types not listed become {5, 0} and so can be placed as well.
Kind KindOf(JV_DEVICE_TYPE type)
{
    switch (type) {
    case JV_DEVICE_TYPE_ARDOVA_CAMERA:
    case JV_DEVICE_TYPE_ONVIF_CAMERA:
    case JV_DEVICE_TYPE_UDP:
    case JV_DEVICE_TYPE_ORVANTE:
        return {0, 0};
    case JV_DEVICE_TYPE_DVR:
        return {1, 5};
    case JV_DEVICE_TYPE_CHILD_CAMERA:
        return {2, 6};
    case JV_DEVICE_TYPE_ARDOVA_NVR:
    case JV_DEVICE_TYPE_NVR:
    case JV_DEVICE_TYPE_VODO:
        return {3, 7};
    case JV_DEVICE_TYPE_ARDOVA_NVR_CAM:
    case JV_DEVICE_TYPE_VODO_NVR_CAM:
        return {4, 8};
    default:
        return {5, 0};
    }
}

// Tests the main types that KindOf gives to the DVR and NVR cases; the placement must not be null.
bool IsRecorder(const TySpMapDevice& placement)
{
    return placement->dev_main_type == 1 || placement->dev_main_type == 3;
}

} // namespace

QMapAddDeviceDlg::QMapAddDeviceDlg(MapCtrlManager* manager, QWidget* parent, unsigned char mode)
    : MapEditDialog(parent), m_nMode(mode), m_pManager(manager), m_pParentPage(parent),
      m_pConfig(m_pContext->setupConfig)
{
    // Without a skin or setup configuration nothing is built, as the code below dereferences both.
    if (!m_pSkin || !m_pConfig)
        return;
    m_bBuilt = initialize();
    if (!m_bBuilt && m_nMode == 0)
        Tell(QColorMessageBox::Warning, tr("Please select map first."));
}

bool QMapAddDeviceDlg::initialize()
{
    return m_pManager->GetCurrentMap() && InitDlgItems();
}

bool QMapAddDeviceDlg::InitDlgItems()
{
    if (!BuildFrame(m_nMode == 0 ? tr("Add Device") : tr("Device Modify"), "QMapAddDeviceDlg::InitDlgItems",
                    m_pSkin->get_coordinate_size(51)))
        return false;
    for (auto [button, image] : {std::pair{&m_pEdit, 120u}, std::pair{&m_pDelete, 121u}}) {
        *button = CreatePirelButton(ePirelType(6), QSize(28, 28), QString(), image, eImgType(2), this,
                                    QPirelButton::eBA_None);
        if (!*button)
            return false;
    }
    m_pSearch = NewEdit(QSize(288, 28));
    m_pSearch->setPlaceholderText(tr("Search"));
    if (const GUI_SKIN::BUTTONIMG* images = m_pSkin->get_button_image(21))
        m_pSearch->setButtonImages(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                                   images->img_disabled);
    // The narrower list of mode 1 makes room for the two buttons: 138 + 6 + 28 + 6 + 28 = 206, the
    // width used in mode 0.
    m_pGroupList = NewList(m_nMode == 0 ? QSize(206, 28) : QSize(138, 28));
    m_pTree = new QSetupDeviceTreeView(this, 2, m_pContext->mainContainer);
    m_pTree->setFixedHeight(347);
    // The group list has to be filled before SetDeviceList, which judges by its row count whether
    // a group exists.
    if (!SetComboItems())
        return false;
    SetDeviceList();
    BuildLayout();
    connect(m_pEdit, &QPirelButton::clicked, this, &QMapAddDeviceDlg::slotEditButton);
    connect(m_pDelete, &QPirelButton::clicked, this, &QMapAddDeviceDlg::slotDeleteButton);
    connect(m_pGroupList, QOverload<int>::of(&QComboBox::activated), this, &QMapAddDeviceDlg::slotGroupSelectChanged);
    connect(m_pGroupList, QOverload<int>::of(&QComboBox::highlighted), this, &QMapAddDeviceDlg::slotHighLighted);
    connect(m_pSearch, &QLineEdit::textChanged, m_pTree, &QSetupDeviceTreeView::slotKeyboardSearch);
    connect(m_pSearch, &QColorLineEdit::signalSearchStart, this, &QMapAddDeviceDlg::slotSearchEditButton);
    // activated() comes only from a user's choice, so the ticks for the first group are set by a
    // direct call.
    if (m_nMode == 1)
        slotGroupSelectChanged(0);
    return true;
}

void QMapAddDeviceDlg::BuildLayout()
{
    QVBoxLayout* layout = NewOuterLayout();
    layout->addSpacing(8);
    QHBoxLayout* groupRow = AddRow(layout, 20, 18);
    groupRow->addWidget(NewLabel(tr("Select Group"), QSize(74, 28)));
    groupRow->addSpacing(8);
    groupRow->addWidget(m_pGroupList);
    if (m_nMode == 1) {
        groupRow->addSpacing(6);
        groupRow->addWidget(m_pEdit);
        groupRow->addSpacing(6);
        groupRow->addWidget(m_pDelete);
    } else {
        // Both buttons are children of the dialog but have no place in this layout; left visible,
        // they would sit in its top left corner.
        m_pEdit->hide();
        m_pDelete->hide();
    }
    groupRow->addStretch();
    layout->addSpacing(18);
    QHBoxLayout* searchRow = AddRow(layout, 20, 20);
    searchRow->addWidget(m_pSearch);
    searchRow->addStretch();
    layout->addSpacing(8);
    AddRow(layout, 20, 20)->addWidget(m_pTree);
    layout->addSpacing(21);
    layout->addWidget(NewButtonBar());
    m_separators = {84, -50};
    setFixedSize(m_pSkin->get_coordinate_size(57), m_pSkin->get_coordinate_size(58));
}

// Offers the groups of the current map, in mode 0 behind a first row that adds a new one. That row
// carries a group object too, so CurrentGroup() is not null there and IsPlaceholder() is needed to
// tell it apart.
bool QMapAddDeviceDlg::SetComboItems()
{
    if (m_nMode == 0) {
        TySpMapDeviceGroup placeholder(new stMapDeviceGroup);
        placeholder->group_name = tr("Add Device Group");
        m_pGroupList->addItem(placeholder->group_name, QVariant::fromValue(placeholder));
    }
    const TySpMap map = m_pManager->GetCurrentMap();
    if (!map)
        return false;
    const QString figureGroup = MapGeometry::FigureGroupGuid(map->map_guid);
    for (const QString& id : m_pManager->GetMapToMapDeviceGroup(map->map_guid)) {
        const TySpMapDeviceGroup group = m_pManager->GetMapDeviceGroup(id);
        if (group && group->group_guid != figureGroup && !group->is_deleted)
            m_pGroupList->addItem(group->group_name, QVariant::fromValue(group));
    }
    return true;
}

void QMapAddDeviceDlg::SetDeviceList()
{
    const QList<TySpDeviceInfo> devices = m_pConfig->GetAllDevice(true);
    m_pTree->BeginFill();
    // Devices that are not recorder channels go in first, then each channel under its recorder. A
    // channel whose parent is not found is left out of the tree.
    for (const TySpDeviceInfo& device : devices) {
        if (!IsNVRCamera(device->GetDeviceType()))
            m_pTree->insertItem(device, 1);
    }
    for (const TySpDeviceInfo& device : devices) {
        if (!IsNVRCamera(device->GetDeviceType()))
            continue;
        if (const TySpDeviceInfo recorder = m_pConfig->GetDevice(device->GetParentGuid()))
            m_pTree->insertItem(recorder, device);
    }
    m_pTree->EndFill();
    // A single row in mode 0 is just the placeholder, so there is no group yet to place devices
    // in.
    if (m_nMode == 0 && m_pGroupList->count() == 1)
        Tell(QColorMessageBox::Warning, tr("Please select Device Group first."), m_pParentPage);
}

TySpMapDeviceGroup QMapAddDeviceDlg::CurrentGroup() const
{
    // With no current row the data is an invalid QVariant, which converts to a null pointer.
    return m_pGroupList->currentData().value<TySpMapDeviceGroup>();
}

bool QMapAddDeviceDlg::IsPlaceholder(int index) const
{
    return m_nMode == 0 && index == 0;
}

// Collects the group's placements in a separate list, skipping unknown ids and those marked
// deleted. Callers can therefore delete through the manager while looping over the result.
QList<TySpMapDevice> QMapAddDeviceDlg::Placements(const QString& groupGuid) const
{
    QList<TySpMapDevice> placements;
    for (const QString& id : m_pManager->GetMapDeviceGroupToDevice(groupGuid)) {
        const TySpMapDevice placement = m_pManager->GetMapDevice(id);
        if (placement && !placement->is_deleted)
            placements << placement;
    }
    return placements;
}

// Only sets ticks and never clears them, so slotGroupSelectChanged unticks everything first. A
// channel's recorder is ticked along with it, although slotOkButton places no recorders.
void QMapAddDeviceDlg::UpdateDeviceListCheck()
{
    const TySpMapDeviceGroup group = CurrentGroup();
    if (!group || group->group_guid.isEmpty())
        return;
    for (const TySpMapDevice& placement : Placements(group->group_guid)) {
        const TySpDeviceInfo device = m_pConfig->GetDeviceByUniqueKey(placement->dev_guid);
        if (!device)
            continue;
        if (const TySpDeviceInfo recorder = m_pConfig->GetDevice(device->GetParentGuid()))
            m_pTree->UpdateDeviceListCheck(recorder, true);
        m_pTree->UpdateDeviceListCheck(device, true);
    }
}

void QMapAddDeviceDlg::slotGroupSelectChanged(int index)
{
    if (IsPlaceholder(index)) {
        AddGroup();
        return;
    }
    m_pTree->SelectAllCheckBox(false);
    UpdateDeviceListCheck();
}

void QMapAddDeviceDlg::slotHighLighted(int index)
{
    // While the placeholder is the only row, highlighting it is enough to open the group dialog.
    if (IsPlaceholder(index) && m_pGroupList->count() == 1)
        AddGroup();
}

void QMapAddDeviceDlg::AddGroup()
{
    QMapAddDeviceGroupDlg dialog(m_pManager, 0, this);
    dialog.exec();
    if (!dialog.accepted())
        return;
    TySpMapDeviceGroup group(new stMapDeviceGroup(dialog.getDeviceGroupInfo()));
    group->is_new = true;
    m_pGroupList->addItem(group->group_name, QVariant::fromValue(group));
    // setCurrentIndex() does not emit activated(), so devices already ticked stay ticked for the
    // new group.
    m_pGroupList->setCurrentIndex(m_pGroupList->count() - 1);
    m_addedGroups << group;
}

void QMapAddDeviceDlg::slotEditButton()
{
    const TySpMapDeviceGroup selected = CurrentGroup();
    if (!selected)
        return;
    QMapAddDeviceGroupDlg dialog(m_pManager, 1, this);
    dialog.SetGroupName(selected->group_name);
    dialog.SetGroupColor(selected->group_color);
    dialog.exec();
    if (!dialog.accepted())
        return;
    const stMapDeviceGroup entered = dialog.getDeviceGroupInfo();
    // The changes go into a copy, so the group held so far keeps its values until OK. The copy
    // replaces the row's data, which makes CurrentGroup() return the new version from here on.
    TySpMapDeviceGroup replacement(new stMapDeviceGroup(*selected));
    replacement->group_name = entered.group_name;
    replacement->group_color = entered.group_color;
    replacement->sequence = entered.sequence;
    replacement->MarkChanged();
    const int index = m_pGroupList->currentIndex();
    m_pGroupList->setItemText(index, replacement->group_name);
    m_pGroupList->setItemData(index, QVariant::fromValue(replacement));
    m_editedGroups << replacement;
}

void QMapAddDeviceDlg::slotDeleteButton()
{
    const TySpMapDeviceGroup selected = CurrentGroup();
    if (!selected || !Ask(tr("Are you sure that you want to delete the selected Device Group?")))
        return;
    m_deletedGroups << selected;
    m_pGroupList->removeItem(m_pGroupList->currentIndex());
    // Reloads the ticks for the row that is current after the removal; in an emptied list that is
    // -1, which just unticks everything.
    slotGroupSelectChanged(m_pGroupList->currentIndex());
}

QList<TySpDeviceInfo> QMapAddDeviceDlg::CheckedDevices() const
{
    QList<TySpDeviceInfo> devices;
    for (const QModelIndex& row : m_pTree->selectedRowsToUser(true, false)) {
        if (const TySpDeviceInfo device = m_pTree->getSelectIndexInfoEx(row))
            devices << device;
    }
    return devices;
}

// Placements go before the group, because they are looked up through the group's id.
void QMapAddDeviceDlg::MarkGroupDeleted(TySpMapDeviceGroup group)
{
    for (TySpMapDevice placement : Placements(group->group_guid)) {
        placement->MarkDeleted();
        m_pManager->DeleteMapDevice(group->group_guid, placement, false);
    }
    group->MarkDeleted();
    m_pManager->DeleteMapDeviceGroup(group, false);
}

// Scans the grid row by row for the first cell without a placement from any group of the map, and
// gives (0, 0) if all cells are taken. If only the first cell, (kCellOrigin, kCellOrigin), is
// occupied, the next one tried lies kCellPitch further along x in the same row.
QPointF QMapAddDeviceDlg::FreeCell(const QString& mapGuid) const
{
    QList<TySpMapDevice> placed;
    for (const QString& groupId : m_pManager->GetMapToMapDeviceGroup(mapGuid)) {
        for (const QString& id : m_pManager->GetMapDeviceGroupToDevice(groupId)) {
            if (const TySpMapDevice placement = m_pManager->GetMapDevice(id))
                placed << placement;
        }
    }
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < MapGeometry::kCellColumns; ++column) {
            const double x = MapGeometry::kCellOrigin + MapGeometry::kCellPitch * column;
            const double y = MapGeometry::kCellOrigin + MapGeometry::kCellPitch * row;
            if (std::none_of(placed.cbegin(), placed.cend(), [&](const TySpMapDevice& placement) {
                    // Only an exact match blocks a cell; a device moved even slightly away leaves
                    // it free again.
                    return placement->gm_point_x == x && placement->gm_point_y == y;
                }))
                return QPointF(x, y);
        }
    }
    return QPointF(0, 0);
}

// Both checks come before the first change, so a refused OK leaves the dialog open and the manager
// untouched. Then follow the group changes, the removal of placements no longer ticked and the
// creation of new ones.
void QMapAddDeviceDlg::slotOkButton()
{
    if (IsPlaceholder(m_pGroupList->currentIndex()) || !CurrentGroup()) {
        Tell(QColorMessageBox::Warning, tr("Please select Device Group first."), m_pParentPage);
        return;
    }
    // A device registered since the last save has no key yet: its placement would point nowhere.
    QStringList unsaved;
    for (const TySpDeviceInfo& device : CheckedDevices()) {
        if (device->GetUniqueKey().isEmpty())
            unsaved << device->GetDeviceName(true);
    }
    if (!unsaved.isEmpty()) {
        Tell(QColorMessageBox::Warning,
             tr("Save the setup before placing devices registered since the last save:\n%1")
                 .arg(unsaved.join(QLatin1Char('\n'))),
             m_pParentPage);
        return;
    }
    const QString mapGuid = m_pManager->GetCurrentMap()->map_guid;
    TySpMapDeviceGroup group = CurrentGroup();
    group->MarkChanged();
    // Groups are registered before the placements below, which refer to them by group_guid. Edits
    // come before deletions, so a group that was edited and then deleted ends up deleted.
    for (TySpMapDeviceGroup added : m_addedGroups)
        m_pManager->CreateMapDeviceGroup(mapGuid, added, false);
    for (TySpMapDeviceGroup edited : m_editedGroups)
        m_pManager->UpdateMapDeviceGroup(mapGuid, edited, false);
    for (const TySpMapDeviceGroup& deleted : m_deletedGroups)
        MarkGroupDeleted(deleted);

    const QList<TySpDeviceInfo> checked = CheckedDevices();
    const QList<TySpMapDevice> current = Placements(group->group_guid);
    int sequence = 0;
    QSet<QString> placedKeys;
    for (const TySpMapDevice& placement : current) {
        // New placements continue after the highest sequence in the group: 0, 1 and 4 lead to 5,
        // and an empty group starts at 0. Placements about to be removed still count.
        sequence = std::max(sequence, placement->sequence + 1);
        placedKeys.insert(placement->dev_guid);
    }
    QSet<QString> checkedKeys;
    for (const TySpDeviceInfo& device : checked)
        checkedKeys.insert(device->GetUniqueKey());
    for (TySpMapDevice placement : current) {
        if (checkedKeys.contains(placement->dev_guid))
            continue;
        placement->MarkDeleted();
        m_pManager->DeleteMapDevice(group->group_guid, placement, false);
    }
    for (const TySpDeviceInfo& device : checked) {
        if (placedKeys.contains(device->GetUniqueKey()))
            continue;
        TySpMapDevice placement = GetTySpDeviceInfoToTySpMapDevice(device);
        // Maps never show recorders: a recorder row stands only for its channels.
        if (IsRecorder(placement))
            continue;
        // map_dev_guid identifies this one placement, while dev_guid is the key of the device it
        // shows.
        placement->map_dev_guid = QGlobalConfig::CreateGUID();
        placement->is_new = true;
        placement->sequence = sequence++;
        // The search has to run for each device after the previous one was created in the manager;
        // cells computed in advance would all be the same.
        const QPointF cell = FreeCell(group->map_guid);
        placement->gm_point_x = cell.x();
        placement->gm_point_y = cell.y();
        m_pManager->CreateMapDevice(group->group_guid, placement, false);
        // Keeps a device that is ticked in more than one row from being placed twice.
        placedKeys.insert(device->GetUniqueKey());
    }
    emit m_pManager->signalChangeMapConfig(true);
    close();
}

// Fills in the device's identity, its type numbers and a default look and view. The caller adds
// map_dev_guid, sequence, position and the is_new mark. Without a current map, map_guid stays
// empty.
TySpMapDevice QMapAddDeviceDlg::GetTySpDeviceInfoToTySpMapDevice(TySpDeviceInfo device) const
{
    TySpMapDevice placement(new stMapdevice);
    const Kind kind = KindOf(device->GetDeviceType());
    const TySpMap map = m_pManager->GetCurrentMap();
    placement->dev_guid = device->GetUniqueKey();
    placement->map_guid = map ? map->map_guid : QString();
    placement->dev_main_type = kind.main;
    placement->dev_sub_type = kind.sub;
    placement->model_name = device->GetModelName();
    placement->dev_name = device->GetDeviceName(true);
    placement->dev_angle_view = 60;
    placement->dev_reach = 200;
    placement->dev_direction = 300;
    placement->dev_color = placement->dev_outline_color = MapPalette::Colors[MapPalette::Blue];
    placement->dev_op_color = 255;
    placement->dev_outline_op_color = 51;
    placement->dev_text_color = MapPalette::Colors[MapPalette::Black];
    placement->dev_text_bg_color = MapPalette::Colors[MapPalette::Gray];
    placement->dev_text_op_color = 255;
    return placement;
}
