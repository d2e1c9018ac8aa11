// The Log tab over a seeded three-day activity log in the hub's own SQLite file: the
// first listing, the categories' columns and texts, the all-time toggles, the newest
// entries of a range beyond the output count, the range read as local time, a date-format
// change, an unreadable log and the login rules.
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CKitTestEnvironment.h"
#include "MessageCapture.h"
#include "LogPanel.h"
#include "PsButton.h"
#include "QActiveLogDatabase.h"
#include "QColorComboBox.h"
#include "QColorMessageBox.h"
#include "QCommonTblListModel.h"
#include "QGlobalConfig.h"
#include "QJOVDateTimePickWidget.h"
#include "QSearchTblView.h"
#include "UserInfo.h"

#include <QLabel>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

using Log = Database::QActiveLogDatabase;

// Name of a second SQLite connection, kept apart from the one the hub uses for the same file.
const QString kSide = QStringLiteral("seed");
// The largest category has 28 kinds, so 42 never meets a seeded one.
constexpr int kUnknownKind = 42;
// Indexed by category, 10 + 28 + 10 = 48 entries a day. The combo box has another order: its index
// 1 lists Device and its index 2 User.
constexpr int kKinds[3] = {10, 28, 10}; // System, User (0 to 27), Device

// Lets a test write to the activity log without going through the application. Methods fetch the
// connection by name and the class keeps no QSqlDatabase member, so no handle is left in use when
// the destructor removes the connection.
class CSeedConnection
{
public:
    explicit CSeedConnection(const QString& path)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kSide);
        database.setDatabaseName(path);
        // The hub has the same file open, so a locked database is retried for up to 3000 ms
        // instead of failing at once.
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
        database.open();
    }
    ~CSeedConnection() { QSqlDatabase::removeDatabase(kSide); }

    bool Run(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(kSide));
        return query.exec(statement);
    }
    // The kind goes into the log column and the free text into etc. User and device name are the
    // same for each row, and the cell checks in categoriesShowTheirColumnsAndTexts count on them.
    // Returns false if the insert fails.
    bool Add(const QDateTime& time, int category, int kind, const QString& about)
    {
        QSqlQuery query(QSqlDatabase::database(kSide));
        query.prepare(QStringLiteral("INSERT INTO tlb_log (dt, category, user, device_idx, device_name, log, etc) "
                                     "VALUES (?, ?, 'qorvy', 1, 'camera', ?, ?)"));
        // Whole seconds are stored, so the milliseconds of the time are lost.
        query.addBindValue(time.toSecsSinceEpoch());
        query.addBindValue(category);
        query.addBindValue(kind);
        query.addBindValue(about);
        return query.exec();
    }
};

QStringList Column(QAbstractItemModel* model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

} // namespace

// The tests share one log file, but init empties and reseeds it before each of them, so a test may
// delete or add rows freely. The table itself must be back under its own name when a test ends,
// because init deletes from it by name. m_now is taken anew with each seeding and anchors the time
// ranges.
class tst_LogTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void openingListsTheLastDaysSystemEntries();
    void categoriesShowTheirColumnsAndTexts_data();
    void categoriesShowTheirColumnsAndTexts();
    void allTimeTogglesWidenTheRange();
    void newestEntriesOfALongRange();
    void endBeforeStartIsRefused();
    void pickersAreLocalTime();
    void dateFormatChangeReformatsRows();
    void unreadableLogShowsAMessage();
    void loginRules();

private:
    std::unique_ptr<SELVANTAV2::LogPanel> NewPanel();
    void Seed();

    CDialogTestHub m_hub;
    std::unique_ptr<CSeedConnection> m_seed;
    QDateTime m_now;
};

void tst_LogTab::initTestCase()
{
    QVERIFY(m_hub.Start());
    Log::GetInstance()->waitForAllLogWrite(5000);
    // The activity log is a separate file in the folder of the hub's database.
    const QString path = QFileInfo(m_hub.DatabasePath()).absolutePath() + QStringLiteral("/activeLogDatabase.db3");
    QVERIFY(QFile::exists(path));
    m_seed = std::make_unique<CSeedConnection>(path);
}

void tst_LogTab::init()
{
    QVERIFY(CDialogTestHub::LogIn());
    // Waits after the login and before the DELETE, so that entries still being written do not turn
    // up among the seeded rows.
    Log::GetInstance()->waitForAllLogWrite(5000);
    // Above the largest category over all three days (28 * 3 = 84), so the limit cuts a listing
    // only where a test adds more rows.
    QGlobalConfig::GetInstance()->m_stPreference.log_output_count = 100;
    QGlobalConfig::GetInstance()->m_stPreference.date_format = DATE_FORMAT_YMD;
    QVERIFY(m_seed->Run(QStringLiteral("DELETE FROM tlb_log")));
    Seed();
}

