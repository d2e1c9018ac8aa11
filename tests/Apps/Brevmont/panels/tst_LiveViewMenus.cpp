// The live view's menus read from the open menu by rights and view state, the actions
// behind them at the engine's mock plug-in, instant playback on a real playback manager,
// the shared mute, event channels, the view marks and the stalled-recording watch.
#include "Brevmont.h"
#include "Utility.h"
#include "CAppRig.h"
#include "CBoxLook.h"
#include "CERecordManager.h"
#include "CPBManage.h"
#include "CServiceClock.h"
#include "CUrlCatcher.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "CYVOManage.h"
#include "CYVORecordStream.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "QColorMessageBox.h"
#include "QConfigDatabase.h"
#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "QTextColorButton.h"
#include "SetupBoxes.h"
#include "TabWidget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QtEndian>
#include <QLabel>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Milliseconds behind the record stream clock set in initTestCase. Time stands still until a test
// adds to it, so a stall is reached by a jump and not by waiting. The value carries over from test
// to test, so rely on differences and not on the absolute number.
std::atomic<qint64> g_steady{1000000};
// Milliseconds since the epoch for CServiceClock. It counts only while
// eventChannelTakesAndReleasesTheCamera has that clock installed; cleanup takes the clock out
// again.
std::atomic<qint64> g_wall{0};

QString Hex32(qint32 value)
{
    // The byte order is fixed to little endian, so the text is the same on any host: 32 gives
    // "20000000" and 2 gives "02000000".
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    return QString::fromLatin1(QByteArray(bytes, 4).toHex());
}

// The mock's record of a move to a preset on channel 0.
QString PresetMove(int preset)
{
    // Six 32-bit fields make 48 hex digits, and the preset is the last of them. PresetMove(2)
    // therefore ends in "02000000". The preset is passed as the plug-in counts it, from 0.
    return Hex32(32) + Hex32(0) + Hex32(2) + Hex32(0) + Hex32(1) + Hex32(preset);
}

// A menu's entries as shown: texts, sub menus by title, separators as "-".
QStringList Entries(const QMenu* menu)
{
    // The order of the entries is kept, so comparing the list checks their order as well as their
    // texts. The menu must exist: callers that pass a sub menu rely on the entry having one.
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            texts << QStringLiteral("-");
        else
            texts << action->text();
    }
    return texts;
}

// Answers every modal dialog that opens while it lives: a message box with the named
// button, any other dialog with reject; keeps what it saw.
class CDialogAnswer : public QObject
{
public:
    // Create it before the call that opens the dialog. A modal dialog holds its caller in a nested
    // event loop, and the timer goes on firing there, which is what lets the test get past it.
    explicit CDialogAnswer(const QString& button)
    {
        connect(&m_timer, &QTimer::timeout, [this, button] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // One name is added per tick that finds a modal dialog, so a dialog still open at the
            // next tick is listed again. Tests that compare the whole list thus also check that
            // the dialog closed at the first answer.
            seen << modal->metaObject()->className();
            if (auto* box = qobject_cast<QColorMessageBox*>(modal)) {
                for (const QLabel* label : box->findChildren<QLabel*>()) {
                    if (!label->text().isEmpty())
                        texts << label->text();
                }
                for (auto* each : box->findChildren<UI::QTextColorButton*>()) {
                    // Visibility is asked relative to the box, so a button hidden in this box is
                    // passed over even when its text matches.
                    if (each->text() == button && each->isVisibleTo(box)) {
                        QTest::mouseClick(each, Qt::LeftButton);
                        // The click usually ends the box, so nothing after it may touch the box,
                        // nor reject what was just answered.
                        return;
                    }
                }
            }
            // A message box without a matching button ends up here too and is rejected, so a wrong
            // button text makes a test fail instead of hanging.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
        m_timer.start(20);
    }
    // Class names with their namespace, as the meta object gives them, for example
    // "UI::QGoPresetDialog".
    QStringList seen;
    // The texts of the message boxes seen.
    QStringList texts;

private:
    QTimer m_timer;
};

} // namespace

// Each test function, and each data row of one, runs between its own init and cleanup and so gets
// a fresh rig, login and window. The home directory, the skin and the steady clock are shared by
// the whole run. Functions ending in _data only supply the rows of the test whose name they carry.
class tst_LiveViewMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mainMenuFollowsRightsAndView_data();
    void mainMenuFollowsRightsAndView();
    void modeMenus();
    void customLayoutMenuFollowsLoginAndLock_data();
    void customLayoutMenuFollowsLoginAndLock();
    void menusAreBuiltOnce();
    void microphoneAndPresetsReachThePlugin();
    void missingAudioDeviceIsTold_data();
    void missingAudioDeviceIsTold();
    void ptzPadFollowsTheDevicesPtz_data();
    void ptzPadFollowsTheDevicesPtz();
    void rotationIsStoredAndAppliedAgain();
    void aspectRatioIsGreyedWhileRotated();
    void webPageOpensOnlyForAValidHost_data();
    void webPageOpensOnlyForAValidHost();
    void emergencyRecordingFromTheView();
    void viewActionsCheckRightAndLockWhenRun_data();
    void viewActionsCheckRightAndLockWhenRun();
    void stallIsReportedOnce();
    void instantPlaybackPlacesTheBarAndPlays();
    void playbackStreamTypeFollowsTheLayout_data();
    void playbackStreamTypeFollowsTheLayout();
    void muteReachesEveryPanel();
    void eventChannelTakesAndReleasesTheCamera();
    void marksFollowEventsRecordingAndStatus();

private:
    // Looks the panel up anew at each call, so no pointer is kept across tests. The argument is
    // the index of the main panel; 0 is the one embedded in the window.
    SELVANTAV2::LivePanel* Live(int mainPanel = 0) const;
    // The first live panel and a second one added beside it.
    QList<SELVANTAV2::LivePanel*> TwoLivePanels();
    // A camera shown on the view and selected.
    TySpDeviceInfo Show(int view);
    void RightClick(void (SELVANTAV2::LivePanel::*slot)(QMouseEvent*));

    // Declared first and therefore destroyed last, so the directory outlives the rig whose record
    // path points into it.
    QTemporaryDir m_home;
    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    std::unique_ptr<CAppRig> m_rig;
    // Owned by hand: made in init and deleted in cleanup before the rig is reset, because the
    // window works on the rig's hub and engine.
    Brevmont* m_window = nullptr;
};

