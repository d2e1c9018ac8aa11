// Favorites in the started program: the default favorite at the first login, a favorite
// run from the favorite tree, the rights a favorite's tabs need, the restore favorite
// that the auto-restore thread keeps on the service clock, and damaged favorite texts.
// The camera is served by GStreamer's RTSP server with the ONVIF test device.
#define QTEST_QPA_MOUSE_HANDLING

#include "Brevmont.h"
#include "CAppRig.h"
#include "CProgramRig.h"
#include "CQuestionAnswerer.h"
#include "CTestClock.h"
#include "CVistrel.h"
#include "FavoriteTesting.h"
#include "JvFavoriteTreeView.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "OnvifTestDevice.h"
#include "QFavoriteManager.h"
#include "QGlobalConfig.h"
#include "QJvSidePanel.h"
#include "QJvToolBoxItem.h"
#include "RtspTestServer.h"
#include "TabWidget.h"
#include "UserAuthority.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <Basis/Common/InformationKeys.h>

#include <QtTest>

#include <memory>

using namespace FavoriteTesting;
using namespace OnvifFixture;

namespace {

// The popup rectangles in these tests all differ, so a geometry comparison also tells which record
// a popup was opened from.
const QRect kDefaultPopupRect(220, 160, 980, 620);
const QRect kTreePopupRect(150, 120, 1000, 640);
const char kLiveOnlyId[] = "liveonly";
const char kLiveOnlyPassword[] = "L1ve-only";

} // namespace

// Qt Test runs the slots in the order of declaration, and they share one started program. Each
// builds on what the earlier ones left: the popup of the first login is the one that the tree
// favorite replaces, later tests expect the built-in account to be logged in, and the last slot
// closes the program.
class tst_Favorites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstLoginAppliesTheDefaultFavoriteWithoutAsking();
    void favoriteFromTheTreeReplacesPopupsAndRebuildsTabs();
    void tabRightsFollowTheAddMenu();
    void liveOnlyUserGetsOnlyLiveTabs();
    void autoRestoreSavesOnTheServiceClock();
    void autoRestoreStopsInEveryState();
    void badInputAppliesNothing();
    void exitReturnsWithTheClockStandingStill();

private:
    void PrepareFirstLogin();
    SELVANTAV2::MainPanel* Base() const { return m_window->GetMainPanel(0); }
    void LogIn(const QString& id, const QString& password);
    // The restore favorite's text of the workspace now.
    QString Capture() const;
    QString Stored() const { return StoredRestoreFavorite(DataFolder(m_rig.Root())); }
    void Mark();
    // Moves the service clock on and lets the auto-restore thread look at it.
    void Advance(qint64 ms);
    void RestartAutoRestore();
    // How long the auto-restore thread takes to stop, in wall-clock milliseconds.
    qint64 StopMs();

    // Declared first and therefore destroyed last, so the rig outlives the servers, the clock and
    // the answerer.
    CProgramRig m_rig;
    OnvifTestDevice m_device;
    RtspTestServer m_server;
    // Held by pointer because both are made only in initTestCase, after the rig has been applied
    // to the process.
    std::unique_ptr<CTestClock> m_clock;
    std::unique_ptr<CQuestionAnswerer> m_answerer;
    // Borrowed from the program and not deleted here. The hub, manager and camera are set while
    // the login dialog is open, before StartProgram returns the window.
    Brevmont* m_window = nullptr;
    QGlobalConfig* m_hub = nullptr;
    QFavoriteManager* m_manager = nullptr;
    TySpDeviceInfo m_camera;
};

