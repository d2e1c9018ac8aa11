#include "JvDeviceTreeItemModel.h"

namespace UI {

JvDeviceTreeItemModel::JvDeviceTreeItemModel(QObject* parent) : QJvTreeItemModel(parent) {}

Qt::DropActions JvDeviceTreeItemModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions JvDeviceTreeItemModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

} // namespace UI