void tst_LiveViewMenus::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before the skin library and the rig come up, so that whatever looks up its data folder
    // through this variable finds the temporary directory and not the user's own.
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    m_skin = GetSkinLibrary();
    QVERIFY(m_skin);
    CYVORecordStream::SetClock([] { return g_steady.load(); });
}

void tst_LiveViewMenus::init()
{
    // The rig has to be ready and logged in before the window is built. The skin, the preferences
    // and the mock's results are put in place ahead of the window too, so that it meets them from
    // its first call on.
    m_rig = std::make_unique<CAppRig>(true);
    QVERIFY(m_rig->IsReady());
    QVERIFY(m_rig->LogIn());
    m_rig->hub.SetSkinLibrary(m_skin);
    m_rig->hub.m_stPreference.record_path = m_home.filePath("records");
    m_rig->engine.mock.SetResult("YVOLIVE_IsStreamOpened", 0);
    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 1);
    // Audio devices as a workstation has them, whatever this machine has.
    SELVANTAV2::DispPanel::SetAudioDeviceProbe([](QAudio::Mode) { return true; });
    m_window = new Brevmont();
    m_window->SetSkinEntry(m_skin);
    // 1 << 40 is 1,099,511,627,776, so recording does not depend on how full this machine's disk
    // is. The cast has to come before the shift, since shifting a 32-bit int by 40 is undefined.
    m_window->SetFreeSpaceProbe([](const QString&) { return qint64(1) << 40; });
    SELVANTAV2::MainPanel* embedded = m_window->AddMainPanel(nullptr);
    QVERIFY(embedded);
    // The window takes ownership of its central widget, so this panel goes with the window and
    // cleanup does not delete it separately.
    m_window->setCentralWidget(embedded);
    m_window->resize(1200, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Checked once here so that the tests can use Live() without testing it for null.
    QVERIFY(Live());
}

void tst_LiveViewMenus::cleanup()
{
    // Reset here and not at the end of the test that installs it, because a failed check returns
    // from a test early and would leave the clock in place for the next one.
    CServiceClock::Set(nullptr);
    SELVANTAV2::DispPanel::SetAudioDeviceProbe(nullptr);
    // Popup panels are deleted one by one while the window still exists; the embedded panel is
    // left to the window, which owns it.
    for (SELVANTAV2::MainPanel* panel : m_window->GetMainPanel()) {
        if (panel->IsPopup())
            delete panel;
    }
    delete m_window;
    m_window = nullptr;
    // The record manager is reached through a global function and outlives the window. Restarting
    // it keeps a recording begun in one test from showing up in the next.
    GetERecordManager()->Finalize();
    GetERecordManager()->Initialize();
    // Last, since the window and the recordings were built on top of the rig.
    m_rig.reset();
}

SELVANTAV2::LivePanel* tst_LiveViewMenus::Live(int mainPanel) const
{
    return CAppRig::FirstLivePanel(m_window, mainPanel);
}

QList<SELVANTAV2::LivePanel*> tst_LiveViewMenus::TwoLivePanels()
{
    TabWidget* tabs = m_window->GetMainPanel(0)->GetTabWidget();
    QList<SELVANTAV2::LivePanel*> panels;
    // When the tab cannot be added the list stays empty, which the callers catch by comparing its
    // size with 2.
    if (!tabs->addDisplay(PRIMARY_LIVE_NEXT))
        return panels;
    // The panels come in tab order; tabs that hold another kind of display fail the cast and are
    // left out.
    for (int i = 0; i < tabs->count(); ++i) {
        if (auto* live = qobject_cast<SELVANTAV2::LivePanel*>(tabs->Display(i)))
            panels << live;
    }
    return panels;
}

TySpDeviceInfo tst_LiveViewMenus::Show(int view)
{
    TySpDeviceInfo camera = m_rig->engine.AddCamera();
    // The copy keeps the requested view number for SetSelect, whatever the call does with its
    // argument.
    int at = view;
    Live()->DeviceConnectStream(at, camera);
    // The menu slots work on the selected view, so after several calls the last one shown is the
    // target. A test that wants an earlier view has to select it again.
    Live()->GetVistrel()->SetSelect(view);
    return camera;
}

void tst_LiveViewMenus::RightClick(void (SELVANTAV2::LivePanel::*slot)(QMouseEvent*))
{
    // The event is handed straight to the slot without going through the window system. The slot
    // has to return while its menu is still open, as the callers read the menu afterwards and then
    // hide it themselves.
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(40, 40), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    (Live()->*slot)(&event);
}

