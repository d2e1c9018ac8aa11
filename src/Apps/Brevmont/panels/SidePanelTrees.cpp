#include "SidePanelTrees.h"

#include "JvDeviceTreeView.h"
#include "JvGroupTreeView.h"
#include "QJvSidePanel.h"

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

} // namespace SidePanelTrees
