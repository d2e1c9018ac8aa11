#include "QEventPolicyTable.h"

#include "DatabaseStatements.h"
#include "EventPolicyBlobs.h"
#include "QWriteTransaction.h"

#include <QDebug>
#include <QUuid>

namespace Database {

namespace {

// Brings the record's stored forms up to date: the blobs always from the current maps
// and schedule, a device list only when its text is empty.
void PrepareStoredForms(tagEventPolicyStruct& policy)
{
    policy.eventin_values = EncodeValueMap(policy.eventin_value_map);
    policy.eventout_values = EncodeValueMap(policy.eventout_value_map);
    policy.event_schedule.event_schedule = EncodeSchedule(policy.event_schedule.schedule_map);
    if (policy.eventin_device_list.isEmpty())
        policy.eventin_device_list = DeviceIndexList(policy.eventin_devices);
    if (policy.eventout_device_list.isEmpty())
        policy.eventout_device_list = DeviceIndexList(policy.eventout_devices);
}

// Binds the columns that insert and update share.
void BindEventPolicy(QSqlQuery& query, const tagEventPolicyStruct& policy)
{
    const auto binary = QSql::In | QSql::Binary;
    query.bindValue(QStringLiteral(":eventin_type"), policy.eventin_type);
    query.bindValue(QStringLiteral(":eventin_values"), policy.eventin_values, binary);
    query.bindValue(QStringLiteral(":eventin_device_list"), policy.eventin_device_list);
    query.bindValue(QStringLiteral(":eventout_type"), policy.eventout_type);
    query.bindValue(QStringLiteral(":eventout_values"), policy.eventout_values, binary);
    query.bindValue(QStringLiteral(":eventout_device_list"), policy.eventout_device_list);
    query.bindValue(QStringLiteral(":event_schedule"), policy.event_schedule.event_schedule, binary);
}

void DecodeValues(const QByteArray& blob, QMap<QString, QString>& values, int policyIndex, const char* column)
{
    if (!DecodeValueMap(blob, values) && !blob.isEmpty())
        qWarning("[QEventPolicyTable::Select] ERROR - %s of event policy %d is truncated; read as empty", column,
            policyIndex);
}

// A schedule that cannot be read falls back to the schedule of a new policy.
void DecodeHours(tagEventPolicyScheduleStruct& schedule, int policyIndex)
{
    if (DecodeSchedule(schedule.event_schedule, schedule.schedule_map))
        return;
    qWarning("[QEventPolicyTable::Select] ERROR - the schedule of event policy %d is missing or truncated; "
             "the default schedule applies",
        policyIndex);
    schedule.schedule_map = tagEventPolicyScheduleStruct().schedule_map;
}

} // namespace

QEventPolicyTable::QEventPolicyTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QEventPolicyTable::Insert(const TySpEventPolicy& policy) const
{
    return QWriteTransaction::WriteEach(
        m_client, QList<TySpEventPolicy>{policy}, [](QWriteTransaction& transaction, const TySpEventPolicy& one) {
            transaction.OnRollback([one, key = one->unique_key, index = one->event_policy_index] {
                one->unique_key = key;
                one->event_policy_index = index;
            });
            one->unique_key = QUuid::createUuid().toString();
            PrepareStoredForms(*one);
            qlonglong rowId = 0;
            const bool inserted = transaction.Run(
                QLatin1String(Sql::kInsertEventPolicy),
                [&](QSqlQuery& query) {
                    BindEventPolicy(query, *one);
                    query.bindValue(QStringLiteral(":unique_key"), one->unique_key);
                },
                &rowId);
            if (inserted)
                one->event_policy_index = static_cast<int>(rowId);
            return inserted;
        });
}

bool QEventPolicyTable::Update(const TySpEventPolicy& policy) const
{
    if (!policy)
        return false;
    PrepareStoredForms(*policy);
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kUpdateEventPolicy), [&](QSqlQuery& query) {
        BindEventPolicy(query, *policy);
        query.bindValue(QStringLiteral(":event_policy_index"), policy->event_policy_index);
    });
}

bool QEventPolicyTable::Select(QList<TySpEventPolicy>& policies) const
{
    return m_client.ReadAll(QLatin1String(Sql::kSelectEventPolicy), policies, [this](const QSqlQuery& query) {
        auto value = [&](const char* column) { return m_client.Value(query, QLatin1String(column)); };
        const TySpEventPolicy policy = TySpEventPolicy::create();
        policy->event_policy_index = value("event_policy_index").toInt();
        policy->eventin_type = value("eventin_type").toInt();
        policy->eventin_values = value("eventin_values").toByteArray();
        policy->eventin_device_list = value("eventin_device_list").toString();
        policy->eventout_type = value("eventout_type").toInt();
        policy->eventout_values = value("eventout_values").toByteArray();
        policy->eventout_device_list = value("eventout_device_list").toString();
        policy->event_schedule.event_schedule = value("event_schedule").toByteArray();
        policy->unique_key = value("unique_key").toString();
        const int index = policy->event_policy_index;
        DecodeValues(policy->eventin_values, policy->eventin_value_map, index, "eventin_values");
        DecodeValues(policy->eventout_values, policy->eventout_value_map, index, "eventout_values");
        DecodeHours(policy->event_schedule, index);
        return policy;
    });
}

bool QEventPolicyTable::Delete(int eventPolicyIndex) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteEventPolicy), [eventPolicyIndex](
                                                                                             QSqlQuery& query) {
        query.bindValue(QStringLiteral(":event_policy_index"), eventPolicyIndex);
    });
}

bool QEventPolicyTable::DeleteAll() const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteAllEventPolicy), {});
}

} // namespace Database
