/*
 * Adds just a constructor; the behaviour is inherited from JvDeviceTreeItemModel.
 */
#include "JvGroupTreeItemModel.h"

namespace UI {

JvGroupTreeItemModel::JvGroupTreeItemModel(QObject* parent) : JvDeviceTreeItemModel(parent) {}

} // namespace UI
