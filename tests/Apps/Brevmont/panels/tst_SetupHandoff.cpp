// The main panel's side of the setup window in the started program: the system menu opens
// it over a private configuration with a registry of its own, only for the setup levels;
// closing writes one activity entry per changed area, re-announces or ends the login and
// deletes the private pair; a backup export applies the changes at once.
#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CConfigBackupFiles.h"
#include "CConnectionWarningGuard.h"
#include "CLoggedInProgram.h"
#include "CProgramRig.h"
#include "CSetupTestPage.h"
#include "MainPanel.h"
#include "QActiveLogDatabase.h"
#include "QDeviceEventManager.h"
#include "QBackupWidgetDlg.h"
#include "QGlobalConfig.h"
#include "QLoaddingDlg.h"
#include "QPirelButton.h"
#include "QProgramLogin.h"
#include "QTextColorButton.h"
#include "QUserDlg.h"
#include "QDeviceDlg.h"
#include "QEventDlg.h"
#include "QMapDlg.h"
#include "SetupBoxes.h"
#include "CProgramConnection.h"
#include "SqlFile.h"
#include "SvSetupContainer.h"
#include "SvSetupDlg.h"
#include "TitlebarEx.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

constexpr int kTimeoutMs = 10000;
constexpr int kUserCategory = Database::QActiveLogDatabase::User;

// The cast gives null for a page of another class, and the callers use the result unchecked, so
// the test pages must be installed before a setup window is created.
CSetupTestPage* PageOf(QTabDialog* host)
{
    return qobject_cast<CSetupTestPage*>(host->GetPage(0));
}

// Counts the wait dialogs that were shown.
class CWaitDialogWatch : public QObject
{
public:
    // A filter on the application object sees the events of its widgets before they do, so the
    // dialogs need not be known beforehand.
    CWaitDialogWatch() { qApp->installEventFilter(this); }
    ~CWaitDialogWatch() override { qApp->removeEventFilter(this); }
    int m_nShown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // It counts Show events, not dialogs: one dialog shown twice would count as two.
        if (event->type() == QEvent::Show && qobject_cast<QLoaddingDlg*>(watched))
            ++m_nShown;
        // Returning false lets the event go on to its receiver; true would swallow it and change
        // what is tested.
        return false;
    }
};

} // namespace

// The cases share one started program and its running configuration. Activity entries from earlier
// cases therefore stay in the log, and each case that checks the log first notes what is there and
// compares only what comes after.
class tst_SetupHandoff : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this after each test function and after each data row, also when the case
    // failed halfway.
    void cleanup();

    void systemMenuOpensSetupOnAPrivateCopy();
    void otherLevelsAndTheLockOpenNothing_data();
    void otherLevelsAndTheLockOpenNothing();
    void closeAppliesTheChangedAreas_data();
    void closeAppliesTheChangedAreas();
    void backupExportAppliesAtOnce();
    void fullDiskKeepsTheOldStateAndSaysSo();
    void stagedRestoreWaitsForTheNextStart();

private:
    SELVANTAV2::MainPanel* Panel() const { return m_program.Window()->GetMainPanel(0); }
    SvSetupDlg* OpenThroughSlot();
    // Marks the areas of mask as changed on the window's test pages.
    static void Change(SvSetupDlg* window, int mask);
    static void Close(SvSetupDlg* window);

    // The rig is declared before the program that is started on it, so it is destroyed after the
    // program.
    CProgramRig m_rig;
    CLoggedInProgram m_program;
};

void tst_SetupHandoff::initTestCase()
{
    QVERIFY(m_program.Start(m_rig));
    // The pages go in before the first case opens a setup window, since PageOf expects a test page
    // in each host.
    SetupTestPages::Install();
    // A stored camera, whose live status entry the closes must leave in place.
    TySpDeviceInfo camera(new DEVICE_INFO);
    camera->SetDeviceType(JV_DEVICE_TYPE_ONVIF_CAMERA);
    camera->SetDeviceName(QStringLiteral("Gate"));
    // closeAppliesTheChangedAreas requires a non-empty device list, and this record gives it a
    // device whose status entry it can look up.
    QVERIFY(QGlobalConfig::GetInstance()->CreateDevice(camera, true, false));
}