void tst_LogTab::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_LogTab::cleanupTestCase()
{
    // The seeding connection is closed first, while the hub is still running.
    m_seed.reset();
    m_hub.Stop();
}

// Every kind of every category once a day for three days, an hour before now, and one
// System entry of an unknown kind today.
void tst_LogTab::Seed()
{
    m_now = QDateTime::currentDateTime();
    for (int day = 0; day < 3; ++day) {
        // Day 0 lies an hour back, day 1 about 25 hours and day 2 about 49, so the panel's opening
        // range takes in day 0 alone.
        const QDateTime time = m_now.addDays(-day).addSecs(-3600);
        for (int category = 0; category < 3; ++category) {
            for (int kind = 0; kind < kKinds[category]; ++kind)
                QVERIFY(m_seed->Add(time, category, kind, QStringLiteral("day %1").arg(day)));
        }
    }
    // At a minute ago this is the newest row, so it comes last in a listing and is the only one
    // within the last two minutes.
    QVERIFY(m_seed->Add(m_now.addSecs(-60), Log::System, kUnknownKind, QStringLiteral("unknown")));
}

// The panel lists entries as soon as it is built, so tests can read its model without showing it
// or searching. The caller owns it.
std::unique_ptr<SELVANTAV2::LogPanel> tst_LogTab::NewPanel()
{
    auto panel = std::make_unique<SELVANTAV2::LogPanel>(QGlobalConfig::GetInstance(), nullptr,
                                                       CKitTestEnvironment::Container(), nullptr, 0);
    panel->resize(1280, 700);
    return panel;
}

void tst_LogTab::openingListsTheLastDaysSystemEntries()
{
    std::unique_ptr<SELVANTAV2::LogPanel> panel = NewPanel();
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QCommonTblListModel* model = panel->ResultModel();
    // The ten System kinds of day 0 and the unknown one.
    QCOMPARE(model->rowCount(), 11);
    // Column 3 holds the text of the kind and column 4 the free text. The oldest entry comes
    // first, and a kind that has no text is shown as its number.
    const QStringList logs = Column(model, 3);
    QCOMPARE(logs.first(), QStringLiteral("SYSTEM START"));
    QVERIFY(logs.contains(QStringLiteral("SYSTEM LOCK FAILED")));
    QCOMPARE(logs.last(), QString::number(kUnknownKind));
    QVERIFY(Column(model, 4).count(QStringLiteral("day 0")) == 10);
    // Columns 1 and 2 are the device and the user, which System entries do not show.
    QVERIFY(panel->ResultTable()->isColumnHidden(1));
    QVERIFY(panel->ResultTable()->isColumnHidden(2));
    QVERIFY(CKitTestEnvironment::SaveScreenshot(panel->grab().toImage(), QStringLiteral("log_panel.png")));
}

// Gives the combo index, the hidden flag of each of the five columns, the row count and the text
// of one kind. The seeded rows of a day share one time and are listed in the order they were
// inserted, so the kind is also the row number: kind 9 of Device is in row 9.
void tst_LogTab::categoriesShowTheirColumnsAndTexts_data()
{
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<QList<bool>>("hidden");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("device") << 1 << QList<bool>{false, false, false, false, false} << 10 << 9
                            << "DEVICE EMERGENCY RECORD STOP";
    QTest::newRow("user preference") << 2 << QList<bool>{false, true, false, false, false} << 28 << 10
                                     << "PREFERENCE CHANGED";
    QTest::newRow("user layout") << 2 << QList<bool>{false, true, false, false, false} << 28 << 17
                                 << "CUSTOM LAYOUT ADD";
    QTest::newRow("user discovery") << 2 << QList<bool>{false, true, false, false, false} << 28 << 26
                                    << "SMART DISCOVERY STOP";
    QTest::newRow("user kind without text") << 2 << QList<bool>{false, true, false, false, false} << 28 << 16
                                            << "16";
    QTest::newRow("system") << 0 << QList<bool>{false, true, true, false, false} << 11 << 7 << "SYSTEM LOCK";
}

void tst_LogTab::categoriesShowTheirColumnsAndTexts()
{
    QFETCH(int, comboIndex);
    QFETCH(QList<bool>, hidden);
    QFETCH(int, rows);
    QFETCH(int, kind);
    QFETCH(QString, text);
    std::unique_ptr<SELVANTAV2::LogPanel> panel = NewPanel();
    // QComboBox reports no change when it is given the index it already has. Going to 1 first
    // makes the later step to 0 or 2 a real change.
    panel->CategoryCombo()->setCurrentIndex(1);
    panel->CategoryCombo()->setCurrentIndex(comboIndex);
    QList<bool> shown;
    for (int column = 0; column < 5; ++column)
        shown << panel->ResultTable()->isColumnHidden(column);
    QCOMPARE(shown, hidden);
    QCommonTblListModel* model = panel->ResultModel();
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(model->index(kind, 3).data().toString(), text);
    // Hiding a column leaves its data in the model, so these two checks hold for System as well.
    QCOMPARE(model->index(kind, 1).data().toString(), QStringLiteral("camera"));
    QCOMPARE(model->index(kind, 2).data().toString(), QStringLiteral("qorvy"));
}

