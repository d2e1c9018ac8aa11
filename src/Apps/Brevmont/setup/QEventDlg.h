#pragma once

#include "QSetupPageHost.h"

// The host of the Event tab.
class QEventDlg : public QSetupPageHost
{
    Q_OBJECT

public:
    QEventDlg(QWidget* parent, Qt::WindowFlags flags);

    bool InitDlgItems();
};
