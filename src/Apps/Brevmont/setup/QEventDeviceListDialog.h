#pragma once

#include "DeviceInfo.h"
#include "QEventSettingDialog.h"

namespace UI {

class QEventDeviceTree;

// "Device List": the source devices of a policy, ticked in the tree of every stored
// device.
class QEventDeviceListDialog : public QEventSettingDialog
{
    Q_OBJECT

public:
    explicit QEventDeviceListDialog(QWidget* parent);

    void makeContentWidget() override;
    // Ticks each device's row and the rows of its channels.
    void SetPreCheckedItems(QList<TySpDeviceInfo> devices);
    // The ticked rows in model order; the highlighted row when none is ticked.
    QList<TySpDeviceInfo> GetCurrentCheckedItems() const;

    QEventDeviceTree* Tree() const { return m_pTree; }

private:
    QEventDeviceTree* m_pTree = nullptr;
};

} // namespace UI
