// The playback tab of the started program: a recorder of the recorder simulator dragged
// from the device tree onto the tab plays its four channels over a timeline of its
// recordings; the control bar, the drops, layouts and geometry, the view menus and the
// login reactions, all through the real windows.
// Mouse events through the windows, as the window system gives them, with the held button.
#define QTEST_QPA_MOUSE_HANDLING

#include "Brevmont.h"
#include "CConnectionWarningGuard.h"
#include "CTabMenu.h"
#include "CEngineFixture.h"
#include "CLoggedInProgram.h"
#include "CPBManage.h"
#include "CProgramRig.h"
#include "CRecorderClip.h"
#include "CRecorderDefaultScenario.h"
#include "CRecorderRecordInfo.h"
#include "CRecorderSimulator.h"
#include "CRecorderWire.h"
#include "CTreeDrag.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "CameraPeers.h"
#include "ChannelNameRectItem.h"
#include "DeviceRecInfoScene.h"
#include "DeviceRecinfoView.h"
#include "JOVCustomSlider.h"
#include "JOVPlayBackCtrlManager.h"
#include "JOVPlayBackDeviceRootInfoWidget.h"
#include "JvDeviceTreeView.h"
#include "MainPanel.h"
#include "OnvifTestDevice.h"
#include "PixmapWidget.h"
#include "PlayBackCtrlWidget.h"
#include "PlaybackPanel.h"
#include "PsButton.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QMicSpeakerDialog.h"
#include "SnapshotSaving.h"
#include "JOVPlayBackFuncWidget.h"
#include "QJvLabel.h"
#include "QJvMenu.h"
#include "QJvSidePanel.h"
#include "QJvToolBoxItem.h"
#include "QPirelButton.h"
#include "QPirelPageNavi.h"
#include "RtspTestServer.h"
#include "ScreenProbe.h"
#include "TabBar.h"
#include "CTabMenu.h"
#include "TabWidget.h"
#include "QSelecteLayoutDialog.h"
#include "TimelineSeconds.h"
#include "eTreeDataType.h"

#include <QAction>
#include <QRegularExpression>
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QDataStream>
#include <QMimeData>
#include <QElapsedTimer>
#include <QLabel>
#include <QContextMenuEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ScreenProbe;

namespace {

constexpr int kWaitMs = 30000;
constexpr int kChannels = CRecorderDefaultScenario::kChannels;
constexpr int kGenericRecorderModel = 7;
constexpr int kGenericCameraModel = 6;
const char kCameraUser[] = "viewer";
const char kCameraPassword[] = "Pb-tab1";
const QStringList kChannelNames{"Lobby", "Gate", "Yard", "Dock"};
const char* const kChannelColours[] = {"red", "lime", "blue", "yellow"};
constexpr uint32_t kSearchClass = 127;
constexpr int kFastForwardCode = 94;
constexpr int kPreviousStepCode = 58;
constexpr int kNextStepCode = 59;
// A playback from a time: of the automatic, the main or the second stream.
constexpr int kPlaybackCodes[] = {14, 83, 84};

// A clip of the moving test pattern whose upper half is a colour of the channel's own.
bool MakeChannelClip(CRecorderClip& clip, const QString& path, int channel, const QString& size)
{
    const bool h265 = channel % 2;
    QStringList arguments{"-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                          QStringLiteral("testsrc2=size=%2:rate=25,drawbox=x=0:y=0:w=iw:h=ih/2:t=fill:color=%1")
                              .arg(kChannelColours[channel], size),
                          "-frames:v", "50", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p"};
    if (h265)
        arguments << "-c:v" << "libx265" << "-preset" << "veryfast" << "-x265-params" << "log-level=error:bframes=0"
                  << "-f" << "hevc";
    else
        arguments << "-c:v" << "libx264" << "-preset" << "veryfast" << "-f" << "h264";
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments << path);
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0 && clip.Load(path);
}

int MeanPictureDifference(const QImage& a, const QImage& b)
{
    const QSize size(64, 48);
    const QImage x = a.scaled(size).convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(size).convertToFormat(QImage::Format_RGB32);
    return MeanDifference(x, y);
}

} // namespace

class tst_PlaybackTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recorderDroppedPlaysItsChannels();
    void recorderAwayAndBack();
    void playControlsDriveThePlayback();
    void drops_data();
    void drops();
    void lastViewReleaseEndsThePlaybackExchangeNever();
    void layoutsPagesAndGeometry();
    void viewMenus_data();
    void viewMenus();
    void rotationFisheyeMuteAndSnapshots();
    void closingWhilePlayingFast();
    void loginsKeepOrCloseTheTab();
    void cleanupTestCase();

private:
    void AddRecorder();
    void AddCamera();
    QModelIndex RowOf(const DEVICE_INFO* device) const;
    SELVANTAV2::PlaybackPanel* AddPlaybackTab();
    void DragOnto(const DEVICE_INFO* device, int view);
    QImage ViewPicture(int view) const;
    // Empties the tab and connects the recorder ("recorder") or the camera ("camera").
    void Prepare(const QString& start);
    // The first four views by letter: channels L, G, Y, D, cameras C and K, "-" for none.
    QString Views() const;
    // Rows of the device tree dragged together onto a view, the first pressed.
    void DragRowsOnto(const QList<const DEVICE_INFO*>& devices, int view);
    void Click(int button);
    // Logs in a user of these rights (created once), as the login dialog does.
    void LogIn(quint64 authority);
    // The entries of the view menu that a right click on the view opens; empty when none opens.
    QStringList ViewMenuOn(int view);
    // The requests of a code that the search sessions sent to the recorder.
    QVector<QByteArray> SearchRequests(int code) const;
    // Picks a step of the step menu as the operator does: the label opens the menu.
    void ChooseStep(int step);
    // The manager's play time once it has settled after a jump.
    QDateTime SettledPlayTime() const;
    QRect ViewOnScreen(int view) const;
    // The tab's rectangle on the screen: the surface is a window of its own, which a
    // widget grab leaves out.
    QRect PanelOnScreen() const { return QRect(m_panel->mapToGlobal(QPoint(0, 0)), m_panel->size()); }

    CProgramRig m_rig;
    CLoggedInProgram m_program;
    QTemporaryDir m_clips;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    OnvifFixture::OnvifTestDevice m_device;
    RtspTestServer m_server;
    QGlobalConfig* m_hub = nullptr;
    TySpDeviceInfo m_recorder;
    QList<TySpDeviceInfo> m_channels;
    TySpDeviceInfo m_camera;
    TySpDeviceInfo m_otherCamera;
    QAbstractItemView* m_tree = nullptr;
    SELVANTAV2::PlaybackPanel* m_panel = nullptr;
};

