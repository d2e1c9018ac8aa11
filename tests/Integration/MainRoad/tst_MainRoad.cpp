// The operator's main road through the whole program: the started main window, a login
// typed into the login dialog, a camera served by GStreamer's RTSP server with the ONVIF
// test device as its device service, dragged from the device tree onto view 5 of the 4x4
// page, then pages, layouts, full screen, the camera's motion on the Event tab, the Live
// tab dragged out into a popup and docked back, a shared stream, the program lock and
// the logout.
// Mouse events through the windows, as the window system gives them, with the held button.
#define QTEST_QPA_MOUSE_HANDLING

#include "Brevmont.h"
#include "CAppRig.h"
#include "CBuiltInLogin.h"
#include "CEngineFixture.h"
#include "CTabMenu.h"
#include "CProgramRig.h"
#include "CTreeDrag.h"
#include "CTestBatchClock.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "CameraPeers.h"
#include "EventPanel.h"
#include "JvDeviceEventInfo.h"
#include "JvEventListView.h"
#include "JvEventTableItemModel.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "OnvifTestDevice.h"
#include "QGlobalConfig.h"
#include "QJvSidePanel.h"
#include "JvDeviceTreeView.h"
#include "QJvToolBoxItem.h"
#include "QPirelButton.h"
#include "QPirelPageNavi.h"
#include "RtspTestServer.h"
#include "ScreenProbe.h"
#include "TabBar.h"
#include "TabWidget.h"
#include "QJvMenu.h"
#include "TitlebarEx.h"
#include "YvoEventType.h"
#include "eTreeDataType.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <atomic>

using namespace OnvifFixture;
using namespace ScreenProbe;

namespace {

const char kUser[] = "viewer";
const char kPassword[] = "Ma1n-road";
constexpr int kGenericCameraModel = 6;   // the shipped catalogue's generic camera
constexpr int kTimeoutMs = 30000;
constexpr int kDropView = 5;
// The longest wait for the server's connection count to settle.
constexpr int kSettleLimitMs = 20000;
constexpr int kIdleTickMs = 20;
// Only guards against a hang: the event list's batches follow its own clock.
constexpr int kBatchBoundMs = 10000;

const TestEvent kMotion{QStringLiteral("tns1:RuleEngine/CellMotionDetector/Motion"), QStringLiteral("IsMotion"),
                        QStringLiteral("true")};

// The cursor the idle rule reads.
QPoint g_cursor(10, 10);

} // namespace

class tst_MainRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cameraDraggedFromTheTreePlaysInView5();
    void snapshotsOfAViewAndOfTheDisplay();
    void pagesMoveTheSurface();
    void layoutsFlipTheStreamChoice();
    void fullScreenAndEscape();
    void addEventFromTheTabMenu();
    void twoViewsShareOneSession();
    void liveTabDraggedOutAndDockedBack();
    void stillCursorLocksAndTheOwnPasswordUnlocks();
    void logoutEmptiesEveryView();

private:
    void AddCamera();
    int SettledConnections();
    void FindDeviceTree();
    // The camera's row in the device tree's model.
    QModelIndex CameraRow() const;
    SELVANTAV2::LivePanel* Live() const;
    // The view's rectangle on the screen.
    QRect ViewOnScreen(SELVANTAV2::LivePanel* panel, int view) const;
    // Drags the tree's first row onto the view with the mouse.
    void DragCameraOnto(int view);

    CProgramRig m_rig;
    OnvifTestDevice m_device;
    RtspTestServer m_server;
    Brevmont* m_window = nullptr;
    QGlobalConfig* m_hub = nullptr;
    TySpDeviceInfo m_camera;
    QAbstractItemView* m_tree = nullptr;
};

void tst_MainRoad::initTestCase()
{
    QVERIFY(m_rig.IsValid());
    m_rig.ApplyToThisProcess();
    QVERIFY(CameraPeers::Start(m_device, m_server, kUser, kPassword));

    SELVANTAV2::MainPanel::SetCursorSource([] { return g_cursor; });
    SELVANTAV2::MainPanel::SetIdleTickMs(kIdleTickMs);
    CTestBatchClock::Install();
    Brevmont::SetStartPause(0);
    m_window = Brevmont::GetInstance();
    {
        // The login dialog opens from the event loop; the built-in account is typed in.
        CBuiltInLogin login;
        m_window->Start();
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(QGlobalConfig::GetInstance()->IsLogined(), 20000);
    }
    m_hub = QGlobalConfig::GetInstance();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    AddCamera();
    FindDeviceTree();
}

