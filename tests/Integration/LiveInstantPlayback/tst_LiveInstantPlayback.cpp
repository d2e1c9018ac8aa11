// Instant playback in a live view of a recorder channel, through the whole engine: the
// recorder simulator, libZarrow3 by the shipped catalogue, the live panel's own playback
// session and manager, and the display library's time bar.
#include "Brevmont.h"
#include "CEngineFixture.h"
#include "CPBManage.h"
#include "CRecorderDefaultScenario.h"
#include "CRecorderRecordInfo.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceInfo.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "TabWidget.h"
#include "Utility.h"

#include <QDir>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Runs a simulated recorder inside the test process, registers it with its channels in a test
// configuration and drives instant playback through the live panel's slots. initTestCase builds
// one recorder session and one window that both tests share, so each test closes the playbacks it
// opened and checks that no timer is left. A playback starts by selecting a view and then calling
// the five-minute slot; the results are read from the view's playback manager and from the surface
// with the time bar.
constexpr int kWaitMs = 30000;
constexpr int kGenericRecorderModel = 7; // the shipped catalogue's recorder, protocol 2
constexpr int kChannels = 4;
// Five minutes, or 300000 ms. It has to match what slotActInstPlay5Min rewinds, since the expected
// position is worked out from it.
constexpr qint64 kRewindMs = 5 * 60000;

// Cuts seconds and milliseconds off: for 10:15:42.250 it takes away 42000 + 250 ms and gives
// 10:15:00.000.
QDateTime WholeMinute(const QDateTime& time)
{
    return time.addMSecs(-qint64(time.time().second()) * 1000 - time.time().msec());
}

} // namespace

class tst_LiveInstantPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsBackInTheLiveView();
    void reopenedBesideAnotherPlaysAtOnce();

private:
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CYVOManager> m_registry;
    std::unique_ptr<CTestGlobalConfig> m_hub;
    // The configuration instance found at the start, put back in cleanupTestCase.
    QGlobalConfig* m_previous = nullptr;
    Brevmont* m_window = nullptr;
    // Indexed by channel number from 0. The same shared objects hang under the recorder as its
    // children.
    QList<TySpDeviceInfo> m_channels;
};