void tst_PlaybackTab::initTestCase()
{
    CConnectionWarningGuard::Install();
    QVERIFY(m_clips.isValid());
    CRecorderScenario scenario;
    QString error;
    QVERIFY2(CRecorderDefaultScenario::Make(m_clips.path(), scenario, error), qPrintable(error));
    for (int channel = 0; channel < kChannels; ++channel) {
        // The main and the second stream.
        const QString extension = channel % 2 ? "h265" : "h264";
        auto clip = QSharedPointer<CRecorderClip>::create();
        QVERIFY(MakeChannelClip(*clip, m_clips.filePath(QStringLiteral("tab-%1.%2").arg(channel).arg(extension)), channel,
                                QStringLiteral("320x240")));
        auto sub = QSharedPointer<CRecorderClip>::create();
        QVERIFY(MakeChannelClip(*sub, m_clips.filePath(QStringLiteral("tab-%1-sub.%2").arg(channel).arg(extension)),
                                channel, QStringLiteral("160x120")));
        scenario.channels[channel].clip = clip;
        scenario.channels[channel].subClip = sub;
    }
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
    QVERIFY(CameraPeers::Start(m_device, m_server, kCameraUser, kCameraPassword));
    QVERIFY(m_program.Start(m_rig));
    m_hub = QGlobalConfig::GetInstance();
    QVERIFY(QTest::qWaitForWindowExposed(m_program.Window()));
    AddRecorder();
    AddCamera();
    UI::QJvSidePanel* side = m_program.Window()->GetMainPanel(0)->getSidePanelWidget();
    side->getDeviceTreePtr()->slotChangeConfig(0);
    Brevmont::ConnectDeviceAll();
    CYVOManage* live = m_hub->GetYVOManager()->Get(m_recorder->GetManagerID());
    QVERIFY(live);
    QTRY_VERIFY_WITH_TIMEOUT(live->IsConnected(), kWaitMs);
    m_tree = side->getDeviceTreePtr();
    side->getDeviceToolBoxItem()->setContentsVisible(true);
    QTRY_VERIFY(m_tree->isVisible() && m_tree->height() > 40);
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(m_recorder.data()).isValid(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(m_recorder.data()).flags() & Qt::ItemIsEnabled, kWaitMs);
    m_panel = AddPlaybackTab();
    QVERIFY(m_panel);
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_PlaybackTab::cleanupTestCase()
{
    m_program.Stop();
    m_simulator.reset();
}

void tst_PlaybackTab::AddRecorder()
{
    m_recorder = CEngineFixture::RecorderRecord(kGenericRecorderModel, kChannels);
    m_recorder->SetDeviceName(QStringLiteral("recorder"));
    m_recorder->SetAddress(QStringLiteral("127.0.0.1"));
    m_recorder->SetStreamPort(m_simulator->GetPorts().command);
    m_recorder->SetSearchPort(m_simulator->GetPorts().command);
    m_recorder->SetLoginID(QStringLiteral("admin"));
    m_recorder->SetLoginPassword(QStringLiteral("secret"));
    m_recorder->SetDeviceMaxChannel(kChannels);
    m_channels = m_recorder->GetChildDevices();
    QVERIFY(m_hub->CreateDevice(m_recorder, true, true));
    for (int channel = 0; channel < kChannels; ++channel) {
        TySpDeviceInfo& each = m_channels[channel];
        // As the configuration database links a channel to its recorder.
        each->SetParentDeviceIndex(qMax<qint64>(1, m_recorder->GetDeviceIndex()));
        each->SetManagerID(m_recorder->GetManagerID());
        each->SetStreamPort(m_simulator->GetPorts().command);
        each->SetDeviceName(kChannelNames.at(channel));
        QVERIFY(m_hub->CreateDevice(each, true, true));
    }
}

void tst_PlaybackTab::AddCamera()
{
    m_camera = CEngineFixture::OnvifCameraRecord(kGenericCameraModel, QStringLiteral("tab camera"), m_server.Port(),
                                                 m_device.port(), kCameraUser, kCameraPassword);
    QVERIFY(m_hub->CreateDevice(m_camera, true, true));
    m_otherCamera = CEngineFixture::OnvifCameraRecord(kGenericCameraModel, QStringLiteral("other camera"),
                                                      m_server.Port(), m_device.port(), kCameraUser, kCameraPassword);
    QVERIFY(m_hub->CreateDevice(m_otherCamera, true, true));
}

QModelIndex tst_PlaybackTab::RowOf(const DEVICE_INFO* device) const
{
    const QAbstractItemModel* model = m_tree->model();
    QList<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data(UI::TREE_RECORD_ROLE).value<LPDEVICE_INFO>() == device)
                return index;
            pending << index;
        }
    }
    return QModelIndex();
}

SELVANTAV2::PlaybackPanel* tst_PlaybackTab::AddPlaybackTab()
{
    TabWidget* tabs = m_program.Window()->GetMainPanel(0)->GetTabWidget();
    if (!CTabMenu::Choose(tabs, QStringLiteral("Add Playback")))
        return nullptr;
    auto* panel = qobject_cast<SELVANTAV2::PlaybackPanel*>(tabs->currentDisplay());
    if (panel)
        QTest::qWaitForWindowExposed(panel->GetVistrel()->GetSurface());
    return panel;
}

