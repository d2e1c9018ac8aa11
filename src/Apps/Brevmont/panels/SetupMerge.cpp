/*
 * Runs up to five merges inside one database transaction and then settles the running
 * configuration. The merges share one list of steps and, except for the map merge, one record
 * lookup, so a later merge can name what an earlier one is still storing. When the transaction is
 * stored the kept steps are applied; when it is not, they are dropped and the changes noted for
 * rollback are put back.
 */
#include "SetupMerge.h"

#include "QConfigDatabase.h"
#include "QGlobalConfig.h"
#include "SetupDeviceMerge.h"
#include "SetupEventPolicyMerge.h"
#include "SetupGroupMerge.h"
#include "SetupMapMerge.h"
#include "SetupMergeRecords.h"
#include "SetupMergeSteps.h"
#include "SetupUserMerge.h"

#include <QDebug>

#include <functional>

namespace SELVANTAV2 {

SetupMerge::SetupMerge(QGlobalConfig* setup, QGlobalConfig* running, const DeviceViews& views, quint16 mask)
    : m_pSetup(setup)
    , m_pRunning(running)
    , m_views(views)
    , m_nMask(mask)
{
}

bool SetupMerge::Run()
{
    // The steps and the merges live outside the transaction's function because kept steps call
    // back into them when Apply() runs, as the user merge's do through their captured this.
    SetupMergeSteps steps;
    SetupMergeRecords records(m_pRunning);
    SetupDeviceMerge devices(m_pSetup, m_pRunning, m_views, steps, records);
    SetupGroupMerge groups(m_pSetup, m_pRunning, steps, records);
    SetupEventPolicyMerge policies(m_pSetup, m_pRunning, steps, records);
    SetupMapMerge maps(m_pSetup, m_pRunning, steps);
    SetupUserMerge users(m_pSetup, m_pRunning, steps, records);
    const bool stored = Database::QConfigDatabase::GetInstance()->writeTogether(
        [&] {
            // Devices first: the others name the records the device merge leaves.
            const std::function<void()> merges[] = {
                [&] { devices.Run(); },
                [&] { groups.Run(); },
                [&] {
                    if (m_nMask & (QGlobalConfig::ChangeDevices | QGlobalConfig::ChangeEvents))
                        policies.Run();
                },
                [&] { maps.Run(); },
                [&] {
                    if (m_nMask & QGlobalConfig::ChangeUsers)
                        users.Run();
                },
            };
            for (const std::function<void()>& merge : merges) {
                // Asked before each merge, so that after a failed write the remaining ones do not
                // even prepare their records.
                if (steps.Failed())
                    break;
                merge();
            }
            return !steps.Failed();
        },
        &m_strFailure);
    if (!stored) {
        steps.Undo();
        qWarning().noquote() << "[SetupMerge::Run] ERROR - the setup changes were not stored:" << m_strFailure;
        return false;
    }
    steps.Apply();
    return true;
}

} // namespace SELVANTAV2
