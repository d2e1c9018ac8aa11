// The quick view window in the started program: opened by a motion event of the ONVIF test
// device through its popup policy, by the device tree and by the Event tab's list, for a
// camera of GStreamer's RTSP server that also plays in a live view, over a connection of
// its own; the stream choice; the dwell count on a test clock; the program lock and the logout.
#include "Brevmont.h"
#include "CAppRig.h"
#include "CLogCapture.h"
#include "CLoggedInProgram.h"
#include "CEngineFixture.h"
#include "CProgramRig.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "EventOutType.h"
#include "EventPanel.h"
#include "JvDeviceTreeView.h"
#include "JvEventListView.h"
#include "JvEventTableItemModel.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "OnvifTestDevice.h"
#include "QColorComboBox.h"
#include "QGlobalConfig.h"
#include "QJvSidePanel.h"
#include "QPirelButton.h"
#include "QuickViewDisplyaWidget.h"
#include "QuickViewDlg.h"
#include "RtspTestServer.h"
#include "ScreenProbe.h"
#include "TabWidget.h"
#include "Titlebar.h"
#include "eTreeDataType.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QtTest>

using namespace OnvifFixture;
using namespace ScreenProbe;

namespace {

const char kUser[] = "viewer";
const char kPassword[] = "Qu1ck-view";
constexpr int kGenericCameraModel = 6;
constexpr int kTimeoutMs = 30000;
const QColor kBorderColour(4, 12, 20);

const TestEvent kMotion{QStringLiteral("tns1:RuleEngine/CellMotionDetector/Motion"), QStringLiteral("IsMotion"),
                        QStringLiteral("true")};
constexpr int kPopupDwellSeconds = 3;

// The dwell clock the windows read.
QDateTime g_now = QDateTime(QDate(2026, 3, 29), QTime(1, 59, 58), Qt::UTC);

QList<QuickViewDlg*> QuickViews()
{
    QList<QuickViewDlg*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QuickViewDlg*>(widget))
            windows << window;
    }
    return windows;
}

// One tick of the window's dwell timer.
void Tick(QuickViewDlg* window)
{
    QTimerEvent tick(window->TimerId());
    QCoreApplication::sendEvent(window, &tick);
}

QRect ViewOnScreen(SELVANTAV2::LivePanel* panel, int view)
{
    QRect rect;
    if (!panel->GetVistrel()->GetRect(view, rect))
        return QRect();
    const CVistrelSurface* surface = panel->GetVistrel()->GetSurface();
    return QRect(surface->mapToGlobal(rect.topLeft()), rect.size());
}

bool ShowsTestPattern(SELVANTAV2::LivePanel* panel, int view)
{
    const QRect rect = ViewOnScreen(panel, view);
    return rect.isValid() && RedPixels(GrabScreen(), rect) > rect.width() * rect.height() / 20;
}

// Whether the view's picture moves within a second.
bool Moves(SELVANTAV2::LivePanel* panel, int view, const QString& shot)
{
    const QRect rect = ViewOnScreen(panel, view);
    const QImage first = GrabScreen().copy(rect);
    QTest::qWait(1000);
    const QImage second = GrabScreen().copy(rect);
    if (!shot.isEmpty())
        GrabScreen().save(ScreenshotPath(shot));
    return first != second;
}

} // namespace

class tst_QuickView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dwellCountRestartsAndStops();
    void eventPopupPlaysOverItsOwnConnectionUntilTheDwellEnds();
    void onePopupAtATime_data();
    void onePopupAtATime();
    void dwellCountsFromThePicture_data();
    void dwellCountsFromThePicture();
    void eventListOpensItLiveAndFromTheEventsTime_data();
    void eventListOpensItLiveAndFromTheEventsTime();
    void deviceTreeOpensItAndTheStreamChoiceSwitches();
    void unreachableCameraShowsItsCaptionDisconnected();
    void lockBlocksAndLogoutEmpties();
    // Last: the program shuts down.
    void shutDownDeletesThePopups();
    void cleanupTestCase();

