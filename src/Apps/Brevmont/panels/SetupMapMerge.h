#pragma once

#include "Map.h"
#include "MapGroup.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class QGlobalConfig;

namespace SELVANTAV2 {

class SetupMergeSteps;

// Brings the e-map records that the map editor marked in a setup copy into the running
// configuration and its database: groups, maps, device groups, placed items, in that
// order. Each record's first set mark decides: new is created, changed is updated,
// deleted is removed; unmarked records are left alone. A deleted map takes its device
// groups, their items and its picture with it. A picture chosen in setup moves into place
// before the rows that name it are stored, and the one it replaces goes once they are. The
// rows are written first; the running configuration follows in the steps' second pass.
class SetupMapMerge
{
public:
    SetupMapMerge(QGlobalConfig* setup, QGlobalConfig* running, SetupMergeSteps& steps);

    void Run();

private:
    void MergeMapGroups();
    void MergeMaps();
    void MergeDeviceGroups();
    void MergeDevices();
    void RemoveContents(const QString& mapGuid);
    // The copy of a setup record to be stored: without marks, naming its staged picture in
    // the place the picture is moved to now.
    TySpMap Stored(const TySpMap& map);
    // After the commit: the picture goes when no running map shows it any more.
    void DropPictureLater(const QString& picture);

    QGlobalConfig* m_pSetup;
    QGlobalConfig* m_pRunning;
    SetupMergeSteps& m_steps;
    // The map groups that the running configuration holds once the groups are merged.
    QList<TySpMapGroup> m_groups;
    // The running device group of each placed item.
    QHash<QString, QString> m_itemGroups;
    // The items that go with their deleted map.
    QSet<QString> m_removedItems;
};

} // namespace SELVANTAV2