void tst_LiveViewMenus::mainMenuFollowsRightsAndView_data()
{
    QTest::addColumn<quint64>("authority");
    QTest::addColumn<QString>("device"); // "", "plain", "fisheye", "va"
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QString>("state"); // "", "logged out", "locked"
    QTest::addColumn<QStringList>("entries"); // empty: no menu opens

    // The closing entries expected in every row that opens a menu on a camera, whatever the user's
    // rights are.
    const QStringList tail{"-", "Aspect Ratio", "Open device web page", "-", "Disconnect"};
    const QStringList all = QStringList{"Microphone", "Audio", "Snapshot", "Instant Playback", "PTZ Control",
                                       "Image Rotation", "Digital Zoom", "Emergency Record"}
        + tail;
    QTest::newRow("PTZ right only") << quint64(0x2) << "plain" << false << ""
                                    << QStringList{"PTZ Control", "Image Rotation", "Digital Zoom"} + tail;
    // 4095 is 0xFFF, the twelve lowest right bits set together.
    QTest::newRow("every right") << quint64(4095) << "plain" << false << "" << all;
    QTest::newRow("every right in full screen")
        << quint64(4095) << "plain" << true << "" << all + QStringList{"-", "Close Fullscreen"};
    QStringList fisheye = all;
    // Index 8 lies behind the eight entries from "Microphone" (0) to "Emergency Record" (7), so
    // the new entry stands just before the separator that begins the tail.
    fisheye.insert(8, "Fisheye Filter");
    QTest::newRow("fisheye device") << quint64(4095) << "fisheye" << false << "" << fisheye;
    QTest::newRow("analytics device, PTZ only")
        << quint64(0x2) << "va" << false << ""
        << QStringList{"PTZ Control", "Image Rotation", "Digital Zoom", "VCA Overlay"} + tail;
    // The emergency-record entry follows its own right (0x8), not Backup (0x40).
    QTest::newRow("emergency right") << quint64(0x8) << "plain" << false << ""
                                     << QStringList{"Image Rotation", "Digital Zoom", "Emergency Record"} + tail;
    QTest::newRow("backup right") << quint64(0x40) << "plain" << false << ""
                                  << QStringList{"Image Rotation", "Digital Zoom"} + tail;
    // With no camera there is nothing above "Close Fullscreen", so the separator of the other
    // full-screen row is missing as well.
    QTest::newRow("empty view in full screen") << quint64(4095) << "" << true << ""
                                               << QStringList{"Close Fullscreen"};
    QTest::newRow("empty view") << quint64(4095) << "" << false << "" << QStringList{};
    QTest::newRow("nobody logged in") << quint64(4095) << "plain" << false << "logged out" << QStringList{};
    QTest::newRow("program locked") << quint64(4095) << "plain" << false << "locked" << QStringList{};
}

void tst_LiveViewMenus::mainMenuFollowsRightsAndView()
{
    QFETCH(quint64, authority);
    QFETCH(QString, device);
    QFETCH(bool, fullScreen);
    QFETCH(QString, state);
    QFETCH(QStringList, entries);
    // The rights are changed on the user who is already logged in. The menu has to read them when
    // it opens, not at login.
    m_rig->hub.GetUser(QStringLiteral("admin"))->authority = authority;
    SELVANTAV2::LivePanel* live = Live();
    if (!device.isEmpty()) {
        TySpDeviceInfo camera = Show(2);
        // Set after the camera is connected, so the menu must ask the device at the moment it
        // opens and not rely on what it knew when the view was filled.
        camera->SetSupportFishEyeLens(device == "fisheye");
        camera->SetVAKind(device == "va" ? 1 : 0);
    } else {
        live->GetVistrel()->SetSelect(2);
    }
    live->setFullScreen(fullScreen);
    if (state == "locked")
        m_rig->hub.SetProgramLock(true);
    if (state == "logged out")
        m_rig->hub.Set_LoginUser(QString(), QString(), false);
    RightClick(&SELVANTAV2::LivePanel::slotContextMenu);
    QJvMenu* menu = live->GetMainMenu();
    // Unlocked before the checks, because a failing check returns at once and the lock would
    // otherwise remain set. The menu's visibility was decided by the click above and is not
    // affected.
    m_rig->hub.SetProgramLock(false);
    QCOMPARE(menu->isVisible(), !entries.isEmpty());
    // Where no menu opens, its contents are not compared; only the missing popup counts.
    if (entries.isEmpty())
        return;
    QCOMPARE(Entries(menu), entries);
    QVERIFY(menu->minimumWidth() >= 185);
    menu->hide();
}

void tst_LiveViewMenus::customLayoutMenuFollowsLoginAndLock_data()
{
    QTest::addColumn<QString>("state"); // "", "logged out", "locked"
    QTest::addColumn<QStringList>("entries"); // empty: no menu opens
    QTest::newRow("logged in") << "" << QStringList{"Merge", "Unmerge", "Save Layout", "Cancel Layout"};
    QTest::newRow("logged out") << "logged out" << QStringList();
    QTest::newRow("locked") << "locked" << QStringList();
}

void tst_LiveViewMenus::customLayoutMenuFollowsLoginAndLock()
{
    QFETCH(QString, state);
    QFETCH(QStringList, entries);
    if (state == "locked")
        m_rig->hub.SetProgramLock(true);
    if (state == "logged out")
        m_rig->hub.Set_LoginUser(QString(), QString(), false);
    RightClick(&SELVANTAV2::LivePanel::slotCustomLayoutContextMenu);
    QJvMenu* menu = Live()->GetCustomLayoutMenu();
    m_rig->hub.SetProgramLock(false);
    QCOMPARE(menu->isVisible(), !entries.isEmpty());
    // Unlike in the main menu's test, the entries are compared even when nothing opened: a refused
    // click must leave this menu without entries.
    QCOMPARE(Entries(menu), entries);
    QVERIFY(entries.isEmpty() || menu->minimumWidth() >= 185);
    menu->hide();
}

