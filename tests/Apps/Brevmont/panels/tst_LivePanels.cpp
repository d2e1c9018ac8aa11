// Panel kinds within their limits over all main panels, the Add menu by authority, the
// last tab kept, and where the live panel connects the devices it is asked for.
#include "Brevmont.h"
#include "CAppRig.h"
#include "CBoxLook.h"
#include "CLogCapture.h"
#include "CPBManage.h"
#include "CTabMenu.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "LivePanel.h"
#include "QJvSidePanel.h"
#include "JvDeviceTreeView.h"
#include "KitRealPointer.h"
#include "QJvTreeDragReader.h"
#include "QMicSpeakerDialog.h"
#include "QSelecteLayoutDialog.h"
#include "QPirelButton.h"
#include "QJvTreeView.h"
#include "eTreeDataType.h"
#include "MainPanel.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "QuickViewDisplyaWidget.h"
#include "QuickViewDlg.h"
#include "QColorComboBox.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "TabBar.h"
#include "TabWidget.h"
#include "Utility.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDropEvent>
#include <QMimeData>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Closes every message box that opens while it lives and keeps its text.
class CBoxCloser : public QObject
{
public:
    // Timer events are also handled inside a dialog's own event loop, so a box opened with exec()
    // is closed while the code that opened it is still waiting for it.
    CBoxCloser()
    {
        connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // A bar goes before the text of each label: labels "A" and "B" give "|A|B". Tests
                // therefore look for a part of the string instead of comparing the whole.
                QString text;
                for (QLabel* label : box->findChildren<QLabel*>())
                    text += QLatin1Char('|') + label->text();
                texts << text;
                looks << CBoxLook::Picture(box);
                // Comes last, after the text and look have been read from the box while it is
                // still open.
                box->reject();
            }
        });
        m_timer.start(20);
    }
    // One entry is added to both lists per closed box, so equal indexes belong to the same box.
    // Tests that take from one list must take from the other as well.
    QStringList texts;
    QList<int> looks;

private:
    QTimer m_timer;
};

// Lower-case hex of the four bytes, lowest byte first, whatever the byte order of the machine: 48
// gives "30000000" and -1 gives "ffffffff".
QString Hex32(qint32 value)
{
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    return QString::fromLatin1(QByteArray(bytes, 4).toHex());
}

// The mock's record of a pan, tilt or lens request on channel 0.
QString PanTilt(int direction, int zoom, int pan, int tilt)
{
    // Ten 32-bit values, so 80 hex digits. The direction is the fifth, the zoom the sixth, and pan
    // and tilt are the last two; the other six are the same in each expected record.
    return Hex32(48) + Hex32(0) + Hex32(1) + Hex32(0) + Hex32(direction) + Hex32(zoom) + Hex32(0) + Hex32(0)
        + Hex32(pan) + Hex32(tilt);
}

// Lists the titles in tab order, so a comparison with it checks the positions as well as the
// names.
QStringList Titles(TabWidget* tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

} // namespace

// Drives the live panel, its tabs and the quick view against a mocked plug-in. QtTest calls init()
// and cleanup() around each data row, so a row starts with a new rig and window and mock results
// set in one row do not reach the next. The skin and the data directory are made once and shared.
// Most tests emit the signals of the surface or panel directly and then read back the views, the
// sessions or the calls the mock recorded.
class tst_LivePanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void limitsHoldOverAllMainPanels();
    void addMenuFollowsAuthority_data();
    void addMenuFollowsAuthority();
    void lastTabIsKept();
    void connectRules_data();
    void connectRules();
    void sharedStreamClosesWithItsLastView();
    void viewsJoinAStreamStillOpening();
    void emptiedViewsShowNoCaption_data();
    void emptiedViewsShowNoCaption();
    void loginWithoutLiveRightReplacesThePanel();
    void ptzGesturesReachThePlugin();
    void volumeButtonOpensAndClosesItsPopup();
    void popupsCloseAsMenusDo_data();
    void popupsCloseAsMenusDo();
    void quickViewSteersThroughItsOwnSession();
    void quickViewPlaybackEndsWithItsSession_data();
    void quickViewPlaybackEndsWithItsSession();
    void dropsConnectOnlyLiveRowsOfTheOwnTrees_data();
    void dropsConnectOnlyLiveRowsOfTheOwnTrees();

private:
    SELVANTAV2::LivePanel* Live() const;
    TabWidget* Tabs() const { return m_window->GetMainPanel(0)->GetTabWidget(); }

    // Declared before m_rig, so it is destroyed after it and the directory outlasts the rig.
    QTemporaryDir m_home;
    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    std::unique_ptr<CAppRig> m_rig;
    Brevmont* m_window = nullptr;
};

void tst_LivePanels::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before init() makes the first rig, and left in place for the whole run.
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    m_skin = GetSkinLibrary();
    QVERIFY(m_skin);
}

