#include "QEventRegisterDlg.h"

QEventRegisterDlg::QEventRegisterDlg(QWidget* parent, Qt::WindowFlags flags)
    : QMenuDialog(parent, flags)
{
}