private:
    void AddCamera();
    // A second camera of the same device whose stream cannot be played.
    void AddDarkCamera();
    TySpDeviceInfo CameraNamed(const QString& name) const;
    void AddPopupPolicy();
    SELVANTAV2::LivePanel* Live() const;
    UI::JvEventListView* EventList() const { return m_events->GetLiveList(); }
    // Picks the entry of the list's context menu on the event's row.
    void ChooseFromEventMenu(int row, const QString& entry);
    QuickViewDlg* OpenFromTree();

    CProgramRig m_rig;
    CLoggedInProgram m_program;
    OnvifTestDevice m_device;
    RtspTestServer m_server;
    Brevmont* m_window = nullptr;
    QGlobalConfig* m_hub = nullptr;
    TySpDeviceInfo m_camera;
    TySpDeviceInfo m_dark;
    TySpEventPolicy m_popupPolicy;
    SELVANTAV2::EventPanel* m_events = nullptr;
    // An event popup left open for the shut-down.
    QPointer<QuickViewDlg> m_popup;
    // The server's connections while only the live view plays the camera.
    int m_liveConnections = 0;
};

void tst_QuickView::initTestCase()
{
    QVERIFY(m_rig.IsValid());
    QVERIFY(!RtspTestServer::Clip("h264").isEmpty());
    m_device.setCredentials(kUser, kPassword);
    QVERIFY(m_device.start());
    QVERIFY(m_server.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, kPassword));
    QuickViewDlg::SetClock([] { return g_now; });

    QVERIFY(m_program.Start(m_rig));
    m_window = m_program.Window();
    m_hub = QGlobalConfig::GetInstance();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    AddCamera();
    AddPopupPolicy();
    // The Event tab lists the camera's events; the live view stays in front.
    TabWidget* tabs = m_window->GetMainPanel(0)->GetTabWidget();
    m_events = qobject_cast<SELVANTAV2::EventPanel*>(tabs->addDisplay(PRIMARY_EVENT));
    QVERIFY(m_events);
    // The camera plays in the first view of the main window's live view.
    SELVANTAV2::LivePanel* live = Live();
    QVERIFY(live);
    tabs->setCurrentWidget(live);
    emit live->signalNeedConnectDevices({}, {m_camera}, 0);
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(live, 0), kTimeoutMs);
    m_liveConnections = ConnectionsTo(m_server.Port());
    QVERIFY(m_liveConnections > 0);
}

void tst_QuickView::cleanupTestCase()
{
    QuickViewDlg::SetClock(nullptr);
}

void tst_QuickView::AddCamera()
{
    m_camera = CEngineFixture::OnvifCameraRecord(kGenericCameraModel, QStringLiteral("quick camera"), m_server.Port(), m_device.port(), kUser, kPassword);
    QVERIFY(m_hub->CreateDevice(m_camera, true, true));
    m_window->GetMainPanel(0)->getSidePanelWidget()->getDeviceTreePtr()->slotChangeConfig(0);
    Brevmont::ConnectDeviceAll();
    QTRY_VERIFY_WITH_TIMEOUT(CAppRig::IsConnectedEverywhere(m_camera, true), kTimeoutMs);
}

void tst_QuickView::AddPopupPolicy()
{
    m_popupPolicy.reset(new tagEventPolicyStruct());
    m_popupPolicy->unique_key = QStringLiteral("quick view popup");
    m_popupPolicy->event_policy_guid = m_popupPolicy->unique_key;
    m_popupPolicy->eventin_type = EVENT_IN_MOTION;
    m_popupPolicy->eventin_devices = {m_camera};
    m_popupPolicy->eventout_type = EVENT_OUT_POPUP;
    m_popupPolicy->eventout_devices = {m_camera};
    m_popupPolicy->eventout_value_map = {{"MONITOR", "0"}, {"DWELL_TIME", QString::number(kPopupDwellSeconds)}};
    QVERIFY(m_hub->CreateEventPolicy(m_popupPolicy, true));
}

SELVANTAV2::LivePanel* tst_QuickView::Live() const
{
    TabWidget* tabs = m_window->GetMainPanel(0)->GetTabWidget();
    const int index = tabs->GetTabIndex(PRIMARY_LIVE_1);
    return index >= 0 ? qobject_cast<SELVANTAV2::LivePanel*>(tabs->Display(index)) : nullptr;
}

QuickViewDlg* tst_QuickView::OpenFromTree()
{
    UI::JvDeviceTreeView* tree = m_window->GetMainPanel(0)->getSidePanelWidget()->getDeviceTreePtr();
    emit tree->signalQuickView(m_camera, true, QDateTime::currentDateTime().addSecs(-3600));
    const QList<QuickViewDlg*> windows = QuickViews();
    return windows.size() == 1 && windows.first()->parent() == tree ? windows.first() : nullptr;
}