void tst_LivePanels::init()
{
    m_rig = std::make_unique<CAppRig>(true);
    QVERIFY(m_rig->IsReady());
    QVERIFY(m_rig->LogIn());
    m_rig->hub.SetSkinLibrary(m_skin);
    // The default for the tests here: a stream that was asked for is reported as not open yet. A
    // test that needs an open stream sets the result to 1 itself.
    m_rig->engine.mock.SetResult("YVOLIVE_IsStreamOpened", 0);
    // Audio devices as a workstation has them, whatever this machine has.
    SELVANTAV2::DispPanel::SetAudioDeviceProbe([](QAudio::Mode) { return true; });
    m_window = CAppRig::OpenWindow(m_skin);
    QVERIFY(m_window);
    QVERIFY(Live());
}

void tst_LivePanels::cleanup()
{
    // The probe is set on the class, not on one panel, so it would otherwise stay in force after
    // this window is gone.
    SELVANTAV2::DispPanel::SetAudioDeviceProbe(nullptr);
    // Same order as in CTwoLivePanels: popups first, then the window, and the rig last, so that
    // the hub is still there while the panels are destroyed.
    for (SELVANTAV2::MainPanel* panel : m_window->GetMainPanel()) {
        if (panel->IsPopup())
            delete panel;
    }
    delete m_window;
    m_window = nullptr;
    m_rig.reset();
}

// Looks the panel up on each call and keeps no pointer, because a login can replace it. The result
// is null when the tab found is not a live panel.
SELVANTAV2::LivePanel* tst_LivePanels::Live() const
{
    return qobject_cast<SELVANTAV2::LivePanel*>(Tabs()->Display(Tabs()->GetTabIndex(PRIMARY_LIVE_1)));
}

// Fills both windows up to the limits: four live, two playback and five map panels, and one each
// of status, log and event. It then checks that one more of a kind is refused with a warning, and
// that closing a panel makes room again.
void tst_LivePanels::limitsHoldOverAllMainPanels()
{
    TabWidget* tabs = Tabs();
    QVERIFY(tabs->addDisplay(PRIMARY_LIVE_NEXT));
    // The second Live panel goes to a popup; the kinds count over both windows.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
    tabs->slotTabDetachRequested(1);
    QCOMPARE(m_window->GetMainPanel().size(), 2);
    TabWidget* popup = m_window->GetMainPanel(1)->GetTabWidget();
    QCOMPARE(Titles(popup), QStringList{"Live 2"});

    // Lives from before the permitted adds, so an unexpected refusal is recorded and reported
    // below instead of leaving the test waiting in a message box.
    CBoxCloser closer;
    for (EPrimaryClassification kind : {PRIMARY_LIVE_NEXT, PRIMARY_LIVE_NEXT, PRIMARY_PLAYBACK_NEXT,
                                        PRIMARY_PLAYBACK_NEXT, PRIMARY_STATUS, PRIMARY_LOG, PRIMARY_EVENT})
        QVERIFY(tabs->addDisplay(kind));
    for (int map = 0; map < 5; ++map)
        QVERIFY(popup->addDisplay(PRIMARY_MAP_NEXT));
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1String(" | "))));
    QCOMPARE(Titles(tabs), (QStringList{"Live 1", "Live 3", "Live 4", "Playback1", "Playback2", "Status", "Log",
                                        "Event"}));
    QCOMPARE(Titles(popup), (QStringList{"Live 2", "Map1", "Map2", "Map3", "Map4", "Map5"}));

    // PRIMARY_LIVE_2 asks for a definite number, PRIMARY_LIVE_NEXT for the next free one. With
    // four live panels open both get the same refusal.
    const struct
    {
        EPrimaryClassification kind;
        const char* refusal;
    } refused[] = {
        {PRIMARY_LIVE_NEXT, "No More Live Display can be added"},
        {PRIMARY_LIVE_2, "No More Live Display can be added"},
        {PRIMARY_PLAYBACK_NEXT, "No More Playback Display can be added"},
        {PRIMARY_STATUS, "No More Status Display can be added"},
        {PRIMARY_LOG, "No More Log Display can be added"},
        {PRIMARY_MAP_NEXT, "No More Map Display can be added"},
        {PRIMARY_EVENT, "No More Event Display can be added"},
    };
    for (const auto& each : refused) {
        // Asked of the popup, which itself has no playback, status, log or event tab. A limit
        // counted per window would let these through.
        QVERIFY(!popup->addDisplay(each.kind));
        QTRY_COMPARE(closer.texts.size(), 1);
        // Taking the entry leaves the list empty, so the wait for a size of 1 in the next turn
        // sees that turn's box and not this one.
        QVERIFY2(closer.texts.takeFirst().contains(QLatin1String(each.refusal)), each.refusal);
        QCOMPARE(closer.looks.takeFirst(), CBoxLook::kWarning);
    }
    // Closing Live 2 frees its number for the next Add, in the other window.
    popup->slotTabCloseRequestedidx(0);
    QCOMPARE(Titles(popup).first(), QStringLiteral("Map1"));
    QVERIFY(tabs->addDisplay(PRIMARY_LIVE_NEXT));
    // Numbers 1, 3 and 4 are still in use, so the new panel gets 2. Its tab goes to the end and is
    // not sorted in by number.
    QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("Live 2"));
}