QRect tst_PlaybackTab::ViewOnScreen(int view) const
{
    QRect rect;
    if (!m_panel->GetVistrel()->GetRect(view, rect))
        return QRect();
    return QRect(m_panel->GetVistrel()->GetSurface()->mapToGlobal(rect.topLeft()), rect.size());
}

void tst_PlaybackTab::DragOnto(const DEVICE_INFO* device, int view)
{
    m_tree->scrollTo(RowOf(device));
    QRect target;
    QVERIFY(m_panel->GetVistrel()->GetRect(view, target));
    QVERIFY(CTreeDrag::ToWindow(m_tree, RowOf(device), m_panel->GetVistrel()->GetSurface(), target.center()));
}

QImage tst_PlaybackTab::ViewPicture(int view) const
{
    QImage picture;
    QString name;
    m_panel->GetVistrel()->GetImage(view, picture, name);
    return picture;
}

// The tab opens with its bar and control area; the recorder dragged onto it plays its four
// channels in the smallest layout that holds them, over a timeline of its recordings.
void tst_PlaybackTab::recorderDroppedPlaysItsChannels()
{
    QVERIFY(m_panel->GetControlArea()->isVisible());
    QVERIFY(m_panel->GetCtrlWidget()->isVisible());
    QVERIFY(m_panel->GetBarButton(SELVANTAV2::PlaybackPanel::Play)->isVisible());
    QCOMPARE(m_panel->GetVistrel()->GetViewLayout(), 4);

    DragOnto(m_recorder.data(), 5);
    for (int view = 0; view < kChannels; ++view)
        QTRY_COMPARE_WITH_TIMEOUT(m_panel->GetDeviceID(view), m_channels.at(view)->GetGuid(), kWaitMs);
    QCOMPARE(m_panel->GetDeviceID(kChannels), QString());
    CVistrel* surface = m_panel->GetVistrel();
    QCOMPARE(surface->GetViewLayout(), 2);
    QCOMPARE(surface->GetViewCount(2), 4);
    for (int view = 0; view < kChannels; ++view)
        QCOMPARE(surface->GetCaption(view), m_channels.at(view)->GetDeviceName(true));
    JOVPlayBackCtrlManager* manager = m_panel->GetCtrlManager();
    // The span report of the recorder: the catalogue's first and last wall-clock second.
    const CRecorderRecordInfo catalogue(m_simulator->Scenario());
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    const quint64 last = quint64(clock.Wall(catalogue.Last()).toSecsSinceEpoch());
    QTRY_COMPARE_WITH_TIMEOUT(manager->recEndSeconds(), last, kWaitMs);
    QCOMPARE(manager->recStartSeconds(), quint64(clock.Wall(catalogue.First()).toSecsSinceEpoch()));

    QTest::mouseClick(m_panel->GetBarButton(SELVANTAV2::PlaybackPanel::Play), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(manager->GetPlaySpeed() == 1, kWaitMs);
    QCOMPARE(m_panel->GetPlayImage(), 58u);
    for (int view = 0; view < kChannels; ++view)
        QTRY_VERIFY_WITH_TIMEOUT(!ViewPicture(view).isNull(), kWaitMs);
    for (int view = 0; view < kChannels; ++view) {
        for (int other = view + 1; other < kChannels; ++other) {
            const int difference = MeanPictureDifference(ViewPicture(view), ViewPicture(other));
            QVERIFY2(difference > 40, qPrintable(QStringLiteral("%1 %2: %3").arg(view).arg(other).arg(difference)));
        }
    }

    // Two grabs a second apart, once the play time runs: every view moved on, the play
    // time about a second.
    const QDateTime started = manager->getPBManagePtr()->GetPlayTime();
    QTRY_VERIFY_WITH_TIMEOUT(manager->getPBManagePtr()->GetPlayTime() > started, kWaitMs);
    // The play time counts whole seconds of the recording: it moves by the wall time
    // between the two readings, give or take one second.
    const QImage first = GrabScreen();
    const QDateTime firstTime = manager->getPBManagePtr()->GetPlayTime();
    QElapsedTimer between;
    between.start();
    QTest::qWait(1000);
    const QImage second = GrabScreen();
    const qint64 moved = firstTime.msecsTo(manager->getPBManagePtr()->GetPlayTime());
    const qint64 elapsed = between.elapsed();
    QVERIFY2(moved > 0 && qAbs(moved - elapsed) <= 1500,
             qPrintable(QStringLiteral("%1 ms in %2 ms").arg(moved).arg(elapsed)));
    for (int view = 0; view < kChannels; ++view) {
        const QRect shown = ViewOnScreen(view);
        QVERIFY(first.copy(shown) != second.copy(shown));
    }
    QVERIFY(second.copy(PanelOnScreen()).save(ScreenshotPath("playback_tab_recorder_playing.png")));

    // The timeline's bar: the minute map of the view as the simulator's catalogue has it.
    const quint64 from = manager->viewStartTime();
    QTRY_VERIFY_WITH_TIMEOUT(manager->getDevice1MinRecInfo()->nCount > 0, kWaitMs);
    for (int channel = 0; channel < kChannels; ++channel) {
        for (quint64 t = from - from % 60; t < manager->viewEndTime(); t += 60) {
            bool flag = false;
            QCOMPARE(manager->getDevice1MinRecInfo(channel, t, &flag),
                     catalogue.Kind(channel, CRecorderRecordInfo::kMinute, QDateTime::fromSecsSinceEpoch(qint64(t), Qt::UTC)));
        }
    }

    // "REC Information" opens one named row per channel.
    PlayBackCtrlWidget* area = m_panel->GetCtrlWidget();
    QTest::mouseClick(area->captionStrip()->infoButton(), Qt::LeftButton);
    QTRY_VERIFY(area->recInfoView()->isVisible());
    const QList<ChannelNameRectItem*>& names = area->recInfoView()->recInfoScene()->nameCells();
    QCOMPARE(names.size(), kChannels);
    for (int channel = 0; channel < kChannels; ++channel)
        QCOMPARE(names.at(channel)->m_strName, kChannelNames.at(channel));
    QTest::qWait(300);
    QVERIFY(GrabScreen().copy(PanelOnScreen()).save(ScreenshotPath("playback_tab_rec_information.png")));
    QTest::mouseClick(area->captionStrip()->infoButton(), Qt::LeftButton);
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// The recorder goes away while the tab plays: every view says so and the bar shows the
// playback paused; once it is back the tab connects again by itself and plays on from the
// play time it showed.
void tst_PlaybackTab::recorderAwayAndBack()
{
    JOVPlayBackCtrlManager* manager = m_panel->GetCtrlManager();
    CPBManage* playback = manager->getPBManagePtr();
    QTRY_VERIFY_WITH_TIMEOUT(manager->GetPlaySpeed() == 1, kWaitMs);
    CVistrel* surface = m_panel->GetVistrel();
    m_simulator->Stop();
    // The later cases need the recorder, whatever happens here.
    bool back = false;
    const auto bringBack = qScopeGuard([&] {
        if (!back)
            m_simulator->Restart();
    });
    QTRY_VERIFY_WITH_TIMEOUT(manager->isDeviceAway(), kWaitMs);
    for (int view = 0; view < kChannels; ++view)
        QVERIFY(surface->IsDrawDisconnect(view));
    QCOMPARE(manager->GetPlaySpeed(), 0);
    QCOMPARE(m_panel->GetPlayImage(), 57u);
    // Frames already received may still be shown; then the play time holds.
    quint64 shown = 0;
    const auto holds = [&] {
        const quint64 before = manager->playTime();
        QTest::qWait(1500);
        shown = manager->playTime();
        return shown == before;
    };
    QTRY_VERIFY_WITH_TIMEOUT(holds(), kWaitMs);
    QVERIFY(GrabScreen().copy(PanelOnScreen()).save(ScreenshotPath("playback_tab_recorder_away.png")));

    back = true;
    QVERIFY(m_simulator->Restart());
    QTRY_VERIFY_WITH_TIMEOUT(!manager->isDeviceAway(), 3 * JOVPlayBackCtrlManager::kReconnectMs + kWaitMs);
    for (int view = 0; view < kChannels; ++view)
        QVERIFY(!surface->IsDrawDisconnect(view));
    QTRY_COMPARE_WITH_TIMEOUT(manager->GetPlaySpeed(), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->GetPlayImage(), 58u, kWaitMs);
    // On from the time shown, not from the start of the view or of the recording.
    const QDateTime from = TimelineSeconds::ToDateTime(shown);
    QTRY_VERIFY_WITH_TIMEOUT(playback->GetPlayTime() > from, kWaitMs);
    QVERIFY2(playback->GetPlayTime() < from.addSecs(kWaitMs / 1000),
             qPrintable(playback->GetPlayTime().toString(Qt::ISODate) + " after " + from.toString(Qt::ISODate)));
    for (int view = 0; view < kChannels; ++view) {
        const QImage before = ViewPicture(view);
        QTRY_VERIFY_WITH_TIMEOUT(ViewPicture(view) != before, kWaitMs);
    }
    QVERIFY(GrabScreen().copy(PanelOnScreen()).save(ScreenshotPath("playback_tab_recorder_back.png")));
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_PlaybackTab::Click(int button)
{
    QTest::mouseClick(m_panel->GetBarButton(button), Qt::LeftButton);
}

QVector<QByteArray> tst_PlaybackTab::SearchRequests(int code) const
{
    QVector<QByteArray> packets;
    for (const CRecorderRecord& login : m_simulator->Logins(kSearchClass))
        packets << login.Packets(CRecorderWire::Control, code);
    return packets;
}

void tst_PlaybackTab::ChooseStep(int step)
{
    QTest::mouseClick(m_panel->GetStepLabel(), Qt::LeftButton);
    QJvMenu* menu = m_panel->GetStepMenu();
    QTRY_VERIFY(menu->isVisible());
    QAction* action = menu->actions().at(step);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

QDateTime tst_PlaybackTab::SettledPlayTime() const
{
    CPBManage* playback = m_panel->GetCtrlManager()->getPBManagePtr();
    QDateTime last = playback->GetPlayTime();
    for (int round = 0; round < 20; ++round) {
        QTest::qWait(150);
        const QDateTime now = playback->GetPlayTime();
        if (now == last)
            break;
        last = now;
    }
    return last;
}

// The bar's play commands, the delayed speed slider and the steps against the recorder.
void tst_PlaybackTab::playControlsDriveThePlayback()
{
    using Panel = SELVANTAV2::PlaybackPanel;
    JOVPlayBackCtrlManager* manager = m_panel->GetCtrlManager();
    CPBManage* playback = manager->getPBManagePtr();
    QCOMPARE(manager->GetPlaySpeed(), 1);

    // Fast forward: one speed step, asked of the recorder; the bar follows the speed.
    const int asked = SearchRequests(kFastForwardCode).size();
    Click(Panel::FastForward);
    QCOMPARE(manager->GetPlaySpeed(), 2);
    QCOMPARE(m_panel->GetSpeedSlider()->value(), 2);
    QCOMPARE(m_panel->GetSpeedLabel()->text(), QStringLiteral("2x"));
    QCOMPARE(m_panel->GetPlayImage(), 58u);
    QTRY_VERIFY_WITH_TIMEOUT(SearchRequests(kFastForwardCode).size() > asked, kWaitMs);
    const uint32_t rate = CRecorderWire::Get32(SearchRequests(kFastForwardCode).last(), 24);
    Click(Panel::FastForward);
    QCOMPARE(manager->GetPlaySpeed(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(CRecorderWire::Get32(SearchRequests(kFastForwardCode).last(), 24) == rate + 1, kWaitMs);

    // Play while playing pauses: the play picture again, the slider at 0.
    Click(Panel::Play);
    QCOMPARE(manager->GetPlaySpeed(), 0);
    QCOMPARE(m_panel->GetPlayImage(), 57u);
    QCOMPARE(m_panel->GetSpeedSlider()->value(), 0);

    // The slider moved 0, 1, 2, 3 within 500 ms: one change, 500 ms after the last move.
    JOVCustomSlider* slider = m_panel->GetSpeedSlider();
    slider->setFocus();
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::qWait(100);
    }
    QElapsedTimer sinceLast;
    sinceLast.start();
    QList<int> seen;
    while (sinceLast.elapsed() < 1200) {
        const int speed = manager->GetPlaySpeed();
        if (seen.isEmpty() || seen.last() != speed) {
            seen << speed;
            if (speed == 3)
                QVERIFY2(sinceLast.elapsed() >= 350, qPrintable(QString::number(sinceLast.elapsed())));
        }
        QTest::qWait(20);
    }
    QCOMPARE(seen, (QList<int>{0, 3}));
    QCOMPARE(playback->GetSpeed(), 3);
    QCOMPARE(m_panel->GetPlayImage(), 58u);

    // -2 plays backward at level 2; 0 pauses.
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(slider, Qt::Key_Left);
    QTRY_COMPARE(manager->GetPlaySpeed(), -2);
    QCOMPARE(m_panel->GetSpeedLabel()->text(), QStringLiteral("-2x"));
    for (int step = 0; step < 2; ++step)
        QTest::keyClick(slider, Qt::Key_Right);
    QTRY_COMPARE(m_panel->GetPlayImage(), 57u);
    QCOMPARE(manager->GetPlaySpeed(), 0);

    // Move first and last reach the ends of the recordings.
    const QDateTime start = manager->recStartTime(Qt::UTC);
    const QDateTime end = manager->recEndTime(Qt::UTC);
    Click(Panel::MoveFirst);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(SettledPlayTime().secsTo(start)) <= 2, kWaitMs);
    Click(Panel::MoveLast);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(SettledPlayTime().secsTo(end)) <= 2, kWaitMs);

    // A 30-second step with 10 s left lands one second before the end.
    ChooseStep(3);
    QCOMPARE(m_panel->GetStepLabel()->text(), QStringLiteral("30 Second"));
    playback->TimeJump(end.addSecs(-10));
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(SettledPlayTime().secsTo(end.addSecs(-10))) <= 1, kWaitMs);
    Click(Panel::StepForward);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(SettledPlayTime().secsTo(end.addSecs(-1))) <= 1, kWaitMs);

    // "1 Frame" asks the recorder for one frame each way, and no jump: after a jump while
    // paused the play time moves by one frame from there, not to where playback stopped.
    ChooseStep(0);
    QCOMPARE(m_panel->GetPlaybackStep(), 0);
    auto jumps = [this] {
        int count = 0;
        for (int code : kPlaybackCodes)
            count += SearchRequests(code).size();
        return count;
    };
    const QDateTime middle = start.addSecs(start.secsTo(end) / 2);
    playback->TimeJump(middle);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(SettledPlayTime().secsTo(middle)) <= 1, kWaitMs);
    const struct {
        Panel::BarButton button;
        int code;
    } frameSteps[] = {{Panel::StepForward, kNextStepCode}, {Panel::StepBackward, kPreviousStepCode}};
    for (const auto& frameStep : frameSteps) {
        const QDateTime before = SettledPlayTime();
        const int steps = SearchRequests(frameStep.code).size();
        const int jumpsBefore = jumps();
        Click(frameStep.button);
        QTRY_COMPARE_WITH_TIMEOUT(SearchRequests(frameStep.code).size(), steps + 1, kWaitMs);
        QTest::qWait(300);
        QCOMPARE(SearchRequests(frameStep.code).size(), steps + 1);
        QCOMPARE(jumps(), jumpsBefore);
        const QDateTime after = SettledPlayTime();
        QVERIFY2(qAbs(before.msecsTo(after)) <= 1000,
                 qPrintable(before.toString(Qt::ISODateWithMs) + " -> " + after.toString(Qt::ISODateWithMs)));
    }
    QCOMPARE(manager->GetPlaySpeed(), 0);
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_PlaybackTab::Prepare(const QString& start)
{
    m_panel->disconnectAll();
    const TySpDeviceInfo device = start == QLatin1String("recorder") ? m_recorder : m_camera;
    emit m_panel->signalNeedConnectDevices({}, {device}, -1);
}

QString tst_PlaybackTab::Views() const
{
    QString views;
    for (int view = 0; view < kChannels; ++view) {
        const QString guid = m_panel->GetDeviceID(view);
        QChar letter('-');
        for (int channel = 0; channel < kChannels; ++channel) {
            if (guid == m_channels.at(channel)->GetGuid())
                letter = kChannelNames.at(channel).at(0);
        }
        if (guid == m_camera->GetGuid())
            letter = 'C';
        if (guid == m_otherCamera->GetGuid())
            letter = 'K';
        views += letter;
    }
    return views;
}

void tst_PlaybackTab::DragRowsOnto(const QList<const DEVICE_INFO*>& devices, int view)
{
    QList<QModelIndex> rows;
    for (const DEVICE_INFO* device : devices) {
        // A device's row takes drags once its device answered.
        QTRY_VERIFY_WITH_TIMEOUT(RowOf(device).flags() & Qt::ItemIsEnabled, kWaitMs);
        rows << RowOf(device);
    }
    // The section shows three rows: the first row at the top keeps the next in view.
    m_tree->scrollTo(rows.first(), QAbstractItemView::PositionAtTop);
    for (const QModelIndex& row : rows)
        QVERIFY(m_tree->viewport()->rect().contains(m_tree->visualRect(row).center()));
    QRect target;
    QVERIFY(m_panel->GetVistrel()->GetRect(view, target));
    QVERIFY(CTreeDrag::ToWindow(m_tree, rows, m_panel->GetVistrel()->GetSurface(), target.center()));
    // The drop is read queued.
    QTest::qWait(200);
}

void tst_PlaybackTab::drops_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("views");
    QTest::addColumn<int>("layout");
    QTest::newRow("channels 3 and 4 on view 1") << "recorder" << "channels" << "LYD-" << 2;
    QTest::newRow("recorder with one of its channels") << "recorder" << "recorder and channel" << "LGYD" << 2;
    QTest::newRow("group with a member") << "recorder" << "group" << "C---" << 1;
    QTest::newRow("the same camera again") << "camera" << "camera" << "C---" << 1;
    QTest::newRow("another camera") << "recorder" << "other camera" << "K---" << 1;
    QTest::newRow("tab not in front") << "recorder" << "behind" << "LGYD" << 2;
    QTest::newRow("another program's drag") << "recorder" << "foreign" << "LGYD" << 2;
}