void tst_SetupHandoff::cleanupTestCase()
{
    SetupTestPages::Remove();
    m_program.Stop();
}

void tst_SetupHandoff::cleanup()
{
    // A case may end with the window still open, as systemMenuOpensSetupOnAPrivateCopy does on
    // purpose. It is closed here with No as the answer to a question, so that pending changes do
    // not reach the next case.
    if (SvSetupDlg* window = Panel()->GetSetupDlg()) {
        CBoxAnswerer answerer(QStringLiteral("No"));
        Close(window);
    }
    // The panel can hold the copy for a while after the window is gone, so the end of the copy is
    // awaited separately. Only then are the connection warnings checked, which includes those
    // raised while the copy is taken down.
    QTRY_VERIFY_WITH_TIMEOUT(!Panel()->GetSetupConfig(), kTimeoutMs);
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

SvSetupDlg* tst_SetupHandoff::OpenThroughSlot()
{
    // The slot comes back while the window is open, so the panel can be asked for it at once. Null
    // means that the slot opened nothing, and callers check for that; a window that is merely not
    // exposed in time gives a warning and is still returned.
    Panel()->slotSetupDlg();
    SvSetupDlg* window = Panel()->GetSetupDlg();
    if (window && !QTest::qWaitForWindowExposed(window))
        qWarning("setup window not shown");
    return window;
}

void tst_SetupHandoff::Change(SvSetupDlg* window, int mask)
{
    const QPair<int, QTabDialog*> pages[] = {
        {QGlobalConfig::ChangeDevices, window->DeviceHost()},
        {QGlobalConfig::ChangeUsers, window->UserHost()},
        {QGlobalConfig::ChangeEvents, window->EventHost()},
        {QGlobalConfig::ChangeMaps, window->MapHost()},
    };
    for (const auto& page : pages) {
        // The mask is tested bit by bit, so areas combine: 12 sets the event and map pages
        // pending, 15 all four. Pages outside the mask keep the state they had.
        if (mask & page.first)
            PageOf(page.second)->m_nPending = 1;
    }
}

void tst_SetupHandoff::Close(SvSetupDlg* window)
{
    // A click on the real button takes the path an operator takes, including a question about
    // pending changes. A caller that expects one sets up its CBoxAnswerer first, and afterwards
    // asks the panel for the window instead of using this pointer.
    QTest::mouseClick(window->CloseButton(), Qt::LeftButton);
}

void tst_SetupHandoff::systemMenuOpensSetupOnAPrivateCopy()
{
    QGlobalConfig* running = QGlobalConfig::GetInstance();
    SELVANTAV2::TitlebarEx* bar = m_program.Window()->GetTitleBar();
    QVERIFY(bar && bar->SysMenuButton());
    bool picked = false;
    QTimer picker;
    // The click on the menu button does not return until the menu has closed, so the choice has to
    // come from a timer that runs inside the menu's own event loop. It looks every 20 ms until a
    // popup is there.
    connect(&picker, &QTimer::timeout, [&picked] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without the test of picked, a later tick could click a second time while the menu is
        // still closing.
        if (!menu || picked)
            return;
        for (QAction* action : menu->actions()) {
            if (action->text().endsWith(QLatin1String(" Setup"))) {
                picked = true;
                // The click lands in the middle of the entry's rectangle, so the menu itself
                // handles the choice and closes.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
    });
    picker.start(20);
    QTest::mouseClick(bar->SysMenuButton(), Qt::LeftButton);
    // This can be checked without waiting because the menu is already closed here; the window may
    // take longer and is awaited in the next step.
    QVERIFY(picked);
    QTRY_VERIFY_WITH_TIMEOUT(Panel()->GetSetupDlg() && Panel()->GetSetupDlg()->isVisible(), kTimeoutMs);

    SvSetupDlg* window = Panel()->GetSetupDlg();
    QGlobalConfig* copy = Panel()->GetSetupConfig();
    QVERIFY(window->isModal());
    QVERIFY(copy && copy != running);
    QCOMPARE(SvSetupContainer::Get()->setupConfig, copy);
    // The copy must have a manager of its own: with a shared one, edits in setup would reach the
    // sessions of the running program. The login and the skin library, in contrast, are compared
    // as equal to the running ones.
    QVERIFY(copy->GetYVOManager() && copy->GetYVOManager() != running->GetYVOManager());
    QCOMPARE(copy->Get_LoginUser(), running->Get_LoginUser());
    QCOMPARE(copy->GetSkinLibrary(), running->GetSkinLibrary());
    QCOMPARE(PageOf(window->DeviceHost())->m_pLoaded, copy);

    // A second request while it is open keeps the same window and copy.
    Panel()->slotSetupDlg();
    QCOMPARE(Panel()->GetSetupDlg(), window);
    QCOMPARE(Panel()->GetSetupConfig(), copy);
}

void tst_SetupHandoff::otherLevelsAndTheLockOpenNothing_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("locked");
    // The first row is refused for its level alone, as the lock is off.
    QTest::newRow("level 2") << 2 << false;
    QTest::newRow("level 0, locked") << 0 << true;
}

void tst_SetupHandoff::otherLevelsAndTheLockOpenNothing()
{
    QFETCH(int, level);
    QFETCH(bool, locked);
    QGlobalConfig* running = QGlobalConfig::GetInstance();
    // The level is changed on the record of the logged-in user, which is what the slot is to
    // judge; the old value is kept to put back.
    const TySpUserInfo user = running->GetUser(running->Get_LoginUser());
    QVERIFY(user);
    const int before = user->permission_level;
    user->permission_level = level;
    running->SetProgramLock(locked);
    Panel()->slotSetupDlg();
    // Lock and level are restored before the checks, because a failing QVERIFY leaves the function
    // at once and would pass the changed state on to the following cases.
    running->SetProgramLock(false);
    user->permission_level = before;
    QVERIFY(!Panel()->GetSetupDlg());
    QVERIFY(!Panel()->GetSetupConfig());
}

// The entries are the activity kinds in the order in which they are written, and they are compared
// as a list. With every area changed the order is devices 3, events 5, users 4, maps 27, so users
// come after events although their mask bit is the lower one.
void tst_SetupHandoff::closeAppliesTheChangedAreas_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("entries");
    QTest::newRow("nothing changed") << 0 << QList<int>();
    QTest::newRow("devices") << 1 << QList<int>{3};
    QTest::newRow("events and maps") << 12 << QList<int>{5, 27};
    QTest::newRow("users") << 2 << QList<int>{4};
    QTest::newRow("every area") << 15 << QList<int>{3, 5, 4, 27};
}

