// The last session after a restart. The program runs three times in child processes of
// this test, on one user's folders: the first run shows the camera in view 6 of a 3x3 Live
// tab, drags a second Live tab out into a popup with the mouse, collapses the Group
// section, moves the popup and exits; the second run answers Yes at the login and gets
// both windows back; the third answers No and gets nothing back.
#include "Brevmont.h"
#include "CAppRig.h"
#include "CProgramRig.h"
#include "CQuestionAnswerer.h"
#include "CTestClock.h"
#include "CVistrel.h"
#include "FavoriteTesting.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "OnvifTestDevice.h"
#include "QFavoriteManager.h"
#include "QGlobalConfig.h"
#include "QJvSidePanel.h"
#include "QJvToolBoxItem.h"
#include "RtspTestServer.h"
#include "TabWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <Basis/Common/InformationKeys.h>

#include <QtTest>

using namespace FavoriteTesting;
using namespace OnvifFixture;

namespace {

// One executable plays both parts of this test: main passes RunPhaseOrTest the phase class, the
// driving class and the name of the variable that tells a child run from the parent. The parent
// keeps the camera's two simulators and the user's folders alive and starts the phases capture,
// yes and no in that order, each through Run. Ports and paths reach a child through environment
// variables, and what capture saw reaches yes through a JSON file. The program's own stored
// session is the second channel: the parent compares it with the JSON after capture, and no checks
// that it stays unchanged.
constexpr int kCameraView = 6;
const QPoint kPopupPosition(700, 20);
// Run writes this variable and main reads it back through the same constant. Its value has to be
// the name of a test slot in RestorePhase.
const char kPhase[] = "BREVMONT_RESTORE_PHASE";

// capture writes this file and yes reads it. Run sets the path, so it is empty outside a child.
QString StatePath()
{
    return qEnvironmentVariable("BREVMONT_RESTORE_STATE");
}

// The same folder the parent reads the stored session from, so parent and child look at one store.
QString ProgramData()
{
    return qEnvironmentVariable("BREVMONT_RESTORE_WORK");
}

// Text made by the favorites' own conversion can be kept in JSON and compared as a string in the
// next process.
QString RectText(const QRect& rect)
{
    return QFavoriteManager::ConvertRect(rect);
}

// The sections of a main panel's side panel that are open: devices, group, favorite.
QList<bool> OpenSections(SELVANTAV2::MainPanel* panel)
{
    UI::QJvSidePanel* side = panel->getSidePanelWidget();
    return {side->getDeviceToolBoxItem()->getContentsVisible(), side->getGroupToolBoxItem()->getContentsVisible(),
            side->getFavoriteToolBoxItem()->getContentsVisible()};
}

// Gives a null pointer unless exactly one device is configured, so the caller's QVERIFY also fails
// on a duplicated or lost camera.
TySpDeviceInfo OnlyCamera()
{
    const QList<TySpDeviceInfo> devices = QGlobalConfig::GetInstance()->GetAllDevice(false);
    return devices.size() == 1 ? devices.first() : TySpDeviceInfo();
}

// Cuts the window's frame, title bar included, out of a picture of the screen, so anything lying
// over the window is in the picture too.
void SaveWindow(QWidget* window, const QString& name)
{
    GrabScreen().copy(window->frameGeometry()).save(ScreenshotPath(name));
}

} // namespace

// One run of the program, chosen by the phase's name.
class RestorePhase : public QObject
{
    Q_OBJECT

private slots:
    void capture();
    void yes();
    void no();
    // A run that failed half-way still shuts the program down.
    void cleanup();
};

// Qt Test calls this after each test slot, also when a failed check returned before closeWindowEx
// was reached.
void RestorePhase::cleanup()
{
    CloseProgramLeftRunning();
}

