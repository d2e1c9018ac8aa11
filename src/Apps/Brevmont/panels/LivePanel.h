#pragma once

#include "DeviceInfo.h"
#include "DispPanel.h"

#include <QSharedPointer>

namespace SELVANTAV2 {

// The live view panel.
class LivePanel : public DispPanel
{
    Q_OBJECT

public:
    using DispPanel::DispPanel;
    ~LivePanel() override;

    // Whether the view plays back a recording of the device instead of live
    // video; called from decode workers. No view plays back yet.
    bool CheckInstPlayChannel(int view, QSharedPointer<DEVICE_INFO>& device);
};

} // namespace SELVANTAV2