// What a drop or a tree's request connects, from the drag data or the request alone.
void tst_PlaybackTab::drops()
{
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QString, views);
    QFETCH(int, layout);
    Prepare(start);
    QCOMPARE(Views(), start == QLatin1String("recorder") ? QStringLiteral("LGYD") : QStringLiteral("C---"));
    if (action == "channels") {
        DragRowsOnto({m_channels.at(2).data(), m_channels.at(3).data()}, 1);
    } else if (action == "recorder and channel") {
        m_panel->slotDisconnect(1);
        QCOMPARE(Views(), QStringLiteral("L-YD"));
        DragRowsOnto({m_recorder.data(), m_channels.at(1).data()}, 1);
    } else if (action == "group") {
        auto group = TySpDeviceGroupInfo::create();
        group->device_group_name = QStringLiteral("front");
        group->devices << m_camera;
        emit m_panel->signalNeedConnectDevices({group}, {m_otherCamera}, -1);
    } else if (action == "camera" || action == "other camera") {
        DragRowsOnto({(action == "camera" ? m_camera : m_otherCamera).data()}, 0);
    } else if (action == "behind") {
        TabWidget* tabs = m_program.Window()->GetMainPanel(0)->GetTabWidget();
        tabs->setCurrentIndex(tabs->GetTabIndex(PRIMARY_LIVE_1));
        emit m_panel->signalNeedConnectDevices({}, {m_camera}, -1);
        tabs->setCurrentWidget(m_panel);
        QTRY_VERIFY(m_panel->GetVistrel()->GetSurface()->isExposed());
    } else {
        // Tree drag data from no widget of this program: handles that are no live item.
        QMimeData data;
        QByteArray payload;
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream << qint32(1) << quint64(quintptr(m_recorder.data()));
        data.setData(QStringLiteral("QJvTreeItemModel/data"), payload);
        QRect target;
        QVERIFY(m_panel->GetVistrel()->GetRect(2, target));
        CVistrelSurface* surface = m_panel->GetVistrel()->GetSurface();
        QDragEnterEvent enter(target.center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &enter);
        QDropEvent drop(target.center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &drop);
        QTest::qWait(200);
    }
    // A loaded machine may end the drag's drop late.
    QTRY_COMPARE(Views(), views);
    QCOMPARE(m_panel->GetVistrel()->GetViewLayout(), layout);
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Releasing views one by one ends the playback with the last; exchanging views keeps it.
void tst_PlaybackTab::lastViewReleaseEndsThePlaybackExchangeNever()
{
    Prepare(QStringLiteral("recorder"));
    JOVPlayBackCtrlManager* manager = m_panel->GetCtrlManager();
    QVERIFY(manager->getYVOManagePtr());
    CVistrelSurface* surface = m_panel->GetVistrel()->GetSurface();
    emit surface->signalExchangeChannel(0, 3);
    QCOMPARE(Views(), QStringLiteral("DGYL"));
    for (int view : {1, 2, 3})
        emit surface->signalDisconnect(view);
    QCOMPARE(Views(), QStringLiteral("D---"));
    emit surface->signalExchangeChannel(0, 2);
    QCOMPARE(Views(), QStringLiteral("--D-"));
    QVERIFY(manager->getYVOManagePtr());
    emit surface->signalDisconnect(2);
    QCOMPARE(Views(), QStringLiteral("----"));
    QVERIFY(!manager->getYVOManagePtr());
}

