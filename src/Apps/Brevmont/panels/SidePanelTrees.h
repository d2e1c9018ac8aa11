#pragma once

#include <QList>

class QAbstractItemView;
class QObject;
namespace UI {
class QJvSidePanel;
}

// The side panel's trees that devices are dragged from onto live views.
namespace SidePanelTrees {

QList<const QAbstractItemView*> DeviceAndGroupTrees(const UI::QJvSidePanel* side);
// Relays the trees' connect and disconnect requests to the panel's signalNeedConnectDevices
// and signalNeedDisconnectDevices, or removes the relays.
void RelayRequests(const UI::QJvSidePanel* side, QObject* panel, bool relay);

} // namespace SidePanelTrees
