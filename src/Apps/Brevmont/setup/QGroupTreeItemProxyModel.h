#pragma once

#include "QSetupTreeFilterProxy.h"

// The filter proxy of the group trees.
class QGroupTreeItemProxyModel : public QSetupTreeFilterProxy
{
    Q_OBJECT

public:
    using QSetupTreeFilterProxy::QSetupTreeFilterProxy;
};