void tst_PlaybackTab::LogIn(quint64 authority)
{
    const QString id = QStringLiteral("operator%1").arg(authority);
    if (!m_hub->GetUser(id)) {
        TySpUserInfo user(new _JV_USER_INFO());
        user->id = id;
        user->password = QStringLiteral("Op-%1").arg(authority);
        user->authority = authority;
        user->all_devices = true;
        QVERIFY(m_hub->CreateUser(user, false));
    }
    QVERIFY(m_hub->Set_LoginUser(id, QStringLiteral("Op-%1").arg(authority), true));
    QCoreApplication::processEvents();
}

QStringList tst_PlaybackTab::ViewMenuOn(int view)
{
    QRect rect;
    if (!m_panel->GetVistrel()->GetRect(view, rect))
        return {QStringLiteral("no view")};
    CVistrelSurface* surface = m_panel->GetVistrel()->GetSurface();
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseClick(surface, Qt::RightButton, Qt::NoModifier, rect.center());
    QJvMenu* menu = m_panel->GetContextMenu();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 500))
        return {};
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    menu->hide();
    return entries;
}

// The picker's 4x4, the navigator's width rule, the splitter, full screen and the heights
// of the control area.
void tst_PlaybackTab::layoutsPagesAndGeometry()
{
    using Panel = SELVANTAV2::PlaybackPanel;
    Prepare(QStringLiteral("recorder"));
    CVistrel* surface = m_panel->GetVistrel();
    Click(Panel::Layout);
    QTRY_VERIFY(m_panel->GetSelectLayoutView() && m_panel->GetSelectLayoutView()->isVisible());
    // The picker's grid buttons, 2x2 to 8x8 in that order: the third is 4x4.
    QList<QPirelButton*> grids;
    for (QPirelButton* button : m_panel->GetSelectLayoutView()->findChildren<QPirelButton*>()) {
        if (button->size() == QSize(36, 43))
            grids << button;
    }
    QCOMPARE(grids.size(), 7);
    QTest::mouseClick(grids.at(2), Qt::LeftButton);
    QCOMPARE(surface->GetViewLayout(), 4);
    QCOMPARE(surface->GetViewCount(4), 16);
    // 16 views a page: pages 0 to 3.
    m_panel->GetPageNavi()->SetCurrentPage(3);
    QCOMPARE(m_panel->GetPageNavi()->CurrentPage(), 3);
    m_panel->GetPageNavi()->SetCurrentPage(4);
    QCOMPARE(m_panel->GetPageNavi()->CurrentPage(), 3);
    m_panel->GetPageNavi()->SetCurrentPage(0);
    // The picker hides once a layout is chosen.
    QTRY_VERIFY(!m_panel->GetSelectLayoutView() || !m_panel->GetSelectLayoutView()->isVisible());

    // The navigator shows on a monitor 777 px wide, not on one of 776.
    const QSize size = m_panel->size();
    m_panel->resize(777, size.height());
    QCOMPARE(m_panel->GetMonitor()->width(), 776);
    QVERIFY(!m_panel->GetPageNavi()->isVisible());
    m_panel->resize(778, size.height());
    QCOMPARE(m_panel->GetMonitor()->width(), 777);
    QVERIFY(m_panel->GetPageNavi()->isVisible());
    m_panel->resize(size);

    // The control area: 102 + g + 1 high, 183 + g + 1 with thumbnails; a dragged splitter
    // handle snaps back.
    const int bar = 42;
    QTRY_COMPARE(m_panel->GetControlArea()->height(), 102 + bar + 1);
    QSplitterHandle* handle = m_panel->GetSplitter()->handle(1);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(20, 0));
    QTest::mouseMove(handle, QPoint(20, -80));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(20, -80));
    QTRY_COMPARE(m_panel->GetControlArea()->height(), 102 + bar + 1);
    JOVPlayBackFuncWidget* functions = m_panel->GetCtrlWidget()->getPBFuncWidget();
    QTest::mouseClick(functions->button(JOVPlayBackFuncWidget::ThumbnailButton), Qt::LeftButton);
    QTRY_COMPARE(m_panel->GetControlArea()->height(), 183 + bar + 1);
    // The monitor takes the rest, less the splitter's handle and the layout's bottom margin.
    QCOMPARE(m_panel->GetMonitor()->height() + m_panel->GetControlArea()->height() + 2, m_panel->height());
    QTest::mouseClick(functions->button(JOVPlayBackFuncWidget::ThumbnailButton), Qt::LeftButton);
    QTRY_COMPARE(m_panel->GetControlArea()->height(), 102 + bar + 1);

    // Fullscreen, and Escape back.
    Click(Panel::Fullscreen);
    QTRY_VERIFY(m_program.Window()->isFullScreen());
    QVERIFY(!m_panel->GetBarButton(Panel::Fullscreen)->isEnabled());
    QTest::keyClick(m_panel, Qt::Key_Escape);
    QTRY_VERIFY(!m_program.Window()->isFullScreen());
    QVERIFY(m_panel->GetBarButton(Panel::Fullscreen)->isEnabled());
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_PlaybackTab::viewMenus_data()
{
    QTest::addColumn<quint64>("authority");
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("entries");
    const QStringList common{"Image Rotation", "Digital Zoom", "-", "Aspect Ratio", "Disconnect"};
    QTest::newRow("all rights") << quint64(4095) << 0 << QStringList{"Audio", "Snapshot"} + common;
    QTest::newRow("neither audio nor snapshot") << quint64(0x1 | 0x20 | 0x2) << 0 << common;
    QTest::newRow("a view without device") << quint64(4095) << 5 << QStringList();
}

