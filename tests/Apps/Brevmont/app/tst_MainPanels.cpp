// Main panels and the container commands on the real main window: counts over the main
// window and its popups, tabs handed over to popups or to another window's tab bar,
// renumbering after a popup closes, window modes and moving the window by its title bar.
#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CCallTrace.h"
#include "CProgramRig.h"
#include "DispPanel.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "QPirelButton.h"
#include "TabBar.h"
#include "TabWidget.h"
#include "TitlebarEx.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <cstdint>

namespace {

// Packs a pointer into the integer argument that COMMAND takes; going through intptr_t keeps every
// bit of the pointer before it is widened to long long.
long long Argument(const void* pointer)
{
    return static_cast<long long>(reinterpret_cast<std::intptr_t>(pointer));
}

QString ScreenshotPath(const QString& name)
{
    // The folder comes from BREVMONT_BINARY_DIR, or the current directory when that is not set;
    // mkpath also creates missing parent folders and does nothing if the folder exists.
    const QString folder = qEnvironmentVariable("BREVMONT_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// A point on no window: the bottom-right corner of the screen, which the popups leave free.
QPoint OutsideEveryWindow()
{
    return QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2);
}

// Global coordinates are needed because QCursor::setPos works on the screen, not within a widget.
QPoint CentreOf(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

// All tests share one running program and its main window, started in initTestCase and shut down
// in cleanupTestCase. Each test must therefore leave the embedded panel with the tabs it found;
// cleanup only closes popups and resets the window mode.
class tst_MainPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void handOverMakesPopupOrAttaches();
    void panelCounts_data();
    void panelCounts();
    void closingPopupRenumbers();
    void windowModes_data();
    void windowModes();
    void titleBarDragFromMaximisedKeepsGrabPoint();
    void screenLockReachesEveryPanel();

private:
    SELVANTAV2::DispPanel* NewPanel(EPrimaryClassification kind, const QString& title);
    // Hands the panel over by the container command with the cursor at point.
    SELVANTAV2::MainPanel* HandOver(SELVANTAV2::DispPanel* panel, const QPoint& point);
    // Index 0 is the embedded panel of the main window; popups follow it with ids from 1.
    SELVANTAV2::MainPanel* Embedded() { return m_window->GetMainPanel(0); }
    void CloseAllPopups();

    CProgramRig m_rig;
    Brevmont* m_window = nullptr;
};

void tst_MainPanels::initTestCase()
{
    // The rig and the application names must be in place before StartProgram, as the program runs
    // under them from its first step.
    m_rig.ApplyToThisProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    m_window = CBuiltInLogin::StartProgram();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Only the embedded panel exists at the start, which is why the first popup of a test can
    // expect id 1.
    QCOMPARE(m_window->GetMainPanel().size(), 1);
}

void tst_MainPanels::cleanupTestCase()
{
    // The shut-down closes and deletes the popups with the embedded panel.
    QPointer<SELVANTAV2::MainPanel> popup =
        HandOver(NewPanel(PRIMARY_LIVE_4, QStringLiteral("Live 4")), OutsideEveryWindow());
    // QPointer turns null when its object is deleted, so the check after the shut-down sees real
    // deletion and not just hidden windows.
    QPointer<SELVANTAV2::MainPanel> embedded = Embedded();
    QStringList calls;
    // The handler writes to a local list by reference, so it has to be replaced before this
    // function returns.
    CCallTrace::SetHandler([&calls](const QString& call) { calls << call; });
    m_window->closeWindowEx();
    CCallTrace::SetHandler({});
    // The services stop in their order: exports, snapshot downloads, quick views, reconnects.
    const QStringList order{"CExportExecuter::Stop", "DestroySnapshotDownloader", "Brevmont::ReleaseQuickViews",
                            "QReconnectManager::Enable(false)"};
    int last = -1;
    for (const QString& call : order) {
        // indexOf gives -1 for a call that never came, and -1 is not greater than last even in the
        // first round, so a missing call fails like one out of order. Positions 0, 2, 3 and 5
        // would pass.
        QVERIFY2(calls.indexOf(call) > last, qPrintable(calls.join(", ")));
        last = calls.indexOf(call);
    }
    QVERIFY(!popup && !embedded);
    QVERIFY(m_window->GetMainPanel().isEmpty());
    QVERIFY(!m_window->isVisible() && !m_window->GetSkinEntry());
    // A second request finds the shut-down done.
    m_window->closeWindowEx();
    Brevmont::DeleteInstance();
}

void tst_MainPanels::cleanup()
{
    // Runs after every test and every data row. A failed check inside CloseAllPopups returns only
    // from that helper, so the window still goes back to mode 2.
    CloseAllPopups();
    m_window->setWindowMode(2);
}

SELVANTAV2::DispPanel* tst_MainPanels::NewPanel(EPrimaryClassification kind, const QString& title)
{
    auto* panel = new SELVANTAV2::DispPanel();
    panel->setClassification(kind);
    panel->setTitle(title);
    return panel;
}

// The container picks the target by the cursor position, so the cursor has to arrive before the
// command is sent. The result is the main panel that now holds the tab: a new popup, or the
// existing panel under the cursor. A cursor that never arrives gives only a warning, and the
// caller's own checks then show the wrong target.
SELVANTAV2::MainPanel* tst_MainPanels::HandOver(SELVANTAV2::DispPanel* panel, const QPoint& point)
{
    QCursor::setPos(point);
    if (!QTest::qWaitFor([&point] { return QCursor::pos() == point; }))
        qWarning("the cursor did not reach the point");
    m_window->COMMAND(0, 0, Argument(panel));
    return panel->GetMainPanel();
}

void tst_MainPanels::CloseAllPopups()
{
    for (SELVANTAV2::MainPanel* panel : m_window->GetMainPanel()) {
        if (panel->IsPopup())
            panel->closeWindow();
    }
    QTRY_COMPARE(m_window->GetMainPanel().size(), 1);
    // A closed popup leaves the list at once but is deleted later; sending the deferred deletions
    // here keeps it from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_MainPanels::handOverMakesPopupOrAttaches()
{
    SELVANTAV2::MainPanel* popup = HandOver(NewPanel(PRIMARY_LIVE_3, QStringLiteral("Live 3")), OutsideEveryWindow());
    QVERIFY(popup && popup != Embedded());
    QVERIFY(popup->isWindow() && !popup->parent() && popup->isVisible() && popup->IsPopup());
    QCOMPARE(popup->GetId(), quint16(1));
    QCOMPARE(popup->GetTabWidget()->count(), 1);
    QVERIFY(popup->GetTabWidget()->GetTabBar()->isHidden());
    QCOMPARE(popup->windowTitle(), QStringLiteral("Live 3"));

    // Over the main window's tab bar the next panel joins the main window.
    TabBar* mainBar = Embedded()->GetTabWidget()->GetTabBar();
    // The count before the hand-over is also the index of the tab about to be added, which the
    // last line uses to delete it again.
    const int before = Embedded()->GetTabWidget()->count();
    QCOMPARE(HandOver(NewPanel(PRIMARY_STATUS, QStringLiteral("Status")), CentreOf(mainBar)), Embedded());
    QCOMPARE(Embedded()->GetTabWidget()->count(), before + 1);

    // Over the popup's title bar (its tab bar is hidden) the panel joins the popup.
    QCOMPARE(HandOver(NewPanel(PRIMARY_LOG, QStringLiteral("Log")), CentreOf(popup->GetTitleBar())), popup);
    QCOMPARE(popup->GetTabWidget()->count(), 2);
    QVERIFY(!popup->GetTabWidget()->GetTabBar()->isHidden());
    QCOMPARE(m_window->GetMainPanel().size(), 2);
    QCursor::setPos(OutsideEveryWindow());
    // This command tells whether the cursor is over the tab bar of a panel other than the one
    // passed: 0 on free screen, 1 over the popup's bar when asked for the embedded panel, 0 when
    // asked for the popup itself.
    QTRY_COMPARE(m_window->COMMAND(1, 0, Argument(Embedded())), short(0));
    QCursor::setPos(CentreOf(popup->GetTabWidget()->GetTabBar()));
    QTRY_COMPARE(m_window->COMMAND(1, 0, Argument(Embedded())), short(1));
    QCOMPARE(m_window->COMMAND(1, 0, Argument(popup)), short(0));
    delete Embedded()->GetTabWidget()->Display(before);
}

void tst_MainPanels::panelCounts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    // Two live views in the main window and one in the popup make 3; the event view does not
    // count.
    QTest::newRow("any live") << int(PRIMARY_LIVE_NEXT) << 3;
    QTest::newRow("live 1") << int(PRIMARY_LIVE_1) << 1;
    QTest::newRow("live 3 in popup") << int(PRIMARY_LIVE_3) << 1;
    QTest::newRow("event") << int(PRIMARY_EVENT) << 1;
    QTest::newRow("any playback") << int(PRIMARY_PLAYBACK_NEXT) << 0;
    QTest::newRow("none") << int(PRIMARY_NONE) << 0;
    // 16 is passed as a plain number and has to give 0 like a kind with no panels.
    QTest::newRow("beyond the kinds") << 16 << 0;
}

void tst_MainPanels::panelCounts()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    // Two live views in the main window, one live and one event view in a popup.
    QVERIFY(Embedded()->GetTabWidget()->addDisplay(PRIMARY_LIVE_NEXT));
    SELVANTAV2::MainPanel* popup = HandOver(NewPanel(PRIMARY_LIVE_3, QStringLiteral("Live 3")), OutsideEveryWindow());
    QCOMPARE(HandOver(NewPanel(PRIMARY_EVENT, QStringLiteral("Event")), CentreOf(popup->GetTitleBar())), popup);
    QCOMPARE(m_window->COMMAND(0, 2, kind), short(count));
    // Other command pairs must return 0 even for kinds that have panels open.
    QCOMPARE(m_window->COMMAND(2, 0, kind), short(0));
    QCOMPARE(m_window->COMMAND(0, 7, kind), short(0));
    QCOMPARE(m_window->COMMAND(9, 2, kind), short(0));
    // Removes the live view added above; otherwise the next row would count one more.
    delete Embedded()->GetTabWidget()->Display(1);
}

void tst_MainPanels::closingPopupRenumbers()
{
    QList<QPointer<SELVANTAV2::MainPanel>> popups;
    for (int i = 0; i < 3; ++i) {
        SELVANTAV2::MainPanel* popup = HandOver(NewPanel(PRIMARY_LIVE_2, QStringLiteral("Live 2")), OutsideEveryWindow());
        QCOMPARE(popup->GetId(), quint16(i + 1));
        popups.append(popup);
        // The popups go to x 0, 40 and 80. One whose title bar lay under the hand-over point would
        // take the next panel itself, and no new popup would appear.
        popup->move(i * 40, 0);
    }
    // Index 0 cannot be deleted this way: the embedded panel and the three popups remain.
    m_window->DeleteMainPanel(0);
    QCOMPARE(m_window->GetMainPanel().size(), 4);

    // Closing the middle popup moves the third from id 3 to 2, so ids stay equal to list positions
    // and the next popup gets 3 again.
    popups.at(1)->closeWindow();
    QList<SELVANTAV2::MainPanel*> panels = m_window->GetMainPanel();
    QCOMPARE(panels.size(), 3);
    for (int i = 0; i < panels.size(); ++i)
        QCOMPARE(panels.at(i)->GetId(), quint16(i));
    QCOMPARE(panels.at(2), popups.at(2).data());
    // The closed popup is off the list but still exists here; it goes once the event loop runs.
    QVERIFY(popups.at(1));
    QTRY_VERIFY(!popups.at(1));

    SELVANTAV2::MainPanel* next = HandOver(NewPanel(PRIMARY_LIVE_4, QStringLiteral("Live 4")), OutsideEveryWindow());
    QCOMPARE(next->GetId(), quint16(3));
}

void tst_MainPanels::windowModes_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("geometry");
    QTest::newRow("maximised") << 0 << QList<int>{2} << 2 << "available";
    // Request 4 returns to the mode held before full screen or minimising: 2, 3, 4 ends in 2,
    // while 0, 3, 4 ends in 0.
    QTest::newRow("full screen and back to maximised") << 2 << QList<int>{3, 4} << 2 << "available";
    QTest::newRow("full screen by command and back") << 2 << QList<int>{-1, -2} << 2 << "available";
    QTest::newRow("full screen and back to normal") << 0 << QList<int>{3, 4} << 0 << "normal";
    QTest::newRow("normal after maximised") << 2 << QList<int>{0} << 0 << "normal";
    QTest::newRow("minimised keeps maximised restore") << 2 << QList<int>{1, 4} << 2 << "available";
    QTest::newRow("unknown mode only stored") << 2 << QList<int>{7} << 7 << "available";
}