void tst_MainRoad::AddCamera()
{
    m_camera = CEngineFixture::OnvifCameraRecord(kGenericCameraModel, QStringLiteral("road camera"), m_server.Port(), m_device.port(), kUser, kPassword);
    QVERIFY(m_hub->CreateDevice(m_camera, true, true));
    // The tree lists it from its next load; the login connected the devices before it came.
    m_window->GetMainPanel(0)->getSidePanelWidget()->getDeviceTreePtr()->slotChangeConfig(0);
    Brevmont::ConnectDeviceAll();
    QTRY_VERIFY_WITH_TIMEOUT(CAppRig::IsConnectedEverywhere(m_camera, true), kTimeoutMs);
}

QModelIndex tst_MainRoad::CameraRow() const
{
    const QAbstractItemModel* model = m_tree->model();
    QList<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data(UI::TREE_RECORD_ROLE).value<LPDEVICE_INFO>() == m_camera.data())
                return index;
            pending << index;
        }
    }
    return QModelIndex();
}

void tst_MainRoad::FindDeviceTree()
{
    UI::QJvSidePanel* side = m_window->GetMainPanel(0)->getSidePanelWidget();
    m_tree = side->getDeviceTreePtr();
    QVERIFY(m_tree);
    // The operator opens the Devices section.
    side->getDeviceToolBoxItem()->setContentsVisible(true);
    QTRY_VERIFY(m_tree->isVisible() && m_tree->height() > 40);
    // The tree lists the camera, enabled once its device service answered.
    QTRY_VERIFY_WITH_TIMEOUT(CameraRow().isValid(), kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(CameraRow().flags() & Qt::ItemIsEnabled, kTimeoutMs);
    m_tree->scrollTo(CameraRow());
}

SELVANTAV2::LivePanel* tst_MainRoad::Live() const
{
    for (SELVANTAV2::MainPanel* main : m_window->GetMainPanel()) {
        TabWidget* tabs = main->GetTabWidget();
        if (const int index = tabs->GetTabIndex(PRIMARY_LIVE_1); index >= 0)
            return qobject_cast<SELVANTAV2::LivePanel*>(tabs->Display(index));
    }
    return nullptr;
}

QRect tst_MainRoad::ViewOnScreen(SELVANTAV2::LivePanel* panel, int view) const
{
    QRect rect;
    if (!panel->GetVistrel()->GetRect(view, rect))
        return QRect();
    const CVistrelSurface* surface = panel->GetVistrel()->GetSurface();
    return QRect(surface->mapToGlobal(rect.topLeft()), rect.size());
}

void tst_MainRoad::DragCameraOnto(int view)
{
    SELVANTAV2::LivePanel* live = Live();
    QRect target;
    QVERIFY(live->GetVistrel()->GetRect(view, target));
    QVERIFY(CTreeDrag::ToWindow(m_tree, CameraRow(), live->GetVistrel()->GetSurface(), target.center()));
}

void tst_MainRoad::cameraDraggedFromTheTreePlaysInView5()
{
    SELVANTAV2::LivePanel* live = Live();
    QVERIFY(live);
    QCOMPARE(live->GetVistrel()->GetViewLayout(), 4);
    DragCameraOnto(kDropView);
    QTRY_COMPARE_WITH_TIMEOUT(live->GetDeviceID(kDropView), m_camera->GetGuid(), kTimeoutMs);
    QCOMPARE(live->GetDeviceID(kDropView - 1), QString());

    const QRect view = ViewOnScreen(live, kDropView);
    const QRect empty = ViewOnScreen(live, kDropView - 1);
    // The test pattern's red bar in the view, none in the empty one beside it.
    QTRY_VERIFY_WITH_TIMEOUT(RedPixels(GrabScreen(), view) > view.width() * view.height() / 20, kTimeoutMs);
    const QImage first = GrabScreen();
    QCOMPARE(RedPixels(first, empty), 0);
    QVERIFY(first.save(ScreenshotPath("mainroad_view5_playing.png")));
    // The picture moves on.
    const QImage second = GrabChanged(first, view, kTimeoutMs);
    QVERIFY(second.save(ScreenshotPath("mainroad_view5_later.png")));
    QVERIFY(first.copy(view) != second.copy(view));
}

void tst_MainRoad::snapshotsOfAViewAndOfTheDisplay()
{
    SELVANTAV2::LivePanel* live = Live();
    const QString folder = m_rig.Root() + QStringLiteral("/snapshots");
    QVERIFY(QDir().mkpath(folder));
    m_hub->m_stPreference.snapshot_path = folder;
    QStringList proposed;
    QString answer;
    SELVANTAV2::LivePanel::SetSaveFileChooser(
        [&](QWidget*, const QString& caption, const QString& file, const QString& filter) {
            proposed << caption << file << filter;
            return answer;
        });
    const QRegularExpression dated(QRegularExpression::escape(folder) + QStringLiteral("/\\d{8}_\\d{6}\\.bmp"));

    // The selected view's own picture, full size, proposed under the view's name.
    live->GetVistrel()->SetSelect(kDropView);
    answer = folder + QStringLiteral("/view.bmp");
    live->slotActSnapShot();
    QCOMPARE(proposed.value(0), QStringLiteral("Save As"));
    QCOMPARE(proposed.value(1), folder + QStringLiteral("/road camera.bmp"));
    QCOMPARE(proposed.value(2), QStringLiteral("BMP Files (*.bmp);;JPG Files (*.jpg);;All Files (*)"));
    const QImage screen = GrabScreen();
    QImage view(answer);
    QVERIFY(!view.isNull());
    QVERIFY(RedPixels(view, view.rect()) > view.width() * view.height() / 10);
    // The picture as the view shows it, over the whole view; its middle is free of captions.
    const QRect shownView = ViewOnScreen(live, kDropView);
    const QImage fitted = view.scaled(shownView.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect middle(fitted.width() / 4, fitted.height() / 4, fitted.width() / 2, fitted.height() / 2);
    const int difference = MeanDifference(fitted.copy(middle), screen.copy(middle.translated(shownView.topLeft())));
    QVERIFY2(difference < 24, qPrintable(QString::number(difference)));

    // The bar grabs the whole display area: the playing view where it shows.
    proposed.clear();
    answer = folder + QStringLiteral("/display.jpg");
    live->GetBarButton(SELVANTAV2::LivePanel::Snapshot)->click();
    QVERIFY2(dated.match(proposed.value(1)).hasMatch(), qPrintable(proposed.value(1)));
    QImage display(answer);
    QVERIFY(!display.isNull());
    const QRect shown = ViewOnScreen(live, kDropView);
    const QPoint corner = live->GetVistrel()->GetSurface()->mapToGlobal(QPoint(0, 0));
    QVERIFY(display.width() >= shown.right() - corner.x());
    QVERIFY(RedPixels(display, shown.translated(-corner).adjusted(0, 0, -1, -1)) > 0);
    QCOMPARE(RedPixels(display, ViewOnScreen(live, 0).translated(-corner)), 0);
    SELVANTAV2::LivePanel::SetSaveFileChooser(nullptr);
}

void tst_MainRoad::pagesMoveTheSurface()
{
    SELVANTAV2::LivePanel* live = Live();
    CVistrel* surface = live->GetVistrel();
    QCOMPARE(surface->GetCurPage(), 1);
    live->GetPageNavi()->GetNextButton()->click();
    QCOMPARE(surface->GetCurPage(), 2);
    QVERIFY(!surface->IsShowChannel(kDropView));
    live->GetPageNavi()->GetPrevButton()->click();
    QCOMPARE(surface->GetCurPage(), 1);
    QVERIFY(surface->IsShowChannel(kDropView));
}

void tst_MainRoad::layoutsFlipTheStreamChoice()
{
    SELVANTAV2::LivePanel* live = Live();
    TySpDeviceInfo camera = m_camera;
    live->ChangeLayout(2);
    QCOMPARE(live->GetVistrel()->GetViewLayout(), 2);
    QCOMPARE(live->GetVistrel()->GetViewCount(2), 4);
    // View 5 is on the second page of 2x2.
    live->GetPageNavi()->SetCurrentPage(1);
    live->slotUpdateCurrentPage();
    QVERIFY(live->GetVistrel()->IsShowChannel(kDropView));
    QVERIFY(!SELVANTAV2::LivePanel::IsSecondStreamDevice(camera));
    live->ChangeLayout(3);
    QCOMPARE(live->GetVistrel()->GetViewCount(3), 9);
    QVERIFY(SELVANTAV2::LivePanel::IsSecondStreamDevice(camera));
    live->ChangeLayout(4);
    QCOMPARE(live->GetPageNavi()->CurrentPage(), 0);
}

void tst_MainRoad::fullScreenAndEscape()
{
    SELVANTAV2::LivePanel* live = Live();
    live->GetBarButton(SELVANTAV2::LivePanel::Fullscreen)->click();
    QTRY_VERIFY(m_window->isFullScreen());
    QVERIFY(!live->GetControlBar()->isVisible());
    QVERIFY(!m_window->GetTitleBar()->isVisible());
    QVERIFY(GrabScreen().save(ScreenshotPath("mainroad_fullscreen.png")));
    QTest::keyClick(live, Qt::Key_Escape);
    QTRY_VERIFY(!m_window->isFullScreen());
    QVERIFY(live->GetControlBar()->isVisible());
}

void tst_MainRoad::addEventFromTheTabMenu()
{
    TabWidget* tabs = m_window->GetMainPanel(0)->GetTabWidget();
    QVERIFY(CTabMenu::Choose(tabs, QStringLiteral("Add Event")));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->currentDisplay()->getClassification(), PRIMARY_EVENT);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Event"));

    // The camera's motion waits in the live list until the list's next batch.
    auto* events = qobject_cast<SELVANTAV2::EventPanel*>(tabs->currentDisplay());
    QVERIFY(events);
    UI::JvEventTableItemModel* list = events->GetLiveList()->GetModel();
    const auto motionRow = [list] {
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->item(row, UI::JvEventTableItemModel::EVENT)->text() == QLatin1String("Motion"))
                return row;
        }
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(m_device.subscriptionCount() >= 1, kTimeoutMs);
    std::atomic<bool> processed{false};
    // Told by the event manager's thread once the list holds the event.
    const QMetaObject::Connection told = connect(
        m_hub, &QGlobalConfig::SignalDeviceEvent, this,
        [&processed](_JVDEVICE_EVENT_INFO_T event) {
            if (event.event_code == YVO_EVENT_MOTION)
                processed = true;
        },
        Qt::DirectConnection);
    m_device.pushEvent(kMotion);
    QTRY_VERIFY_WITH_TIMEOUT(processed, kTimeoutMs);
    disconnect(told);
    QCOMPARE(motionRow(), -1);
    CTestBatchClock::EndPeriod();
    QTRY_VERIFY_WITH_TIMEOUT(motionRow() >= 0, kBatchBoundMs);
    QCOMPARE(list->item(motionRow(), UI::JvEventTableItemModel::DEVICE)->text(), QStringLiteral("road camera"));
    QCOMPARE(list->item(motionRow(), UI::JvEventTableItemModel::ADDRESS)->text(), m_camera->GetAddress());
    QTest::qWait(200);
    QVERIFY(GrabScreen().save(ScreenshotPath("mainroad_event_tab.png")));
    tabs->removeCurrentDisplay();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->currentDisplay(), static_cast<SELVANTAV2::DispPanel*>(Live()));
}

