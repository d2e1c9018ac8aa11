/*
 * Tests the table model behind the result lists without a view or skin: the texts it shows, the
 * rule by which it recognises a record it already holds, and what inserting, updating and removing
 * rows does. Small factories build records with just the fields a test needs, and KeyCases gathers
 * the recognition rules as a table of cases. Two further tests cover the progress item's limits
 * and an export task record sent between threads. The connection guard is installed before the
 * first test and asked after each one.
 */
#include "CConnectionWarningGuard.h"
#include "DeviceInfo.h"
#include "QCommonTblListModel.h"
#include "QGlobalConfig.h"
#include "QProgressCellItem.h"
#include "ResultMetaTypes.h"
#include "ResultTblRoles.h"

#include <QThread>
#include <QtTest>

#include <functional>

namespace {

// Fixed in UTC, so the expected texts do not depend on the machine's time zone.
const QDateTime kHitTime(QDate(2016, 3, 5), QTime(14, 7, 9), Qt::UTC);

// Returns a shared record. Tests that keep the pointer can change the device after it was inserted
// and then ask the model to update its row.
TySpDeviceInfo NewDevice(const QString& guid, const QString& name, int channel = 0)
{
    TySpDeviceInfo device(new DEVICE_INFO);
    device->SetGuid(guid);
    device->SetDeviceName(name);
    device->SetDeviceChannel(channel);
    return device;
}

// The size is left at its default; tests that look at it set ullSize themselves.
ExportTaskInfo NewTask(quint64 id, int progress, int state = ExportTaskInfo::StateRunning)
{
    ExportTaskInfo task;
    task.ullTaskID = id;
    task.strFileName = QStringLiteral("clip_%1.mp4").arg(id);
    task.nProgress = progress;
    task.nState = state;
    return task;
}

// Works for record types that have these four fields, here event and text-input hits. Position and
// table type are left alone for the tests that care.
template <typename Hit>
Hit NewHit(int channel, const QString& text, const QDateTime& time, const QString& device = QStringLiteral("Gate"))
{
    Hit hit;
    hit.nChannel = channel;
    hit.strText = text;
    hit.dtTime = time;
    hit.strDeviceName = device;
    return hit;
}

// The device index is not set, so a test of the device column has to add it.
BookmarkSearchData NewBookmark(int index, const QString& name, const QDateTime& time = kHitTime)
{
    BookmarkSearchData bookmark;
    bookmark.nBookmarkIndex = index;
    bookmark.strName = name;
    bookmark.dtTime = time;
    return bookmark;
}

ActiveTblLogData NewLog(int sequence, const QString& text)
{
    ActiveTblLogData log;
    log.nSeq = sequence;
    log.strLog = text;
    log.dtTime = kHitTime;
    return log;
}

commonIndexData NewIndexEntry(const QStringList& names, qint64 number = 1)
{
    commonIndexData entry;
    entry.listNames = names;
    entry.nNumber = number;
    return entry;
}

// Fills the model with one row and asks whether a record is taken for it.
struct KeyCase
{
    // Inserts the one row that the case is about.
    std::function<void(QCommonTblListModel&)> store;
    // Asks the filled model about a second record, which usually differs from the stored one in a
    // single respect.
    std::function<bool(const QCommonTblListModel&)> matches;
};

// Each entry holds a name, the case and the expected answer. A record counts as present when its
// key fields agree: the index for bookmarks, the id for tasks, the sequence for logs, the GUID for
// devices, and channel, text and time for events. Fields outside the key are varied in the cases
// that expect true.
QList<QPair<QByteArray, QPair<KeyCase, bool>>> KeyCases()
{
    const auto event = NewHit<EventSearchData>(2, QStringLiteral("Motion"), kHitTime);
    const auto pos = NewHit<PosEventSearchtData>(0, QStringLiteral("Coffee 2.50"), kHitTime);
    const TySpDeviceInfo device = NewDevice(QStringLiteral("{a}"), QStringLiteral("Gate"));
    auto bookmarkRow = [](QCommonTblListModel& m) { m.InsertItem(0, NewBookmark(4, QStringLiteral("Door"))); };
    // The records are captured by value, because the functions run after KeyCases has returned and
    // its locals are gone.
    auto eventRow = [event](QCommonTblListModel& m) { m.InsertItem(0, event); };
    auto posRow = [pos](QCommonTblListModel& m) { m.InsertItem(0, pos); };
    auto taskRow = [](QCommonTblListModel& m) { m.InsertItem(0, NewTask(9, 10)); };
    auto logRow = [](QCommonTblListModel& m) { m.InsertItem(0, NewLog(77, QStringLiteral("Login"))); };
    auto deviceRow = [device](QCommonTblListModel& m) { m.InsertItem(0, device); };
    auto indexRow = [](QCommonTblListModel& m) { m.InsertItem(0, NewIndexEntry({"1", "Home"}), false); };
    // Makes a matcher for an event that differs from the stored one. The change is applied once to
    // a copy, and the matcher keeps that copy.
    auto eventWith = [event](std::function<void(EventSearchData&)> change) {
        EventSearchData other = event;
        change(other);
        return [other](const QCommonTblListModel& m) { return m.IsExistItem(other); };
    };
    return {
        {"bookmark: same index, other name and time",
         {{bookmarkRow,
           [](const QCommonTblListModel& m) {
               // Name and time both differ; the index 4 alone decides.
               return m.IsExistItem(NewBookmark(4, QStringLiteral("Hall"), kHitTime.addSecs(60)));
           }},
          true}},
        {"bookmark: other index", {{bookmarkRow, [](const QCommonTblListModel& m) {
                                        return m.IsExistItem(NewBookmark(5, QStringLiteral("Door")));
                                    }},
                                   false}},
        {"event: other device name and position",
         {{eventRow, eventWith([](EventSearchData& e) {
               // Neither the device name nor the position belongs to an event's key.
               e.strDeviceName = QStringLiteral("Yard");
               e.nPosition = 8;
           })},
          true}},
        {"event: other channel", {{eventRow, eventWith([](EventSearchData& e) { e.nChannel = 3; })}, false}},
        {"event: other text", {{eventRow, eventWith([](EventSearchData& e) { e.strText = "Alarm"; })}, false}},
        {"event: other time", {{eventRow, eventWith([](EventSearchData& e) { e.dtTime = kHitTime.addSecs(1); })}, false}},
        {"text input: other device name",
         {{posRow,
           [pos](const QCommonTblListModel& m) {
               PosEventSearchtData other = pos;
               // Here, too, the device name does not count, while the next case shows that the
               // text does.
               other.strDeviceName = QStringLiteral("Till 2");
               return m.IsExistItem(other);
           }},
          true}},
        {"text input: other content",
         {{posRow,
           [pos](const QCommonTblListModel& m) {
               PosEventSearchtData other = pos;
               other.strText = QStringLiteral("Tea 1.80");
               return m.IsExistItem(other);
           }},
          false}},
        {"export task: same id, other file and state",
         {{taskRow, [](const QCommonTblListModel& m) { return m.IsExistItem(NewTask(9, 100, 2)); }}, true}},
        {"export task: other id", {{taskRow, [](const QCommonTblListModel& m) { return m.IsExistItem(NewTask(8, 10)); }}, false}},
        {"log: same sequence, other texts",
         {{logRow, [](const QCommonTblListModel& m) { return m.IsExistItem(NewLog(77, QStringLiteral("Logout"))); }}, true}},
        {"log: other sequence", {{logRow, [](const QCommonTblListModel& m) { return m.IsExistItem(NewLog(78, "Login")); }}, false}},
        {"device: same GUID, other record",
         {{deviceRow,
           [](const QCommonTblListModel& m) { return m.IsExistItem(NewDevice(QStringLiteral("{a}"), "Yard")); }},
          true}},
        {"device: other GUID",
         {{deviceRow, [](const QCommonTblListModel& m) { return m.IsExistItem(NewDevice(QStringLiteral("{b}"), "Gate")); }},
          false}},
        {"indexed: same names", {{indexRow, [](const QCommonTblListModel& m) {
                                      // The number differs, 5 against the stored 1, and the row is
                                      // still recognised: the names alone are compared.
                                      return m.IsExistItem(NewIndexEntry({"1", "Home"}, 5));
                                  }},
                                 true}},
        {"indexed: a further name", {{indexRow, [](const QCommonTblListModel& m) {
                                          // Names beyond those of the row are ignored, but a
                                          // record with fewer names than the row does not match.
                                          // The comparison is therefore not symmetric.
                                          return m.IsExistItem(NewIndexEntry({"1", "Home", "30"}));
                                      }},
                                     true}},
        {"indexed: fewer names",
         {{indexRow, [](const QCommonTblListModel& m) { return m.IsExistItem(NewIndexEntry({"1"})); }}, false}},
        {"indexed: a record without names makes no row",
         {{[](QCommonTblListModel& m) { m.InsertItem(0, NewIndexEntry({}), false); },
           [](const QCommonTblListModel& m) { return m.rowCount() > 0 || m.IsExistItem(NewIndexEntry({})); }},
          false}},
        // A default hit has a null time: it must not be taken for a row of another kind.
        {"kinds: an export task row is no event",
         {{taskRow, [](const QCommonTblListModel& m) { return m.IsExistItem(EventSearchData()); }}, false}},
    };
}

// Emits export task records from whichever thread it runs on.
class CTaskSource : public QObject
{
    Q_OBJECT

signals:
    // The parameter type is spelled with its alias. The string-based connection and the lookup for
    // queued delivery go by this spelling, so the slot, the connect call and the registered name
    // have to agree with it.
    void taskChanged(EXPORT_TASK_INFO task);
};

// Keeps the last record it was sent together with the thread the slot ran in, so the test can
// check both after delivery.
class CTaskSink : public QObject
{
    Q_OBJECT

public:
    ExportTaskInfo received;
    QThread* thread = nullptr;
    // Counts deliveries; the test waits for this to become 1.
    int count = 0;

public slots:
    // Runs in the thread the sink lives in when the connection is queued, not in the thread that
    // emitted.
    void onTaskChanged(EXPORT_TASK_INFO task)
    {
        received = task;
        thread = QThread::currentThread();
        ++count;
    }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data
// supplies the rows for the one named like it, and initTestCase and cleanup are its fixed hooks.
class ResultModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeText_data();
    void sizeText();
    void actionText_data();
    void actionText();
    void dateTimeText_data();
    void dateTimeText();
    void rowKeys_data();
    void rowKeys();
    void recordsReadBack();
    void rowOrders();
    void exportTaskUpdate();
    void checkStates();
    void bookmarkDeviceColumn();
    void progressPercentClamped();
    void queuedTaskFromWorkerThread();
    void cleanup();
};

void ResultModelTest::initTestCase()
{
    // Has to come before the first connection a test makes, or a warning from that connection
    // would be missed.
    CConnectionWarningGuard::Install();
    // Fixes the default locale, so texts formatted through it have the same decimal point and the
    // same AM and PM on any machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Called after each test function, and after each data row of one that has data.
void ResultModelTest::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// The unit is chosen by the exact byte count and the number is rounded afterwards. That is why
// 1073741823 bytes, a little under 1024 MiB, read "1024.0MB", and one byte more reads "1.0GB".
void ResultModelTest::sizeText_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << quint64(0) << "0.0MB";
    QTest::newRow("one MiB") << quint64(1048576) << "1.0MB";
    QTest::newRow("a byte below one GiB") << quint64(1073741823) << "1024.0MB";
    QTest::newRow("one GiB") << quint64(1073741824) << "1.0GB";
    QTest::newRow("one and a half GiB") << quint64(1610612736) << "1.5GB";
}

void ResultModelTest::sizeText()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    // No parent and no skin; the model has to produce its texts without either.
    QCommonTblListModel model(nullptr, 4, 1, nullptr);
    ExportTaskInfo task = NewTask(1, 0);
    task.ullSize = bytes;
    model.InsertItem(0, task);
    // Column 1 of a task row holds the size.
    QCOMPARE(model.index(0, 1).data().toString(), text);
}