void tst_MainPanels::windowModes()
{
    QFETCH(int, start);
    QFETCH(QList<int>, requests);
    QFETCH(int, mode);
    QFETCH(QString, geometry);
    const QRect area = m_window->screen()->availableGeometry();
    const QSize normalSize(1000, 640);
    m_window->setWindowMode(0);
    m_window->resize(normalSize);
    // An off-centre place, so that the centred position expected in the normal rows can only come
    // from the mode change.
    m_window->move(area.topLeft() + QPoint(7, 9));
    m_window->setWindowMode(start);
    for (int request : requests) {
        // Negative requests go through the container: -1 full screen on, -2 off.
        if (request < 0)
            m_window->COMMAND(3, 0, request == -1 ? 1 : 0);
        else
            m_window->setWindowMode(request);
        if (request == 3 || request == -1) {
            QCOMPARE(m_window->GetWindowMode(), 3);
            QVERIFY(m_window->windowState() & Qt::WindowFullScreen);
            QVERIFY(!m_window->GetTitleBar()->isVisible());
        }
        if (request == 1)
            QVERIFY(m_window->windowState() & Qt::WindowMinimized);
    }
    QCOMPARE(m_window->GetWindowMode(), mode);
    // The window system may change the state late, hence the retry; the unknown mode is exempt
    // from this check.
    QTRY_VERIFY(!(m_window->windowState() & (Qt::WindowFullScreen | Qt::WindowMinimized)) || mode == 7);
    if (geometry == QLatin1String("available")) {
        QTRY_COMPARE(m_window->geometry(), area);
    } else {
        // QRect::right() is left + width - 1, so both spans are one less than the widths. For an
        // area 1920 wide at 0 the left edge is (1919 - 999) / 2 = 460.
        const QRect expected(area.left() + ((area.right() - area.left()) - (normalSize.width() - 1)) / 2,
                             area.top() + ((area.bottom() - area.top()) - (normalSize.height() - 1)) / 2,
                             normalSize.width(), normalSize.height());
        QTRY_COMPARE(m_window->geometry(), expected);
    }
    QCOMPARE(m_window->GetTitleBar()->isVisible(), true);
}