// The view menu as it opens on a right click, by the user's rights.
void tst_PlaybackTab::viewMenus()
{
    QFETCH(quint64, authority);
    QFETCH(int, view);
    QFETCH(QStringList, entries);
    LogIn(authority);
    Prepare(QStringLiteral("recorder"));
    m_panel->ChangeLayout(3);
    QCOMPARE(ViewMenuOn(view), entries);
    LogIn(4095);
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Rotation into the device row, a fisheye channel's filter, the shared mute and snapshots.
void tst_PlaybackTab::rotationFisheyeMuteAndSnapshots()
{
    Prepare(QStringLiteral("recorder"));
    CVistrel* surface = m_panel->GetVistrel();
    surface->SetSelect(1);
    QRect rect;
    QVERIFY(surface->GetRect(1, rect));
    QMouseEvent right(QEvent::MouseButtonPress, rect.center(), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    auto trigger = [](QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                action->trigger();
                return true;
            }
        }
        return false;
    };
    m_panel->slotRotContextMenu(&right);
    QVERIFY(m_panel->GetRotationMenu()->isVisible());
    QVERIFY(trigger(m_panel->GetRotationMenu(), QStringLiteral("Clockwise 90 degrees")));
    m_panel->GetRotationMenu()->hide();
    QCOMPARE(surface->GetRotationAngle(1), 90.0f);
    m_panel->slotRotContextMenu(&right);
    QVERIFY(trigger(m_panel->GetRotationMenu(), QStringLiteral("Close Image Rotaion")));
    m_panel->GetRotationMenu()->hide();
    {
        QSqlDatabase side = QSqlDatabase::addDatabase("QSQLITE", "side");
        side.setDatabaseName(QDir(m_hub->GetWorkDir()).filePath("configDatabase.db3"));
        QVERIFY(side.open());
        QSqlQuery query(side);
        QVERIFY(query.exec("SELECT info_xml FROM tbl_devices"));
        int rotated = 0;
        while (query.next())
            rotated += query.value(0).toString().contains("angle=\"90\"");
        QCOMPARE(rotated, 1);
    }
    QSqlDatabase::removeDatabase("side");
    QCOMPARE(m_channels.at(1)->GetAngle(), 90.0f);
    m_channels.at(1)->SetAngle(0.0f);

    // A fisheye channel: its filter from the menu, and off again.
    m_channels.at(2)->SetSupportFishEyeLens(true);
    const QStringList entries = ViewMenuOn(2);
    QVERIFY2(entries.contains("Fisheye Filter"), qPrintable(entries.join(',')));
    const QSharedPointer<CYVOManage> session = m_panel->GetCtrlManager()->getYVOManagePtr();
    QAction* ceiling = nullptr;
    for (QAction* action : m_panel->findChildren<QAction*>()) {
        if (action->text() == QLatin1String("Panomorph ceiling"))
            ceiling = action;
    }
    QVERIFY(ceiling);
    ceiling->trigger();
    QCOMPARE(session->getPlaybackFisheyeFiler(2), 0x10000000);
    ceiling->trigger();
    QCOMPARE(session->getPlaybackFisheyeFiler(2), 0);
    m_channels.at(2)->SetSupportFishEyeLens(false);

    // Mute in one playback tab switches the Sound button of every tab.
    SELVANTAV2::PlaybackPanel* first = m_panel;
    SELVANTAV2::PlaybackPanel* second = AddPlaybackTab();
    QVERIFY(second);
    QTest::mouseClick(second->GetBarButton(SELVANTAV2::PlaybackPanel::Sound), Qt::LeftButton);
    QTRY_VERIFY(second->GetSpeakerDialog() && second->GetSpeakerDialog()->isVisible());
    emit second->GetSpeakerDialog()->signalSpeakerClickedMute();
    QTRY_COMPARE(first->GetSoundImage(), 12u);
    QCOMPARE(second->GetSoundImage(), 12u);
    emit second->GetSpeakerDialog()->signalSpeakerClickedMute();
    QTRY_COMPARE(first->GetSoundImage(), 11u);
    TabWidget* tabs = m_program.Window()->GetMainPanel(0)->GetTabWidget();
    tabs->removeCurrentDisplay();
    tabs->setCurrentWidget(first);
    QTRY_VERIFY(first->GetVistrel()->GetSurface()->isExposed());

    // A view snapshot without a name: the dated name proposed, ".jpg" writes a JPEG.
    const QString folder = m_rig.Root() + QStringLiteral("/snapshots");
    QVERIFY(QDir().mkpath(folder));
    m_hub->m_stPreference.snapshot_path = folder;
    QStringList proposed;
    QString answer = folder + QStringLiteral("/view.jpg");
    SnapshotSaving::SetChooser([&](QWidget*, const QString&, const QString& file, const QString&) {
        proposed << file;
        return answer;
    });
    if (m_panel->GetCtrlManager()->GetPlaySpeed() == 0)
        Click(SELVANTAV2::PlaybackPanel::Play);
    QTRY_VERIFY_WITH_TIMEOUT(!ViewPicture(0).isNull(), kWaitMs);
    surface->SetSelect(0);
    surface->SetCaption(0, QString());
    m_panel->slotActSnapShot();
    QVERIFY2(QRegularExpression(QRegularExpression::escape(folder) + "/\\d{8}_\\d{6}\\.bmp").match(proposed.value(0)).hasMatch(),
             qPrintable(proposed.value(0)));
    QCOMPARE(QImageReader(answer).format(), QByteArray("jpeg"));

    // An unwritable folder: the operator is told.
    answer = QStringLiteral("/proc/no such folder/view.bmp");
    QStringList told;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&told] {
        if (auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget())) {
            told << box->findChild<QLabel*>() ->text();
            box->done(0);
        }
    });
    closer.start(20);
    m_panel->slotActSnapShot();
    closer.stop();
    QCOMPARE(told.size(), 1);
    SnapshotSaving::SetChooser(nullptr);
    surface->SetCaption(0, m_channels.at(0)->GetDeviceName(true));
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// A tab closed while its four channels play at speed 5.
void tst_PlaybackTab::closingWhilePlayingFast()
{
    SELVANTAV2::PlaybackPanel* kept = m_panel;
    m_panel = AddPlaybackTab();
    QVERIFY(m_panel);
    Prepare(QStringLiteral("recorder"));
    JOVPlayBackCtrlManager* manager = m_panel->GetCtrlManager();
    QTRY_VERIFY_WITH_TIMEOUT(manager->recEndSeconds() > manager->recStartSeconds() + 86400, kWaitMs);
    Click(SELVANTAV2::PlaybackPanel::Play);
    for (int step = 0; step < 4; ++step)
        Click(SELVANTAV2::PlaybackPanel::FastForward);
    QTRY_COMPARE_WITH_TIMEOUT(manager->GetPlaySpeed(), 5, kWaitMs);
    QTest::qWait(500);
    TabWidget* tabs = m_program.Window()->GetMainPanel(0)->GetTabWidget();
    QPointer<SELVANTAV2::PlaybackPanel> closing = m_panel;
    tabs->removeCurrentDisplay();
    QTRY_VERIFY(!closing);
    m_panel = kept;
    tabs->setCurrentWidget(m_panel);
}

