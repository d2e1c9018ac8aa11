#pragma once

#include "DeviceInfo.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapEditDialog.h"

class MapCtrlManager;
class QGlobalConfig;
class QPirelButton;
class QSetupDeviceTreeView;

// "Add Device" / "Device Modify": which configured devices stand in which device group of
// the shown map, and the map's device groups themselves. Nothing changes before OK; OK
// turns the check marks into placements removed and added through the map hub.
class QMapAddDeviceDlg : public MapEditDialog
{
    Q_OBJECT

public:
    QMapAddDeviceDlg(MapCtrlManager* manager, QWidget* parent, unsigned char mode);

    // A new placement of the device on the current map, with the default look.
    TySpMapDevice GetTySpDeviceInfoToTySpMapDevice(TySpDeviceInfo device) const;
    UI::QColorComboBox* groupList() const { return m_pGroupList; }
    QSetupDeviceTreeView* deviceTree() const { return m_pTree; }
    QColorLineEdit* searchEdit() const { return m_pSearch; }
    QPirelButton* editButton() const { return m_pEdit; }
    QPirelButton* deleteButton() const { return m_pDelete; }

public slots:
    void slotGroupSelectChanged(int index);
    void slotSearchEditButton() {}
    void slotEditButton();
    void slotDeleteButton();
    void slotHighLighted(int index);

protected:
    void slotOkButton() override;

private:
    bool initialize();
    bool InitDlgItems();
    void BuildLayout();
    bool SetComboItems();
    void SetDeviceList();
    void UpdateDeviceListCheck();
    void AddGroup();
    TySpMapDeviceGroup CurrentGroup() const;
    bool IsPlaceholder(int index) const;
    QList<TySpDeviceInfo> CheckedDevices() const;
    QList<TySpMapDevice> Placements(const QString& groupGuid) const;
    void MarkGroupDeleted(TySpMapDeviceGroup group);
    QPointF FreeCell(const QString& mapGuid) const;

    unsigned char m_nMode;
    MapCtrlManager* m_pManager;
    QWidget* m_pParentPage;
    QGlobalConfig* m_pConfig;
    UI::QColorComboBox* m_pGroupList = nullptr;
    QSetupDeviceTreeView* m_pTree = nullptr;
    QColorLineEdit* m_pSearch = nullptr;
    QPirelButton* m_pEdit = nullptr;
    QPirelButton* m_pDelete = nullptr;
    QList<TySpMapDeviceGroup> m_addedGroups;
    QList<TySpMapDeviceGroup> m_editedGroups;
    QList<TySpMapDeviceGroup> m_deletedGroups;
};