// The action offered depends on the state alone. State 7 is none of the known ones and must give
// an empty text.
void ResultModelTest::actionText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("waiting") << 0 << "Cancel";
    QTest::newRow("running") << 1 << "Cancel";
    QTest::newRow("completed") << 2 << "Open";
    QTest::newRow("failed") << 3 << "Retry";
    QTest::newRow("unknown") << 7 << "";
}

void ResultModelTest::actionText()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QCommonTblListModel model(nullptr, 4, 1, nullptr);
    // Progress stays at 0 for each state, so the text cannot come from the percentage.
    model.InsertItem(0, NewTask(1, 0, state));
    QCOMPARE(model.index(0, 3).data().toString(), text);
    QCOMPARE(model.index(0, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

// The model joins the two patterns with one space of its own. "yyyy-MM-dd " already ends in a
// space, hence the two spaces in the expected text, and two empty patterns leave that single
// space.
void ResultModelTest::dateTimeText_data()
{
    QTest::addColumn<QString>("datePattern");
    QTest::addColumn<QString>("timePattern");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("year first, 24 hours") << "yyyy-MM-dd " << "hh:mm:ss" << kHitTime << "2016-03-05  14:07:09";
    QTest::newRow("day first, 12 hours") << "dd-MM-yyyy " << "AP hh:mm:ss" << kHitTime << "05-03-2016  PM 02:07:09";
    QTest::newRow("month first, no time") << "MM-dd-yyyy " << "" << kHitTime << "03-05-2016  ";
    QTest::newRow("no patterns") << "" << "" << kHitTime << " ";
    // Written in the time's own zone setting: no conversion to or from local time.
    QTest::newRow("local summer night")
        << "yyyy-MM-dd " << "hh:mm:ss" << QDateTime(QDate(2016, 7, 1), QTime(23, 30), Qt::LocalTime)
        << "2016-07-01  23:30:00";
}

void ResultModelTest::dateTimeText()
{
    QFETCH(QString, datePattern);
    QFETCH(QString, timePattern);
    QFETCH(QDateTime, time);
    QFETCH(QString, text);
    QCommonTblListModel model(nullptr, 3, 3, nullptr);
    // Both patterns are in place before the row is inserted, the same order the gallery pages use.
    model.setDateStringFormat(datePattern);
    model.setTimeStringFormat(timePattern);
    model.InsertItem(0, NewHit<EventSearchData>(0, QStringLiteral("Motion"), time));
    QCOMPARE(model.index(0, 0).data().toString(), text);
}

// Passes the position of a case instead of the case itself, since a KeyCase holds functions and is
// no type that Qt Test data columns know.
void ResultModelTest::rowKeys_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("matches");
    const auto cases = KeyCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].first.constData()) << i << cases[i].second.second;
}

