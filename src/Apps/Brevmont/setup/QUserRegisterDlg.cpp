#include "QUserRegisterDlg.h"

QUserRegisterDlg::QUserRegisterDlg(QWidget* parent, Qt::WindowFlags flags)
    : QMenuDialog(parent, flags)
{
}
