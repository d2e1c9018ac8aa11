#pragma once

#include "QSetupPageHost.h"

// The host of the User tab.
class QUserDlg : public QSetupPageHost
{
    Q_OBJECT

public:
    QUserDlg(QWidget* parent, Qt::WindowFlags flags);

    bool InitDlgItems();
};