void ResultModelTest::rowKeys()
{
    QFETCH(int, which);
    QFETCH(bool, matches);
    // Builds the list again and picks by position, so KeyCases must return its cases in the same
    // order on each call. The case is copied out before the temporary list goes away.
    const KeyCase keyCase = KeyCases()[which].second.first;
    // Five columns, as many as the activity log table has, serve the different kinds of record
    // here.
    QCommonTblListModel model(nullptr, 5, 0, nullptr);
    keyCase.store(model);
    QCOMPARE(keyCase.matches(model), matches);
}

void ResultModelTest::recordsReadBack()
{
    QCommonTblListModel model(nullptr, 3, 3, nullptr);
    EventSearchData event = NewHit<EventSearchData>(6, QStringLiteral("Tamper"), kHitTime, QStringLiteral("Yard"));
    // Position and table type are not part of the key, yet they must come back with the stored
    // record.
    event.nPosition = 13;
    event.nTblType = 3;
    model.InsertItem(0, event);
    // Rows of different kinds may stand in one model.
    model.InsertItem(1, NewLog(41, QStringLiteral("Login")));

    const auto stored = model.index(0, 0).data(ROLE_ROW_RECORD).value<EventSearchData>();
    QCOMPARE(stored.nPosition, 13);
    QCOMPARE(stored.nTblType, 3);
    QCOMPARE(stored.nChannel, 6);
    QCOMPARE(stored.strDeviceName, QStringLiteral("Yard"));
    QCOMPARE(stored.strText, QStringLiteral("Tamper"));
    QCOMPARE(stored.dtTime, kHitTime);
    QCOMPARE(model.index(0, 0).data(ROLE_PLAY_BUTTON).toInt(), 0);
    // A log row keeps its sequence number only.
    QCOMPARE(model.index(1, 0).data(ROLE_ROW_RECORD).userType(), int(QMetaType::Int));
    QCOMPARE(model.index(1, 0).data(ROLE_ROW_RECORD).toInt(), 41);
    // Column 3 lies beyond the three columns the model was made with; the log row must still have
    // its text there.
    QCOMPARE(model.index(1, 3).data().toString(), QStringLiteral("Login"));

    QModelIndex found;
    // The text is empty on purpose: the sequence number is enough to find the row.
    QVERIFY(model.FindItem(NewLog(41, QString()), found));
    QCOMPARE(found, model.index(1, 0));
    QVERIFY(model.RemoveItem(event));
    // The second attempt finds nothing and must say so, leaving the log row as the one that
    // remains.
    QVERIFY(!model.RemoveItem(event));
    QCOMPARE(model.rowCount(), 1);
}

