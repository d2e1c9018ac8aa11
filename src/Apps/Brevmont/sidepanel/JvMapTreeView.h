#pragma once

#include "JvMapTreeBase.h"

#include <memory>

namespace UI {

// The tree of the side panel's Map section over the live configuration: it reloads at
// every login change and map-tree update, counts every map in its header and hands a
// double-clicked map or camera on.
class JvMapTreeView : public JvMapTreeBase
{
    Q_OBJECT

public:
    JvMapTreeView(QWidget* parent, SvContainer* container);
    ~JvMapTreeView() override;

protected:
    int LoadedCount(int topLevelGroups) override;
    void Pressed(int kind) override { EnableHeaderFor(kind); }
    bool DropsAllowed() const override { return isEditMode(); }

private:
    std::unique_ptr<MapCtrlManager> m_pLiveManager;
};

} // namespace UI