void tst_LiveInstantPlayback::initTestCase()
{
    // Asked for first, so that a missing clip stops the set-up here and not as a playback that
    // never starts.
    QVERIFY(CRecorderTestClips::Get(CRecorderClip::H264, 320, 240));
    // The default recorder's recordings, every channel from the test clip.
    QVector<CRecorderScenario::Channel> channels(kChannels);
    for (CRecorderScenario::Channel& channel : channels) {
        channel.clip = CRecorderTestClips::Get(CRecorderClip::H264, 320, 240);
        channel.subClip = channel.clip;
    }
    m_simulator = std::make_unique<CRecorderSimulator>(CRecorderDefaultScenario::Build(channels));
    QVERIFY(m_simulator->Start());
    m_registry = std::make_unique<CYVOManager>();
    m_hub = std::make_unique<CTestGlobalConfig>(qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/resources");
    // Registry and configuration refer to each other by raw pointer, so both links are set before
    // the configuration becomes the global instance.
    m_hub->SetYVOManager(m_registry.get());
    m_registry->SetGlobalConfig(m_hub.get());
    m_previous = QGlobalConfig::GetInstance();
    // Installed before users, devices and the window are made, so code that calls GetInstance from
    // here on gets the test configuration.
    QGlobalConfig::SetInstance(m_hub.get());
    TySpUserInfo admin(new _JV_USER_INFO());
    admin->id = QStringLiteral("admin");
    admin->password = QStringLiteral("pw");
    admin->full_access = true;
    QVERIFY(m_hub->CreateUser(admin, false));
    QVERIFY(m_hub->Set_LoginUser(QStringLiteral("admin"), QStringLiteral("pw"), false));

    TySpDeviceInfo recorder(new DEVICE_INFO);
    recorder->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR);
    recorder->SetDeviceName(QStringLiteral("recorder"));
    recorder->SetAddress(QStringLiteral("127.0.0.1"));
    // The simulator's port is known only after Start, which is why the recorder is described after
    // it.
    recorder->SetStreamPort(m_simulator->GetPorts().command);
    recorder->SetLoginID(QStringLiteral("admin"));
    recorder->SetLoginPassword(QStringLiteral("secret"));
    recorder->SetYVOModelID(kGenericRecorderModel);
    recorder->SetDeviceMaxChannel(kChannels);
    recorder->SetGuid(QGlobalConfig::CreateGUID());
    for (int channel = 0; channel < kChannels; ++channel) {
        TySpDeviceInfo child(new DEVICE_INFO);
        child->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR_CAM);
        child->SetDeviceName(QStringLiteral("channel %1").arg(channel + 1));
        child->SetGuid(QGlobalConfig::CreateGUID());
        child->SetParentGuid(recorder->GetGuid());
        child->SetDeviceChannel(channel);
        recorder->GetChildDevices().append(child);
        m_channels << child;
    }
    // The recorder goes in before its channels: they take over its manager ID, which is read only
    // after this call.
    m_hub->CreateDevice(recorder, false, true);
    for (TySpDeviceInfo& child : m_channels) {
        child->SetManagerID(recorder->GetManagerID());
        m_hub->CreateDevice(child, false, true);
    }
    CYVOManage* session = m_registry->Get(recorder->GetManagerID());
    QVERIFY(session);
    // Connected directly and checked here, so a failed login to the simulator shows in the set-up
    // and not as a timeout in a test.
    QVERIFY(session->Connect(QStringLiteral("127.0.0.1"), m_simulator->GetPorts().command, 80,
                             QStringLiteral("admin"), QStringLiteral("secret")));

    GUI_SKIN::CSkinEntry* skin = GetSkinLibrary();
    QVERIFY(skin);
    m_hub->SetSkinLibrary(skin);
    m_window = new Brevmont();
    m_window->SetSkinEntry(skin);
    SELVANTAV2::MainPanel* embedded = m_window->AddMainPanel(nullptr);
    QVERIFY(embedded);
    // The window owns its central widget from here on, so deleting the window deletes the panel as
    // well.
    m_window->setCentralWidget(embedded);
    m_window->resize(1200, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// The order matters. The window goes first, while the sessions and configuration its panels use
// still exist; the sessions are released while the registry and simulator are there; and the
// previous instance is put back before the test configuration is destroyed, so GetInstance never
// points to a deleted object.
void tst_LiveInstantPlayback::cleanupTestCase()
{
    delete m_window;
    m_window = nullptr;
    CEngineFixture::ReleaseSessions(*m_registry);
    QGlobalConfig::SetInstance(m_previous);
    m_hub.reset();
    m_registry.reset();
    m_simulator.reset();
}

void tst_LiveInstantPlayback::playsBackInTheLiveView()
{
    TabWidget* tabs = m_window->GetMainPanel(0)->GetTabWidget();
    auto* live = qobject_cast<SELVANTAV2::LivePanel*>(tabs->Display(0));
    QVERIFY(live);
    CVistrel* surface = live->GetVistrel();
    TySpDeviceInfo channel = m_channels.first();
    int view = 0;
    live->DeviceConnectStream(view, channel);
    QCOMPARE(live->GetDeviceID(0), channel->GetGuid());
    // The slot below takes no view number and works on the selected view, so the selection has to
    // come first.
    surface->SetSelect(0);
    live->slotActInstPlay5Min();
    const QSharedPointer<CPBManage> manager = live->GetPBManage(0);
    QVERIFY(manager && manager->GetMainSession());
    QVERIFY(surface->IsEnableInstPlay(0));
    QVERIFY(live->CheckInstPlayChannel(0, channel));

    // The session reports the end of the recordings: the bar shows the hour before its
    // minute, and playback goes to that minute less the rewind and plays from there at once,
    // its play button showing the pause face.
    const CRecorderRecordInfo records(m_simulator->Scenario());
    // If the last recording ends at 14:37:25, minuteEnd is 14:37:00, the bar has to start at
    // 13:37:00 and playback at 14:32:00.
    const QDateTime minuteEnd = WholeMinute(m_simulator->Scenario().Clock().Wall(records.Last()));
    QDateTime start;
    QTRY_VERIFY_WITH_TIMEOUT(surface->GetStartTimeBarTime(0, start), kWaitMs);
    QCOMPARE(start, minuteEnd.addSecs(-3600));
    const QDateTime position = minuteEnd.addMSecs(-kRewindMs);
    // An exact match: a paused playback carries the PB_PAUSED bit as well and would not pass.
    QTRY_COMPARE_WITH_TIMEOUT(manager->GetPBState(), int(CPBManage::PB_FORWARD), kWaitMs);
    QVERIFY(surface->IsPlaying(0));
    QCOMPARE(surface->GetForwardSpeed(0), 1);
    // More than a second past the start shows that playback moves and was not just placed there.
    // The upper limit, 30 seconds past it, rules out a start at the end of the recordings, five
    // minutes later.
    QTRY_VERIFY_WITH_TIMEOUT(manager->GetPlayTime() > position.addSecs(1), kWaitMs);
    QVERIFY2(manager->GetPlayTime() < position.addMSecs(kWaitMs),
             qPrintable(manager->GetPlayTime().toString(Qt::ISODate) + " from " + position.toString(Qt::ISODate)));
    QVERIFY(surface->GetCurTimeBar(0) >= position);
    // The minutes with recordings reach the bar.
    QTRY_VERIFY_WITH_TIMEOUT(!surface->GetRecInfo(0).isEmpty(), kWaitMs);
    // Gives the view and its bar time to draw before the picture is taken.
    QTest::qWait(600);
    QWindow* window = surface->GetSurface();
    const QString folder = qEnvironmentVariable("BREVMONT_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    window->screen()->grabWindow(window->winId()).save(folder + "/live-instant-playback-recorder.png");

    // The play button pauses what plays and plays what is paused.
    live->slotPlayPause(0, true);
    // Pausing adds a bit and keeps the direction, so the next press can go on forward.
    QCOMPARE(manager->GetPBState(), int(CPBManage::PB_FORWARD | CPBManage::PB_PAUSED));
    live->slotPlayPause(0, true);
    QCOMPARE(manager->GetPBState(), int(CPBManage::PB_FORWARD));
    // Fast forward steps on from speed 1 to 5 and round again.
    QList<int> speeds;
    for (int press = 0; press < 6; ++press) {
        live->slotFastForwardPlay(0);
        speeds << surface->GetForwardSpeed(0);
    }
    // Six presses, one more than the number of speeds, show that stepping goes on normally after
    // the wrap to 1.
    QCOMPARE(speeds, (QList<int>{2, 3, 4, 5, 1, 2}));
    // Backward starts again at speed 1, then steps on.
    live->slotFastBackwardPlay(0);
    // Forward was left at speed 2, so a 1 here shows that backward doesn't take over its step.
    QCOMPARE(surface->GetBackwardSpeed(0), 1);
    live->slotFastBackwardPlay(0);
    QCOMPARE(surface->GetBackwardSpeed(0), 2);
    live->slotCloseInstantPlayback(0);
    // The next test uses the same panel and view 0 again, so nothing of this playback may stay
    // active.
    QCOMPARE(live->ActiveInstPlayTimers(), 0);
    QVERIFY(!live->CheckInstPlayChannel(0, channel));
}

// A view's instant playback closed while another view's plays, and opened again, plays at once.
void tst_LiveInstantPlayback::reopenedBesideAnotherPlaysAtOnce()
{
    auto* live = qobject_cast<SELVANTAV2::LivePanel*>(m_window->GetMainPanel(0)->GetTabWidget()->Display(0));
    QVERIFY(live);
    CVistrel* surface = live->GetVistrel();
    const auto open = [live, surface](int view) {
        surface->SetSelect(view);
        live->slotActInstPlay5Min();
    };
    // Fetches the manager anew on each poll, as a reopened view need not have the one it had
    // before. A view without a manager counts as not playing.
    const auto plays = [live, surface](int view) {
        const QSharedPointer<CPBManage> manager = live->GetPBManage(view);
        return manager && manager->GetPBState() == CPBManage::PB_FORWARD && surface->IsPlaying(view);
    };
    for (int view : {0, 1}) {
        // The call gets a variable of its own, so view still names the right view for open below.
        int shown = view;
        live->DeviceConnectStream(shown, m_channels[view]);
        open(view);
    }
    // Both have to be playing before view 0 is closed, or the reopening would not happen beside a
    // running playback.
    QTRY_VERIFY_WITH_TIMEOUT(plays(0) && plays(1), kWaitMs);
    live->slotCloseInstantPlayback(0);
    open(0);
    QTRY_VERIFY_WITH_TIMEOUT(plays(0), kWaitMs);
    // Checked without waiting: view 1 has to be playing at this moment, not to recover later.
    QVERIFY(plays(1));
    for (int view : {0, 1})
        live->slotCloseInstantPlayback(view);
    QCOMPARE(live->ActiveInstPlayTimers(), 0);
}

QTEST_MAIN(tst_LiveInstantPlayback)
#include "tst_LiveInstantPlayback.moc"