void tst_LiveViewMenus::modeMenus()
{
    SELVANTAV2::LivePanel* live = Live();
    Show(0);
    RightClick(&SELVANTAV2::LivePanel::slotPtzContextMenu);
    QCOMPARE(Entries(live->GetPtzMenu()), (QStringList{"Save Preset", "Go Preset", "Go Tour", "-", "Close PTZ Control"}));
    // The positions follow the list just compared: 1 is "Go Preset" and 2 is "Go Tour", both with
    // a sub menu.
    const QList<QAction*> subs = live->GetPtzMenu()->actions();
    // mid(8) skips the first eight presets. What remains is 9 and 10 and then "...", which proves
    // that the list ends at ten and hands over to a dialog.
    QCOMPARE(Entries(subs.at(1)->menu()).mid(8), (QStringList{"9 Preset", "10 Preset", "..."}));
    QCOMPARE(Entries(subs.at(2)->menu()).first(), QStringLiteral("1 Tour"));
    live->GetPtzMenu()->hide();
    RightClick(&SELVANTAV2::LivePanel::slotRotContextMenu);
    QCOMPARE(Entries(live->GetRotationMenu()),
             (QStringList{"0 degree", "Clockwise 90 degrees", "Clockwise 180 degrees", "Counterclockwise 90 degrees",
                          "Counterclockwise 180 degrees", "-", "Close Image Rotaion"}));
    live->GetRotationMenu()->hide();
    RightClick(&SELVANTAV2::LivePanel::slotDigitalZoomContextMenu);
    QCOMPARE(Entries(live->GetDigitalZoomMenu()), QStringList{"Close Digital Zoom"});
    live->GetDigitalZoomMenu()->hide();
    // A fisheye device's view without a playback manager opens no instant-playback menu.
    TySpDeviceInfo fisheye = Show(1);
    fisheye->SetSupportFishEyeLens(true);
    RightClick(&SELVANTAV2::LivePanel::slotInstPlayContextMenu);
    QVERIFY(!live->GetInstPlayMenu()->isVisible());
    // Back to the ordinary camera, as Show(1) had moved the selection to the fisheye view.
    live->GetVistrel()->SetSelect(0);
    m_rig->hub.GetUser(QStringLiteral("admin"))->authority = 0x2;
    RightClick(&SELVANTAV2::LivePanel::slotInstPlayContextMenu);
    QCOMPARE(Entries(live->GetInstPlayMenu()), (QStringList{"Move Time", "-", "Close Instant Playback"}));
    live->GetInstPlayMenu()->hide();
    // Without the PTZ right no PTZ menu opens.
    m_rig->hub.GetUser(QStringLiteral("admin"))->authority = 0x10;
    RightClick(&SELVANTAV2::LivePanel::slotPtzContextMenu);
    QVERIFY(!live->GetPtzMenu()->isVisible());
}

void tst_LiveViewMenus::menusAreBuiltOnce()
{
    SELVANTAV2::LivePanel* live = Live();
    // findChildren searches the whole tree below the panel, so actions parented to its menus count
    // too. A second InitContextMenu must add none and must keep the same menu object, or pointers
    // taken earlier would go stale.
    const int actions = live->findChildren<QAction*>().size();
    QJvMenu* menu = live->GetMainMenu();
    live->InitContextMenu();
    QCOMPARE(live->findChildren<QAction*>().size(), actions);
    QCOMPARE(live->GetMainMenu(), menu);
}

void tst_LiveViewMenus::microphoneAndPresetsReachThePlugin()
{
    SELVANTAV2::LivePanel* live = Live();
    Show(0);
    // Empties the mock's record, so that the calls made while the camera was connected are not
    // counted below.
    m_rig->engine.mock.TakeCalls();
    // The session asks the plug-in for two-way audio and marks the view while it captures.
    live->slotActMicrophone();
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_EnableAudioTwoWay").size(), 1);
    // Closing the view ends its microphone.
    live->GetVistrel()->SetEnableMic(0, true);
    live->CloseStream(0);
    QVERIFY(!live->GetVistrel()->IsEnableMic(0));

    Show(0);
    RightClick(&SELVANTAV2::LivePanel::slotPtzContextMenu);
    // The sub menu stays usable after its parent is hidden, so its entries can be triggered
    // without a popup on screen.
    QMenu* presets = live->GetPtzMenu()->actions().at(1)->menu();
    live->GetPtzMenu()->hide();
    m_rig->engine.mock.TakeCalls();
    presets->actions().at(2)->trigger();
    // Preset 3 of the menu; the plug-in counts presets from 0.
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_DoPTZAction"), QStringList{PresetMove(2)});
    {
        // The inner scope ends the answerer together with its timer, so it cannot act on a later
        // dialog.
        CDialogAnswer answer{QString()};
        // Index 10 is "...", since presets 1 to 10 take the positions 0 to 9.
        presets->actions().at(10)->trigger();
        QCOMPARE(answer.seen, QStringList{"UI::QGoPresetDialog"});
    }
    // The dialog was rejected, so no move may reach the plug-in. The earlier move does not disturb
    // this check, because TakeCallsOf removed it when it was compared.
    QVERIFY(m_rig->engine.mock.TakeCallsOf("YVOLIVE_DoPTZAction").isEmpty());
}

void tst_LiveViewMenus::missingAudioDeviceIsTold_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("output");
    QTest::addColumn<bool>("input");
    QTest::addColumn<QString>("told");
    // The rows cross each action with each missing device: a missing output stops the audio alone,
    // a missing input the microphone alone. An empty text means that no message is expected and
    // the action must take effect.
    QTest::newRow("audio without output") << "audio" << false << true
                                          << "There is no audio output device: the sound of the view cannot be played.";
    QTest::newRow("microphone without input") << "microphone" << true << false
                                              << "There is no audio input device: the microphone cannot be used.";
    QTest::newRow("microphone without output") << "microphone" << false << true << "";
    QTest::newRow("audio without input") << "audio" << true << false << "";
}

// Audio and Microphone of a view on a workstation that lacks the device: the operator is
// told, and the view's audio or microphone stays off.
void tst_LiveViewMenus::missingAudioDeviceIsTold()
{
    QFETCH(QString, action);
    QFETCH(bool, output);
    QFETCH(bool, input);
    QFETCH(QString, told);
    // Replaces the probe from init, which reports both devices as present. The next init sets that
    // one again.
    SELVANTAV2::DispPanel::SetAudioDeviceProbe(
        [output, input](QAudio::Mode mode) { return mode == QAudio::AudioOutput ? output : input; });
    SELVANTAV2::LivePanel* live = Live();
    CVistrel* surface = live->GetVistrel();
    Show(1);
    m_rig->engine.mock.TakeCalls();
    CDialogAnswer answer{QStringLiteral("Done")};
    if (action == "audio")
        live->slotActAudio();
    else
        live->slotActMicrophone();
    QCOMPARE(answer.texts, told.isEmpty() ? QStringList() : QStringList{told});
    // The view plays its sound, or the session asks the plug-in for two-way audio.
    const bool on = action == "audio" ? surface->IsEnableAudio(1)
                                      : !m_rig->engine.mock.TakeCallsOf("YVOLIVE_EnableAudioTwoWay").isEmpty();
    QCOMPARE(on, told.isEmpty());
    if (!told.isEmpty())
        QVERIFY(!surface->IsEnableMic(1));
}