// A login without the playback right closes the tab (a replacement comes when it was the
// only one); all rights keep it; a logout empties it.
void tst_PlaybackTab::loginsKeepOrCloseTheTab()
{
    Prepare(QStringLiteral("recorder"));
    LogIn(0xFFF);
    QCOMPARE(Views(), QStringLiteral("LGYD"));
    m_hub->Set_LoginUser(QString(), QString(), true);
    QTRY_COMPARE(Views(), QStringLiteral("----"));
    LogIn(0xFFF);
    TabWidget* tabs = m_program.Window()->GetMainPanel(0)->GetTabWidget();
    while (tabs->count() > 1) {
        tabs->setCurrentIndex(tabs->indexOf(m_panel) == 0 ? 1 : 0);
        tabs->removeCurrentDisplay();
    }
    QCOMPARE(tabs->currentDisplay(), static_cast<SELVANTAV2::DispPanel*>(m_panel));
    QPointer<SELVANTAV2::PlaybackPanel> panel = m_panel;
    LogIn(0x1 | 0x80);
    QTRY_VERIFY(!panel);
    m_panel = nullptr;
    // The tab widget's replacement, of a kind the user may open.
    QCOMPARE(tabs->count(), 1);
    QVERIFY(tabs->currentDisplay());
    QVERIFY(!qobject_cast<SELVANTAV2::PlaybackPanel*>(tabs->currentDisplay()));
    LogIn(0xFFF);
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

QTEST_MAIN(tst_PlaybackTab)
#include "tst_PlaybackTab.moc"
