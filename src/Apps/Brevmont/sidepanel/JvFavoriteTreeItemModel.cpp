/*
 * Limits both ends of a drag, its start and its drop, to the move action, so a copy is not
 * offered.
 */
#include "JvFavoriteTreeItemModel.h"

namespace UI {

JvFavoriteTreeItemModel::JvFavoriteTreeItemModel(QObject* parent) : QJvTreeItemModel(parent) {}

Qt::DropActions JvFavoriteTreeItemModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions JvFavoriteTreeItemModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

} // namespace UI
