#pragma once

#include "QMenuDialog.h"

// The page of the Devices tab; it loads nothing and reports no change yet.
class QDeviceRegisterGroupDlg : public QMenuDialog
{
    Q_OBJECT

public:
    QDeviceRegisterGroupDlg(QWidget* parent, Qt::WindowFlags flags);
};
