/*
 * Collects a name and a palette colour for a device group and turns them into a record on request.
 * The constructor builds the controls only when there is a skin, so the setters and
 * getDeviceGroupInfo() test the control pointers before they use them. A caller that edits a group
 * presets both fields through the setters before the operator sees the dialog.
 */
#include "QMapAddDeviceGroupDlg.h"

#include "MapCtrlManager.h"
#include "MapSkinLook.h"
#include "PirelInputFactory.h"
#include "QColorLineEdit.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QPirelCombobox.h"
#include "QPirelDroplistItemData.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>
#include <Basis/Common/MapPalette.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

QMapAddDeviceGroupDlg::QMapAddDeviceGroupDlg(MapCtrlManager* manager, int mode, QWidget* parent)
    : MapEditDialog(parent), m_nMode(mode), m_pManager(manager)
{
    if (m_pSkin)
        initialize();
}

QMapAddDeviceGroupDlg::~QMapAddDeviceGroupDlg() = default;

void QMapAddDeviceGroupDlg::initialize()
{
    if (!BuildFrame(m_nMode == 1 ? tr("Modify DeviceGroup") : tr("Add DeviceGroup"),
                    "QMapAddDeviceGroupDlg::initialize"))
        return;
    m_pName = NewEdit(QSize(206, 28));
    m_pColour = CreatePirelComboBox(ePirelType(4), ePirelType(2), this);
    m_pColour->setFixedSize(206, 28);
    m_pColour->setDropdownPm(MapSkinLook::FirstImage(m_pSkin, 42), MapSkinLook::FirstImage(m_pSkin, 43));
    if (const QFont* font = m_pSkin->get_font(19))
        m_pColour->setFont(*font);
    // The list gets a raw pointer while m_colours owns the item. Both are filled in the same
    // order, so index i means the same colour in either; SetGroupColor() depends on that.
    for (int position = MapPalette::Red; position <= MapPalette::Black; ++position) {
        auto item = std::make_unique<QPirelDroplistItemData>(DLIS_Color);
        item->text = QLatin1String(MapPalette::Names[position]);
        item->color = MapPalette::Color(MapPalette::Position(position));
        item->value = quint64(position);
        m_pColour->insertitem(item.get());
        m_colours.push_back(std::move(item));
    }
    m_pColour->selectIndex(0);

    QVBoxLayout* layout = NewOuterLayout();
    layout->addSpacing(16);
    QHBoxLayout* name = AddRow(layout, 20, 20);
    name->addWidget(NewLabel(tr("Name"), QSize(74, 28)));
    name->addSpacing(8);
    name->addWidget(m_pName);
    name->addStretch();
    layout->addSpacing(6);
    QHBoxLayout* colour = AddRow(layout, 20, 20);
    colour->addWidget(NewLabel(tr("Color"), QSize(74, 28)));
    colour->addSpacing(8);
    colour->addWidget(m_pColour);
    colour->addStretch();
    layout->addSpacing(16);
    layout->addWidget(NewButtonBar());
    m_separators = {-50};
    setFixedSize(m_pSkin->get_coordinate_size(59), m_pSkin->get_coordinate_size(60));
    m_bBuilt = true;
}

stMapDeviceGroup QMapAddDeviceGroupDlg::getDeviceGroupInfo() const
{
    stMapDeviceGroup group;
    group.group_guid = QGlobalConfig::CreateGUID();
    const TySpMap map = m_pManager->GetCurrentMap();
    group.map_guid = map ? map->map_guid : QString();
    group.group_name = m_pName ? m_pName->text() : QString();
    const QPirelDroplistItemData* colour = m_pColour ? m_pColour->currentData() : nullptr;
    // rgb() gives an opaque value, with 0xff in the top byte; 0 therefore only stands for "no
    // colour selected".
    group.group_color = colour ? colour->color.rgb() : 0;
    // The new group goes behind the others of its map: sequences 0, 1 and 4 give 5, without
    // filling the gap, and a map without groups gives 0. Ids that lead to no group are passed
    // over.
    int next = 0;
    for (const QString& id : m_pManager->GetMapToMapDeviceGroup(group.map_guid)) {
        if (const TySpMapDeviceGroup other = m_pManager->GetMapDeviceGroup(id))
            next = std::max(next, other->sequence + 1);
    }
    group.sequence = next;
    return group;
}

void QMapAddDeviceGroupDlg::SetGroupName(const QString& name)
{
    if (m_pName)
        m_pName->setText(name);
}

// Selects the entry whose opaque colour equals argb in all 32 bits. A value that matches no entry
// leaves the selection as it was.
void QMapAddDeviceGroupDlg::SetGroupColor(unsigned int argb)
{
    for (int i = 0; m_pColour && i < int(m_colours.size()); ++i) {
        if (m_colours[i]->color.rgb() == argb) {
            m_pColour->selectIndex(i);
            return;
        }
    }
}

void QMapAddDeviceGroupDlg::slotOkButton()
{
    // An empty name keeps the dialog open and m_bAccepted unchanged, so the operator can go on
    // typing.
    if (m_pName->text().isEmpty()) {
        Tell(QColorMessageBox::Warning, tr("Please enter the name."));
        return;
    }
    m_bAccepted = true;
    close();
}

void QMapAddDeviceGroupDlg::slotCancelButton()
{
    m_bAccepted = false;
    close();
}
