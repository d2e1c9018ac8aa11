/*
 * Passes its parent on and adds no behaviour to the base model.
 */
#include "JvMapTreeItemModel.h"

namespace UI {

JvMapTreeItemModel::JvMapTreeItemModel(QObject* parent) : QJvTreeItemModel(parent) {}

} // namespace UI