void tst_LivePanels::addMenuFollowsAuthority_data()
{
    QTest::addColumn<quint64>("authority");
    QTest::addColumn<QStringList>("entries");
    // 4095 is 0xFFF, the twelve lowest bits set, which brings up the full menu.
    QTest::newRow("all") << quint64(4095)
                         << QStringList{"Close Display", "Add Live", "Add Playback", "Add Status", "Add Log", "Add Map",
                                        "Add Event"};
    // One bit brings two entries, log and event. Close Display does not depend on the rights and
    // is there in each row.
    QTest::newRow("log only") << quint64(0x100) << QStringList{"Close Display", "Add Log", "Add Event"};
    QTest::newRow("live and map") << quint64(0x401) << QStringList{"Close Display", "Add Live", "Add Map"};
}

void tst_LivePanels::addMenuFollowsAuthority()
{
    QFETCH(quint64, authority);
    QFETCH(QStringList, entries);
    // Changed on the user's record after the window was built, so the menu has to follow the
    // current rights and not those at start-up.
    m_rig->hub.GetUser(QStringLiteral("admin"))->authority = authority;
    TabWidget* tabs = Tabs();
    QCOMPARE(CTabMenu::Entries(tabs), entries);
}

void tst_LivePanels::lastTabIsKept()
{
    TabWidget* tabs = Tabs();
    QCOMPARE(tabs->count(), 1);
    // The tab's own close button and the removal of the current display are separate ways in, and
    // both must leave a single tab alone.
    tabs->slotTabCloseRequested(tabs->GetTabBar()->tabButton(0, QTabBar::RightSide));
    tabs->removeCurrentDisplay();
    QCOMPARE(tabs->count(), 1);
    QVERIFY(tabs->addDisplay(PRIMARY_LOG));
    QCOMPARE(tabs->currentIndex(), 1);
    // The same slot does close a tab when there are two, so the refusal above came from the count
    // and not from the slot.
    tabs->slotTabCloseRequested(tabs->GetTabBar()->tabButton(1, QTabBar::RightSide));
    QCOMPARE(Titles(tabs), QStringList{"Live 1"});
}

// Views are numbered from 0 to 63, sixteen to a page. The page column counts from 0 and
// surfacePage from 1, so page 1 holds views 16 to 31 and is surface page 2. A start of -1 lets the
// panel look for a free view itself.
void tst_LivePanels::connectRules_data()
{
    QTest::addColumn<QList<int>>("occupied");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("cameras");
    QTest::addColumn<int>("recorderChannels");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("filled");
    QTest::addColumn<int>("surfacePage");

    QList<int> page2;
    for (int view = 16; view < 32; ++view)
        page2 << view;
    QList<int> fromPage1;
    for (int view = 0; view < 64; ++view)
        fromPage1 << view;
    QTest::newRow("three cameras on view 5") << QList<int>{} << 0 << 3 << 0 << 5 << QList<int>{5, 6, 7} << 1;
    QTest::newRow("first free view of the page") << QList<int>{0, 1} << 0 << 2 << 0 << -1 << QList<int>{2, 3} << 1;
    // Views 16 to 19 are taken, so eight channels go to 20 up to 27, still on the same page.
    QTest::newRow("recorder channels after occupied views on page 2")
        << QList<int>{16, 17, 18, 19} << 1 << 0 << 8 << -1 << QList<int>{20, 21, 22, 23, 24, 25, 26, 27} << 2;
    // Views 16 to 31 are taken; the next free one is 32, the first of surface page 3, and the
    // surface follows it there.
    QTest::newRow("a full page moves the surface on") << page2 << 1 << 1 << 0 << -1 << QList<int>{32} << 3;
    // mid(16) leaves views 16 to 63, all occupied. Views 0 to 15 are free but lie before the page,
    // and the search does not go back to them.
    QTest::newRow("nothing free from the page on") << fromPage1.mid(16) << 1 << 1 << 0 << -1 << QList<int>{} << 2;
    QTest::newRow("view 64 and beyond take nothing") << QList<int>{} << 0 << 1 << 0 << 64 << QList<int>{} << 1;
}

