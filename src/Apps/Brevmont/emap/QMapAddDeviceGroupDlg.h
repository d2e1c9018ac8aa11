#pragma once

#include "MapDeviceGroup.h"
#include "MapEditDialog.h"

#include <memory>
#include <vector>

class MapCtrlManager;
class QPirelCombobox;
struct QPirelDroplistItemData;

// "Add DeviceGroup" / "Modify DeviceGroup": the name and colour of a device group of the
// shown map. It stores nothing; the caller reads accepted() and getDeviceGroupInfo().
class QMapAddDeviceGroupDlg : public MapEditDialog
{
    Q_OBJECT

public:
    QMapAddDeviceGroupDlg(MapCtrlManager* manager, int mode, QWidget* parent);
    ~QMapAddDeviceGroupDlg() override;

    bool accepted() const { return m_bAccepted; }
    // A new record for the current map, with a fresh GUID on every call.
    stMapDeviceGroup getDeviceGroupInfo() const;
    QColorLineEdit* nameEdit() const { return m_pName; }
    QPirelCombobox* colourList() const { return m_pColour; }

public slots:
    void slotDeviceColorSelectChanged(int) {}
    void SetGroupName(const QString& name);
    void SetGroupColor(unsigned int argb);

protected:
    void slotOkButton() override;
    void slotCancelButton() override;

private:
    void initialize();

    int m_nMode;
    MapCtrlManager* m_pManager;
    bool m_bAccepted = false;
    QColorLineEdit* m_pName = nullptr;
    QPirelCombobox* m_pColour = nullptr;
    std::vector<std::unique_ptr<QPirelDroplistItemData>> m_colours;
};
