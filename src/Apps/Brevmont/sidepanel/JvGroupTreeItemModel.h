#pragma once

#include "JvDeviceTreeItemModel.h"

namespace UI {

// The model that every group tree of one container shows; its rows move and copy as the
// device tree's do.
class JvGroupTreeItemModel : public JvDeviceTreeItemModel
{
    Q_OBJECT

public:
    explicit JvGroupTreeItemModel(QObject* parent = nullptr);
};

} // namespace UI
