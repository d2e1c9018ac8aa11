#pragma once

#include "QSetupDeviceTreeView.h"

namespace UI {

// The device tree of the event setting dialogs, filled from the setup configuration:
// recorders and cameras at the top, each channel under its recorder (at the top when
// the recorder has no row). Mode 2 ticks, mode 3 picks one row.
class QEventDeviceTree : public QSetupDeviceTreeView
{
    Q_OBJECT

public:
    // allDevices: every stored device, else those the logged-in user may use.
    QEventDeviceTree(QWidget* parent, unsigned char mode, bool allDevices);
};

} // namespace UI
