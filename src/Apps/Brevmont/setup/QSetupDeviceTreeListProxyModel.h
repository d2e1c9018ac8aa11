#pragma once

#include "QSetupTreeFilterProxy.h"

// The filter proxy of the setup device tree.
class QSetupDeviceTreeListProxyModel : public QSetupTreeFilterProxy
{
    Q_OBJECT

public:
    using QSetupTreeFilterProxy::QSetupTreeFilterProxy;
};
