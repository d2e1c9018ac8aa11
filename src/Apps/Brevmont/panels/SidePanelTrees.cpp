#include "SidePanelTrees.h"

#include "JvDeviceTreeView.h"
#include "JvGroupTreeView.h"
#include "QJvSidePanel.h"
#include "ConnectChecked.h"

#include <QMetaObject>

namespace SidePanelTrees {

QList<const QAbstractItemView*> DeviceAndGroupTrees(const UI::QJvSidePanel* side)
{
    QList<const QAbstractItemView*> trees;
    if (!side)
        return trees;
    if (const QAbstractItemView* devices = side->getDeviceTreePtr())
        trees << devices;
    if (const QAbstractItemView* groups = side->getGroupTreePtr())
        trees << groups;
    return trees;
}

void RelayRequests(const UI::QJvSidePanel* side, QObject* panel, bool relay)
{
    static const char* const kPairs[][2] = {
        {SIGNAL(signalDeviceItemConnect(QList<TySpDeviceGroupInfo>, QList<TySpDeviceInfo>, int)),
         SIGNAL(signalNeedConnectDevices(QList<TySpDeviceGroupInfo>, QList<TySpDeviceInfo>, int))},
        {SIGNAL(signalDeviceItemDisconnect(QList<TySpDeviceGroupInfo>, QList<TySpDeviceInfo>, int)),
         SIGNAL(signalNeedDisconnectDevices(QList<TySpDeviceGroupInfo>, QList<TySpDeviceInfo>, int))},
    };
    for (const QAbstractItemView* tree : DeviceAndGroupTrees(side)) {
        for (const auto& pair : kPairs) {
            // A tree without the request signals (a kit tree) drives nothing.
            if (tree->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(pair[0] + 1)) < 0)
                continue;
            if (relay)
                ConnectChecked(tree, pair[0], panel, pair[1]);
            else
                QObject::disconnect(tree, pair[0], panel, pair[1]);
        }
    }
}

} // namespace SidePanelTrees
