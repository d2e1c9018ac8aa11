#include "SidePanelTrees.h"

#include "QJvSidePanel.h"
#include "QJvTreeView.h"

namespace SidePanelTrees {

QList<const QAbstractItemView*> DeviceAndGroupTrees(const UI::QJvSidePanel* side)
{
    QList<const QAbstractItemView*> trees;
    if (!side)
        return trees;
    for (const UI::QJvTreeView* tree : side->findChildren<UI::QJvTreeView*>()) {
        const QString name = tree->objectName();
        if (name == QLatin1String("device tree") || name == QLatin1String("group tree"))
            trees << tree;
    }
    return trees;
}

} // namespace SidePanelTrees