// The server's connection count once it has not changed for two seconds (kSettleLimitMs at most).
int tst_MainRoad::SettledConnections()
{
    int count = ConnectionsTo(m_server.Port());
    QElapsedTimer total, unchanged;
    total.start();
    unchanged.start();
    while (unchanged.elapsed() < 2000 && total.elapsed() < kSettleLimitMs) {
        QTest::qWait(100);
        const int now = ConnectionsTo(m_server.Port());
        if (now != count) {
            count = now;
            unchanged.restart();
        }
    }
    return count;
}

void tst_MainRoad::twoViewsShareOneSession()
{
    SELVANTAV2::LivePanel* live = Live();
    // The stream flips of the layout tests close and open sessions in the background.
    const int before = SettledConnections();
    QVERIFY(before >= 1);
    emit live->signalNeedConnectDevices({}, {m_camera}, kDropView + 1);
    QCOMPARE(live->GetDeviceID(kDropView + 1), m_camera->GetGuid());
    // A second session would stay open while the view shows; a late background flip settles.
    QCOMPARE(SettledConnections(), before);
    live->CloseStream(kDropView + 1);
    QCOMPARE(SettledConnections(), before);
}

void tst_MainRoad::liveTabDraggedOutAndDockedBack()
{
    SELVANTAV2::MainPanel* embedded = m_window->GetMainPanel(0);
    TabWidget* tabs = embedded->GetTabWidget();
    QVERIFY(tabs->addDisplay(PRIMARY_LIVE_NEXT));
    QCOMPARE(tabs->count(), 2);
    TabBar* bar = tabs->GetTabBar();
    const QPoint start = bar->tabRect(0).center();
    const QPoint away = bar->mapFromGlobal(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(60, 60));
    QCursor::setPos(bar->mapToGlobal(away));
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(bar, start + QPoint(30, 0));
    QVERIFY(bar->IsDragging());
    QTest::mouseMove(bar, away);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, away);
    QTRY_COMPARE(m_window->GetMainPanel().size(), 2);
    SELVANTAV2::MainPanel* popup = m_window->GetMainPanel(1);
    QVERIFY(popup->IsPopup());
    QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(popup->getSidePanelWidget() != embedded->getSidePanelWidget());
    SELVANTAV2::LivePanel* live = Live();
    QCOMPARE(live->GetMainPanel(), popup);
    QCOMPARE(live->GetDeviceID(kDropView), m_camera->GetGuid());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QTest::qWait(500);
    QVERIFY(GrabScreen().save(ScreenshotPath("mainroad_live_tab_popup.png")));

    // Its title bar dragged onto the main tab bar: half transparent, then merged back.
    SELVANTAV2::TitlebarEx* title = popup->GetTitleBar();
    const QPoint grip = title->rect().center();
    const QPoint onBar = title->mapFromGlobal(bar->mapToGlobal(bar->rect().center()));
    QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, grip);
    QCursor::setPos(bar->mapToGlobal(bar->rect().center()));
    QTest::mouseMove(title, onBar);
    QVERIFY(title->IsDocking());
    QVERIFY(qAbs(popup->windowOpacity() - 0.5) < 0.01);
    QVERIFY(GrabScreen().save(ScreenshotPath("mainroad_popup_docking.png")));
    QTest::mouseRelease(title, Qt::LeftButton, Qt::NoModifier, onBar);
    QTRY_COMPARE(m_window->GetMainPanel().size(), 1);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(Live()->GetMainPanel(), embedded);
    QCOMPARE(Live()->GetDeviceID(kDropView), m_camera->GetGuid());
}

