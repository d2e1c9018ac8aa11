/*
 * Sets up the map tree on a hub it creates and owns, and on a model it shares through the
 * container.
 */
#include "JvMapTreeView.h"

#include "JvMapTreeItemModel.h"
#include "MapCtrlManager.h"
#include "SvContainer.h"

namespace UI {

JvMapTreeView::JvMapTreeView(QWidget* parent, SvContainer* container)
    : JvMapTreeBase(parent, container, new MapCtrlManager)
{
    // The base class keeps a plain pointer to the same hub; this one frees it.
    m_pLiveManager.reset(m_pManager);
    initModelData(SvContainer::MapTreeModel, [] { return new JvMapTreeItemModel; }, tr("Map"));
}

// Defined here, where MapCtrlManager is a complete type, as the unique_ptr needs for deleting it.
JvMapTreeView::~JvMapTreeView() = default;

int JvMapTreeView::LoadedCount(int)
{
    return m_pManager->GetAllMap(false).size();
}

} // namespace UI