// Lists of indexes come back from the bottom row to the top. A caller can then remove rows one
// after another, because taking out a lower row does not move the ones above it.
void ResultModelTest::rowOrders()
{
    QCommonTblListModel model(nullptr, 4, 1, nullptr);
    // The tasks are all in the running state, so being complete is judged by the progress: rows 0
    // and 2 with 100 count, and 99 does not.
    const int progress[] = {100, 50, 100, 99};
    for (int row = 0; row < 4; ++row)
        model.InsertItem(row, NewTask(quint64(row + 1), progress[row]));
    const QList<QModelIndex> complete = model.FindCompleteItem();
    QCOMPARE(complete, (QList<QModelIndex>{model.index(2, 0), model.index(0, 0)}));

    QList<QModelIndex> expectedItems;
    for (int row = 3; row >= 0; --row)
        expectedItems << model.index(row, 0);
    QCOMPARE(model.Items(), expectedItems);

    for (const QModelIndex& index : complete)
        QVERIFY(model.RemoveItem(index));
    // Tasks 2 and 4 are left and have moved up to rows 0 and 1.
    QCOMPARE(model.index(0, 0).data(ROLE_ROW_RECORD).value<ExportTaskInfo>().ullTaskID, quint64(2));
    QCOMPARE(model.index(1, 0).data(ROLE_ROW_RECORD).value<ExportTaskInfo>().ullTaskID, quint64(4));
    // An invalid index is refused and removes nothing.
    QVERIFY(!model.RemoveItem(QModelIndex()));

    // Rows of other kinds count as unfinished.
    QCommonTblListModel events(nullptr, 3, 3, nullptr);
    events.InsertItem(0, NewHit<EventSearchData>(0, QStringLiteral("Motion"), kHitTime));
    QVERIFY(events.FindCompleteItem().isEmpty());
}

