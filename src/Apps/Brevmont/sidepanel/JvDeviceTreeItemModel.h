#pragma once

#include "QJvTreeItemModel.h"

namespace UI {

// The model that every device tree of one container shows: rows are copied onto views and moved within the tree.
class JvDeviceTreeItemModel : public QJvTreeItemModel
{
    Q_OBJECT

public:
    explicit JvDeviceTreeItemModel(QObject* parent = nullptr);

    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
};

} // namespace UI