// The system menu's entries, read while it is open.
QStringList SystemMenu(SELVANTAV2::TitlebarEx* bar)
{
    QStringList entries;
    QTimer::singleShot(100, bar, [bar, &entries] {
        for (QAction* action : bar->GetSysMenu()->actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        bar->GetSysMenu()->close();
    });
    bar->slotDisplayMenu();
    return entries;
}

void tst_MainRoad::stillCursorLocksAndTheOwnPasswordUnlocks()
{
    SELVANTAV2::TitlebarEx* bar = m_window->GetTitleBar();
    QCOMPARE(SystemMenu(bar), (QStringList{"Logout", "Lock", "-", "Selvanta2 Setup", "Preference", "About", "-", "Exit"}));
    SELVANTAV2::MainPanel* embedded = m_window->GetMainPanel(0);
    _PREFERENCE_DATA& preference = m_hub->m_stPreference;
    preference.auto_lockLogout_enable = true;
    preference.auto_lockLogout = AUTO_LOCK;
    preference.auto_lockLogout_time = 1;
    // A moving cursor keeps the program open.
    for (int tick = 0; tick < 20; ++tick) {
        g_cursor += QPoint(1, 0);
        QTest::qWait(kIdleTickMs);
    }
    QVERIFY(!m_hub->IsProgramLocked());
    // A still one locks every window after the idle minute (12 ticks of 5 s).
    QTRY_VERIFY(m_hub->IsProgramLocked());
    preference.auto_lockLogout_enable = false;
    QTRY_VERIFY(!embedded->isEnabled());
    QVERIFY(!bar->CloseButton()->isEnabled());
    QCOMPARE(SystemMenu(bar), QStringList{"UnLock"});
    QVERIFY(GrabScreen().save(ScreenshotPath("mainroad_locked.png")));

    // Only the logged-in user's own password unlocks.
    embedded->slotProcessTryLockLogin(QStringLiteral("qorvy"), QStringLiteral("wrong"));
    QVERIFY(m_hub->IsProgramLocked());
    embedded->slotProcessTryLockLogin(m_hub->Get_LoginUser(), QStringLiteral("qorvy"));
    QVERIFY(!m_hub->IsProgramLocked());
    QTRY_VERIFY(embedded->isEnabled());
    QTRY_VERIFY(bar->CloseButton()->isEnabled());
}

void tst_MainRoad::logoutEmptiesEveryView()
{
    SELVANTAV2::LivePanel* live = Live();
    QCOMPARE(live->GetDeviceID(kDropView), m_camera->GetGuid());
    m_hub->Set_LoginUser(QString(), QString(), true);
    QTRY_COMPARE(live->GetDeviceID(kDropView), QString());
    QTRY_COMPARE(ConnectionsTo(m_server.Port()), 0);
}

QTEST_MAIN(tst_MainRoad)
#include "tst_MainRoad.moc"
