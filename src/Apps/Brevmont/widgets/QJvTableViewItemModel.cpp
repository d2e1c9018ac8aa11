#include "QJvTableViewItemModel.h"

namespace UI {

QJvTableViewItemModel::QJvTableViewItemModel(QObject* parent) : QStandardItemModel(parent) {}

Qt::ItemFlags QJvTableViewItemModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags standard = QStandardItemModel::flags(index) | Qt::ItemIsDropEnabled;
    return index.isValid() ? standard | Qt::ItemIsDragEnabled : standard;
}

Qt::DropActions QJvTableViewItemModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions QJvTableViewItemModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

} // namespace UI