void tst_SetupHandoff::closeAppliesTheChangedAreas()
{
    QFETCH(int, mask);
    QFETCH(QList<int>, entries);
    QGlobalConfig* running = QGlobalConfig::GetInstance();
    const QString operatorId = running->Get_LoginUser();
    // Only a change to the users ends the login, which holds for the masks 2 and 15 of the data
    // rows.
    const bool logsOut = mask & QGlobalConfig::ChangeUsers;
    // The user entries but the login's and logout's, which the relogin writes.
    const auto setupKinds = [this] {
        QList<int> kinds = m_rig.ActivityKinds(kUserCategory);
        kinds.removeAll(USERLOG_USER_LOGIN);
        kinds.removeAll(USERLOG_USER_LOGOUT);
        return kinds;
    };
    const QList<int> kindsBefore = setupKinds();
    const int userRowsBefore = m_rig.ActivityUsers(kUserCategory, USERLOG_SETUP_DEVICE_CHANGED).size();

    SvSetupDlg* window = OpenThroughSlot();
    QVERIFY(window);
    // QPointer turns null when its object is deleted. This shows that the copy was really
    // destroyed and not just forgotten by the panel.
    QPointer<QGlobalConfig> copy = Panel()->GetSetupConfig();
    Change(window, mask);
    // The spies start after the window has opened, so signals from the opening are not counted.
    QSignalSpy mapTrees(running, &QGlobalConfig::SignalMapTreeUpdate);
    QSignalSpy logins(running, &QGlobalConfig::ChangeLogginStatus);
    CWaitDialogWatch waits;
    bool firstPanelsDialog = false;
    // The callback notes whether the dialog that asks for the new login is the one of the first
    // panel. If no login is asked for, the flag stays false, which is what the rows without user
    // changes expect.
    CBuiltInLogin relogin([this, &firstPanelsDialog] {
        firstPanelsDialog = QApplication::activeModalWidget() == Panel()->GetLoginDialog();
    });
    // With the status entries cleared before the close, an entry found afterwards must have been
    // put back by it.
    QDeviceEventManager::GetInstance()->RemoveDeviceStatusAll();
    {
        CBoxAnswerer answerer(QStringLiteral("Yes"));
        Close(window);
        QTRY_VERIFY_WITH_TIMEOUT(!Panel()->GetSetupDlg(), kTimeoutMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!Panel()->GetSetupConfig(), kTimeoutMs);
    QVERIFY(!copy);
    // This limit is longer than the others because a change to the users includes a logout and a
    // new login.
    QTRY_VERIFY_WITH_TIMEOUT(running->IsLogined(), 20000);
    // However the close went, every device of the operator has its live status entry again.
    const QList<TySpDeviceInfo> devices = running->GetAllDevice(false);
    QVERIFY(!devices.isEmpty());
    for (const TySpDeviceInfo& device : devices) {
        QSharedPointer<_DEVSTATUS> status;
        QVERIFY2(QDeviceEventManager::GetInstance()->GetDeviceStatus(device->GetGuid(), status),
                 qPrintable(device->GetDeviceName()));
    }

    // The activity log stores its entries on its own thread.
    QTRY_COMPARE_WITH_TIMEOUT(setupKinds().mid(kindsBefore.size()), entries, kTimeoutMs);
    if (mask & QGlobalConfig::ChangeDevices)
        QCOMPARE(m_rig.ActivityUsers(kUserCategory, USERLOG_SETUP_DEVICE_CHANGED).mid(userRowsBefore), QStringList{operatorId});
    // One wait dialog covers the whole close, however many areas changed; with nothing changed
    // there is none.
    QCOMPARE(waits.m_nShown, mask ? 1 : 0);
    // The map trees are told to refresh even when nothing changed, so the count is checked for
    // mask 0 too.
    QVERIFY(mapTrees.count() >= 1);
    QCOMPARE(firstPanelsDialog, logsOut);
    // Kept in: the login is announced once more; logged out: announced ended, then back in.
    QCOMPARE(logins.count() > 0, mask != 0);
    if (mask && !logsOut)
        QCOMPARE(logins.first().first().toBool(), true);
    if (logsOut)
        QCOMPARE(logins.first().first().toBool(), false);
}

void tst_SetupHandoff::backupExportAppliesAtOnce()
{
    QGlobalConfig* running = QGlobalConfig::GetInstance();
    const QList<int> before = m_rig.ActivityKinds(kUserCategory);
    SvSetupDlg* window = OpenThroughSlot();
    QVERIFY(window);
    QGlobalConfig* copy = Panel()->GetSetupConfig();
    Change(window, QGlobalConfig::ChangeDevices);
    {
        CBoxAnswerer answerer(QStringLiteral("OK"));
        QTest::mouseClick(window->SaveButton(), Qt::LeftButton);
    }
    // After Save the areas are recorded in the copy's mask, from which the export and the later
    // close both work.
    QCOMPARE(int(copy->m_nChangeConfig), int(QGlobalConfig::ChangeDevices));

    QSignalSpy logins(running, &QGlobalConfig::ChangeLogginStatus);
    // This is called directly, in place of an export through the dialog.
    copy->UpdateConfigDatabase();
    QCOMPARE(logins.count(), 1);
    // The mask survives the export, so that the close still knows what changed and writes the
    // activity entry, which the export leaves out.
    QCOMPARE(int(copy->m_nChangeConfig), int(QGlobalConfig::ChangeDevices));
    QCOMPARE(m_rig.ActivityKinds(kUserCategory), before);
    QCOMPARE(Panel()->GetSetupDlg(), window);

    Close(window);
    QTRY_VERIFY_WITH_TIMEOUT(!Panel()->GetSetupConfig(), kTimeoutMs);
    // One announcement came from the export and one from the close. The activity log in contrast
    // gets a single entry for both.
    QCOMPARE(logins.count(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.ActivityKinds(kUserCategory).mid(before.size()), QList<int>{3}, kTimeoutMs);
}

namespace {

int PageCount(const QSqlDatabase& database)
{
    QSqlQuery query(database);
    // The result is -1 if the statement fails or gives no row, which the caller's check for a
    // positive count catches.
    return query.exec(QStringLiteral("PRAGMA page_count")) && query.next() ? query.value(0).toInt() : -1;
}

} // namespace

// With the file system full (SQLite's page limit on the program's own connection, so that only
// a few pages can be added), Close with Yes stores nothing, keeps the running configuration, writes
// no activity entry and says why in a message box.
void tst_SetupHandoff::fullDiskKeepsTheOldStateAndSaysSo()
{
    QGlobalConfig* running = QGlobalConfig::GetInstance();
    const QString path = m_rig.WorkFolder() + QStringLiteral("/configDatabase.db3");
    const QString countDevices = QStringLiteral("SELECT COUNT(*) FROM tbl_devices");
    const int rowsBefore = SqlFile(path).Scalar(countDevices).toInt();
    const int devicesBefore = running->GetAllDevice(true).size();
    const QList<int> kindsBefore = m_rig.ActivityKinds(kUserCategory);

    SvSetupDlg* window = OpenThroughSlot();
    QVERIFY(window);
    QGlobalConfig* copy = Panel()->GetSetupConfig();
    // The 40 texts of 8000 characters need at least 320000 bytes. Three more pages hold at most
    // 196608 bytes even at SQLite's largest page size of 65536, so the close cannot fit them in.
    // Created with both flags false, the cameras are in the copy only until then.
    for (int i = 0; i < 40; ++i) {
        TySpDeviceInfo camera(new DEVICE_INFO);
        camera->SetDeviceType(JV_DEVICE_TYPE_ONVIF_CAMERA);
        camera->SetDeviceName(QStringLiteral("Camera %1").arg(i));
        camera->SetInfoXml(QString(8000, QLatin1Char('x')));
        QVERIFY(copy->CreateDevice(camera, false, false));
    }
    Change(window, QGlobalConfig::ChangeDevices);
    // SQLite keeps max_page_count per connection. It has to be set on the one the program writes
    // through; on a connection of the test's own it would not hinder the close.
    QSqlDatabase connection = CProgramConnection::Find(path);
    QVERIFY(connection.isValid());
    const int pages = PageCount(connection);
    QVERIFY(pages > 0);
    // Room for a few pages: the first cameras fit, the others do not.
    QVERIFY(QSqlQuery(connection).exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 3)));
    QStringList seen;
    {
        CBoxAnswerer answerer(QStringLiteral("Yes"));
        Close(window);
        QTRY_VERIFY_WITH_TIMEOUT(!Panel()->GetSetupConfig(), kTimeoutMs);
        seen = answerer.Seen();
    }
    // The limit is lifted before the checks, since one that fails would leave the function with
    // the limit still in force for the cases that follow.
    QVERIFY(QSqlQuery(connection).exec(QStringLiteral("PRAGMA max_page_count = 2147483646")));
    // Two boxes were answered: the question on closing, and last the message that carries SQLite's
    // reason.
    QCOMPARE(seen.size(), 2);
    QVERIFY2(seen.last().contains(QStringLiteral("could not be stored")), qPrintable(seen.last()));
    QVERIFY2(seen.last().contains(QStringLiteral("database or disk is full")), qPrintable(seen.last()));
    QCOMPARE(SqlFile(path).Scalar(countDevices).toInt(), rowsBefore);
    QCOMPARE(running->GetAllDevice(true).size(), devicesBefore);
    QVERIFY(running->IsLogined());
    // The activity log stores on its own thread: what was not stored has no entry, and a later
    // close that stores writes one.
    window = OpenThroughSlot();
    QVERIFY(window);
    Change(window, QGlobalConfig::ChangeDevices);
    {
        CBoxAnswerer answerer(QStringLiteral("Yes"));
        Close(window);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!Panel()->GetSetupConfig(), kTimeoutMs);
    // The list is cut at the count taken at the start of the case. A late entry from the failed
    // close would thus show up here as a second 3.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.ActivityKinds(kUserCategory).mid(kindsBefore.size()), QList<int>{3}, kTimeoutMs);
}