void RestorePhase::capture()
{
    Brevmont* window = StartProgram();
    QVERIFY(window);
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    // Restoring has to be enabled and stored in this run, since the later runs start from the same
    // folders and don't set it themselves.
    hub->m_stPreference.auto_restore_enable = true;
    QVERIFY(hub->SetPreferenceData(hub->m_stPreference));
    const TySpDeviceInfo camera = AddCamera(hub, quint16(qEnvironmentVariableIntValue("BREVMONT_RESTORE_RTSP")),
                                            quint16(qEnvironmentVariableIntValue("BREVMONT_RESTORE_ONVIF")));
    QVERIFY(camera);
    Brevmont::ConnectDeviceAll();
    QTRY_VERIFY_WITH_TIMEOUT(CAppRig::IsConnectedEverywhere(camera, true), kTimeoutMs);

    SELVANTAV2::MainPanel* base = window->GetMainPanel(0);
    SELVANTAV2::LivePanel* live = Live(window);
    // Views count from 0, so view 6 exists only once the layout has nine of them.
    live->ChangeLayout(3);
    emit live->signalNeedConnectDevices({}, {camera}, kCameraView);
    // The signal only asks for the camera, so the view's device is waited for before its picture
    // is judged.
    QTRY_COMPARE_WITH_TIMEOUT(live->GetDeviceID(kCameraView), camera->GetGuid(), kTimeoutMs);
    QVERIFY(ViewPlays(live, kCameraView, QStringLiteral("restore_before_exit_view6")));

    QVERIFY(base->GetTabWidget()->addDisplay(PRIMARY_LIVE_NEXT));
    // The first Live tab holds index 0, so the tab just added is at index 1.
    DragTabOut(base, 1);
    QTRY_COMPARE(Popups(window).size(), 1);
    SELVANTAV2::MainPanel* popup = Popups(window).first();
    QCOMPARE(TabKinds(popup), QList<int>{PRIMARY_LIVE_2});
    QCOMPARE(TabKinds(base), QList<int>{PRIMARY_LIVE_1});

    UI::QJvSidePanel* side = base->getSidePanelWidget();
    ClickSectionHeader(side->getDeviceToolBoxItem());
    ClickSectionHeader(side->getGroupToolBoxItem());
    ClickSectionHeader(side->getGroupToolBoxItem());
    // The clicks are only the way there; this check fixes the state that yes expects back: devices
    // open, group and favorite closed.
    QCOMPARE(OpenSections(base), (QList<bool>{true, false, false}));
    popup->move(kPopupPosition);
    // Runs the event loop so that the move has taken effect before the geometry is read and the
    // picture taken.
    QTest::qWait(200);
    SaveWindow(popup, QStringLiteral("restore_before_exit_popup.png"));

    QJsonObject state;
    state["main"] = RectText(window->geometry());
    state["popup"] = RectText(popup->geometry());
    tagFavoriteStruct session =
        hub->GetFavoriteMgr()->MakeWorkspace(*hub->GetUser(hub->Get_LoginUser()), window);
    // The workspace is built while both windows still stand, then given the name and flag of the
    // stored session, because the parent compares the whole text. A change to the windows between
    // here and the exit would break that comparison.
    session.favorite_name = QLatin1String(InformationKey::RestoreFavorite);
    session.default_flag = true;
    state["session"] = hub->GetFavoriteMgr()->ConvertFavoriteStruct(session);
    QFile file(StatePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(state).toJson());
    file.close();
    window->closeWindowEx();
}

