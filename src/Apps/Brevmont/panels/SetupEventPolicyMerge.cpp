/*
 * Turns each setup policy into a copy that refers to running devices, then inserts it, updates its
 * counterpart or skips it when nothing differs. The keys met on the way are collected, and running
 * policies whose key is not among them are deleted. Resolved must come before the comparison and
 * the write, since both work on the translated copy. It relies on the device merge having filled
 * the records it looks devices up in.
 */
#include "SetupEventPolicyMerge.h"

#include "QConfigDatabase.h"
#include "QGlobalConfig.h"
#include "SetupMergeRecords.h"
#include "SetupMergeSteps.h"

#include <QDebug>
#include <QSet>

namespace SELVANTAV2 {

namespace {

Database::QConfigDatabase* Db()
{
    return Database::QConfigDatabase::GetInstance();
}

} // namespace

SetupEventPolicyMerge::SetupEventPolicyMerge(QGlobalConfig* setup, QGlobalConfig* running, SetupMergeSteps& steps,
                                             const SetupMergeRecords& records)
    : m_pSetup(setup)
    , m_pRunning(running)
    , m_steps(steps)
    , m_records(records)
{
}

void SetupEventPolicyMerge::Run()
{
    // Holds the keys of matched and newly stored policies alike; the last loop deletes what is not
    // in it.
    QSet<QString> kept;
    for (const TySpEventPolicy& edited : m_pSetup->GetAllEventPolicy(true)) {
        const TySpEventPolicy record = Resolved(edited);
        const TySpEventPolicy stored = m_pRunning->GetEventPolicyByUniqueKey(edited->unique_key);
        if (!stored) {
            // The identity carried over from setup is dropped, so that the policy is stored as a
            // new one.
            record->unique_key.clear();
            record->event_policy_index = 0;
            record->event_policy_guid.clear();
            const bool created = m_steps.Write([record] { return Db()->insertTblEventPolicy(record); },
                                               [this, record] {
                                                   if (!m_pRunning->CreateEventPolicy(record, false))
                                                       Refused("create", record);
                                               });
            // The key was cleared above, so the one read here is what the insert left in the
            // record.
            if (created)
                kept.insert(record->unique_key);
            continue;
        }
        kept.insert(stored->unique_key);
        // The copy takes over the running identity, so that the update addresses the existing row
        // and policy.
        record->event_policy_guid = stored->event_policy_guid;
        record->event_policy_index = stored->event_policy_index;
        // Compared after the translation, when both sides refer to running devices.
        if (QGlobalConfig::IsEqualEventPolicyInfo(record, stored))
            continue;
        m_steps.Write([record] { return Db()->updateTblEventPolicy(record); },
                      [this, record] {
                          if (!m_pRunning->UpdateEventPolicy(record, false))
                              Refused("update", record);
                      });
    }
    for (const TySpEventPolicy& stored : m_pRunning->GetAllEventPolicy(true)) {
        // A policy without a key cannot be matched with setup, so it is kept.
        if (stored->unique_key.isEmpty() || kept.contains(stored->unique_key))
            continue;
        const int index = stored->event_policy_index;
        const QString guid = stored->event_policy_guid;
        m_steps.Write([index] { return Db()->deleteTblEventPolicy(index); },
                      [this, guid, stored] {
                          if (!m_pRunning->DeleteEventPolicy(guid, false))
                              Refused("delete", stored);
                      });
    }
}

TySpEventPolicy SetupEventPolicyMerge::Resolved(const TySpEventPolicy& edited) const
{
    // A copy, so that the translation below leaves the setup policy as it was edited.
    const TySpEventPolicy record(new tagEventPolicyStruct(*edited));
    record->eventin_devices = RunningDevices(edited->eventin_devices);
    record->eventout_devices = RunningDevices(edited->eventout_devices);
    // The stored forms are made again from the maps, the schedule and the devices.
    record->eventin_device_list.clear();
    record->eventout_device_list.clear();
    record->eventin_values.clear();
    record->eventout_values.clear();
    record->event_schedule.event_schedule.clear();
    return record;
}

QList<TySpDeviceInfo> SetupEventPolicyMerge::RunningDevices(const QList<TySpDeviceInfo>& devices) const
{
    QList<TySpDeviceInfo> running;
    for (const TySpDeviceInfo& device : devices) {
        // An unmatched device does not stop the policy: of three devices with one unknown, the
        // other two stay, in their order.
        if (const TySpDeviceInfo match = m_records.Device(device))
            running << match;
        else
            qWarning("[SetupEventPolicyMerge::Run] ERROR - a device of an event policy is not in the running "
                     "configuration; left out");
    }
    return running;
}

void SetupEventPolicyMerge::Refused(const char* operation, const TySpEventPolicy& policy)
{
    qWarning().noquote() << QStringLiteral("[SetupEventPolicyMerge::Run] ERROR - the running configuration refused "
                                           "to %1 the event policy %2")
                                .arg(QLatin1String(operation))
                                .arg(policy->event_policy_index);
}

} // namespace SELVANTAV2