void ResultModelTest::exportTaskUpdate()
{
    QCommonTblListModel model(nullptr, 4, 1, nullptr);
    model.InsertItem(0, NewTask(7, 45));
    // Created after the insert, so it records just the signals of the update.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // The same id with another name, size, progress and state: the update must find the row by the
    // id and refresh each of its columns.
    ExportTaskInfo finished = NewTask(7, 100, ExportTaskInfo::StateCompleted);
    finished.strFileName = QStringLiteral("renamed.mp4");
    finished.ullSize = 1610612736;
    QVERIFY(model.UpdateItem(finished));

    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("renamed.mp4"));
    // The stored record has to change together with the visible texts, or a later read of the row
    // would return old data.
    QCOMPARE(model.index(0, 0).data(ROLE_ROW_RECORD).value<ExportTaskInfo>().strFileName, QStringLiteral("renamed.mp4"));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("1.5GB"));
    QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("Open"));
    // The progress cell holds a pointer to its item and not a number, so the view can read percent
    // and status from it.
    auto* progress = model.index(0, 2).data().value<QProgressItem*>();
    QVERIFY(progress);
    QCOMPARE(progress->percent(), 100);
    QCOMPARE(progress->status(), int(ExportTaskInfo::StateCompleted));
    QVERIFY(!changed.isEmpty());
    // An update may send more than one signal. The last one must span the whole row, from column 0
    // to 3.
    QCOMPARE(changed.last().at(0).value<QModelIndex>(), model.index(0, 0));
    QCOMPARE(changed.last().at(1).value<QModelIndex>(), model.index(0, 3));

    // An unknown id is reported as false; the update does not insert a row for it.
    QVERIFY(!model.UpdateItem(NewTask(8, 10)));
    model.Clear();
    QCOMPARE(model.rowCount(), 0);
}

