#pragma once

#include "JvMapTreeBase.h"

namespace UI {

// The map tree of the map editor over its working copy, read and changed through the
// editor's map hub. Its header's "Add" and "Edit" open the map dialog; "Delete" removes
// the remembered map group or map with everything below it.
class JvSetupMapTreeView : public JvMapTreeBase
{
    Q_OBJECT

public:
    JvSetupMapTreeView(QWidget* parent, SvContainer* container, MapCtrlManager* manager);

public slots:
    void slotHeaderButtonClicked(const QString& text) override;
    void slotChangeConfig(bool bLogin);

protected:
    int LoadedCount(int topLevelGroups) override { return topLevelGroups; }

private:
    // Add opens the dialog under the remembered map group; Edit the remembered group or map.
    void OpenMapDialog(bool add, QStandardItem* item);
    bool AskDelete();
    void DeleteMapGroup(TySpMapGroup group);
    void DeleteMap(const QString& groupGuid, TySpMap map);
    void DeleteMapContents(const TySpMap& map);
    // The first map group that lists the map; null when none.
    TySpMapGroup GroupOfMap(const QString& mapGuid);
};

} // namespace UI