void tst_LiveViewMenus::ptzPadFollowsTheDevicesPtz_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ptz");
    QTest::addColumn<bool>("pad");
    QTest::newRow("camera with PTZ") << int(JV_DEVICE_TYPE_ONVIF_CAMERA) << true << true;
    QTest::newRow("camera without PTZ") << int(JV_DEVICE_TYPE_ONVIF_CAMERA) << false << false;
    QTest::newRow("system camera without PTZ") << int(JV_DEVICE_TYPE_ARDOVA_CAMERA) << false << false;
    // A recorder's channel moves through its recorder.
    QTest::newRow("recorder channel") << int(JV_DEVICE_TYPE_ARDOVA_NVR_CAM) << false << true;
}

// "PTZ Control" opens the pad on a device that moves; a camera that announced no PTZ at its
// registration is refused with the reason.
void tst_LiveViewMenus::ptzPadFollowsTheDevicesPtz()
{
    QFETCH(int, type);
    QFETCH(bool, ptz);
    QFETCH(bool, pad);
    SELVANTAV2::LivePanel* live = Live();
    TySpDeviceInfo camera = Show(0);
    // The type travels through the data table as an int and is cast back here. It is set after the
    // camera is on the view, so the action has to look at the device when it runs.
    camera->SetDeviceType(JV_DEVICE_TYPE(type));
    camera->SetOptPTZ(ptz);
    CBoxAnswerer answer;
    RightClick(&SELVANTAV2::LivePanel::slotContextMenu);
    QAction* control = nullptr;
    // The entry is found by its text, because its position shifts with the rights.
    for (QAction* action : live->GetMainMenu()->actions()) {
        if (action->text() == QLatin1String("PTZ Control"))
            control = action;
    }
    QVERIFY(control);
    live->GetMainMenu()->hide();
    control->trigger();
    // The pad's zoom buttons show in PTZ mode only.
    QCOMPARE(!live->GetVistrel()->GetButtonRect(0, DISP_BTN_PTZ_ZOOM_IN).isEmpty(), pad);
    QCOMPARE(answer.Seen(), pad ? QStringList() : QStringList{QStringLiteral("This camera has no PTZ.")});
    // A refusal, not a success.
    QCOMPARE(answer.Looks(), pad ? QList<int>() : QList<int>{CBoxLook::kWarning});
}

void tst_LiveViewMenus::rotationIsStoredAndAppliedAgain()
{
    TySpDeviceInfo camera = m_rig->engine.AddCamera();
    // The device needs its row in the table before it is turned, as the angle is stored in that
    // row. This is why Show, which only adds the camera to the engine, is not used here.
    QVERIFY(Database::QConfigDatabase::GetInstance()->insertTblDevices(camera));
    SELVANTAV2::LivePanel* live = Live();
    int view = 0;
    live->DeviceConnectStream(view, camera);
    live->GetVistrel()->SetSelect(0);
    // The slots run in the order an operator uses them: enter the mode, turn, leave. The stored
    // value is read after leaving.
    live->slotActRotation();
    live->slotActRotClock90();
    live->slotActRotExit();
    {
        // A second connection reads the database file itself, so the check does not rest on
        // anything the program holds in memory. The block matters: the query and the handle must
        // be gone before removeDatabase, or Qt warns that the connection is still in use.
        QSqlDatabase side = QSqlDatabase::addDatabase("QSQLITE", "side");
        side.setDatabaseName(QDir(m_rig->hub.GetWorkDir()).filePath("configDatabase.db3"));
        QVERIFY(side.open());
        QSqlQuery query(side);
        QVERIFY(query.exec("SELECT info_xml FROM tbl_devices"));
        // One device was inserted, so the first row is the one to check.
        QVERIFY(query.next());
        QVERIFY2(query.value(0).toString().contains("angle=\"90\""), qPrintable(query.value(0).toString()));
    }
    QSqlDatabase::removeDatabase("side");
    // Shown again, the view turns by the stored angle.
    live->CloseStream(0);
    // Closing the view puts the angle back to 0, so the 90 degrees found after reconnecting can
    // only come from what was stored.
    QCOMPARE(live->GetVistrel()->GetRotationAngle(0), 0.0f);
    view = 0;
    live->DeviceConnectStream(view, camera);
    QCOMPARE(live->GetVistrel()->GetRotationAngle(0), 90.0f);
}

void tst_LiveViewMenus::aspectRatioIsGreyedWhileRotated()
{
    SELVANTAV2::LivePanel* live = Live();
    Show(0);
    // The negative angle is there to show that the test is "not zero" and not "greater than zero".
    // The menu is opened again for each angle, because the entry's state is set on opening.
    for (float angle : {0.0f, 90.0f, -180.0f}) {
        live->GetVistrel()->SetEnableRotation(0, false, angle);
        RightClick(&SELVANTAV2::LivePanel::slotContextMenu);
        QAction* aspect = nullptr;
        for (QAction* action : live->GetMainMenu()->actions()) {
            if (action->text() == "Aspect Ratio")
                aspect = action;
        }
        QVERIFY(aspect);
        QCOMPARE(aspect->isEnabled(), angle == 0.0f);
        live->GetMainMenu()->hide();
    }
}

void tst_LiveViewMenus::webPageOpensOnlyForAValidHost_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    QTest::newRow("address") << "192.0.2.7" << "http://192.0.2.7:8080";
    QTest::newRow("name") << "cam.example" << "http://cam.example:8080";
    // In a URL, a slash ends the host and an "@" makes the text before it a user name. An address
    // holding either would lead somewhere other than the plain host and port, so nothing may be
    // opened. An empty expectation stands for no URL at all.
    QTest::newRow("path in the address") << "192.0.2.7/admin?x=1" << "";
    QTest::newRow("user in the address") << "evil@192.0.2.7" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_LiveViewMenus::webPageOpensOnlyForAValidHost()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    // Has to exist before the slot runs, as it collects the URLs the program opens.
    CUrlCatcher catcher;
    TySpDeviceInfo camera = Show(0);
    camera->SetAddress(address);
    camera->SetSetupPort(8080);
    Live()->slotActOpenWebPage();
    QCOMPARE(catcher.urls, opened.isEmpty() ? QStringList() : QStringList{opened});
}