void tst_Favorites::initTestCase()
{
    QVERIFY(m_rig.IsValid());
    // Comes before anything of the program is started, so that start-up already runs under the
    // rig.
    m_rig.ApplyToThisProcess();
    m_device.setCredentials(kUser, kPassword);
    QVERIFY(m_device.start());
    QVERIFY(m_server.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, kPassword));
    // The service clock stands until a test moves it.
    m_clock = std::make_unique<CTestClock>(QDateTime::currentDateTime(), 0);
    m_answerer = std::make_unique<CQuestionAnswerer>(QStringLiteral("No"));
    // The favorite, the saved session and the camera must exist before the account is typed in,
    // since the login is what applies them. Hence they are stored from the hook and not after
    // StartProgram.
    m_window = StartProgram([this] { PrepareFirstLogin(); });
    QVERIFY(m_window);
    // The hook has no way to stop the start-up; it leaves the camera null when the hub refuses it,
    // and that is caught here.
    QVERIFY(m_camera);
}

void tst_Favorites::PrepareFirstLogin()
{
    m_hub = QGlobalConfig::GetInstance();
    m_manager = m_hub->GetFavoriteMgr();
    m_camera = AddCamera(m_hub, m_server.Port(), m_device.port());
    if (!m_camera)
        return;
    // Auto-restore on with a saved session: the default favorite still wins, unasked.
    m_hub->m_stPreference.auto_restore_enable = true;
    // The saved session has a single PRIMARY_LIVE_3 tab, while the default favorite has
    // PRIMARY_LIVE_1 and a popup with PRIMARY_LIVE_2. The tabs found after the login thus show
    // which of the two was applied.
    m_hub->UpsertInformations(QLatin1String(InformationKey::RestoreFavorite),
                              Favorite(QLatin1String(InformationKey::RestoreFavorite), {Panel(0, QRect(), {Tab(PRIMARY_LIVE_3)})})
                                  .favorite_xml);
    TySpFavoriteInfo startup(new tagFavoriteStruct(
        Favorite(QStringLiteral("start-up"),
                 {Panel(0, QRect(), {Tab(PRIMARY_LIVE_1)}),
                  Panel(1, kDefaultPopupRect, {Tab(PRIMARY_LIVE_2, 2, 0, {Video(1, m_camera)})})},
                 true)));
    // Nobody is logged in to own a stored one yet.
    m_hub->CreateFavorite(startup, false);
}

// Calls the login slot directly, without the dialog, and expects the user to be set when it
// returns. A failed comparison marks the test as failed but returns only from this helper, so the
// calling test goes on.
void tst_Favorites::LogIn(const QString& id, const QString& password)
{
    Base()->slotProcessTryLogin(id, password);
    QCOMPARE(m_hub->Get_LoginUser(), id);
}

