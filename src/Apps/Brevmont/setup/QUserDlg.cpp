#include "QUserDlg.h"

#include "QUserRegisterDlg.h"

QUserDlg::QUserDlg(QWidget* parent, Qt::WindowFlags flags)
    : QSetupPageHost(parent, flags)
{
    InitDlgItems();
}

bool QUserDlg::InitDlgItems()
{
    return InitHostPage<QUserRegisterDlg>(eSetupUsers, tr("Group"));
}
