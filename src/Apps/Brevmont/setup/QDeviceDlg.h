#pragma once

#include "QSetupPageHost.h"

// The host of the Devices tab.
class QDeviceDlg : public QSetupPageHost
{
    Q_OBJECT

public:
    QDeviceDlg(QWidget* parent, Qt::WindowFlags flags);

    bool InitDlgItems();
};
