#pragma once

#include "QSetupPageHost.h"

// The host of the Map tab.
class QMapDlg : public QSetupPageHost
{
    Q_OBJECT

public:
    QMapDlg(QWidget* parent, Qt::WindowFlags flags);

    bool InitDlgItems();
};
