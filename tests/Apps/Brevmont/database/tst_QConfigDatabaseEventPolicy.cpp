/*
 * Checks how event policies are stored, with emphasis on the maps and the weekly schedule that are
 * saved as binary QDataStream blobs. One test compares the blobs byte for byte with hex text
 * written out by hand, so a change of stream format or map order is caught even if reading and
 * writing still agree with each other. Others edit and save a loaded policy, delete rows, or plant
 * damaged blobs directly in the file to see what a select makes of them. The fixture is rebuilt
 * for each run, which is why policy indexes can be expected to start at 1.
 */
#include "ConfigDatabaseFixture.h"
#include "SqlFile.h"

#include <QtTest>

namespace {

// The stored form of the schedule of a new policy: days 7 down to 1, 24 hours set each.
QString DefaultScheduleHex()
{
    QString hex = QStringLiteral("00000007");
    // A day takes 32 bytes: its number, the hour count 0x18 (24) and one byte per hour. With the
    // leading day count that makes 4 + 7 * 32 = 228 bytes.
    for (int day = 7; day >= 1; --day)
        hex += QStringLiteral("%1").arg(day, 8, 16, QLatin1Char('0')) + QStringLiteral("00000018")
            + QStringLiteral("01").repeated(24);
    return hex;
}

TySpDeviceInfo DeviceWithIndex(qint64 index)
{
    TySpDeviceInfo device = TySpDeviceInfo::create();
    device->SetDeviceIndex(index);
    return device;
}

// Taken from a newly constructed schedule, so it follows the struct's defaults, whereas
// DefaultScheduleHex spells them out and has to be changed by hand along with them.
QMap<int, QList<bool>> DefaultHours()
{
    return tagEventPolicyScheduleStruct().schedule_map;
}

} // namespace

class tst_QConfigDatabaseEventPolicy : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insert_storesStreamFormsByteForByte();
    void editedPolicy_isSavedAndReadBack();
    void unreadableBlobs_data();
    void unreadableBlobs();
    void delete_removesRows();

private:
    Database::QConfigDatabase& Db() { return m_fixture->Database(); }
    // Reads a single value without a WHERE clause, so it is meant for a table holding one policy.
    QString Hex(const QString& column)
    {
        SqlFile file(m_fixture->Path());
        return file.Scalar(QStringLiteral("SELECT hex( %1 ) FROM tbl_eventpolicy;").arg(column)).toString();
    }
    std::unique_ptr<ConfigDatabaseFixture> m_fixture;
};

void tst_QConfigDatabaseEventPolicy::init()
{
    m_fixture = std::make_unique<ConfigDatabaseFixture>();
    QVERIFY(m_fixture->IsReady());
}

void tst_QConfigDatabaseEventPolicy::cleanup()
{
    m_fixture.reset();
}