void tst_LogTab::allTimeTogglesWidenTheRange()
{
    std::unique_ptr<SELVANTAV2::LogPanel> panel = NewPanel();
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QTest::mouseClick(panel->StartAllTimeButton(), Qt::LeftButton);
    QVERIFY(panel->StartAllTimeButton()->IsSelected());
    QVERIFY(!panel->StartPicker()->isEnabled());
    QVERIFY(panel->EndPicker()->isEnabled());
    QTest::mouseClick(panel->EndAllTimeButton(), Qt::LeftButton);
    QVERIFY(!panel->EndPicker()->isEnabled());
    // The pickers' own values no longer count.
    panel->StartPicker()->setDateTime(m_now.addSecs(-10));
    // No entry lies between 10 and 5 seconds ago, so a search that still used the pickers would
    // find nothing.
    panel->EndPicker()->setDateTime(m_now.addSecs(-5));
    panel->SearchButton()->click();
    // System entries over all three days: 3 * 10 + 1 = 31.
    QCOMPARE(panel->ResultModel()->rowCount(), 31);
    QTest::mouseClick(panel->StartAllTimeButton(), Qt::LeftButton);
    QVERIFY(panel->StartPicker()->isEnabled());
    // The end is still open, and only the unknown entry, 60 seconds old, lies within the last 120
    // seconds.
    panel->StartPicker()->setDateTime(m_now.addSecs(-120));
    panel->SearchButton()->click();
    QCOMPARE(panel->ResultModel()->rowCount(), 1);
}

void tst_LogTab::newestEntriesOfALongRange()
{
    QVERIFY(m_seed->Run(QStringLiteral("DELETE FROM tlb_log")));
    // The 150 entries come two to a second, from 1000 to 926 seconds ago. With a limit of 100 the
    // oldest 50 drop out, which leaves 50 to 149. Entries 148 and 149 share a second, so the last
    // check also covers the order of equal times.
    const QDateTime first = m_now.addSecs(-1000);
    for (int i = 0; i < 150; ++i)
        QVERIFY(m_seed->Add(first.addSecs(i / 2), Log::System, 0, QString::number(i)));
    std::unique_ptr<SELVANTAV2::LogPanel> panel = NewPanel();
    const QStringList about = Column(panel->ResultModel(), 4);
    QCOMPARE(about.size(), 100);
    QCOMPARE(about.first(), QStringLiteral("50"));
    QCOMPARE(about.last(), QStringLiteral("149"));
}

void tst_LogTab::endBeforeStartIsRefused()
{
    std::unique_ptr<SELVANTAV2::LogPanel> panel = NewPanel();
    // Without rows here, the empty list at the end would prove nothing.
    QVERIFY(panel->ResultModel()->rowCount() > 0);
    panel->EndPicker()->setDateTime(m_now.addDays(-2));
    QString shown;
    // Must be set up before the click, as the message box is modal and has to be closed for the
    // test to go on.
    CloseNextMessage(&shown);
    panel->SearchButton()->click();
    QVERIFY2(shown.contains(QStringLiteral("Invalid search time ")), qPrintable(shown));
    QCOMPARE(panel->ResultModel()->rowCount(), 0);
}

void tst_LogTab::pickersAreLocalTime()
{
    QVERIFY(m_seed->Run(QStringLiteral("DELETE FROM tlb_log")));
    // The entries lie at 9:30, 10:30 and 11:30 around a range from 10:00 to 11:00. In a zone an
    // hour or more away from UTC, reading the pickers as UTC would move the range off the 10:30
    // entry.
    const QDate day = m_now.date().addDays(-1);
    QVERIFY(m_seed->Add(QDateTime(day, QTime(10, 30), Qt::LocalTime), Log::Device, 0, QStringLiteral("inside")));
    QVERIFY(m_seed->Add(QDateTime(day, QTime(11, 30), Qt::LocalTime), Log::Device, 0, QStringLiteral("after")));
    QVERIFY(m_seed->Add(QDateTime(day, QTime(9, 30), Qt::LocalTime), Log::Device, 0, QStringLiteral("before")));
    std::unique_ptr<SELVANTAV2::LogPanel> panel = NewPanel();
    panel->StartPicker()->setDateTime(QDateTime(day, QTime(10, 0), Qt::LocalTime));
    panel->EndPicker()->setDateTime(QDateTime(day, QTime(11, 0), Qt::LocalTime));
    // Changing the category lists the entries anew with the range just set, so no click on the
    // search button is needed.
    panel->CategoryCombo()->setCurrentIndex(1);
    QCOMPARE(Column(panel->ResultModel(), 4), QStringList{QStringLiteral("inside")});
}