void tst_LivePanels::connectRules()
{
    QFETCH(QList<int>, occupied);
    QFETCH(int, page);
    QFETCH(int, cameras);
    QFETCH(int, recorderChannels);
    QFETCH(int, start);
    QFETCH(QList<int>, filled);
    QFETCH(int, surfacePage);

    SELVANTAV2::LivePanel* live = Live();
    CVistrel* surface = live->GetVistrel();
    TySpDeviceInfo filler = m_rig->engine.AddCamera();
    for (int view : occupied) {
        // A separate variable is handed over, so the check below still uses the view asked for,
        // whatever the call does to its argument.
        int at = view;
        live->DeviceConnectStream(at, filler);
        QCOMPARE(live->GetDeviceID(view), filler->GetGuid());
    }
    live->currentPage(page);
    live->slotUpdateCurrentPage();
    QList<TySpDeviceInfo> devices;
    QStringList expected;
    for (int i = 0; i < cameras; ++i) {
        devices << m_rig->engine.AddCamera();
        expected << devices.last()->GetGuid();
    }
    if (recorderChannels) {
        // The recorder is handed over as one device; what the views must show are its channels, in
        // the order of its child devices.
        devices << m_rig->engine.AddRecorder(recorderChannels);
        for (const TySpDeviceInfo& channel : devices.last()->GetChildDevices())
            expected << channel->GetGuid();
    }
    emit live->signalNeedConnectDevices({}, devices, start);
    QStringList shown;
    for (int view : filled)
        shown << live->GetDeviceID(view);
    // Cut to the number of views to be filled. In rows where nothing can be connected both lists
    // are empty, and the count below is what finds a device in a wrong place.
    QCOMPARE(shown, expected.mid(0, filled.size()));
    // Counts over all 64 views, which also finds a device that landed outside the expected ones.
    // Four occupied views and eight channels must give exactly 12.
    int taken = 0;
    for (int view = 0; view < 64; ++view)
        taken += live->GetDeviceID(view).isEmpty() ? 0 : 1;
    QCOMPARE(taken, occupied.size() + filled.size());
    QCOMPARE(surface->GetCurPage(), surfacePage);
    // Checked just where the panel chose the view: the first one filled is then the selected one.
    if (start == -1 && !filled.isEmpty())
        QCOMPARE(surface->GetSelect(), filled.first());
}

void tst_LivePanels::sharedStreamClosesWithItsLastView()
{
    SELVANTAV2::LivePanel* live = Live();
    TySpDeviceInfo camera = m_rig->engine.AddCamera();
    // Empties the mock's record, so the counts below start at zero.
    m_rig->engine.mock.TakeCalls();
    emit live->signalNeedConnectDevices({}, {camera}, 0);
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_OpenStream").size(), 1);
    // From here the stream counts as open, and the second view has to join it without another open
    // call.
    m_rig->engine.mock.SetResult("YVOLIVE_IsStreamOpened", 1);
    emit live->signalNeedConnectDevices({}, {camera}, 1);
    // The same camera again on its own view keeps it.
    emit live->signalNeedConnectDevices({}, {camera}, 1);
    QCOMPARE(live->GetDeviceID(0), camera->GetGuid());
    QCOMPARE(live->GetDeviceID(1), camera->GetGuid());
    // Covers two requests, the second view and the repeated one on it: neither opened the stream
    // again.
    QVERIFY(m_rig->engine.mock.TakeCallsOf("YVOLIVE_OpenStream").isEmpty());
    live->CloseStream(0);
    // View 1 still shows the camera, so closing view 0 must not close the stream. The close call
    // comes when view 1 goes too.
    QVERIFY(m_rig->engine.mock.TakeCallsOf("YVOLIVE_CloseStream").isEmpty());
    live->CloseStream(1);
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_CloseStream").size(), 1);
    QCOMPARE(live->GetDeviceID(1), QString());
}

// The mock keeps the 0 set in init(), so the stream never counts as open here. The session must
// count the views by itself: two after the second request, one after view 1 closes, with view 0
// untouched.
void tst_LivePanels::viewsJoinAStreamStillOpening()
{
    SELVANTAV2::LivePanel* live = Live();
    TySpDeviceInfo camera = m_rig->engine.AddCamera();
    // The plug-in has not opened the stream yet when the camera is dropped again.
    emit live->signalNeedConnectDevices({}, {camera}, 0);
    emit live->signalNeedConnectDevices({}, {camera}, 1);
    CYVOManage* session = m_rig->engine.SessionOf(camera);
    QCOMPARE(session->GetStreamDisplayCount(camera->GetGuid()), 2);
    live->CloseStream(1);
    QCOMPARE(session->GetStreamDisplayCount(camera->GetGuid()), 1);
    QCOMPARE(live->GetDeviceID(0), camera->GetGuid());
}

void tst_LivePanels::emptiedViewsShowNoCaption_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the view's disconnect button") << "button";
    QTest::newRow("Disconnect All") << "all";
    QTest::newRow("logout") << "logout";
    QTest::newRow("moved onto an empty view, then closed there") << "moved";
}