void tst_LiveViewMenus::viewActionsCheckRightAndLockWhenRun_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<quint64>("authority");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("acts");
    // Each action is paired with the one right bit it needs. With three rows apiece this makes 15
    // rows.
    const QList<QPair<QString, quint64>> actions{{"microphone", 0x4}, {"audio", 0x4}, {"snapshot", 0x10},
                                                 {"emergency record", 0x8}, {"save preset", 0x2}};
    for (const auto& each : actions) {
        const QByteArray name = each.first.toLatin1();
        QTest::newRow(name + " with its right") << each.first << each.second << false << true;
        // Every right but the action's own: for the microphone 0xFFF & ~0x4 gives 0xFFB. This
        // shows that no other right can stand in for the missing one.
        QTest::newRow(name + " without it") << each.first << (quint64(0xFFF) & ~each.second) << false << false;
        QTest::newRow(name + " locked") << each.first << quint64(4095) << true << false;
    }
}

void tst_LiveViewMenus::viewActionsCheckRightAndLockWhenRun()
{
    QFETCH(QString, action);
    QFETCH(quint64, authority);
    QFETCH(bool, locked);
    QFETCH(bool, acts);
    SELVANTAV2::LivePanel* live = Live();
    CVistrel* surface = live->GetVistrel();
    const TySpDeviceInfo camera = Show(2);
    int chosen = 0;
    // Takes the place of the file dialog and counts how often it is asked. The lambda refers to a
    // local variable, so it must be removed before this function returns; no check that could
    // return early stands between here and the reset.
    SELVANTAV2::LivePanel::SetSaveFileChooser([&chosen](QWidget*, const QString&, const QString&, const QString&) {
        ++chosen;
        return QString();
    });
    // The audio action is judged by a change against this value, so the test does not assume
    // whether a view starts with sound.
    const bool audioBefore = surface->IsEnableAudio(2);
    m_rig->hub.GetUser(QStringLiteral("admin"))->authority = authority;
    m_rig->hub.SetProgramLock(locked);
    CDialogAnswer answer{QString()};
    m_rig->engine.mock.TakeCalls();
    // The slots run as the surface's buttons, the bar's buttons and the menu entries run them.
    if (action == "microphone")
        live->slotActMicrophone();
    else if (action == "audio")
        live->slotActAudio();
    else if (action == "snapshot")
        live->slotClickMenuButtons(SELVANTAV2::LivePanel::Snapshot);
    else if (action == "emergency record")
        live->slotActEmergencyRecord();
    else
        live->slotActSavePreset();
    m_rig->hub.SetProgramLock(false);
    SELVANTAV2::LivePanel::SetSaveFileChooser(nullptr);
    // All five results are collected, but only the one of the row's action is compared. For the
    // preset, the opened dialog is the proof; it is rejected, so no preset is saved.
    const QMap<QString, bool> done{{"microphone", !m_rig->engine.mock.TakeCallsOf("YVOLIVE_EnableAudioTwoWay").isEmpty()},
                                   {"audio", surface->IsEnableAudio(2) != audioBefore},
                                   {"snapshot", chosen == 1},
                                   {"emergency record", GetERecordManager()->IsEnableERecord(camera->GetGuid())},
                                   {"save preset", answer.seen.contains("UI::QSavePresetDialog")}};
    QCOMPARE(done.value(action), acts);
}

void tst_LiveViewMenus::emergencyRecordingFromTheView()
{
    SELVANTAV2::LivePanel* live = Live();
    TySpDeviceInfo camera = Show(0);
    QSignalSpy errors(m_window, &Brevmont::signalERecordError);
    live->slotActEmergencyRecord();
    QVERIFY(GetERecordManager()->IsEnableERecord(camera->GetGuid()));
    QVERIFY(live->GetVistrel()->IsEnableERecord(0));
    {
        CDialogAnswer answer(QStringLiteral("No"));
        // With a recording already running, this slot asks before it stops it. "No" must leave the
        // recording and the view's mark as they are and raise no signal.
        live->slotEmergencyRecord(0);
        QCOMPARE(answer.seen, QStringList{"QColorMessageBox"});
    }
    QVERIFY(errors.isEmpty());
    QVERIFY(live->GetVistrel()->IsEnableERecord(0));
    {
        CDialogAnswer answer(QStringLiteral("Yes"));
        live->slotEmergencyRecord(0);
    }
    QCOMPARE(errors.size(), 1);
    // An ordinary stop is reported through the same signal as a failure, with the code first and
    // the device's id second. Receivers have to look at the code to tell the two apart.
    QCOMPARE(errors.at(0).at(0).toInt(), int(Brevmont::ERECORD_STOPPED));
    QCOMPARE(errors.at(0).at(1).toString(), camera->GetGuid());
    QVERIFY(!live->GetVistrel()->IsEnableERecord(0));
}

void tst_LiveViewMenus::stallIsReportedOnce()
{
    const QList<SELVANTAV2::LivePanel*> panels = TwoLivePanels();
    QCOMPARE(panels.size(), 2);
    TySpDeviceInfo camera = Show(0);
    QVERIFY(m_window->AddERecord(camera, false));
    QSignalSpy errors(m_window, &Brevmont::signalERecordError);
    // A first round with the clock unmoved: a recording that has just begun must not count as
    // stalled.
    for (SELVANTAV2::LivePanel* live : panels)
        live->slotERecordTimer();
    QVERIFY(errors.isEmpty());
    // One second beyond the limit, so the result does not hang on whether the comparison includes
    // the limit itself.
    g_steady += CYVORecordStream::kStallMs + 1000;
    // Three rounds on two panels are six timer calls that see the same stalled recording, yet one
    // signal is expected. The "already reported" state must therefore be shared between panels and
    // last over later ticks.
    for (int tick = 0; tick < 3; ++tick) {
        for (SELVANTAV2::LivePanel* live : panels)
            live->slotERecordTimer();
    }
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), int(Brevmont::ERECORD_TIMEOUT));
    QCOMPARE(errors.at(0).at(1).toString(), camera->GetGuid());
}