void tst_LogTab::dateFormatChangeReformatsRows()
{
    std::unique_ptr<SELVANTAV2::LogPanel> panel = NewPanel();
    QCommonTblListModel* model = panel->ResultModel();
    const int rows = model->rowCount();
    const QString before = model->index(0, 0).data().toString();
    // The trip through whole seconds drops the milliseconds, as storing the entry did, so both
    // texts come from the same time.
    const QDateTime firstTime = QDateTime::fromSecsSinceEpoch(m_now.addSecs(-3600).toSecsSinceEpoch());
    QVERIFY(before.startsWith(QString::number(firstTime.date().year())));
    // With the table empty, rows that survive the format change must have been reformatted in the
    // model and not read again.
    QVERIFY(m_seed->Run(QStringLiteral("DELETE FROM tlb_log")));
    QGlobalConfig::GetInstance()->m_stPreference.date_format = DATE_FORMAT_DMY;
    // The preference was written straight into the field, so the signal is sent by hand.
    emit QGlobalConfig::GetInstance()->signalPreferenceChange();
    QTRY_VERIFY(model->index(0, 0).data().toString() != before);
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(model->index(0, 0).data().toString(),
             QLocale().toString(firstTime, QSearchTblView::DatePattern(DATE_FORMAT_DMY) + QLatin1Char(' ') +
                                               model->TimeStringFormat()));
}

void tst_LogTab::unreadableLogShowsAMessage()
{
    std::unique_ptr<SELVANTAV2::LogPanel> panel = NewPanel();
    // Renaming the table makes the query fail while the database file itself can still be opened.
    QVERIFY(m_seed->Run(QStringLiteral("ALTER TABLE tlb_log RENAME TO tlb_log_away")));
    QString shown;
    CloseNextMessage(&shown);
    panel->SearchButton()->click();
    // Renamed back before the checks: a failing check leaves the function at once, and the next
    // init would then find no table.
    QVERIFY(m_seed->Run(QStringLiteral("ALTER TABLE tlb_log_away RENAME TO tlb_log")));
    QVERIFY2(shown.contains(QStringLiteral("could not be read")), qPrintable(shown));
    QCOMPARE(panel->ResultModel()->rowCount(), 0);
}

void tst_LogTab::loginRules()
{
    TySpUserInfo viewer(new _JV_USER_INFO());
    viewer->id = QStringLiteral("watcher");
    viewer->password = QStringLiteral("watcher");
    viewer->authority = 0x1 | 0x80;
    viewer->full_access = true;
    QVERIFY(QGlobalConfig::GetInstance()->CreateUser(viewer, true));
    std::unique_ptr<SELVANTAV2::LogPanel> owned = NewPanel();
    // The login change below deletes the panel, so the unique_ptr gives it up to avoid a second
    // deletion. The QPointer turns null once the panel is gone.
    QPointer<SELVANTAV2::LogPanel> panel(owned.release());
    QVERIFY(panel->ResultModel()->rowCount() > 0);

    // After this call the list is empty at once and a search adds nothing, but the panel lives on
    // and finds entries again after LogIn.
    QVERIFY(QGlobalConfig::GetInstance()->Set_LoginUser(QString(), QString(), true));
    QCOMPARE(panel->ResultModel()->rowCount(), 0);
    panel->SearchButton()->click();
    QCOMPARE(panel->ResultModel()->rowCount(), 0);
    QVERIFY(CDialogTestHub::LogIn());
    QVERIFY(!panel.isNull());
    panel->SearchButton()->click();
    QVERIFY(panel->ResultModel()->rowCount() > 0);

    // The viewer's authority bits do not keep the panel open: this login ends with its deletion,
    // which may come after the call returns and is therefore waited for.
    QVERIFY(QGlobalConfig::GetInstance()->Set_LoginUser(QStringLiteral("watcher"), QStringLiteral("watcher"), true));
    QTRY_VERIFY(panel.isNull());
    // Switches back before the deletion, since watcher is still the user logged in.
    QVERIFY(CDialogTestHub::LogIn());
    QGlobalConfig::GetInstance()->DeleteUser(QStringLiteral("watcher"), true);
}

QTEST_MAIN(tst_LogTab)
#include "tst_LogTab.moc"