void tst_LivePanels::emptiedViewsShowNoCaption()
{
    QFETCH(QString, how);
    SELVANTAV2::LivePanel* live = Live();
    TySpDeviceInfo camera = m_rig->engine.AddCamera();
    emit live->signalNeedConnectDevices({}, {camera}, 0);
    CVistrel* surface = live->GetVistrel();
    // Makes sure there was a caption to begin with; without it the check for an empty one at the
    // end would prove nothing.
    QCOMPARE(surface->GetCaption(0), camera->GetDeviceName(true));
    if (how == QLatin1String("button")) {
        emit surface->GetSurface()->signalDisconnect(0);
    } else if (how == QLatin1String("all")) {
        live->GetBarButton(SELVANTAV2::LivePanel::DisconnectAll)->click();
    } else if (how == QLatin1String("moved")) {
        emit surface->GetSurface()->signalExchangeChannel(0, 1);
        // The exchange is waited for, as view 1 must have the camera before it can be closed
        // there. View 0 is emptied by the move itself.
        QTRY_COMPARE(live->GetDeviceID(1), camera->GetGuid());
        live->CloseStream(1);
    } else {
        m_rig->hub.Set_LoginUser(QString(), QString(), true);
    }
    QTRY_COMPARE(live->GetDeviceID(0), QString());
    QCOMPARE(surface->GetCaption(0), QString());
    // No stream is watched for a stall: no mark comes over the emptied view.
    QTRY_VERIFY(!surface->IsCheckingStalls());
}

void tst_LivePanels::loginWithoutLiveRightReplacesThePanel()
{
    TySpDeviceInfo camera = m_rig->engine.AddCamera();
    emit Live()->signalNeedConnectDevices({}, {camera}, 0);
    QCOMPARE(Live()->GetDeviceID(0), camera->GetGuid());
    // The value that gives the log and event entries in the Add menu test, so without the live
    // right.
    m_rig->hub.GetUser(QStringLiteral("guest"))->authority = 0x100;
    // A QPointer turns null when the panel is deleted, which is how the test sees that it has been
    // replaced and not just hidden.
    QPointer<SELVANTAV2::LivePanel> old = Live();
    // Logging out empties the views; the next user without the live right loses the panel.
    m_rig->hub.Set_LoginUser(QString(), QString(), true);
    QCOMPARE(old->GetDeviceID(0), QString());
    QVERIFY(m_rig->hub.Set_LoginUser(QStringLiteral("guest"), QStringLiteral("pw"), true));
    // Waited for with the event loop running, since the panel need not be gone when the login call
    // returns.
    QTRY_VERIFY(!old);
    // The rights would allow an event panel as well, but just the log panel takes the place of the
    // live one.
    QCOMPARE(Titles(Tabs()), QStringList{"Log"});
}

void tst_LivePanels::ptzGesturesReachThePlugin()
{
    SELVANTAV2::LivePanel* live = Live();
    TySpDeviceInfo camera = m_rig->engine.AddCamera();
    emit live->signalNeedConnectDevices({}, {camera}, 0);
    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 1);
    m_rig->engine.mock.TakeCalls();
    CVistrelSurface* surface = live->GetVistrel()->GetSurface();
    const QRectF view(0, 0, 640, 480);
    // Neither value is a possible level, so a 0 read back was written by the panel and is not left
    // over from here.
    int pan = -1;
    int tilt = -1;
    // Right moves (direction 8 at the plug-in) at speed 1, then 2; speed levels start at 1.
    emit surface->signalPtzMouseLButtonDown(0);
    emit surface->signalPtzMouseMove(view, QPoint(30, 0), pan, tilt);
    QCOMPARE(pan, 1);
    QCOMPARE(tilt, 0);
    emit surface->signalPtzMouseMove(view, QPoint(45, 0), pan, tilt);
    QCOMPARE(pan, 2);
    emit surface->signalPtzMouseMove(view, QPoint(60, 0), pan, tilt);
    // Three moves, two requests: 30 pixels give speed 1, 45 give speed 2, and 60 send nothing
    // further. The tilt is reported as 0 but sent as 1.
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_DoPTZAction"),
             (QStringList{PanTilt(8, 0, 1, 1), PanTilt(8, 0, 2, 1)}));
    // One repeat 100 ms after the press (waited for: a loaded machine runs the timer late),
    // no second one, then one stop on release.
    QStringList calls;
    // The macro evaluates its condition repeatedly and taking calls removes them from the mock, so
    // they are collected in a list. A plain check would lose the repeat it had just found.
    QTRY_VERIFY_WITH_TIMEOUT(!(calls += m_rig->engine.mock.TakeCallsOf("YVOLIVE_DoPTZAction")).isEmpty(), 30000);
    // Three times the repeat interval, long enough for a second repeat to show up if one were
    // sent.
    QTest::qWait(300);
    emit surface->signalPtzMouseLButtonUp();
    emit surface->signalPtzMouseLButtonUp();
    calls += m_rig->engine.mock.TakeCallsOf("YVOLIVE_DoPTZAction");
    // The stop is direction 1 and still carries the last speeds, pan 2 and tilt 1. The second
    // release added no further call.
    QCOMPARE(calls, (QStringList{PanTilt(8, 0, 2, 1), PanTilt(1, 0, 2, 1)}));
    // 100 right and 100 up: up-right (direction 9) at pan 3, tilt 4.
    emit surface->signalPtzMouseMove(view, QPoint(100, -100), pan, tilt);
    // The same 100 pixels give a higher level upwards than sideways; the view is 480 high but 640
    // wide.
    QCOMPARE(pan, 3);
    QCOMPARE(tilt, 4);
    emit surface->signalPtzMouseLButtonUp();
    m_rig->engine.mock.TakeCalls();
    // Zoom In sends 9 (zoom 2), its release 22 (zoom 1).
    emit surface->signalPtzZoomIn(0);
    emit surface->signalPtzMouseLButtonUp();
    // Zoom requests have no direction and no speeds: zoom 2 starts the movement, and the release
    // of the mouse button ends it with zoom 1.
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_DoPTZAction"),
             (QStringList{PanTilt(0, 2, 0, 0), PanTilt(0, 1, 0, 0)}));
    // An empty view steers nothing.
    emit surface->signalPtzZoomIn(9);
    QVERIFY(m_rig->engine.mock.TakeCallsOf("YVOLIVE_DoPTZAction").isEmpty());
}