void tst_QuickView::dwellCountRestartsAndStops()
{
    auto* owner = new QWidget;
    // No device: no picture ever comes, so the count starts at the opening once the camera's
    // connect time (10 s) has passed.
    QPointer<QuickViewDlg> window = new QuickViewDlg(TySpDeviceInfo(), m_window, true, QDateTime::currentDateTime(),
                                                     m_hub->GetYVOManager(), owner);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy closed(window.data(), SIGNAL(signalClosed()));
    QVERIFY(window->IsTimerClosed());

    // Ticks before the connect time has passed signal nothing, though the dwell has.
    window->ShowAutoClose(5);
    QVERIFY(!window->IsTimerClosed());
    const int timer = window->TimerId();
    g_now = g_now.addMSecs(9999);
    Tick(window);
    QCOMPARE(closed.count(), 0);
    // A second call restarts the count on the same timer; a dwell longer than the connect time holds.
    window->ShowAutoClose(12);
    QCOMPARE(window->TimerId(), timer);
    g_now = g_now.addMSecs(11999);
    Tick(window);
    QCOMPARE(closed.count(), 0);
    g_now = g_now.addMSecs(1);
    Tick(window);
    QCOMPARE(closed.count(), 1);
    QVERIFY(window->IsTimerClosed());
    QCOMPARE(window->TimerId(), -1);
    QVERIFY(window->isVisible());

    // Stopped, the count ends without a signal.
    window->ShowAutoClose(2);
    const int stopped = window->TimerId();
    window->closeTimer();
    g_now = g_now.addSecs(20);
    QTimerEvent late(stopped);
    QCoreApplication::sendEvent(window, &late);
    QCOMPARE(closed.count(), 1);

    // The close button only hides a window its opener keeps; the count still ends.
    window->ShowAutoClose(3);
    QTest::mouseClick(window->GetTitleBar()->CloseButton(), Qt::LeftButton);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(window);
    g_now = g_now.addSecs(10);
    Tick(window);
    QCOMPARE(closed.count(), 2);

    // Deleting the parent closes the window before it goes.
    window->show();
    QSignalSpy finished(window.data(), SIGNAL(finished(int)));
    delete owner;
    QCOMPARE(finished.count(), 1);
    QVERIFY(!window);
}

void tst_QuickView::eventPopupPlaysOverItsOwnConnectionUntilTheDwellEnds()
{
    QVERIFY(QuickViews().isEmpty());
    // The device reports motion; the policy's popup action opens the window.
    m_device.pushEvent(kMotion);
    QTRY_COMPARE_WITH_TIMEOUT(QuickViews().size(), 1, kTimeoutMs);
    QPointer<QuickViewDlg> popup = QuickViews().first();
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    // A frameless tool window on top that takes no focus and outlives its close button.
    const Qt::WindowFlags flags = popup->windowFlags();
    for (Qt::WindowType flag :
         {Qt::FramelessWindowHint, Qt::Tool, Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus})
        QVERIFY(flags.testFlag(flag));
    QVERIFY(!popup->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!popup->parent());
    QCOMPARE(popup->size(), QSize(527, 484));
    QCOMPARE(popup->windowTitle(), QStringLiteral("quick camera - ") + m_camera->GetAddress());
    const QRect screen = QGuiApplication::screens().first()->geometry();
    QVERIFY((popup->geometry().center() - screen.center()).manhattanLength() <= 2);

    // The camera on screen over a second connection, while the live view plays on.
    SELVANTAV2::QuickViewDisplyaWidget* display = popup->GetDisplay();
    QVERIFY(display->GetSession());
    QVERIFY(display->GetSession() != m_hub->GetYVOManager()->Get(m_camera->GetManagerID()));
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(display, 0), kTimeoutMs);
    QVERIFY(Moves(display, 0, QStringLiteral("quickview_popup_playing.png")));
    QTRY_COMPARE_WITH_TIMEOUT(ConnectionsTo(m_server.Port()), 2 * m_liveConnections, kTimeoutMs);

    // Border and separator as drawn.
    const QImage frame = popup->grab().toImage();
    QCOMPARE(frame.pixelColor(0, 0), kBorderColour);
    QCOMPARE(frame.pixelColor(frame.width() - 1, frame.height() - 1), kBorderColour);
    const QRect display0 = display->geometry();
    QCOMPARE(frame.pixelColor(display0.left() - 1, display0.center().y()), kBorderColour);
    const int separator = popup->GetStreamCombo()->geometry().top() - 9;
    QVERIFY(frame.pixelColor(frame.width() / 2, separator) != frame.pixelColor(frame.width() / 2, separator - 2));

    // The dwell, a second longer than the policy's, ends: the main window deletes the
    // popup and its connection ends alone.
    g_now = g_now.addSecs(kPopupDwellSeconds);
    Tick(popup);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(popup);
    g_now = g_now.addSecs(1);
    QTRY_VERIFY_WITH_TIMEOUT(!popup, 5000);
    QVERIFY(m_hub->DeleteEventPolicy(m_popupPolicy->event_policy_guid, true));
    GrabScreen().save(ScreenshotPath("quickview_popup_closed.png"));
    QTRY_COMPARE_WITH_TIMEOUT(ConnectionsTo(m_server.Port()), m_liveConnections, kTimeoutMs);
    QVERIFY(Moves(Live(), 0, QString()));
}