void tst_QConfigDatabaseEventPolicy::insert_storesStreamFormsByteForByte()
{
    const TySpEventPolicy policy = TySpEventPolicy::create();
    policy->eventin_type = 2;
    policy->eventout_type = 4;
    policy->eventout_value_map = {{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B"), QStringLiteral("xy")}};
    policy->eventin_devices = {DeviceWithIndex(4), DeviceWithIndex(9)};
    // The outgoing side gets a text and a device that disagree on purpose. The text "15" is what
    // must be stored, and device 99 is ignored, while the incoming text is built from the devices
    // as "4,9".
    policy->eventout_device_list = QStringLiteral("15");
    policy->eventout_devices = {DeviceWithIndex(99)};
    QVERIFY(Db().insertTblEventPolicy(policy));
    // The insert also writes back into the record passed in: it fills in the row index, the unique
    // key and, as checked further down, the incoming device list.
    QCOMPARE(policy->event_policy_index, 1);
    QVERIFY(!policy->unique_key.isEmpty());

    // An empty map is stored as a count of zero in four bytes, not as NULL.
    QCOMPARE(Hex(QStringLiteral("eventin_values")), QStringLiteral("00000000"));
    // Count 2, then the entries from the highest key down: "B" with "xy", then "A" with "1". Each
    // string is its length in bytes followed by UTF-16, so "xy" has length 4 and reads 0078 0079.
    QCOMPARE(Hex(QStringLiteral("eventout_values")),
        QStringLiteral("00000002" "000000020042" "0000000400780079" "000000020041" "000000020031"));
    QCOMPARE(Hex(QStringLiteral("event_schedule")).size(), 228 * 2);
    QCOMPARE(Hex(QStringLiteral("event_schedule")), DefaultScheduleHex());
    SqlFile file(m_fixture->Path());
    QCOMPARE(file.Column(QStringLiteral("SELECT eventin_device_list || '|' || eventout_device_list || '|' || "
                                        "typeof( event_schedule ) FROM tbl_eventpolicy;")),
        QStringList{"4,9|15|blob"});
    QCOMPARE(policy->eventin_device_list, QStringLiteral("4,9"));

    QList<TySpEventPolicy> policies;
    QVERIFY(Db().selectTblEventPolicy(policies));
    QCOMPARE(policies.size(), 1);
    const TySpEventPolicy read = policies.first();
    QCOMPARE(read->event_policy_index, 1);
    QCOMPARE(read->eventin_type, 2);
    QCOMPARE(read->eventout_type, 4);
    QVERIFY(read->eventin_value_map.isEmpty());
    QCOMPARE(read->eventout_value_map, policy->eventout_value_map);
    QCOMPARE(read->event_schedule.schedule_map, DefaultHours());
    QCOMPARE(read->unique_key, policy->unique_key);
    // A select does not rebuild the device objects.
    QVERIFY(read->eventin_devices.isEmpty());

    // Writing the record read back stores the same bytes.
    QVERIFY(Db().insertTblEventPolicy(read));
    QCOMPARE(file.Column(QStringLiteral("SELECT COUNT( DISTINCT hex( eventout_values ) || hex( event_schedule ) ) "
                                        "FROM tbl_eventpolicy;")),
        QStringList{"1"});
}

void tst_QConfigDatabaseEventPolicy::editedPolicy_isSavedAndReadBack()
{
    QVERIFY(Db().insertTblEventPolicy(TySpEventPolicy::create()));
    QList<TySpEventPolicy> policies;
    QVERIFY(Db().selectTblEventPolicy(policies));
    // Keeps its own handle on the record, which is still needed after the list is filled again
    // below.
    const TySpEventPolicy policy = policies.first();
    const QString key = policy->unique_key;

    // Edited as the setup does, leaving the blobs read at load in the record.
    policy->eventin_type = 3;
    policy->eventin_value_map.insert(QStringLiteral("TRIGGER"), QStringLiteral("2"));
    policy->eventout_value_map.insert(QStringLiteral("POPUP"), QString());
    // Switches off the last hour of day 7 only; its neighbour, hour 22, is checked later to be
    // still on.
    policy->event_schedule.schedule_map[7][23] = false;
    // The key is fixed once the policy is inserted: the update must ignore this value, and the
    // read below expects the original key.
    policy->unique_key = QStringLiteral("{changed}");
    QVERIFY(Db().updateTblEventPolicy(policy));

    QVERIFY(Db().selectTblEventPolicy(policies));
    QCOMPARE(policies.size(), 1);
    const TySpEventPolicy read = policies.first();
    QCOMPARE(read->eventin_type, 3);
    QCOMPARE(read->eventin_value_map.value(QStringLiteral("TRIGGER")), QStringLiteral("2"));
    // The stored value is empty, so only contains can tell it from a missing key.
    QVERIFY(read->eventout_value_map.contains(QStringLiteral("POPUP")));
    // The fallback is the opposite of the expected value, so a missing day or hour fails the check
    // instead of passing by chance.
    QCOMPARE(read->event_schedule.schedule_map.value(7).value(23, true), false);
    QCOMPARE(read->event_schedule.schedule_map.value(7).value(22, false), true);
    QCOMPARE(read->unique_key, key);

    // An index without a row is no error.
    policy->event_policy_index = 42;
    QVERIFY(Db().updateTblEventPolicy(policy));
}

void tst_QConfigDatabaseEventPolicy::unreadableBlobs_data()
{
    QTest::addColumn<QString>("eventinValues");
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<bool>("defaultHours");

    // The first 100 hex digits are 50 bytes: the count, all of day 7, and day 6 up to its sixth
    // hour. The complete day must not be kept; the whole schedule falls back to the default hours.
    const QString truncated = QStringLiteral("X'%1'").arg(DefaultScheduleHex().left(100));
    QTest::newRow("NULL") << QStringLiteral("NULL") << QStringLiteral("NULL") << true;
    QTest::newRow("no bytes") << QStringLiteral("X''") << QStringLiteral("X''") << true;
    QTest::newRow("truncated") << QStringLiteral("X'00000002000000020042'") << truncated << true;
    // Claims 0x7FFFFFFF map entries and a day with 0xFFFFFFF0 hours, with no data behind either.
    // The counts must not be believed.
    QTest::newRow("counts beyond the data") << QStringLiteral("X'7FFFFFFF'")
                                            << QStringLiteral("X'0000000100000001FFFFFFF0'") << true;
    // A count of zero is a complete, readable blob, so the schedule stays empty and is not
    // replaced by the default hours.
    QTest::newRow("empty schedule stored") << QStringLiteral("X'00000000'") << QStringLiteral("X'00000000'") << false;
}

void tst_QConfigDatabaseEventPolicy::unreadableBlobs()
{
    QFETCH(QString, eventinValues);
    QFETCH(QString, schedule);
    QFETCH(bool, defaultHours);
    {
        SqlFile file(m_fixture->Path());
        // The values are inserted as SQL literals, which lets a data row choose between NULL and a
        // blob such as X''.
        QVERIFY(file.Exec(QStringLiteral("INSERT INTO tbl_eventpolicy ( eventin_type, eventin_values, event_schedule ) "
                                         "VALUES ( 1, %1, %2 );")
                              .arg(eventinValues, schedule)));
    }
    QList<TySpEventPolicy> policies;
    QVERIFY(Db().selectTblEventPolicy(policies));
    QCOMPARE(policies.size(), 1);
    QVERIFY(policies.first()->eventin_value_map.isEmpty());
    const QMap<int, QList<bool>> expected = defaultHours ? DefaultHours() : QMap<int, QList<bool>>();
    QCOMPARE(policies.first()->event_schedule.schedule_map, expected);
}

void tst_QConfigDatabaseEventPolicy::delete_removesRows()
{
    // A leftover record in the list must be cleared even when the table has no rows to return.
    QList<TySpEventPolicy> policies{TySpEventPolicy::create()};
    QVERIFY(Db().selectTblEventPolicy(policies));
    QVERIFY(policies.isEmpty());
    for (int i = 0; i < 3; ++i)
        QVERIFY(Db().insertTblEventPolicy(TySpEventPolicy::create()));
    QVERIFY(Db().deleteTblEventPolicy(2));
    QVERIFY(Db().selectTblEventPolicy(policies));
    QCOMPARE(policies.size(), 2);
    // Deleting the middle policy leaves indexes 1 and 3: the remaining rows are not renumbered.
    QCOMPARE(policies.last()->event_policy_index, 3);
    QVERIFY(Db().deleteAllTblEventPolicy());
    QVERIFY(Db().selectTblEventPolicy(policies));
    QVERIFY(policies.isEmpty());
}

QTEST_GUILESS_MAIN(tst_QConfigDatabaseEventPolicy)
#include "tst_QConfigDatabaseEventPolicy.moc"