void tst_LivePanels::quickViewSteersThroughItsOwnSession()
{
    TySpDeviceInfo camera = m_rig->engine.AddCamera();
    QuickViewDlg window(camera, m_window, true, QDateTime::currentDateTime(), m_rig->hub.GetYVOManager());
    // The window is on the stack, so Qt must not delete it when it closes.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    SELVANTAV2::QuickViewDisplyaWidget* display = window.GetDisplay();
    CYVOManage* own = display->GetSession();
    QVERIFY(own);
    // The registry has a session for the same camera. Steering has to go through the window's
    // private one, so the two must differ.
    QVERIFY(own != m_rig->hub.GetYVOManager()->Get(camera->GetManagerID()));
    QCOMPARE(display->GetDeviceID(0), camera->GetGuid());
    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 1);
    m_rig->engine.mock.TakeCalls();

    // A drag and the zoom reach the plug-in; a repeated stop or lens end sends nothing.
    CVistrelSurface* surface = display->GetVistrel()->GetSurface();
    const QRectF view(0, 0, 640, 480);
    int pan = -1;
    int tilt = -1;
    emit surface->signalPtzMouseLButtonDown(0);
    emit surface->signalPtzMouseMove(view, QPoint(30, 0), pan, tilt);
    emit surface->signalPtzMouseLButtonUp();
    emit surface->signalPtzMouseLButtonUp();
    // One press, one move and two releases make two calls, the move and a single stop.
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_DoPTZAction"),
             (QStringList{PanTilt(8, 0, 1, 1), PanTilt(1, 0, 1, 1)}));
    emit surface->signalPtzZoomIn(0);
    emit surface->signalPtzMouseLButtonUp();
    // Code 22 is the end of a lens movement, which the release above has already sent. Asked for
    // again, it must not reach the plug-in.
    display->DoPtzAction(camera, 22, 0);
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_DoPTZAction"),
             (QStringList{PanTilt(0, 2, 0, 0), PanTilt(0, 1, 0, 0)}));

    // A microphone whose capture does not start stays off.
    display->GetVistrel()->SetSelect(0);
    display->slotActMicrophone();
    QVERIFY(!display->GetVistrel()->IsEnableMic(0));

    // The quad view of the ceiling lens goes to the own session.
    display->slotFisheyeQuadCeiling(true);
    QCOMPARE(own->getFisheyeFiler(camera->GetGuid()), 0x100000);

    // Another device replaces the session; the old one is gone with its stream.
    TySpDeviceInfo second = m_rig->engine.AddCamera(QStringLiteral("rtsp://127.0.0.1:8554/live/second"));
    QVERIFY(display->changeDevice(second, 0, QDateTime()));
    QCOMPARE(display->GetDeviceID(0), second->GetGuid());
    // Fetched anew, because the pointer in own belongs to the session that the change of device
    // has replaced.
    QVERIFY(display->GetSession());
}

void tst_LivePanels::quickViewPlaybackEndsWithItsSession_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("connects");
    // Sessions deleted: the playback's, and with a device change or the window the private one.
    QTest::addColumn<int>("deleted");
    // Six rows: three ways to end the playback, each with a connection that succeeds and one that
    // is refused.
    for (bool connects : {true, false}) {
        const char* how = connects ? "connected" : "refused";
        QTest::addRow("closed, %s", how) << "closed" << connects << 1;
        QTest::addRow("device changed, %s", how) << "device changed" << connects << 2;
        QTest::addRow("window deleted, %s", how) << "window deleted" << connects << 2;
    }
}

