#include "DevicesPageDriving.h"

#include "MainPanel.h"
#include "QDeviceDlg.h"
#include "QDeviceRegisterGroupDlg.h"
#include "QSetupDeviceTreeListModel.h"
#include "QSetupDeviceTreeView.h"
#include "QTextColorButton.h"
#include "SetupBoxes.h"
#include "SvSetupDlg.h"

#include <QAbstractProxyModel>
#include <QtTest>

namespace DevicesPageDriving {

constexpr int kTimeoutMs = 10000;

QDeviceRegisterGroupDlg* Open(SELVANTAV2::MainPanel* panel, QPointer<SvSetupDlg>& window)
{
    panel->slotSetupDlg();
    window = panel->GetSetupDlg();
    if (!window || !QTest::qWaitForWindowExposed(window.data()))
        return nullptr;
    return qobject_cast<QDeviceRegisterGroupDlg*>(window->DeviceHost()->GetPage(0));
}

bool Close(SELVANTAV2::MainPanel* panel, SvSetupDlg* window, const QString& answer)
{
    CBoxAnswerer answerer(answer);
    QTest::mouseClick(window->CloseButton(), Qt::LeftButton);
    return QTest::qWaitFor([panel] { return !panel->GetSetupConfig(); }, kTimeoutMs);
}

TySpDeviceInfo Device(const QDeviceRegisterGroupDlg* page, const QString& name)
{
    QList<TySpDeviceInfo> devices;
    page->DeviceTree()->DeviceAllModelList(devices);
    for (const TySpDeviceInfo& device : qAsConst(devices)) {
        if (device->GetDeviceName() == name)
            return device;
    }
    return {};
}

QModelIndex Row(const QDeviceRegisterGroupDlg* page, const TySpDeviceInfo& device)
{
    QSetupDeviceTreeView* tree = page->DeviceTree();
    QStandardItem* cell = tree->GetSelectModel()->findItem(device);
    if (!cell)
        return {};
    const QModelIndex first = cell->index().sibling(cell->index().row(), 0);
    return static_cast<QAbstractProxyModel*>(tree->model())->mapFromSource(first);
}

} // namespace DevicesPageDriving