void ResultModelTest::checkStates()
{
    const TySpDeviceInfo camera = NewDevice(QStringLiteral("{c}"), QStringLiteral("Lobby"));
    QCommonTblListModel plain(nullptr, 1, 0, nullptr);
    // The model has no check boxes here, so the checked flag given on insert must leave no state
    // behind.
    plain.InsertItem(0, camera, true);
    plain.InsertItem(1, NewIndexEntry({"Motion"}), true);
    QVERIFY(!plain.index(0, 0).data(ROLE_CHECK_STATE).isValid());
    QVERIFY(!plain.index(1, 0).data(ROLE_CHECK_STATE).isValid());
    QVERIFY(plain.selectedRowsToUser(0).isEmpty());
    QVERIFY(plain.index(0, 0).data(ROLE_NO_CHILD_DEVICE).toBool());

    QCommonTblListModel checked(nullptr, 1, 0, nullptr);
    // Switched on before the rows are inserted, as the flag is taken up on insert.
    checked.SetCheckBox(true);
    const TySpDeviceInfo recorder = NewDevice(QStringLiteral("{r}"), QStringLiteral("Recorder"));
    // The child makes this device a recorder in the model's eyes; a device without children has
    // ROLE_NO_CHILD_DEVICE set.
    recorder->GetChildDevices().append(camera);
    checked.InsertItem(0, recorder);
    checked.InsertItem(1, camera, true);
    // A row inserted without the flag starts unchecked, which differs from having no state at all.
    QCOMPARE(checked.index(0, 0).data(ROLE_CHECK_STATE).toInt(), int(CHECK_STATE_OFF));
    QCOMPARE(checked.index(1, 0).data(ROLE_CHECK_STATE).toInt(), int(CHECK_STATE_ON));
    QVERIFY(!checked.index(0, 0).data(ROLE_NO_CHILD_DEVICE).toBool());
    // Only checked rows are returned, so the recorder in row 0 is missing.
    QCOMPARE(checked.selectedRowsToUser(0), QList<QModelIndex>{checked.index(1, 0)});

    // With a bool, UpdateItem sets the check state of the row found by the device's GUID.
    QVERIFY(checked.UpdateItem(camera, false));
    QCOMPARE(checked.index(1, 0).data(ROLE_CHECK_STATE).toInt(), int(CHECK_STATE_OFF));
    // A device that is not in the table and an invalid index are both refused.
    QVERIFY(!checked.UpdateItem(NewDevice(QStringLiteral("{x}"), QString()), true));
    QVERIFY(!checked.UpdateItem(QModelIndex(), true));

    // The record is shared, so the name changes in place; the update without a bool then brings
    // the cell text up to date.
    camera->SetDeviceName(QStringLiteral("Lobby east"));
    QVERIFY(checked.UpdateItem(camera));
    QCOMPARE(checked.index(1, 0).data().toString(), QStringLiteral("Lobby east"));
}