void tst_LivePanels::quickViewPlaybackEndsWithItsSession()
{
    QFETCH(QString, end);
    QFETCH(bool, connects);
    QFETCH(int, deleted);
    TySpDeviceInfo camera = m_rig->engine.AddCamera();
    // Set before the window is made, because a window opened for a past time connects its playback
    // straight away.
    m_rig->engine.mock.SetResult("YVOSEARCH_Connect", connects ? 1 : 0);
    // The false opens it in instant playback, here from ten minutes ago. The QPointer is needed
    // because one of the endings deletes the window before the common checks.
    QPointer<QuickViewDlg> window = new QuickViewDlg(camera, m_window, false, QDateTime::currentDateTime().addSecs(-600),
                                                     m_rig->hub.GetYVOManager());
    window->show();
    SELVANTAV2::QuickViewDisplyaWidget* display = window->GetDisplay();
    QCOMPARE(display->GetPlayMode(), int(SELVANTAV2::QuickViewDisplyaWidget::InstantPlayback));
    const QSharedPointer<CPBManage> manager = display->GetPBManage(0);
    QVERIFY(manager);
    // A refused connection leaves the manager without a main session, yet a session is still
    // deleted at the end in those rows.
    QCOMPARE(manager->GetMainSession() != nullptr, connects);

    // The stream choice goes to the playback alone.
    m_rig->engine.mock.TakeCalls();
    if (connects) {
        UI::QColorComboBox* combo = window->GetStreamCombo();
        combo->setCurrentIndex(1);
        // Setting the index from code does not emit activated(), which QComboBox sends for a
        // user's choice, so the test emits it itself.
        emit combo->activated(1);
        QCOMPARE(manager->GetMainSession()->GetPlaybackStreamType(), 1);
        QCOMPARE(m_rig->engine.mock.TakeCalls().filter(QRegularExpression("^YVOLIVE_(SetStreamType|SetChannel)")),
                 QStringList());
    }

    // The playback's connection closes once and its session goes, whether it connected or not.
    CLogCapture log;
    if (end == "closed") {
        display->slotCloseInstantPlayback(0);
        QCOMPARE(display->GetPlayMode(), int(SELVANTAV2::QuickViewDisplyaWidget::Live));
        QVERIFY(!display->GetVistrel()->IsEnableInstPlay(0));
    } else if (end == "device changed") {
        QVERIFY(display->changeDevice(m_rig->engine.AddCamera(), 0, QDateTime()));
    } else {
        delete window;
    }
    // display goes with the window, so it may be read just when the window still exists. The order
    // of the two conditions matters.
    QVERIFY(!window || !display->GetPBManage(0));
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOSEARCH_Disconnect").size(), connects ? 1 : 0);
    // Sessions are counted by the line their destructor logs: one when the playback alone ends,
    // two when the private session goes as well.
    QCOMPARE(log.Matching("~CYVOManage()").size(), deleted);
    // Has no effect in the rows that deleted the window above, as the QPointer is null by then.
    delete window;
}

void tst_LivePanels::dropsConnectOnlyLiveRowsOfTheOwnTrees_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("reloaded");
    QTest::addColumn<bool>("connects");
    // The source column is turned into the object a drop names as its origin; an empty one becomes
    // a null pointer, as Qt reports for a drag from another program.
    QTest::newRow("device tree") << "device tree" << false << true;
    QTest::newRow("another program") << "" << false << false;
    QTest::newRow("a tree of no side panel") << "other tree" << false << false;
    QTest::newRow("rows reloaded before the drop") << "device tree" << true << false;
}