namespace {

QByteArray Digest(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, which differs from the 32 bytes of a
    // SHA-256 value, so a staged file that vanished after the first digest is noticed.
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

} // namespace

void tst_SetupHandoff::stagedRestoreWaitsForTheNextStart()
{
    // A Backup import staged earlier in this run, holding one more user.
    const QString restoredUser = QStringLiteral("restored");
    const QString exported = m_rig.Root() + QStringLiteral("/exported.db3");
    QString reason;
    QVERIFY2(CConfigBackupFiles::Export(exported, &reason), qPrintable(reason));
    {
        // The block ends the use of the exported file before Stage takes it over.
        SqlFile file(exported);
        QVERIFY(file.Exec(QStringLiteral("INSERT INTO tbl_users ( id, user_name, user_group_index ) "
                                         "VALUES ( '%1', '%1', 1 )")
                              .arg(restoredUser)));
    }
    const QString staged = QBackupWidgetDlg::StagedImportPath();
    QVERIFY2(CConfigBackupFiles::Stage(exported, staged, &reason), qPrintable(reason));
    const QByteArray stagedDigest = Digest(staged);
    const QString countUsers = QStringLiteral("SELECT COUNT(*) FROM tbl_users WHERE id = '%1'").arg(restoredUser);
    const QString database = QBackupWidgetDlg::DatabasePath();

    SvSetupDlg* window = OpenThroughSlot();
    QVERIFY(window);
    QGlobalConfig* copy = Panel()->GetSetupConfig();
    QVERIFY(copy);
    // The copy is the running configuration's: the running database stays in place.
    QVERIFY(!copy->GetUser(copy->Get_LoginUser()).isNull());
    // The added user exists only in the staged file. Finding the login but not this user in the
    // copy shows which of the two databases it was built from.
    QVERIFY(copy->GetUser(restoredUser).isNull());
    QCOMPARE(copy->GetAllDevice(true).size(), QGlobalConfig::GetInstance()->GetAllDevice(true).size());
    QCOMPARE(Digest(staged), stagedDigest);
    QCOMPARE(SqlFile(database).Scalar(countUsers).toInt(), 0);
    // A file of this name would mean that the running database had been set aside for a restore.
    QVERIFY(QDir(QBackupWidgetDlg::WorkDirectory())
                .entryList({QStringLiteral("configDatabase.db3.before-restore-*")}, QDir::Files)
                .isEmpty());

    // The running program still writes into its own database.
    Change(window, QGlobalConfig::ChangeDevices);
    const QList<int> before = m_rig.ActivityKinds(kUserCategory);
    {
        CBoxAnswerer answerer(QStringLiteral("Yes"));
        Close(window);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!Panel()->GetSetupConfig(), kTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.ActivityKinds(kUserCategory).mid(before.size()), QList<int>{3}, kTimeoutMs);
    // The checks from the opening are repeated, because the close writes to the database and must
    // leave the staged file as it is too.
    QCOMPARE(Digest(staged), stagedDigest);
    QCOMPARE(SqlFile(database).Scalar(countUsers).toInt(), 0);
    QVERIFY(QGlobalConfig::GetInstance()->GetUser(restoredUser).isNull());
    // The next start applies it (see test_setup_restart); this run leaves nothing staged.
    QVERIFY(QFile::remove(staged));
}

QTEST_MAIN(tst_SetupHandoff)
#include "tst_SetupHandoff.moc"