void tst_QuickView::AddDarkCamera()
{
    if (m_dark)
        return;
    // Reachable over ONVIF, its stream on a port where nothing listens: no picture comes.
    m_dark = CEngineFixture::OnvifCameraRecord(kGenericCameraModel, QStringLiteral("dark camera"),
                                               RtspTestServer::RestartablePort(), m_device.port(), kUser, kPassword);
    QVERIFY(m_hub->CreateDevice(m_dark, true, true));
    Brevmont::ConnectDeviceAll();
    QTRY_VERIFY_WITH_TIMEOUT(CAppRig::IsConnectedEverywhere(m_dark, true), kTimeoutMs);
}

TySpDeviceInfo tst_QuickView::CameraNamed(const QString& name) const
{
    return name == QLatin1String("dark") ? m_dark : m_camera;
}

void tst_QuickView::onePopupAtATime_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("dropped");
    // Requests for the cameras; "hide" closes the popup by hand, "end" ends its dwell.
    QTest::newRow("other camera while open") << QStringList{"live", "dark"} << "quick camera" << 1;
    QTest::newRow("same camera while open") << QStringList{"live", "live"} << "quick camera" << 1;
    QTest::newRow("closed by hand, still counting") << QStringList{"live", "hide", "dark"} << "quick camera" << 1;
    QTest::newRow("after the dwell") << QStringList{"live", "end", "dark"} << "dark camera" << 0;
}

// Event popups of two cameras: one is shown, the others' requests are dropped while it is
// open, and it leaves the main window active.
void tst_QuickView::onePopupAtATime()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(int, dropped);
    AddDarkCamera();
    QVERIFY(QuickViews().isEmpty());
    m_window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_window);
    CLogCapture log;
    for (const QString& step : qAsConst(steps)) {
        if (step == QLatin1String("hide")) {
            QuickViews().first()->closeWindow();
        } else if (step == QLatin1String("end")) {
            m_window->slotCloseQuickView();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            m_window->slotShowEventPopupWindow(CameraNamed(step), 0, 600);
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QuickViewDlg*> windows = QuickViews();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->getDeviceInfo()->GetDeviceName(true), shown);
    QCOMPARE(log.Matching(QStringLiteral("current quickview playing~~ new event ignore~!!")).size(), dropped);
    if (windows.first()->isVisible()) {
        QVERIFY(QTest::qWaitForWindowExposed(windows.first()));
        QTest::qWait(200);
        QCOMPARE(QApplication::activeWindow(), m_window);
    }
    m_window->slotCloseQuickView();
    QTRY_VERIFY(QuickViews().isEmpty());
}

void tst_QuickView::dwellCountsFromThePicture_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("seconds");
    // When the first picture is drawn, after the opening; -1: none comes.
    QTest::addColumn<int>("pictureMs");
    // When the popup's dwell ends, after the opening.
    QTest::addColumn<int>("endMs");
    QTest::newRow("picture 3 s after the opening") << "live" << 2 << 3000 << 5000;
    QTest::newRow("no picture, dwell within the connect time") << "dark" << 2 << -1 << 10000;
    QTest::newRow("no picture, longer dwell") << "dark" << 15 << -1 << 15000;
}

void tst_QuickView::dwellCountsFromThePicture()
{
    QFETCH(QString, camera);
    QFETCH(int, seconds);
    QFETCH(int, pictureMs);
    QFETCH(int, endMs);
    AddDarkCamera();
    const QDateTime opened = g_now;
    m_window->slotShowEventPopupWindow(CameraNamed(camera), 0, seconds);
    QCOMPARE(QuickViews().size(), 1);
    QPointer<QuickViewDlg> popup = QuickViews().first();
    QSignalSpy closed(popup.data(), SIGNAL(signalClosed()));
    if (pictureMs >= 0) {
        g_now = opened.addMSecs(pictureMs);
        QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(popup->GetDisplay(), 0), kTimeoutMs);
        GrabScreen().save(ScreenshotPath(QStringLiteral("event_popup_showing_its_camera.png")));
        Tick(popup);
    }
    g_now = opened.addMSecs(endMs - 1);
    Tick(popup);
    QCOMPARE(closed.count(), 0);
    g_now = opened.addMSecs(endMs);
    Tick(popup);
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(!popup);
}

