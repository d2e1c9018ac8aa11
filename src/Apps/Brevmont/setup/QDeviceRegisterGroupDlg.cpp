#include "QDeviceRegisterGroupDlg.h"

QDeviceRegisterGroupDlg::QDeviceRegisterGroupDlg(QWidget* parent, Qt::WindowFlags flags)
    : QMenuDialog(parent, flags)
{
}