void tst_LiveViewMenus::instantPlaybackPlacesTheBarAndPlays()
{
    SELVANTAV2::LivePanel* live = Live();
    CVistrel* surface = live->GetVistrel();
    TySpDeviceInfo camera = Show(0);
    Show(1);
    RightClick(&SELVANTAV2::LivePanel::slotContextMenu);
    QMenu* minutes = nullptr;
    for (QAction* action : live->GetMainMenu()->actions()) {
        if (action->text() == "Instant Playback")
            minutes = action->menu();
    }
    live->GetMainMenu()->hide();
    QVERIFY(minutes);
    // The menu was opened on view 1, but the entry is triggered with view 0 selected. Playback
    // must start on the view selected at that moment.
    live->GetVistrel()->SetSelect(0);
    minutes->actions().at(3)->trigger(); // "5 Minutes"
    // 5 minutes * 60 s * 1000 = 300,000 ms.
    QCOMPARE(live->GetRewindMs(), 300000);
    // This shared pointer is held to the end of the test, so the manager, and with it the session
    // used below, stays alive even after the panel lets go of it.
    const QSharedPointer<CPBManage> manager = live->GetPBManage(0);
    QVERIFY(manager && manager->GetMainSession());
    QVERIFY(surface->IsEnableInstPlay(0));
    // Live frames of the camera stay out of the view meanwhile; other views take theirs.
    QVERIFY(live->CheckInstPlayChannel(0, camera));
    TySpDeviceInfo other = m_rig->hub.GetDevice(live->GetDeviceID(1));
    QVERIFY(!live->CheckInstPlayChannel(1, other));
    QVERIFY(!live->CheckInstPlayChannel(0, other));

    // The session reports the recordings' end from a thread of its own.
    CYVOManage* session = manager->GetMainSession();
    const QDateTime last(QDate(2026, 3, 14), QTime(14, 37, 42, 500));
    // The thread is joined at once, but the bar is updated later from the event loop, which is why
    // the next check waits for it.
    std::thread([&] { live->OnRecStartEndInfoCallback(session, last.addDays(-1), last); }).join();
    QDateTime start;
    // The bar starts one hour before the last recording, cut to the minute: 14:37:42.5 becomes
    // 13:37.
    QTRY_VERIFY(surface->GetStartTimeBarTime(0, start) && start == QDateTime(last.date(), QTime(13, 37)));
    // The play position is the end less the chosen five minutes, again cut to the minute:
    // 14:37:42.5 becomes 14:32.
    QCOMPARE(surface->GetCurTimeBar(0), QDateTime(last.date(), QTime(14, 32)));

    // The per-minute flags of the view's channel reach the bar on the next tick.
    COMMONDEFINE::REC_RANGE_1MIN_INFO_EX info;
    // The clock time 13:00 is taken as UTC, so the start value is the same in whatever time zone
    // the test runs.
    info.nStart = quint64(QDateTime(last.date(), QTime(13, 0), Qt::UTC).toSecsSinceEpoch());
    info.nCount = 2;
    info.vecChannels.resize(1);
    // In each ten minutes the first six are recorded and the last four are not. Minute 7 is thus a
    // gap and minute 12, with 12 % 10 = 2, is recorded. The 120 flags reach from 13:00 to 14:59.
    for (int minute = 0; minute < 120; ++minute)
        info.vecChannels[0].vecRecType.push_back(minute % 10 < 6 ? 1 : 0);
    std::thread([&] { live->OnDeviceRec1MinInfo(session, &info); }).join();
    // The comma expression runs the panel's tick on each retry and then looks at the result, so
    // the test does not wait for the real timer.
    QTRY_VERIFY((live->slotUpdateTimeBar(), surface->GetRecInfo(0).size() == 120));
    // The flags are keyed by seconds, so minute 7 is found at nStart + 420.
    QCOMPARE(surface->GetRecInfo(0).value(qint64(info.nStart) + 60 * 7), false);
    QCOMPARE(surface->GetRecInfo(0).value(qint64(info.nStart) + 60 * 12), true);
    // Closing one of two instant playbacks keeps both timers; closing the last ends them,
    // and the view takes live frames again.
    live->GetVistrel()->SetSelect(1);
    live->slotActInstantPlayback();
    QVERIFY(live->GetPBManage(1));
    // The two timers serve the panel as a whole and not each view: the count is 2 with two
    // playbacks, still 2 with one, and 0 with none.
    QCOMPARE(live->ActiveInstPlayTimers(), 2);
    live->slotCloseInstantPlayback(1);
    QCOMPARE(live->ActiveInstPlayTimers(), 2);
    live->slotCloseInstantPlayback(0);
    QCOMPARE(live->ActiveInstPlayTimers(), 0);
    QVERIFY(!live->GetPBManage(0));
    QVERIFY(!surface->IsEnableInstPlay(0));
    QVERIFY(!live->CheckInstPlayChannel(0, camera));
    std::map<unsigned long long, bool> flags;
    QVERIFY(!live->GetRecInfo(0, flags));
    // A restart gets a fresh record that the next flags fill.
    live->slotInstantPlayback(0);
    QVERIFY(live->GetPBManage(0));
    // The flags from before the restart must not reappear, so there is nothing to read until the
    // new session reports.
    QVERIFY(!live->GetRecInfo(0, flags));
    // The callback recognises its playback by the session, so the new one has to be fetched; the
    // old pointer belongs to the playback that was closed.
    session = live->GetPBManage(0)->GetMainSession();
    live->OnDeviceRec1MinInfo(session, &info);
    QTRY_VERIFY(live->GetRecInfo(0, flags));
    QCOMPARE(flags.size(), size_t(120));
    // Closing the live stream has to end the instant playback of that view as well, without a
    // separate call.
    live->CloseStream(0);
    QVERIFY(!live->GetPBManage(0));
}