void tst_QuickView::ChooseFromEventMenu(int row, const QString& entry)
{
    UI::JvEventListView* list = EventList();
    const QPoint at = list->visualRect(list->model()->index(row, UI::JvEventTableItemModel::DEVICE)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(list->currentIndex().row(), row);
    bool chosen = false;
    // The menu runs its own loop; the entry is clicked from within it.
    QTimer::singleShot(0, this, [&] {
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                chosen = true;
            }
        }
        if (!chosen)
            menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &click);
    QVERIFY2(chosen, qPrintable(entry));
}

void tst_QuickView::eventListOpensItLiveAndFromTheEventsTime_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("live");
    QTest::newRow("Live") << "Live" << true;
    QTest::newRow("Playback") << "Playback" << false;
}

void tst_QuickView::eventListOpensItLiveAndFromTheEventsTime()
{
    QFETCH(QString, entry);
    QFETCH(bool, live);
    // The motion that opened the popup is listed on the Event tab.
    TabWidget* tabs = m_window->GetMainPanel(0)->GetTabWidget();
    tabs->setCurrentWidget(m_events);
    UI::JvEventTableItemModel* model = EventList()->GetModel();
    QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() > 0, kTimeoutMs);
    const int row = model->match(model->index(0, UI::JvEventTableItemModel::DEVICE), Qt::DisplayRole,
                                 m_camera->GetDeviceName(true), 1, Qt::MatchExactly).value(0).row();
    QCOMPARE(model->item(row, UI::JvEventTableItemModel::EVENT)->text(), QStringLiteral("Motion"));
    QDateTime at = model->item(row, UI::JvEventTableItemModel::TIME)
                       ->data(UI::JvEventTableItemModel::EventTimeRole).toDateTime();
    QVERIFY(at.isValid());

    ChooseFromEventMenu(row, entry);
    const QList<QuickViewDlg*> windows = QuickViews();
    QCOMPARE(windows.size(), 1);
    QPointer<QuickViewDlg> window = windows.first();
    QCOMPARE(window->parent(), EventList());
    QCOMPARE(window->getDeviceInfo()->GetGuid(), m_camera->GetGuid());
    SELVANTAV2::QuickViewDisplyaWidget* display = window->GetDisplay();
    QVERIFY(display->GetSession());
    if (live) {
        QCOMPARE(display->GetPlayMode(), int(SELVANTAV2::QuickViewDisplyaWidget::Live));
        QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(display, 0), kTimeoutMs);
    } else {
        QCOMPARE(display->GetPlayMode(), int(SELVANTAV2::QuickViewDisplyaWidget::InstantPlayback));
        QVERIFY(display->GetVistrel()->IsEnableInstPlay(0));
        at.setTimeSpec(Qt::UTC);
        QCOMPARE(display->GetStartTime(), at);
    }
    // The title as laid out once the menu's loop has ended.
    const QLabel* title = window->GetTitleBar()->TitleLabel();
    QCOMPARE(title->text(), QStringLiteral("quick camera - ") + m_camera->GetAddress());
    QTRY_VERIFY(title->width() >= title->sizeHint().width());
    GrabScreen().save(ScreenshotPath(QStringLiteral("quickview_event_list_%1.png").arg(entry.toLower())));
    delete window;
    tabs->setCurrentWidget(Live());
    QTRY_COMPARE_WITH_TIMEOUT(ConnectionsTo(m_server.Port()), m_liveConnections, kTimeoutMs);
}