void RestorePhase::yes()
{
    QFile file(StatePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
    // Has to exist before the program starts, because the question comes up during the start.
    CQuestionAnswerer answerer(QStringLiteral("Yes"));
    Brevmont* window = StartProgram();
    QVERIFY(window);
    QTRY_COMPARE(answerer.Questions().size(), 1);
    QVERIFY(answerer.Questions().first().contains(QStringLiteral("Are you sure you want to last session restore?")));
    // The popup is waited for first; the geometry and tab checks below need it to be there.
    QTRY_COMPARE(Popups(window).size(), 1);

    SELVANTAV2::MainPanel* base = window->GetMainPanel(0);
    SELVANTAV2::MainPanel* popup = Popups(window).first();
    QCOMPARE(RectText(window->geometry()), state["main"].toString());
    QCOMPARE(RectText(popup->geometry()), state["popup"].toString());
    QCOMPARE(TabKinds(base), QList<int>{PRIMARY_LIVE_1});
    QCOMPARE(TabKinds(popup), QList<int>{PRIMARY_LIVE_2});
    QCOMPARE(base->GetTabWidget()->currentIndex(), 0);
    QCOMPARE(OpenSections(base), (QList<bool>{true, false, false}));
    QVERIFY(base->IsSideShown());
    SELVANTAV2::LivePanel* live = Live(window);
    QCOMPARE(live->GetVistrel()->GetViewLayout(), 3);
    QCOMPARE(live->currentPage(), 0);
    // The state file carries no camera id, so it is taken from the configuration the program
    // loaded.
    const TySpDeviceInfo camera = OnlyCamera();
    QVERIFY(camera);
    QTRY_COMPARE_WITH_TIMEOUT(live->GetDeviceID(kCameraView), camera->GetGuid(), kTimeoutMs);
    QVERIFY(ViewPlays(live, kCameraView, QStringLiteral("restore_yes_view6")));
    SaveWindow(window, QStringLiteral("restore_yes_main_window.png"));
    SaveWindow(popup, QStringLiteral("restore_yes_popup.png"));
    window->closeWindowEx();
}

void RestorePhase::no()
{
    // The service clock stands: the auto-restore thread stays in its first sleep.
    CTestClock clock(QDateTime::currentDateTime(), 0);
    // Read before the program starts, so the run can't have touched it. The check for empty text
    // matters because two empty strings would compare equal below and prove nothing.
    const QString before = StoredRestoreFavorite(ProgramData());
    QVERIFY(!before.isEmpty());
    CQuestionAnswerer answerer(QStringLiteral("No"));
    Brevmont* window = StartProgram();
    QVERIFY(window);
    QTRY_COMPARE(answerer.Questions().size(), 1);
    // Nothing signals that a restore did not happen, so an unwanted one gets half a second to show
    // itself.
    QTest::qWait(500);
    QCOMPARE(window->GetMainPanel().size(), 1);
    QCOMPARE(TabKinds(window->GetMainPanel(0)), QList<int>{PRIMARY_LIVE_1});
    QCOMPARE(Live(window)->GetDeviceID(kCameraView), QString());
    QCOMPARE(StoredRestoreFavorite(ProgramData()), before);

    // With the service clock standing, the thread's sleep can't run out by itself, so a close
    // within 10 seconds shows that the exit doesn't wait for it.
    QElapsedTimer watch;
    watch.start();
    window->closeWindowEx();
    QVERIFY2(watch.elapsed() < 10000, qPrintable(QString::number(watch.elapsed())));
}

class tst_SessionRestore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lastSessionComesBackOnYesAndStaysOnNo();

private:
    // Runs the program in a child process through the phase; true when it passed.
    bool Run(const QString& phase);

    // These three live for the whole test because the children share them: the folders carry the
    // session from run to run, and the camera that capture stores has to be reachable again in
    // yes.
    CProgramRig m_rig;
    OnvifTestDevice m_device;
    RtspTestServer m_server;
};

void tst_SessionRestore::initTestCase()
{
    QVERIFY(m_rig.IsValid());
    // Both simulators take the same user and password, as they stand for one camera.
    m_device.setCredentials(kUser, kPassword);
    QVERIFY(m_device.start());
    QVERIFY(m_server.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, kPassword));
}

// Builds a fresh environment for each phase. The ports are read here, so both simulators have to
// be started before the first call.
bool tst_SessionRestore::Run(const QString& phase)
{
    QProcessEnvironment environment = m_rig.Environment();
    environment.insert(kPhase, phase);
    environment.insert("BREVMONT_RESTORE_RTSP", QString::number(m_server.Port()));
    environment.insert("BREVMONT_RESTORE_ONVIF", QString::number(m_device.port()));
    environment.insert("BREVMONT_RESTORE_STATE", m_rig.Root() + QStringLiteral("/state.json"));
    environment.insert("BREVMONT_RESTORE_WORK", DataFolder(m_rig.Root()));
    return RunChild(environment);
}

// The order is fixed: yes needs the state file and stored session from capture, and no needs a
// stored session that is not empty.
void tst_SessionRestore::lastSessionComesBackOnYesAndStaysOnNo()
{
    QVERIFY(Run(QStringLiteral("capture")));
    QFile file(m_rig.Root() + QStringLiteral("/state.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString session = QJsonDocument::fromJson(file.readAll()).object()["session"].toString();
    // The shut-down stored the last capture, without a password.
    QCOMPARE(StoredRestoreFavorite(DataFolder(m_rig.Root())), session);
    // Checked on the captured text, which holds for the stored one too since the two were just
    // found equal.
    QVERIFY(session.contains(QStringLiteral("loginPW=\"\"")));
    QVERIFY(Run(QStringLiteral("yes")));
    QVERIFY(Run(QStringLiteral("no")));
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    return RunPhaseOrTest<RestorePhase, tst_SessionRestore>(argc, argv, kPhase);
}

#include "tst_SessionRestore.moc"