void ResultModelTest::bookmarkDeviceColumn()
{
    TySpDeviceInfo device = NewDevice(QStringLiteral("{bookmark-device}"), QStringLiteral("Back door"));
    device->SetDeviceIndex(31);
    // The bookmark holds just a device index, and the model looks the name up in the global
    // configuration. The device must therefore be registered there before the bookmarks are
    // inserted.
    QVERIFY(QGlobalConfig::GetInstance()->CreateDevice(device, false, false));
    QCommonTblListModel model(nullptr, 3, 2, nullptr);
    BookmarkSearchData known = NewBookmark(1, QStringLiteral("Parcel"));
    known.nDeviceIndex = 31;
    BookmarkSearchData unknown = NewBookmark(2, QStringLiteral("Van"));
    // No device is registered under 32, which must give an empty text and not an error.
    unknown.nDeviceIndex = 32;
    model.InsertItem(0, known);
    model.InsertItem(1, unknown);
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("Back door"));
    QCOMPARE(model.index(1, 2).data().toString(), QString());
    // The configuration is shared by the whole process, so the device is taken out again for the
    // tests that follow.
    QVERIFY(QGlobalConfig::GetInstance()->DeleteDevice(device, false));
}

// Percentages are limited to 0 to 100: 150 becomes 100 and -5 becomes 0. The status is stored even
// when the percentage beside it had to be corrected.
void ResultModelTest::progressPercentClamped()
{
    QProgressItem progress(nullptr);
    progress.setPercent(150, true);
    QCOMPARE(progress.percent(), 100);
    progress.setStatus(-5, ExportTaskInfo::StateFailed);
    QCOMPARE(progress.percent(), 0);
    QCOMPARE(progress.status(), int(ExportTaskInfo::StateFailed));
}

void ResultModelTest::queuedTaskFromWorkerThread()
{
    // Must come before the queued connection is made: Qt copies the argument for the other thread
    // and needs to find its type by name.
    RegisterResultMetaTypes();
    // The alias used in the signal's signature must lead to the same type id as the real class.
    QCOMPARE(QMetaType::type("EXPORT_TASK_INFO"), qMetaTypeId<ExportTaskInfo>());
    QThread worker;
    CTaskSource source;
    // Possible because the source has no parent. From here on its queued calls run in the worker.
    source.moveToThread(&worker);
    CTaskSink sink;
    QVERIFY(connect(&source, SIGNAL(taskChanged(EXPORT_TASK_INFO)), &sink, SLOT(onTaskChanged(EXPORT_TASK_INFO)),
                    Qt::QueuedConnection));
    worker.start();
    // The id needs more than 32 bits, as does the size of 5000000000 below, so a cut to a smaller
    // integer on the way would show.
    ExportTaskInfo task = NewTask(0xFFFFFFFF12ull, 45, ExportTaskInfo::StateFailed);
    // The dash is outside ASCII and shows whether the name keeps its characters.
    task.strFileName = QStringLiteral("Einfahrt – Nacht.exe");
    task.ullSize = 5000000000ull;
    // Queued to the source's thread, so the signal is emitted there and not in the test's thread.
    // The lambda holds its own copy of the task.
    QMetaObject::invokeMethod(&source, [&source, task] { emit source.taskChanged(task); }, Qt::QueuedConnection);
    // Keeps the event loop of this thread running while it waits, without which the queued slot
    // could not be called.
    QTRY_COMPARE(sink.count, 1);
    worker.quit();
    // The thread must have ended before its QThread is destroyed at the end of the function.
    QVERIFY(worker.wait(5000));
    // The slot ran in the test's thread although the signal came from the worker.
    QCOMPARE(sink.thread, QThread::currentThread());
    QCOMPARE(sink.received.ullTaskID, task.ullTaskID);
    QCOMPARE(sink.received.strFileName, task.strFileName);
    QCOMPARE(sink.received.ullSize, task.ullSize);
    QCOMPARE(sink.received.nState, task.nState);
    QCOMPARE(sink.received.nProgress, task.nProgress);
}

QTEST_MAIN(ResultModelTest)
#include "tst_ResultModel.moc"
