#pragma once

#include <QList>

class QAbstractItemView;
namespace UI {
class QJvSidePanel;
}

// The side panel's trees that devices are dragged from onto live views.
namespace SidePanelTrees {

QList<const QAbstractItemView*> DeviceAndGroupTrees(const UI::QJvSidePanel* side);

} // namespace SidePanelTrees
