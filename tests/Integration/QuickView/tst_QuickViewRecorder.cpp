// The quick view of a recorder channel of the recorder simulator in the started program:
// live over a session of its own through the recorder's address, and in instant playback
// from a recorded time.
#include "Brevmont.h"
#include "CEngineFixture.h"
#include "CLoggedInProgram.h"
#include "CPBManage.h"
#include "CProgramRig.h"
#include "CRecorderDefaultScenario.h"
#include "CRecorderRecordInfo.h"
#include "CRecorderSimulator.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "QGlobalConfig.h"
#include "QuickViewDisplyaWidget.h"
#include "QuickViewDlg.h"
#include "QColorComboBox.h"
#include "ScreenProbe.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 30000;
constexpr int kGenericRecorderModel = 7;
constexpr int kChannels = CRecorderDefaultScenario::kChannels;

bool Picture(SELVANTAV2::QuickViewDisplyaWidget* display, QImage& picture)
{
    QString name;
    return display->GetVistrel()->GetImage(0, picture, name) && !picture.isNull();
}

// Whether the view paints a picture that changes.
bool Plays(SELVANTAV2::QuickViewDisplyaWidget* display)
{
    QImage first;
    if (!QTest::qWaitFor([&] { return Picture(display, first); }, kWaitMs))
        return false;
    QImage later;
    return QTest::qWaitFor([&] { return Picture(display, later) && later != first; }, kWaitMs);
}