void tst_LiveViewMenus::playbackStreamTypeFollowsTheLayout_data()
{
    QTest::addColumn<int>("views");
    QTest::addColumn<int>("type");
    QTest::newRow("4 views") << 4 << 0;
    QTest::newRow("9 views") << 9 << 1;
}

void tst_LiveViewMenus::playbackStreamTypeFollowsTheLayout()
{
    QFETCH(int, views);
    QFETCH(int, type);
    SELVANTAV2::LivePanel* live = Live();
    int layout = 0;
    // Finds the layout by its number of views, so the test does not depend on the numbering. The
    // bound of 64 ends the search if there is no match, and the comparison below then fails.
    while (layout < 64 && live->GetVistrel()->GetViewCount(layout) != views)
        ++layout;
    live->ChangeLayout(layout);
    QCOMPARE(live->GetVistrel()->GetViewCount(live->GetVistrel()->GetViewLayout()), views);
    Show(0);
    // Fixed so that the type can differ between the rows through the layout alone: 0 with 4 views,
    // 1 with 9.
    m_rig->hub.m_stPreference.live_stream = LIVE_STREAM_0;
    live->slotActInstantPlayback();
    const QSharedPointer<CPBManage> manager = live->GetPBManage(0);
    QVERIFY(manager);
    QCOMPARE(manager->GetMainSession()->GetPlaybackStreamType(), type);
}

void tst_LiveViewMenus::muteReachesEveryPanel()
{
    const QList<SELVANTAV2::LivePanel*> panels = TwoLivePanels();
    QCOMPARE(panels.size(), 2);
    // The slot toggles one flag shared by the panels. It is muted from the first and unmuted from
    // the second, which shows that neither keeps a state of its own.
    panels.at(0)->slotMicClickedMute();
    for (SELVANTAV2::LivePanel* live : panels)
        QVERIFY(live->GetVistrel()->IsMicMute());
    panels.at(1)->slotMicClickedMute();
    for (SELVANTAV2::LivePanel* live : panels)
        QVERIFY(!live->GetVistrel()->IsMicMute());
    // The flag is static and outlives the window, so it has to be back at false for the tests that
    // follow.
    QVERIFY(!SELVANTAV2::DispPanel::m_bMicMute);
}

void tst_LiveViewMenus::eventChannelTakesAndReleasesTheCamera()
{
    // Starts at the real time and then stands still, so the one-second hold below cannot run out
    // on a slow machine.
    g_wall = QDateTime::currentMSecsSinceEpoch();
    CServiceClock::Set([] { return g_wall.load(); });
    SELVANTAV2::LivePanel* live = Live();
    QVERIFY(live->SetEventChannel(3, true));
    TySpDeviceInfo first = m_rig->engine.AddCamera();
    TySpDeviceInfo second = m_rig->engine.AddCamera();
    _NOTIFY_DEVICE_EVENT event;
    event.device_guid = first->GetGuid();
    event.value = 1;
    live->ViewEventChannel(&event);
    QCOMPARE(live->GetDeviceID(3), first->GetGuid());
    QCOMPARE(live->EventInfo(3)->countdown, 1);
    // Within its first second another camera does not take the channel.
    _NOTIFY_DEVICE_EVENT other = event;
    other.device_guid = second->GetGuid();
    live->ViewEventChannel(&other);
    QCOMPARE(live->GetDeviceID(3), first->GetGuid());
    // A device that is no longer configured never comes in.
    _NOTIFY_DEVICE_EVENT gone = event;
    gone.device_guid = QStringLiteral("{gone}");
    live->ViewEventChannel(&gone);
    QCOMPARE(live->GetDeviceID(3), first->GetGuid());
    // After the dwell and the lag behind the last event, the view is released.
    g_wall += 5000;
    // The release comes from the panel's own timer, hence the wait. Only the clock was moved by
    // 5000 ms; the test does not wait that long for it.
    QTRY_COMPARE(live->GetDeviceID(3), QString());
}

void tst_LiveViewMenus::marksFollowEventsRecordingAndStatus()
{
    SELVANTAV2::LivePanel* live = Live();
    CVistrel* surface = live->GetVistrel();
    TySpDeviceInfo camera = Show(0);
    live->slotEventTimer();
    // 1 is the state of a view with neither event nor recording, the starting point for the
    // changes below.
    QCOMPARE(surface->GetEventState(0), 1);
    // The long dwell keeps the motion alive until the alarm arrives, so the two are really present
    // together.
    QDeviceEventManager::GetInstance()->SetEventDwellTime(60);
    // The camera's session reports motion, then an alarm input as well.
    CYVOManage* session = m_rig->engine.SessionOf(camera);
    session->SetEventStatus(2, 0, 1, 0, 0);
    live->slotEventTimer();
    QCOMPARE(surface->GetEventState(0), 3);
    // 6 is 2 + 4: the motion bit from before stays set and the alarm bit is added. The state goes
    // from 3 to 2, so the alarm outranks the motion.
    session->SetEventStatus(6, 0, 1, 0, 0);
    live->slotEventTimer();
    QCOMPARE(surface->GetEventState(0), 2);

    TySpDeviceInfo recorded = Show(1);
    QVERIFY(m_window->AddERecord(recorded, false));
    live->slotEventTimer();
    // A view that is recorded but has no event gets a state of its own, separate from the three
    // seen on view 0.
    QCOMPARE(surface->GetEventState(1), 4);
    QVERIFY(surface->IsEnableERecord(1));

    // A device whose status dropped is drawn disconnected.
    camera->SetDeviceStatus(TREE_CAMERA_CONNECTED);
    // The status is changed on the device alone; the surface learns of it on the next tick, which
    // the test runs by hand.
    recorded->SetDeviceStatus(TREE_CAMERA_DISCONNECTED);
    live->slotEventTimer();
    QVERIFY(!surface->IsDrawDisconnect(0));
    QVERIFY(surface->IsDrawDisconnect(1));
}

// The macro supplies main with the application object that widgets need. As the test class is
// declared in a source file, its generated moc code has to be included below it.
QTEST_MAIN(tst_LiveViewMenus)
#include "tst_LiveViewMenus.moc"
