#include "QDeviceDlg.h"

#include "QDeviceRegisterGroupDlg.h"

QDeviceDlg::QDeviceDlg(QWidget* parent, Qt::WindowFlags flags)
    : QSetupPageHost(parent, flags)
{
    InitDlgItems();
}

bool QDeviceDlg::InitDlgItems()
{
    return InitHostPage<QDeviceRegisterGroupDlg>(eSetupDevices, tr("Group"));
}