void tst_MainPanels::titleBarDragFromMaximisedKeepsGrabPoint()
{
    SELVANTAV2::MainPanel* popup = HandOver(NewPanel(PRIMARY_LIVE_3, QStringLiteral("Live 3")), OutsideEveryWindow());
    popup->move(420, 260);
    const QRect area = m_window->screen()->availableGeometry();
    m_window->setWindowMode(0);
    // Set before maximising, because this is the size the drag has to bring back.
    m_window->resize(1000, 640);
    m_window->setWindowMode(2);
    QTRY_COMPARE(m_window->geometry(), area);

    SELVANTAV2::TitlebarEx* bar = m_window->GetTitleBar();
    const QPoint press(bar->width() / 4, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, press);
    const QPoint cursor = bar->mapToGlobal(press) + QPoint(60, 80);
    QCursor::setPos(cursor);
    QTRY_COMPARE(QCursor::pos(), cursor);
    // The move is signalled by hand with the same offset as the cursor; the press before it is
    // what sets the bar's press ratios.
    emit bar->movePosition(QPoint(60, 80));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, press);

    QCOMPARE(m_window->GetWindowMode(), 0);
    QTRY_COMPARE(m_window->size(), QSize(1000, 640));
    // The ratios are percentages of the bar at the press. With 25 across, the window's left edge
    // lands 250 pixels left of the cursor at the restored width of 1000.
    const QPoint expected(cursor.x() - int(bar->GetPressRatioX() / 100.0 * 1000),
                          cursor.y() - int(bar->GetPressRatioY() / 100.0 * bar->height()));
    QTRY_COMPARE(m_window->pos(), expected);
    // The grab point keeps its place relative to the bar: a quarter of its width.
    QCOMPARE(m_window->mapFromGlobal(cursor).x(), bar->width() / 4);
    QTest::qWait(100);
    // Grabs the whole screen, so the popup shows too; the result of save is not checked, and a
    // failed write does not fail the test.
    QGuiApplication::primaryScreen()->grabWindow(0).save(ScreenshotPath(QStringLiteral("main_window_and_popup.png")));
}

void tst_MainPanels::screenLockReachesEveryPanel()
{
    SELVANTAV2::MainPanel* popup = HandOver(NewPanel(PRIMARY_LIVE_3, QStringLiteral("Live 3")), OutsideEveryWindow());
    // Locking comes first and unlocking last, so the shared window is usable again for what
    // follows. A locked popup loses its tab widget but keeps its title bar enabled.
    for (bool lock : {true, false}) {
        m_window->slotScreenLockChange(lock);
        QCOMPARE(m_window->GetTitleBar()->CloseButton()->isEnabled(), !lock);
        QTRY_COMPARE(Embedded()->isEnabled(), !lock);
        QTRY_COMPARE(popup->GetTabWidget()->isEnabled(), !lock);
        QVERIFY(popup->GetTitleBar()->isEnabled());
    }
}

QTEST_MAIN(tst_MainPanels)
#include "tst_MainPanels.moc"