void tst_LivePanels::dropsConnectOnlyLiveRowsOfTheOwnTrees()
{
    QFETCH(QString, source);
    QFETCH(bool, reloaded);
    QFETCH(bool, connects);
    TySpDeviceInfo camera = m_rig->engine.AddCamera();
    UI::QJvSidePanel* side = m_window->GetMainPanel(0)->getSidePanelWidget();
    QAbstractItemView* own = side->getDeviceTreePtr();
    QVERIFY(own);
    // The camera's row in the device tree's own model.
    auto* model = const_cast<QStandardItemModel*>(UI::QJvTreeDragReader::ItemModel(own->model()));
    QVERIFY(model);
    auto* row = new QStandardItem(camera->GetDeviceName(true));
    row->setData(UI::TREE_DEVICE, UI::TREE_KIND_ROLE);
    // The row carries a plain pointer to the record, so camera must stay alive as long as the row
    // does.
    row->setData(QVariant::fromValue<LPDEVICE_INFO>(camera.data()), UI::TREE_RECORD_ROLE);
    model->appendRow(row);
    // Shares the model of the device tree, so the dragged row is the same in both cases and the
    // view named as source alone makes the difference.
    UI::QJvTreeView other;
    other.setModel(model);
    // Made while the row exists. In the reloaded case the data then describes a row that is gone,
    // and the drop must connect nothing.
    std::unique_ptr<QMimeData> dragged(model->mimeData({row->index()}));
    if (reloaded)
        model->removeRow(row->row());
    // The surface hands over a copy of the drop whose data the panel reads later.
    auto* data = new QMimeData;
    for (const QString& format : dragged->formats())
        data->setData(format, dragged->data(format));
    auto* drop = new QDropEvent(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QObject* from = source == "device tree" ? static_cast<QObject*>(own)
                    : source == "other tree" ? static_cast<QObject*>(&other)
                                             : nullptr;
    Live()->slotDropEvent(drop, from, 3);
    // A drop event does not own its mime data, so the test deletes it once the slot has returned.
    delete data;
    QCOMPARE(Live()->GetDeviceID(3), connects ? camera->GetGuid() : QString());
    // removeRow() deletes the item, so row must not be used again if the reload has already
    // removed it.
    if (!reloaded)
        model->removeRow(row->row());
}

void tst_LivePanels::volumeButtonOpensAndClosesItsPopup()
{
    SELVANTAV2::LivePanel* live = Live();
    // The same number names the bar button and its popup.
    for (int kind : {0, 1}) {
        QPirelButton* button = live->GetBarButton(kind);
        button->click();
        QPointer<UI::QMicSpeakerDialog> first = live->GetVolumePopup(kind);
        QVERIFY(first && first->isVisible());
        // Compared in screen coordinates, as the popup is a widget of its own: its lower edge must
        // not lie below that of the live panel.
        QVERIFY(first->mapToGlobal(QPoint(0, first->height())).y() <= live->mapToGlobal(QPoint(0, live->height())).y());
        button->click();
        // The second click must delete the popup before click() returns, so this is checked
        // without waiting. Closing by Escape below may take a turn of the event loop.
        QVERIFY(!first);
        QVERIFY(!live->GetVolumePopup(kind));
        button->click();
        QVERIFY(live->GetVolumePopup(kind) && live->GetVolumePopup(kind)->isVisible());
        // Escape in the popup acts as the button: it closes.
        emit live->GetVolumePopup(kind)->signalKeyPressEsc();
        QTRY_VERIFY(!live->GetVolumePopup(kind));
    }
}

void tst_LivePanels::popupsCloseAsMenusDo_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("escape");
    const struct {
        const char* name;
        int button;
    } popups[] = {{"microphone volume", SELVANTAV2::LivePanel::MicVolume},
                  {"speaker volume", SELVANTAV2::LivePanel::AudioVolume},
                  {"layout", SELVANTAV2::LivePanel::Layout}};
    // Six rows: three popups, each closed once by the Escape key and once by a click outside it.
    for (const auto& popup : popups) {
        QTest::addRow("%s, Escape", popup.name) << popup.button << true;
        QTest::addRow("%s, a click in the grid", popup.name) << popup.button << false;
    }
}

// With the X server's own keyboard and pointer: the pop-up has not been activated by a
// window manager, as none runs.
void tst_LivePanels::popupsCloseAsMenusDo()
{
    QFETCH(int, button);
    QFETCH(bool, escape);
    QVERIFY(KitRealPointer::Available());
    QVERIFY(KitRealPointer::ShowActive(m_window));
    SELVANTAV2::LivePanel* live = Live();
    // Looks the popup up again on each call, since closing may delete the widget and a stored
    // pointer would then dangle.
    const auto popup = [live, button]() -> QWidget* {
        if (button == SELVANTAV2::LivePanel::Layout)
            return live->GetSelectLayoutView();
        return live->GetVolumePopup(button);
    };
    QPirelButton* opener = live->GetBarButton(button);
    KitRealPointer::Click(opener, opener->rect().center());
    QTRY_VERIFY(popup() && popup()->isVisible());
    // The key press or click that follows must not come before the popup is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(popup()));
    QWindow* grid = live->GetVistrel()->GetSurface();
    // Read while the popup is open, for the comparison after the closing click in the middle of
    // the grid.
    const int selected = live->GetVistrel()->GetSelect();
    if (escape)
        KitRealPointer::PressEscape();
    else
        KitRealPointer::Click(grid->mapToGlobal(QPoint(grid->width() / 2, grid->height() / 2)));
    // Deleted or merely hidden, both count as closed.
    QTRY_VERIFY(!popup() || !popup()->isVisible());
    // The click that closed it selected nothing in the grid.
    QCOMPARE(live->GetVistrel()->GetSelect(), selected);
}

QTEST_MAIN(tst_LivePanels)
#include "tst_LivePanels.moc"