void tst_Favorites::firstLoginAppliesTheDefaultFavoriteWithoutAsking()
{
    // The answerer would have noted and declined a question, so an empty list shows that none with
    // a "No" button was asked.
    QCOMPARE(m_answerer->Questions(), QStringList());
    QCOMPARE(TabKinds(Base()), QList<int>{PRIMARY_LIVE_1});
    QCOMPARE(Popups(m_window).size(), 1);
    // A QPointer turns null when its object is deleted, so the later check proves that this very
    // popup outlived the second login.
    QPointer<SELVANTAV2::MainPanel> popup = Popups(m_window).first();
    QCOMPARE(popup->geometry(), kDefaultPopupRect);
    QCOMPARE(TabKinds(popup), QList<int>{PRIMARY_LIVE_2});
    // The popup lies over the main window: its view shows on the screen.
    SELVANTAV2::LivePanel* live = Live(m_window, PRIMARY_LIVE_2);
    QCOMPARE(live->GetVistrel()->GetViewLayout(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(live->GetDeviceID(1), m_camera->GetGuid(), kTimeoutMs);
    QVERIFY(ViewPlays(live, 1, QStringLiteral("favorites_default_view1")));

    // A later login applies nothing and asks nothing.
    popup->move(popup->pos() + QPoint(30, 20));
    const QRect moved = popup->geometry();
    // An empty id logs the user out.
    m_hub->Set_LoginUser(QString(), QString(), true);
    LogIn(kBuiltInId, kBuiltInPassword);
    // Gives a delayed restore or question time to show up; without the wait the checks below could
    // pass too early.
    QTest::qWait(300);
    QVERIFY(popup);
    QCOMPARE(Popups(m_window), QList<SELVANTAV2::MainPanel*>{popup.data()});
    QCOMPARE(popup->geometry(), moved);
    QCOMPARE(m_answerer->Questions(), QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(CAppRig::IsConnectedEverywhere(m_camera, true), kTimeoutMs);
}

void tst_Favorites::favoriteFromTheTreeReplacesPopupsAndRebuildsTabs()
{
    // A record for a camera that the hub does not hold. It must leave its slot empty without
    // keeping the valid record beside it from being applied.
    tagFavoriteVideo removed;
    removed.channel_slot = 2;
    removed.device_index = 9999;
    removed.device_unique_id = QStringLiteral("removed camera");
    TySpFavoriteInfo favorite(new tagFavoriteStruct(Favorite(
        QStringLiteral("from the tree"),
        {Panel(0, QRect(), {Tab(PRIMARY_LIVE_1), Tab(PRIMARY_LIVE_2)}),
         Panel(1, kTreePopupRect, {Tab(PRIMARY_LIVE_3, 4, 0, {Video(5, m_camera), removed})})})));
    QVERIFY(m_hub->CreateFavorite(favorite, true));
    // value(0) gives null for an empty list where first() would assert, so a missing popup is
    // reported as a test failure.
    const QPointer<SELVANTAV2::MainPanel> before = Popups(m_window).value(0);
    QVERIFY(before);

    // A double-click on its row in the main window's favorite tree.
    UI::QJvSidePanel* side = Base()->getSidePanelWidget();
    UI::JvFavoriteTreeView* tree = side->getFavoriteTreePtr();
    // Loads the favorite created above into the tree, so that its row can be found.
    tree->loadModelData();
    if (!side->getFavoriteToolBoxItem()->getContentsVisible())
        ClickSectionHeader(side->getFavoriteToolBoxItem());
    // Without the recursive flag match looks only through the top-level rows, and it stops at the
    // first hit.
    const QModelIndexList rows = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole,
                                                      favorite->favorite_name, 1, Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    // The row needs a real rectangle on the screen before its centre can be double-clicked, and
    // the section may still be opening.
    QTRY_VERIFY(tree->isVisible() && tree->visualRect(rows.first()).isValid());
    // Has to be registered before the click. It also acts as a check: the test fails if the
    // message for the removed camera never comes.
    QTest::ignoreMessage(QtDebugMsg, "favorite device not exist");
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(rows.first()).center());

    // Waiting for the old popup to be deleted comes first; otherwise the count of 1 below could
    // still be the old popup.
    QTRY_VERIFY(!before);
    QTRY_COMPARE(Popups(m_window).size(), 1);
    SELVANTAV2::MainPanel* popup = Popups(m_window).first();
    QCOMPARE(TabKinds(popup), QList<int>{PRIMARY_LIVE_3});
    QCOMPARE(popup->geometry(), kTreePopupRect);
    QCOMPARE(TabKinds(Base()), (QList<int>{PRIMARY_LIVE_1, PRIMARY_LIVE_2}));
    // Panel selects the first of its tabs, so the first one must be in front although two were
    // built.
    QCOMPARE(Base()->GetTabWidget()->currentDisplay()->getClassification(), PRIMARY_LIVE_1);
    SELVANTAV2::LivePanel* live = Live(m_window, PRIMARY_LIVE_3);
    QTRY_COMPARE_WITH_TIMEOUT(live->GetDeviceID(5), m_camera->GetGuid(), kTimeoutMs);
    QCOMPARE(live->GetDeviceID(2), QString());
    QVERIFY(m_window->isVisible());
    QVERIFY(ViewPlays(live, 5, QStringLiteral("favorites_from_tree_view5")));
}

void tst_Favorites::tabRightsFollowTheAddMenu()
{
    // The kinds each single right opens, as the tab widget's Add menu offers them.
    const struct
    {
        quint64 authority;
        QList<int> kinds;
    } rows[] = {
        {UserAuthority::Live, {0, 1, 2, 3}},
        {UserAuthority::Playback, {4, 5, 6}},
        {UserAuthority::Status, {7}},
        {UserAuthority::Log, {8, 15}},
        {UserAuthority::Map, {9, 10, 11, 12, 13, 14}},
        {UserAuthority::All, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {UserAuthority::Ptz | UserAuthority::Audio | UserAuthority::SnapShot | UserAuthority::Backup, {}},
        {0, {}},
    };
    TySpUserInfo user(new _JV_USER_INFO);
    for (const auto& row : rows) {
        user->authority = row.authority;
        // Goes one below and one above the kinds 0 to 15 in the table, so -1 and 16 must be
        // refused even with UserAuthority::All.
        for (int kind = -1; kind <= 16; ++kind) {
            // All pairs share one check, so the text names the failing one, such as kind 14 under
            // the Log right, which allows only 8 and 15.
            const QString what = QStringLiteral("authority %1, kind %2").arg(row.authority).arg(kind);
            QVERIFY2(QFavoriteManager::IsAllowTab(user, Tab(kind)) == row.kinds.contains(kind), qPrintable(what));
        }
    }
    user->authority = UserAuthority::Live;
    // A panel is allowed when at least one of its tabs is. No tabs at all, or only playback and
    // log, are refused for a live-only user; playback beside a live tab passes.
    QVERIFY(!QFavoriteManager::IsAllowPanel(user, Panel(1, QRect(), {})));
    QVERIFY(!QFavoriteManager::IsAllowPanel(user, Panel(1, QRect(), {Tab(PRIMARY_PLAYBACK_1), Tab(PRIMARY_LOG)})));
    QVERIFY(QFavoriteManager::IsAllowPanel(user, Panel(1, QRect(), {Tab(PRIMARY_PLAYBACK_1), Tab(PRIMARY_LIVE_2)})));
    // A null user has no rights at all.
    QVERIFY(!QFavoriteManager::IsAllowTab(TySpUserInfo(), Tab(PRIMARY_LIVE_1)));
}

void tst_Favorites::liveOnlyUserGetsOnlyLiveTabs()
{
    TySpUserInfo user(new _JV_USER_INFO);
    user->id = kLiveOnlyId;
    user->password = kLiveOnlyPassword;
    user->authority = UserAuthority::Live;
    // All devices and favorites are open to this user, so what goes missing below is due to the
    // tab rights alone.
    user->all_devices = true;
    user->all_favorites = true;
    QVERIFY(m_hub->CreateUser(user, true));
    LogIn(kLiveOnlyId, kLiveOnlyPassword);

    const QRect playbackRect(100, 100, 990, 610);
    const QRect liveRect(260, 140, 970, 620);
    const QRect laterRect(230, 300, 1000, 640);
    // Index 7 names no position: a popup re-opened since the capture still gets its record.
    const tagFavoriteStruct favorite = Favorite(
        QStringLiteral("every kind"),
        {Panel(0, QRect(),
               {Tab(PRIMARY_LIVE_1), Tab(PRIMARY_PLAYBACK_1), Tab(PRIMARY_STATUS), Tab(PRIMARY_LOG), Tab(PRIMARY_MAP_1),
                Tab(PRIMARY_EVENT)}),
         Panel(1, playbackRect, {Tab(PRIMARY_PLAYBACK_1)}), Panel(2, liveRect, {Tab(PRIMARY_LIVE_2)}),
         Panel(7, laterRect, {Tab(PRIMARY_PLAYBACK_2), Tab(PRIMARY_LIVE_3)})});
    // Of the main panel's six tabs only the live one may stay. Panel 1 has no allowed tab and must
    // not open, panel 2 opens as it is, and panel 7 opens without its playback tab. That leaves
    // two popups, in the order of the records.
    m_manager->ApplyFavorite(favorite, m_window);

    QCOMPARE(TabKinds(Base()), QList<int>{PRIMARY_LIVE_1});
    const QList<SELVANTAV2::MainPanel*> popups = Popups(m_window);
    QCOMPARE(popups.size(), 2);
    QCOMPARE(TabKinds(popups.at(0)), QList<int>{PRIMARY_LIVE_2});
    QCOMPARE(popups.at(0)->geometry(), liveRect);
    QCOMPARE(TabKinds(popups.at(1)), QList<int>{PRIMARY_LIVE_3});
    QCOMPARE(popups.at(1)->geometry(), laterRect);
    // Exposure and the short wait let the popups paint before the screenshot, which is kept for
    // viewing; only its saving is checked.
    for (SELVANTAV2::MainPanel* popup : popups)
        QVERIFY(QTest::qWaitForWindowExposed(popup));
    QTest::qWait(200);
    QVERIFY(GrabScreen().save(ScreenshotPath(QStringLiteral("favorites_live_only_user.png"))));
    // Returns to the built-in account, whose id the auto-restore test expects in the stored text.
    m_hub->Set_LoginUser(QString(), QString(), true);
    LogIn(kBuiltInId, kBuiltInPassword);
}

QString tst_Favorites::Capture() const
{
    // Dereferences the current user, so somebody must be logged in when this is called.
    tagFavoriteStruct favorite = m_manager->MakeWorkspace(*m_hub->GetUser(m_hub->Get_LoginUser()), m_window);
    // The name and the default flag are set as the auto-restore thread stores them, so the two
    // texts can be compared as a whole.
    favorite.favorite_name = QLatin1String(InformationKey::RestoreFavorite);
    favorite.default_flag = true;
    return m_manager->ConvertFavoriteStruct(favorite);
}

void tst_Favorites::Mark()
{
    // Overwrites the stored session with a text that no capture produces. If it is still there
    // later, no save took place in between.
    QVERIFY(m_hub->UpsertInformations(QLatin1String(InformationKey::RestoreFavorite), QStringLiteral("mark")));
}

void tst_Favorites::Advance(qint64 ms)
{
    m_clock->Advance(ms);
    // Real time, because the service clock stands. The event loop must run here, as the thread has
    // its capture made on the GUI thread.
    QTest::qWait(150);
}

// A new thread begins its first sleep at the present clock time, so the tests can count its
// seconds exactly. The wait lets it get that far.
void tst_Favorites::RestartAutoRestore()
{
    m_window->StopAutoRestore();
    m_window->StartAutoRestore();
    QTest::qWait(100);
}

qint64 tst_Favorites::StopMs()
{
    // Measures real time, since the service clock would show no time passing.
    QElapsedTimer watch;
    watch.start();
    m_window->StopAutoRestore();
    return watch.elapsed();
}

void tst_Favorites::autoRestoreSavesOnTheServiceClock()
{
    _PREFERENCE_DATA& preference = m_hub->m_stPreference;
    preference.auto_restore_enable = false;
    preference.auto_restore_min = 5;
    RestartAutoRestore();
    Mark();
    // Off: never.
    for (int i = 0; i < 3; ++i)
        Advance(10000);
    QCOMPARE(Stored(), QStringLiteral("mark"));

    // On: within the 10 s the thread sleeps.
    preference.auto_restore_enable = true;
    // The last step above began a new sleep of 10 s: after 9 s the thread has not yet seen the
    // switch, and one more second ends the sleep.
    Advance(9000);
    QCOMPARE(Stored(), QStringLiteral("mark"));
    Advance(1000);
    QTRY_COMPARE(Stored(), Capture());
    QVERIFY(Stored().contains(QStringLiteral("loginID=\"qorvy\"")));
    // The session is stored with the user's id but with an empty password.
    QVERIFY(Stored().contains(QStringLiteral("loginPW=\"\"")));

    // Then every period; the minutes are read before each save and kept within 1 to 60.
    Mark();
    // The running wait keeps its 5 minutes, that is 300 s: nothing at 299 s, a save one second
    // later. The new value is read at that save and cut down to 60.
    preference.auto_restore_min = 100000;
    Advance(299000);
    QCOMPARE(Stored(), QStringLiteral("mark"));
    Advance(1000);
    QTRY_COMPARE(Stored(), Capture());
    Mark();
    // Shows the cut: the next save comes after 60 minutes, neither at 59 nor after the 100000 that
    // was set.
    Advance(59 * 60000);
    QCOMPARE(Stored(), QStringLiteral("mark"));
    Advance(60000);
    QTRY_COMPARE(Stored(), Capture());

    // Logged out: never.
    preference.auto_restore_min = 1;
    m_hub->Set_LoginUser(QString(), QString(), true);
    // Ends the hour-long wait begun under the old setting. Without this step the mark would
    // survive below only because the thread was still asleep.
    Advance(60 * 60000);
    Mark();
    for (int i = 0; i < 3; ++i)
        Advance(60000);
    QCOMPARE(Stored(), QStringLiteral("mark"));
    LogIn(kBuiltInId, kBuiltInPassword);
    // Once a user is back, the save comes within 10 s and not after a full period of one minute.
    Advance(10000);
    QTRY_COMPARE(Stored(), Capture());
}

void tst_Favorites::autoRestoreStopsInEveryState()
{
    // The clock stands: only the stop flag can end a sleep or a wait. The bound only
    // guards against a hang.
    constexpr qint64 kHangMs = 10000;
    _PREFERENCE_DATA& preference = m_hub->m_stPreference;
    preference.auto_restore_enable = false;
    RestartAutoRestore();
    // Stops the thread in the sleep it does while auto-restore is off.
    QVERIFY(StopMs() < kHangMs);

    preference.auto_restore_enable = true;
    Mark();
    m_window->StartAutoRestore();
    // With the setting on, a newly started thread saves at once, without the clock moving. It is
    // then stopped in the wait for the next period.
    QTRY_COMPARE(Stored(), Capture());
    QVERIFY(StopMs() < kHangMs);

    // Waiting for the GUI thread's capture while the GUI thread joins it.
    Mark();
    m_window->StartAutoRestore();
    // msleep blocks the GUI thread without running its events, so the thread's request for a
    // capture stays unanswered. A qWait here would serve it and miss the case.
    QThread::msleep(200);
    QVERIFY(StopMs() < kHangMs);
    // Runs the events left over from the stopped thread; a late capture among them must not be
    // saved.
    QTest::qWait(100);
    QCOMPARE(Stored(), QStringLiteral("mark"));
    // Shows that a stopped thread can be started again, and leaves it running for the tests that
    // follow.
    m_window->StartAutoRestore();
    QTRY_COMPARE(Stored(), Capture());
}

void tst_Favorites::badInputAppliesNothing()
{
    const QString valid = Favorite(QStringLiteral("valid"), {Panel(0, QRect(), {Tab(PRIMARY_LIVE_1)})}).favorite_xml;
    const QList<int> kinds = TabKinds(Base());
    const QList<SELVANTAV2::MainPanel*> popups = Popups(m_window);
    const QRect geometry = m_window->geometry();
    // A text cut off in the middle, one that is no XML, a null string, and a well-formed favorite
    // without panels.
    const QString texts[] = {
        valid.left(valid.size() / 2),
        QStringLiteral("not a favorite <<<"),
        QString(),
        QStringLiteral("<JVFavorite><Favorite loginID=\"qorvy\" name=\"x\" default=\"0\"/></JVFavorite>"),
    };
    // A failed comparison returns only from the lambda, but Qt Test still counts the running test
    // as failed.
    const auto unchanged = [&] {
        QCOMPARE(TabKinds(Base()), kinds);
        QCOMPARE(Popups(m_window), popups);
        QVERIFY(m_window->isVisible());
    };
    for (const QString& text : texts) {
        m_manager->ApplyFavorite(m_manager->ConvertFavoriteXml(text), m_window);
        unchanged();
    }
    // A GUID of no favorite, and nobody logged in.
    QTest::ignoreMessage(QtWarningMsg, "[Brevmont::slotApplyFavorite] no favorite {no-such-favorite}");
    m_window->slotApplyFavorite(QStringLiteral("{no-such-favorite}"));
    unchanged();
    m_hub->Set_LoginUser(QString(), QString(), true);
    QTest::ignoreMessage(QtWarningMsg, "[QFavoriteManager::ApplyFavorite] no logged-in user: nothing applied");
    // The text is the valid one, so the missing user is the only reason to refuse it.
    m_manager->ApplyFavorite(m_manager->ConvertFavoriteXml(valid), m_window);
    unchanged();
    LogIn(kBuiltInId, kBuiltInPassword);

    // Values out of every range: a tab of no kind, slots and pages past the end, a
    // rectangle that is none.
    const QString hostile = QStringLiteral(
        "<JVFavorite><Favorite loginID=\"qorvy\" loginPW=\"zz\" name=\"h\" default=\"1\">"
        "<Panel index=\"0\" SelectTabId=\"77\" Rect=\"a,b\" IsMinimized=\"x\">"
        "<Tab id=\"0\" ViewLayout=\"-5\" page=\"100000\">"
        "<Video ch=\"100000\" type=\"9\" deviceIndex=\"-1\" deviceUniqueID=\"\"/>"
        "<Video ch=\"-3\" deviceUniqueID=\"' OR 1=1 --\"/>"
        "<Video ch=\"100000\" deviceUniqueID=\"%1\"/><Video ch=\"-1\" deviceUniqueID=\"%1\"/></Tab>"
        "<Tab id=\"99\"/><Tab id=\"-7\"/></Panel>"
        "<Panel index=\"-7\" Rect=\"1,2\"><Tab id=\"99\"/></Panel></Favorite></JVFavorite>")
                                .arg(m_camera->GetUniqueKey());
    // One line for each expected message: the first two Video elements name no stored camera. The
    // other two name the real one, since arg replaces both markers, and are wrong only in their
    // slot.
    QTest::ignoreMessage(QtDebugMsg, "favorite device not exist");
    QTest::ignoreMessage(QtDebugMsg, "favorite device not exist");
    m_manager->ApplyFavorite(m_manager->ConvertFavoriteXml(hostile), m_window);
    // Unlike the texts above, this one is applied. The main panel keeps only the tab with id 0,
    // the kinds 99 and -7 are dropped, and the second panel has no usable tab, so no popup opens
    // and the earlier ones are gone.
    QCOMPARE(TabKinds(Base()), QList<int>{PRIMARY_LIVE_1});
    QCOMPARE(Popups(m_window).size(), 0);
    // The unreadable rectangle must leave the window where it was.
    QCOMPARE(m_window->geometry(), geometry);
    QVERIFY(m_window->isVisible());
    SELVANTAV2::LivePanel* live = Live(m_window);
    // Slots 100000 and -1 must be dropped and not moved to the nearest valid one, so every slot is
    // checked to be empty.
    for (int slot = 0; slot < SELVANTAV2::DispPanel::kSlotCount; ++slot)
        QCOMPARE(live->GetDeviceID(slot), QString());
}

void tst_Favorites::exitReturnsWithTheClockStandingStill()
{
    // Captured before closing, because closing stores the session and the workspace can no longer
    // be read afterwards.
    const QString session = Capture();
    QElapsedTimer watch;
    watch.start();
    m_window->closeWindowEx();
    // The service clock never moves here, so a shutdown step that waited on it would not end. The
    // limit is in real time.
    QVERIFY2(watch.elapsed() < 10000, qPrintable(QString::number(watch.elapsed())));
    // Read from the database file, so it works after the program has closed.
    QCOMPARE(Stored(), session);
}

QTEST_MAIN(tst_Favorites)
#include "tst_Favorites.moc"