// Clicks one of the view's buttons, which show while the pointer is over the view.
void ClickButton(CVistrel* surface, DisplayButtonType button)
{
    QRect view;
    QVERIFY(surface->GetRect(0, view));
    QTest::mouseMove(surface->GetSurface(), view.center());
    QTRY_VERIFY(!surface->GetButtonRect(0, button).isEmpty());
    const QPoint at = surface->GetButtonRect(0, button).center();
    QTest::mouseMove(surface->GetSurface(), at);
    QTest::mouseClick(surface->GetSurface(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class tst_QuickViewRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void channelPlaysLiveThroughItsRecorder();
    void channelPlaysBackFromTheAskedTime();
    void cleanupTestCase();

private:
    QuickViewDlg* Open(bool live, const QDateTime& start);

    CProgramRig m_rig;
    CLoggedInProgram m_program;
    QTemporaryDir m_clips;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    TySpDeviceInfo m_recorder;
    QList<TySpDeviceInfo> m_channels;
};

void tst_QuickViewRecorder::initTestCase()
{
    QVERIFY(m_clips.isValid());
    CRecorderScenario scenario;
    QString error;
    QVERIFY2(CRecorderDefaultScenario::Make(m_clips.path(), scenario, error), qPrintable(error));
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
    QVERIFY(m_program.Start(m_rig));

    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    m_recorder = CEngineFixture::RecorderRecord(kGenericRecorderModel, kChannels);
    m_recorder->SetDeviceName(QStringLiteral("recorder"));
    m_recorder->SetAddress(QStringLiteral("127.0.0.1"));
    m_recorder->SetStreamPort(m_simulator->GetPorts().command);
    m_recorder->SetLoginID(QStringLiteral("admin"));
    m_recorder->SetLoginPassword(QStringLiteral("secret"));
    m_channels = m_recorder->GetChildDevices();
    QVERIFY(hub->CreateDevice(m_recorder, true, true));
    for (TySpDeviceInfo& channel : m_channels) {
        // As the configuration database links a channel to its recorder.
        channel->SetParentDeviceIndex(qMax<qint64>(1, m_recorder->GetDeviceIndex()));
        channel->SetManagerID(m_recorder->GetManagerID());
        channel->SetStreamPort(m_simulator->GetPorts().command);
        QVERIFY(hub->CreateDevice(channel, true, true));
    }
    Brevmont::ConnectDeviceAll();
    CYVOManage* shared = hub->GetYVOManager()->Get(m_recorder->GetManagerID());
    QVERIFY(shared);
    QTRY_VERIFY_WITH_TIMEOUT(shared->IsConnected(), kWaitMs);
}

void tst_QuickViewRecorder::cleanupTestCase()
{
    m_program.Stop();
    m_simulator.reset();
}

QuickViewDlg* tst_QuickViewRecorder::Open(bool live, const QDateTime& start)
{
    auto* window = new QuickViewDlg(m_channels.at(1), m_program.Window(), live, start,
                                    QGlobalConfig::GetInstance()->GetYVOManager());
    window->show();
    return window;
}

void tst_QuickViewRecorder::channelPlaysLiveThroughItsRecorder()
{
    QPointer<QuickViewDlg> window = Open(true, QDateTime::currentDateTime());
    SELVANTAV2::QuickViewDisplyaWidget* display = window->GetDisplay();
    QVERIFY(display->GetSession());
    QCOMPARE(display->GetDeviceID(0), m_channels.at(1)->GetGuid());
    QCOMPARE(window->windowTitle(), m_channels.at(1)->GetDeviceName(true) + " - " + m_recorder->GetAddress());
    QVERIFY(Plays(display));
    ScreenProbe::GrabScreen().save(ScreenProbe::ScreenshotPath("quickview_recorder_live.png"));
    // A second connection of its own beside the registry's.
    QVERIFY(display->GetSession() != QGlobalConfig::GetInstance()->GetYVOManager()->Get(m_recorder->GetManagerID()));
    delete window;
}

void tst_QuickViewRecorder::channelPlaysBackFromTheAskedTime()
{
    constexpr int kChannel = 1;
    const CRecorderRecordInfo records(m_simulator->Scenario());
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    const QDateTime first = clock.Wall(records.First());
    const QDateTime last = clock.Wall(records.Last());
    // A recorded minute of the channel well inside the range, by the recorder's wall clock.
    QDateTime wanted = first.addSecs(first.secsTo(last) / 2);
    wanted = wanted.addSecs(-wanted.time().second());
    while (wanted < last && records.Kind(kChannel, CRecorderRecordInfo::kMinute, wanted) == 0)
        wanted = wanted.addSecs(60);
    QVERIFY(wanted.secsTo(last) > 2 * 3600);
    wanted = wanted.addSecs(20);

    QPointer<QuickViewDlg> window = Open(false, wanted);
    SELVANTAV2::QuickViewDisplyaWidget* display = window->GetDisplay();
    QCOMPARE(display->GetPlayMode(), int(SELVANTAV2::QuickViewDisplyaWidget::InstantPlayback));
    const QSharedPointer<CPBManage> manager = display->GetPBManage(0);
    QVERIFY(manager && manager->GetMainSession());
    QVERIFY(manager->GetMainSession() != display->GetSession());

    // The range answer sets the bar on the GUI thread and playback goes to the asked time.
    const auto bar = SELVANTAV2::QuickViewDisplyaWidget::InstantBarTimes(first, last, wanted);
    CVistrel* surface = display->GetVistrel();
    QDateTime barStart;
    QTRY_VERIFY_WITH_TIMEOUT(surface->GetStartTimeBarTime(0, barStart) && barStart == bar.barStart, kWaitMs);
    QCOMPARE(bar.barStart, wanted.addSecs(-1800));
    auto playsNearTheAskedTime = [&] {
        const QDateTime at = manager->GetPlayTime();
        return at >= wanted && at < wanted.addSecs(60);
    };
    QTRY_VERIFY_WITH_TIMEOUT(playsNearTheAskedTime(), kWaitMs);
    // It plays at once, and its play button shows so.
    QTRY_COMPARE_WITH_TIMEOUT(manager->GetPBState(), int(CPBManage::PB_FORWARD), kWaitMs);
    QVERIFY(surface->IsPlaying(0));
    QCOMPARE(surface->GetForwardSpeed(0), 1);
    QVERIFY(Plays(display));
    QTRY_VERIFY_WITH_TIMEOUT(manager->GetPlayTime() > wanted.addSecs(1), kWaitMs);
    QVERIFY(playsNearTheAskedTime());
    // The play button, clicked, pauses what plays and plays what is paused.
    for (const int state : {CPBManage::PB_FORWARD | CPBManage::PB_PAUSED, int(CPBManage::PB_FORWARD)}) {
        ClickButton(surface, DISP_BTN_PLAY);
        QTRY_COMPARE_WITH_TIMEOUT(manager->GetPBState(), state, kWaitMs);
        QCOMPARE(surface->IsPlaying(0), !(state & CPBManage::PB_PAUSED));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!surface->GetRecInfo(0).isEmpty(), kWaitMs);
    QVERIFY(surface->GetCurTimeBar(0) >= wanted);
    ScreenProbe::GrabScreen().save(ScreenProbe::ScreenshotPath("quickview_recorder_instant_playback.png"));

    // The stream choice changes the playback stream only.
    UI::QColorComboBox* combo = window->GetStreamCombo();
    for (int choice : {1, 0}) {
        combo->setCurrentIndex(choice);
        emit combo->activated(choice);
        QCOMPARE(manager->GetMainSession()->GetPlaybackStreamType(), choice);
    }

    // A device change and the window's deletion end the playback; a lock held across the
    // playback's disconnect would hang here.
    QVERIFY(display->changeDevice(m_channels.at(2), 0, QDateTime()));
    QCOMPARE(display->GetPlayMode(), int(SELVANTAV2::QuickViewDisplyaWidget::Live));
    QVERIFY(!display->GetPBManage(0));
    QVERIFY(Plays(display));
    display->slotInstantPlayback(0);
    QVERIFY(display->GetPBManage(0));
    delete window;
}

QTEST_MAIN(tst_QuickViewRecorder)
#include "tst_QuickViewRecorder.moc"