void tst_QuickView::deviceTreeOpensItAndTheStreamChoiceSwitches()
{
    QPointer<QuickViewDlg> window = OpenFromTree();
    QVERIFY(window);
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    SELVANTAV2::QuickViewDisplyaWidget* display = window->GetDisplay();
    QCOMPARE(display->GetPlayMode(), int(SELVANTAV2::QuickViewDisplyaWidget::Live));
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(display, 0), kTimeoutMs);

    // Low and High switch the live stream of the quick view's own session and keep it playing.
    UI::QColorComboBox* combo = window->GetStreamCombo();
    QCOMPARE(combo->itemText(0), QStringLiteral("High Stream"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Low Stream"));
    for (int choice : {1, 0}) {
        combo->setCurrentIndex(choice);
        emit combo->activated(choice);
        QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(display, 0), kTimeoutMs);
        QVERIFY(Moves(display, 0, QStringLiteral("quickview_stream_%1.png").arg(choice)));
    }
    QTRY_COMPARE_WITH_TIMEOUT(ConnectionsTo(m_server.Port()), 2 * m_liveConnections, kTimeoutMs);

    // Closed, the window goes with its session.
    window->closeWindow();
    QTRY_VERIFY(!window);
    QTRY_COMPARE_WITH_TIMEOUT(ConnectionsTo(m_server.Port()), m_liveConnections, kTimeoutMs);
}

void tst_QuickView::unreachableCameraShowsItsCaptionDisconnected()
{
    // A recorder channel whose recorder is not configured shows nothing, with its caption.
    TySpDeviceInfo channel = CEngineFixture::CameraRecord(kGenericCameraModel, QStringLiteral("lost channel"),
                                                          QString(), QString());
    channel->SetParentDeviceIndex(7);
    channel->SetParentGuid(QStringLiteral("{no-such-recorder}"));
    channel->SetManagerID(m_camera->GetManagerID());
    QPointer<QuickViewDlg> window = new QuickViewDlg(channel, m_window, true, QDateTime::currentDateTime(),
                                                     m_hub->GetYVOManager(), nullptr);
    window->show();
    SELVANTAV2::QuickViewDisplyaWidget* display = window->GetDisplay();
    QCOMPARE(display->GetDeviceID(0), QString());
    QVERIFY(display->GetVistrel()->IsDrawDisconnect(0));
    QCOMPARE(display->GetVistrel()->GetCaption(0), QStringLiteral("lost channel"));
    GrabScreen().save(ScreenshotPath("quickview_lost_channel.png"));
    delete window;
    QCOMPARE(ConnectionsTo(m_server.Port()), m_liveConnections);
}

void tst_QuickView::lockBlocksAndLogoutEmpties()
{
    QPointer<QuickViewDlg> window = OpenFromTree();
    QVERIFY(window);
    SELVANTAV2::QuickViewDisplyaWidget* display = window->GetDisplay();
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(display, 0), kTimeoutMs);

    // Locked, the view takes no menu click and the stream choice is off.
    SELVANTAV2::MainPanel* main = m_window->GetMainPanel(0);
    CVistrelSurface* surface = display->GetVistrel()->GetSurface();
    int menus = 0;
    const QMetaObject::Connection counting =
        connect(surface, &CVistrelSurface::signalContextMenu, this, [&menus](QMouseEvent*) { ++menus; });
    const QPoint middle = ViewOnScreen(display, 0).center();
    auto rightClick = [&] {
        QTest::mouseClick(surface, Qt::RightButton, Qt::NoModifier, surface->mapFromGlobal(middle));
        // The menu, when one opened, closes again.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    };
    main->showScreenLockDialog();
    QVERIFY(!window->GetStreamCombo()->isEnabled());
    rightClick();
    QCOMPARE(menus, 0);
    main->slotScreenUnLock();
    QVERIFY(window->GetStreamCombo()->isEnabled());
    rightClick();
    QTRY_VERIFY(menus > 0);
    disconnect(counting);

    // Logged out, the window and an event popup show nothing and hold no connection.
    m_window->slotShowEventPopupWindow(m_camera, 0, 600);
    QCOMPARE(QuickViews().size(), 2);
    QuickViewDlg* popup = QuickViews().first() == window ? QuickViews().last() : QuickViews().first();
    m_popup = popup;
    QVERIFY(popup->GetDisplay()->GetSession());
    m_hub->Set_LoginUser(QString(), QString(), true);
    for (QuickViewDlg* each : {window.data(), popup})
        QTRY_COMPARE(each->GetDisplay()->GetDeviceID(0), QString());
    QTRY_COMPARE_WITH_TIMEOUT(ConnectionsTo(m_server.Port()), 0, kTimeoutMs);
    delete window;
}

void tst_QuickView::shutDownDeletesThePopups()
{
    QVERIFY(m_popup);
    m_program.Stop();
    QVERIFY(!m_popup);
    QVERIFY(QuickViews().isEmpty());
}

QTEST_MAIN(tst_QuickView)
#include "tst_QuickView.moc"
