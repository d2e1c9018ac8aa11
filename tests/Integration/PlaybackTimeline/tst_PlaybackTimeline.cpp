#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "CPBManage.h"
#include "CPlaybackRig.h"
#include "CRecorderEngineSetup.h"
#include "CRecorderPlayback.h"
#include "CRecorderRecordInfo.h"
#include "CRecorderSimulator.h"
#include "CRecorderWire.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "CamRecInfoGraphicsItem.h"
#include "ChannelNameRectItem.h"
#include "ConfigDatabaseFixture.h"
#include "QColorMessageBox.h"
#include "DispPanel.h"
#include "SqlFile.h"
#include "DeviceRecInfoScene.h"
#include "DeviceRecinfoView.h"
#include "JOVPlayBackCtrlManager.h"
#include "JOVPlayBackTimeRangeCtrl.h"
#include "KitRealPointer.h"
#include "PsButton.h"
#include "Scroll.h"
#include "ScrollGraphicsScene.h"
#include "ScrollGraphicsView.h"
#include "LineGraphicItem.h"
#include "BookMarkRegisterWidget.h"
#include "QTextColorButton.h"
#include "ThumbnailItem.h"
#include "TimeLineExportRangeItem.h"
#include "TimeLineGraphicsScene.h"
#include "TimeLineGraphicsView.h"
#include "stBookMarkItem.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int kWaitMs = 20000;
constexpr int kChannels = 4;
constexpr uint32_t kSearchClass = 127;
constexpr int kMinuteMapCode = 90;
constexpr int kThumbnailCode = 93;
// Playback and preview requests: a seek while playing or paused.
const int kSeekCodes[] = {14, 83, 84, 69, 85, 86};
constexpr int kRecorderIndex = CPlaybackRig::kRecorderIndex;
constexpr int kBarsWidth = 1200;

// Timeline seconds of a wall-clock date and time of the recorder.
quint64 Wall(const QDate& day, const QTime& time)
{
    return quint64(QDateTime(day, time, Qt::UTC).toSecsSinceEpoch());
}

QDateTime WallTime(quint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
}

const QDate kFirstDay(2017, 10, 28);

// The wall-clock fields of a control request: five or six 32-bit words from offset 20.
quint64 RequestWall(const QByteArray& packet, bool seconds)
{
    auto word = [&packet](int offset) { return int(CRecorderWire::Get32(packet, offset)); };
    return Wall(QDate(word(20), word(24), word(28)), QTime(word(32), word(36), seconds ? word(40) : 0));
}

// The wall-clock time a playback or preview request starts from.
quint64 SeekWall(const QByteArray& packet)
{
    auto byte = [&packet](int offset) { return int(uint8_t(packet.at(offset))); };
    return Wall(QDate(2000 + byte(24), byte(25), byte(26)), QTime(byte(27), byte(28), byte(29)));
}

QColor Centre(const QImage& image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

int Distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The largest colour distance between two pictures of one size.
int WorstDistance(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, Distance(a.pixelColor(x, y), b.pixelColor(x, y)));
    }
    return worst;
}

// A move with the left button held, as the window system sends it during a drag.
void MoveHeld(QWidget* viewport, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// FFmpeg's own decode and fast bilinear scale of one key frame to 125 x 78 BGRA.
QByteArray ReferenceThumbnail(const QByteArray& frame, bool h265, const QString& dir)
{
    const QString input = dir + (h265 ? "/key.h265" : "/key.h264");
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(frame) != frame.size())
        return {};
    file.close();
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-nostdin", "-i", input, "-frames:v", "1", "-vf",
                            "scale=125:78:flags=fast_bilinear", "-pix_fmt", "bgra", "-f", "rawvideo", "-"});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    return ffmpeg.readAllStandardOutput();
}

} // namespace

// The timeline model and the recording rows of a playback tab against the recorder simulator:
// a JSON scenario of four channels, two days with gaps, runs of every record kind and the
// day daylight saving time ends; the session is built as the playback tab builds it.
class tst_PlaybackTimeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void spanAndFirstMapFollowTheCatalogue();
    void lookupsEqualTheCatalogue();
    void rowsDrawEachRunAndMoveThePlayTime();
    void playbackMovesTheViewAndPauseFreezesIt();
    void commandsStepTheSpeed_data();
    void commandsStepTheSpeed();
    void bookmarksLiveInTheDatabase();
    void thumbnailsAreRequestedAndDecoded();
    void thumbnailRowPansAndPlays();
    void stripAndRangeControlOverTheRecorder();
    void timelineBarClickBookmarksAndExport();
    void stressWithDeviceChangesAndTeardown();

private:
    QSharedPointer<CYVOManage> PlaybackSession() const { return m_rig.PlaybackSession(); }
    std::list<_PLAYBACKDEVICEINFO> PlaybackSet() const { return m_rig.PlaybackSet(); }
    // Hands the session over and waits for the first span report to be handled.
    void Connect(const QSharedPointer<CYVOManage>& session);
    CRecorderRecord Search() const { return m_rig.simulator->Logins(kSearchClass).value(0); }
    QVector<QByteArray> SearchPackets(int code) const;
    // Seek requests in the order the recorder received them.
    QVector<QByteArray> SeekRequests() const;
    // Waits until the manager stored a map answer of the resolution.
    bool WaitForMap(quint64 time, quint64 range);
    int CatalogueKind(int channel, CRecorderRecordInfo::Slot slot, quint64 wall) const;
    // What FFmpeg makes of the channel's key frame at the wall-clock second, at 125 x 78.
    QImage ReferencePicture(int channel, quint64 wall);
    // Paused playback of [s, s + 1 h] on a timeline 1000 px wide with thumbnails on, above the
    // overview strip and the range control.
    void ShowHarness(QWidget& owner, quint64 s);

    TimeLineGraphicsView* m_timeline = nullptr;
    ScrollGraphicsView* m_strip = nullptr;
    JOVPlayBackTimeRangeCtrl* m_rangeControl = nullptr;

    QTemporaryDir m_clipDir;
    CRecorderScenario m_scenario;
    std::unique_ptr<CRecorderRecordInfo> m_info;
    CPlaybackRig m_rig;
};

void tst_PlaybackTimeline::initTestCase()
{
    CConnectionWarningGuard::Install();
    QVERIFY(CKitTestEnvironment::Skin());
    QVERIFY(m_clipDir.isValid());
    QFile file(qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/tests/Integration/PlaybackTimeline/timeline-scenario.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    QVERIFY2(m_scenario.FromJson(QJsonDocument::fromJson(file.readAll()).object(), m_clipDir.path(), error),
             qPrintable(error));
}

void tst_PlaybackTimeline::init()
{
    QVERIFY(m_rig.Start(m_scenario, {"Lobby", "Gate", "Yard", "Dock"}));
    m_info = std::make_unique<CRecorderRecordInfo>(m_rig.simulator->Scenario());
}

void tst_PlaybackTimeline::cleanup()
{
    m_rig.Stop();
    m_info.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_PlaybackTimeline::Connect(const QSharedPointer<CYVOManage>& session)
{
    QVERIFY(m_rig.Connect(session));
}

QVector<QByteArray> tst_PlaybackTimeline::SearchPackets(int code) const
{
    return Search().Packets(CRecorderWire::Control, code);
}

QVector<QByteArray> tst_PlaybackTimeline::SeekRequests() const
{
    QVector<QByteArray> requests;
    for (const QByteArray& packet : Search().Packets(CRecorderWire::Control)) {
        const int code = int(CRecorderWire::Get32(packet, 12));
        if (std::find(std::begin(kSeekCodes), std::end(kSeekCodes), code) != std::end(kSeekCodes))
            requests.append(packet);
    }
    return requests;
}

bool tst_PlaybackTimeline::WaitForMap(quint64 time, quint64 range)
{
    QSignalSpy stored(m_rig.manager.get(), &JOVPlayBackCtrlManager::updateRecInfo);
    if (!m_rig.manager->requestDeviceRecInfo(time, range))
        return false;
    return stored.wait(kWaitMs);
}

int tst_PlaybackTimeline::CatalogueKind(int channel, CRecorderRecordInfo::Slot slot, quint64 wall) const
{
    return m_info->Kind(channel, slot, WallTime(wall));
}

// The span is the catalogue's first and last wall-clock second, the view shrinks into it with
// the play time in its middle, and the first map asked is a 1-minute map of the view, whose
// wall-clock start the recorder sees; a calendar day asks for 26 hours.
void tst_PlaybackTimeline::spanAndFirstMapFollowTheCatalogue()
{
    const CRecorderRecordInfo info(m_rig.simulator->Scenario());
    const CRecorderClock clock = m_rig.simulator->Scenario().Clock();
    const quint64 first = quint64(clock.Wall(info.First()).toSecsSinceEpoch());
    const quint64 last = quint64(clock.Wall(info.Last()).toSecsSinceEpoch());
    QCOMPARE(m_rig.manager->recStartSeconds(), first);
    QCOMPARE(m_rig.manager->recEndSeconds(), last);
    QCOMPARE(m_rig.manager->viewStartTime(), last - 3600);
    QCOMPARE(m_rig.manager->viewEndTime(), last);
    QCOMPARE(m_rig.manager->playTime(), last - 1800);
    QTRY_VERIFY_WITH_TIMEOUT(!SearchPackets(kMinuteMapCode).isEmpty(), kWaitMs);
    const QByteArray request = SearchPackets(kMinuteMapCode).first();
    QCOMPARE(RequestWall(request, false), last - 3600);
    QCOMPARE(CRecorderWire::Get32(request, 40), 3u);

    QSignalSpy requested(m_rig.manager.get(), &JOVPlayBackCtrlManager::requestRecInfo);
    m_rig.manager->setViewTime(Wall(kFirstDay, QTime(6, 30)), 0, true);
    QCOMPARE(requested.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(SearchPackets(kMinuteMapCode).size(), 2, kWaitMs);
    const QByteArray day = SearchPackets(kMinuteMapCode).last();
    QCOMPARE(RequestWall(day, false), Wall(kFirstDay, QTime(6, 30)));
    QCOMPARE(CRecorderWire::Get32(day, 40), 26u);
}

// Every minute of two hours, every half hour of a day and every day of a month answer the
// catalogue's kind for every channel.
void tst_PlaybackTimeline::lookupsEqualTheCatalogue()
{
    const quint64 from = Wall(kFirstDay, QTime(10, 0));
    QVERIFY(WaitForMap(from, 7200));
    for (int channel = 0; channel < kChannels; ++channel) {
        for (quint64 t = from; t < from + 7200; t += 60) {
            bool flag = true;
            QCOMPARE(m_rig.manager->getDevice1MinRecInfo(channel, t, &flag),
                     CatalogueKind(channel, CRecorderRecordInfo::kMinute, t));
            QVERIFY(!flag);
        }
    }
    const quint64 day = Wall(kFirstDay, QTime(0, 0));
    QVERIFY(WaitForMap(day, 86401));
    for (int channel = 0; channel < kChannels; ++channel) {
        for (quint64 t = day; t <= day + 86401; t += 1800)
            QCOMPARE(m_rig.manager->getDevice30MinRecInfo(channel, t),
                     CatalogueKind(channel, CRecorderRecordInfo::kHalfHour, t) != 0);
    }
    const quint64 month = Wall(QDate(2017, 10, 1), QTime(0, 0));
    QVERIFY(WaitForMap(month, 2592001));
    for (int channel = 0; channel < kChannels; ++channel) {
        for (quint64 t = month; t <= month + 2592001; t += 86400)
            QCOMPARE(m_rig.manager->getDevice1DayRecInfo(channel, t), CatalogueKind(channel, CRecorderRecordInfo::kDay, t));
    }
    // Channel -1 answers the first channel with a recording.
    bool flag = false;
    QCOMPARE(m_rig.manager->getDevice1DayRecInfo(-1, day), CatalogueKind(0, CRecorderRecordInfo::kDay, day));
    QCOMPARE(m_rig.manager->getDevice1MinRecInfo(0, month, &flag), 0);
}

// The rows name the channels, draw every catalogue run with its kind's picture where x(t)
// puts it, and the play line at the play time; a click moves the play time and seeks on
// release; the wheel zooms over the bars and scrolls over the names.
void tst_PlaybackTimeline::rowsDrawEachRunAndMoveThePlayTime()
{
    QWidget window;
    DeviceRecinfoView view(m_rig.manager.get(), CKitTestEnvironment::Skin(), &window);
    view.changeDeviceInfo(m_rig.manager->getDeviceInfo());
    window.resize(CamRecInfoGraphicsItem::kNameWidth + kBarsWidth + 20, kChannels * 22);
    view.setGeometry(0, 0, window.width(), kChannels * 22);
    view.recInfoScene()->recinfoRectUpdate(QRectF(0, 0, kBarsWidth, 30));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const quint64 s = Wall(kFirstDay, QTime(9, 30));
    const quint64 e = Wall(kFirstDay, QTime(12, 30));
    m_rig.manager->setViewTime(s, e);
    QVERIFY(WaitForMap(s, e - s));
    m_rig.manager->setCurrPlayTime(Wall(kFirstDay, QTime(11, 0)));
    QCoreApplication::processEvents();
    const QImage grab = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, "playback-recording-rows.png"));

    const QList<ChannelNameRectItem*>& cells = view.recInfoScene()->nameCells();
    QCOMPARE(cells.size(), kChannels);
    for (int channel = 0; channel < kChannels; ++channel)
        QCOMPARE(cells.at(channel)->m_strName, m_rig.setup->cameras.at(channel)->GetDeviceName(true));

    // Each kind's picture, as the bars draw it, told apart by its centre colour.
    GUI_SKIN::CSkinEntry* skin = CKitTestEnvironment::Skin();
    const QMap<int, QColor> kinds{{19, Centre(skin->get_pixmap_image(54)->pixmap->toImage())},
                                  {20, Centre(skin->get_pixmap_image(53)->pixmap->toImage())},
                                  {21, Centre(skin->get_pixmap_image(56)->pixmap->toImage())},
                                  {1, Centre(skin->get_pixmap_image(55)->pixmap->toImage())}};
    const QColor background(6, 15, 22);
    auto classify = [&](const QColor& pixel) {
        int best = 0;
        int distance = Distance(pixel, background);
        for (auto it = kinds.begin(); it != kinds.end(); ++it) {
            if (Distance(pixel, it.value()) < distance) {
                distance = Distance(pixel, it.value());
                best = it.key();
            }
        }
        return best;
    };
    auto pictureOf = [](int kind) { return kind == 19 || kind == 23 ? 19 : kind == 20 || kind == 21 ? kind : kind ? 1 : 0; };
    const double secondsPerPixel = double(e - s) / kBarsWidth;
    // A run of one kind is its picture from x(start) truncated, as wide as x(end) - x(start)
    // truncated; the pixel after a run that ends between two pixels shows the background.
    auto x = [&](quint64 t) { return double(std::min(t, e) - s) * kBarsWidth / double(e - s); };
    const int playLine = int(view.recInfoScene()->timeToPos(m_rig.manager->playTime())) - CamRecInfoGraphicsItem::kNameWidth;
    for (int channel = 0; channel < kChannels; ++channel) {
        std::vector<int> expected(kBarsWidth, 0);
        quint64 runStart = s;
        int runKind = 0;
        for (quint64 t = s - s % 60; t <= e; t += 60) {
            const int kind = t < e ? CatalogueKind(channel, CRecorderRecordInfo::kMinute, t) : 0;
            if (kind == runKind)
                continue;
            if (runKind) {
                const int from = int(x(runStart));
                for (int column = from; column < from + int(x(std::min(t, e)) - x(runStart)); ++column)
                    expected[size_t(column)] = pictureOf(runKind);
            }
            runStart = std::max(t, s);
            runKind = kind;
        }
        const int y = channel * 22 + 11;
        for (int column = 0; column < kBarsWidth; ++column) {
            if (column == playLine)
                continue;
            const int screenX = CamRecInfoGraphicsItem::kNameWidth + column;
            QVERIFY2(classify(grab.pixelColor(screenX, y)) == expected[size_t(column)],
                     qPrintable(QString("channel %1 x %2 (%3) expected %4")
                                    .arg(channel)
                                    .arg(column)
                                    .arg(WallTime(s + quint64(column * secondsPerPixel)).toString(Qt::ISODate))
                                    .arg(expected[size_t(column)])));
        }
    }
    const LineGraphicItem* line = view.recInfoScene()->playLine();
    QVERIFY(line->isVisible());
    QCOMPARE(int(line->x()), int(CamRecInfoGraphicsItem::kNameWidth + (m_rig.manager->playTime() - s) / secondsPerPixel));

    // A click sets the play time at t(x); the recorder is asked to seek on the release only.
    const int seeksBefore = SeekRequests().size();
    const QPoint click(CamRecInfoGraphicsItem::kNameWidth + 400, 30);
    const quint64 clicked = view.recInfoScene()->posToTime(click.x());
    QCOMPARE(clicked, s + quint64(400 * secondsPerPixel));
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, click);
    QCOMPARE(m_rig.manager->playTime(), clicked);
    QVERIFY(m_rig.manager->m_bPlayHandleDragged);
    QTest::qWait(300);
    QCOMPARE(SeekRequests().size(), seeksBefore);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, click);
    QVERIFY(!m_rig.manager->m_bPlayHandleDragged);
    QTRY_VERIFY_WITH_TIMEOUT(SeekRequests().size() > seeksBefore, kWaitMs);
    QCOMPARE(SeekWall(SeekRequests().last()), clicked);

    // The wheel: over the bars a zoom request without scrolling, over the names a scroll.
    view.setMinimumHeight(0);
    view.resize(view.width(), 50);
    QSignalSpy wheel(&view, &DeviceRecinfoView::signalMouseWheel);
    auto turn = [&view](int x) {
        QWheelEvent event(QPointF(x, 20), view.viewport()->mapToGlobal(QPoint(x, 20)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    turn(CamRecInfoGraphicsItem::kNameWidth + 100);
    QCOMPARE(wheel.count(), 1);
    QCOMPARE(wheel.first().first().toInt(), -120);
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    turn(100);
    QCOMPARE(wheel.count(), 1);
    QVERIFY(view.verticalScrollBar()->value() > 0);
}

// Played from two seconds before the view's end, the view moves to end one second after the
// play time; a pause freezes play time and view.
void tst_PlaybackTimeline::playbackMovesTheViewAndPauseFreezesIt()
{
    const quint64 start = Wall(kFirstDay, QTime(15, 0));
    m_rig.manager->setViewTime(start, start + 3600);
    m_rig.manager->setCurrPlayTime(start + 3598);
    QVERIFY(m_rig.manager->ForwardPlay());
    QTRY_VERIFY_WITH_TIMEOUT(m_rig.manager->viewStartTime() > start, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.manager->viewEndTime(), m_rig.manager->playTime() + 1, kWaitMs);
    QCOMPARE(m_rig.manager->viewEndTime() - m_rig.manager->viewStartTime(), quint64(3600));
    m_rig.manager->pause();
    QTest::qWait(1200);
    const quint64 frozenPlay = m_rig.manager->playTime();
    const quint64 frozenEnd = m_rig.manager->viewEndTime();
    QTest::qWait(1500);
    QCOMPARE(m_rig.manager->playTime(), frozenPlay);
    QCOMPARE(m_rig.manager->viewEndTime(), frozenEnd);
    QCOMPARE(m_rig.manager->GetPlaySpeed(), 0);
}

void tst_PlaybackTimeline::commandsStepTheSpeed_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("faster");
    QTest::addColumn<int>("speedBefore");
    QTest::addColumn<int>("speedAfter");

    QTest::newRow("forward 5, faster: nothing") << true << 5 << false << true << 5 << 5;
    QTest::newRow("forward 3, faster") << true << 3 << false << true << 3 << 4;
    QTest::newRow("paused at 3, faster: slower") << true << 3 << true << true << 0 << 2;
    QTest::newRow("backward 1, faster: forward 1") << false << 1 << false << true << -1 << 1;
    QTest::newRow("backward 3, faster: slower") << false << 3 << false << true << -3 << -2;
    QTest::newRow("forward 1, rewind: backward 1") << true << 1 << false << false << 1 << -1;
    QTest::newRow("backward 5, rewind: nothing") << false << 5 << false << false << -5 << -5;
}

// Speed steps as the playback manager turns them into requests to the recorder.
void tst_PlaybackTimeline::commandsStepTheSpeed()
{
    QFETCH(bool, forward);
    QFETCH(int, level);
    QFETCH(bool, paused);
    QFETCH(bool, faster);
    QFETCH(int, speedBefore);
    QFETCH(int, speedAfter);
    CPBManage* playback = m_rig.manager->getPBManagePtr();
    if (forward)
        playback->Forward(1);
    else
        playback->Backward(1);
    playback->Speed(level);
    if (paused)
        playback->Pause(true);
    QCOMPARE(m_rig.manager->GetPlaySpeed(), speedBefore);
    if (faster)
        m_rig.manager->FastForward();
    else
        m_rig.manager->FastRewind();
    if (paused)
        QCOMPARE(playback->GetSpeed(), speedAfter);
    else
        QCOMPARE(m_rig.manager->GetPlaySpeed(), speedAfter);

    m_rig.manager->setCurrPlayTime(m_rig.manager->recEndSeconds() + 5000);
    QCOMPARE(m_rig.manager->playTime(), m_rig.manager->recEndSeconds());
}

// Bookmarks are rows of the configuration database: written on insert (a second one at the
// same second refused before any write), read again after another session, deleted with
// their row; on a read-only database nothing changes.
void tst_PlaybackTimeline::bookmarksLiveInTheDatabase()
{
    Database::QConfigDatabase& database = m_rig.database->Database();
    const quint64 at = Wall(kFirstDay, QTime(10, 15));
    auto* item = new stBookMarkItem;
    item->m_strName = QStringLiteral("Van at the gate");
    QVERIFY(m_rig.manager->insertBookMark(at, item));
    QList<tagBookmarkStruct> rows;
    QVERIFY(database.selectTblBookmarks(rows, kRecorderIndex));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().bookmark_name, QStringLiteral("Van at the gate"));
    QCOMPARE(rows.first().datetime, at);
    QCOMPARE(rows.first().device_channel, -1);
    QCOMPARE(item->m_nBookmarkIndex, rows.first().bookmark_index);

    stBookMarkItem second;
    second.m_strName = QStringLiteral("again");
    QVERIFY(!m_rig.manager->insertBookMark(at, &second));
    rows.clear();
    QVERIFY(database.selectTblBookmarks(rows));
    QCOMPARE(rows.size(), 1);

    // Another session and back (a new one, as the playback tab makes): the bookmarks come from
    // the database.
    Connect(PlaybackSession());
    m_rig.session = PlaybackSession();
    Connect(m_rig.session);
    QVERIFY(m_rig.manager->findBookMark(at));
    const stBookMarkItem* loaded = m_rig.manager->bookMarks().at(at);
    QCOMPARE(loaded->m_strName, QStringLiteral("Van at the gate"));
    const int index = loaded->m_nBookmarkIndex;

    // A database that refuses the writes: insert and delete fail and change nothing.
    {
        SqlFile file(m_rig.database->Path());
        QVERIFY(file.RefuseInserts("tbl_bookmarks", "bookmark_name", "refused"));
        QVERIFY(file.RefuseDeletes("tbl_bookmarks", "bookmark_name", "Van at the gate"));
    }
    QWidget owner;
    m_rig.setup->config->SetSvContainer(CKitTestEnvironment::Container());
    m_rig.manager->setOwnerPanel(&owner);
    {
        QSignalSpy failures(m_rig.manager.get(), &JOVPlayBackCtrlManager::bookmarkStoreFailed);
        stBookMarkItem third;
        third.m_strName = QStringLiteral("refused");
        QVERIFY(!m_rig.manager->insertBookMark(at + 60, &third));
        QVERIFY(!m_rig.manager->findBookMark(at + 60));
        QVERIFY(!m_rig.manager->deleteBookMark(at, index));
        QVERIFY(m_rig.manager->findBookMark(at));
        QCOMPARE(failures.count(), 2);
        // The operator is told, once per failure.
        int boxes = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QColorMessageBox*>(widget); box && box->isVisible()) {
                ++boxes;
                box->close();
            }
        }
        QCOMPARE(boxes, 2);
        rows.clear();
        QVERIFY(database.selectTblBookmarks(rows));
        QCOMPARE(rows.size(), 1);
    }
    {
        SqlFile file(m_rig.database->Path());
        QVERIFY(file.Exec("DROP TRIGGER refuse_INSERT_tbl_bookmarks; DROP TRIGGER refuse_DELETE_tbl_bookmarks"));
    }

    QVERIFY(m_rig.manager->deleteBookMark(at, index));
    QVERIFY(!m_rig.manager->findBookMark(at));
    rows.clear();
    QVERIFY(database.selectTblBookmarks(rows));
    QVERIFY(rows.isEmpty());
}

// With an interval of 300 s, a request of [D + 1000, D + 5000] asks the recorder for 16
// pictures from D + 900; a repeat asks nothing; a channel change clears first. The picture
// arrives at 125 x 78 and an item shows what FFmpeg makes of the recorder's key frame.
QImage tst_PlaybackTimeline::ReferencePicture(int channel, quint64 wall)
{
    CRecorderPlayback playback(m_rig.simulator->Scenario());
    CRecorderPlayback::Frame key;
    if (!playback.KeyFrameAt(channel, m_rig.simulator->Scenario().Clock().Instant(WallTime(wall), false), false, key))
        return {};
    const QByteArray reference =
        ReferenceThumbnail(key.clip->Units().at(key.unit).bytes, channel >= 2, m_clipDir.path());
    if (reference.size() != ThumbnailItem::kBytes)
        return {};
    return QImage(reinterpret_cast<const uchar*>(reference.constData()), 125, 78, QImage::Format_RGB32).copy();
}

void tst_PlaybackTimeline::thumbnailsAreRequestedAndDecoded()
{
    connect(m_rig.manager.get(), &JOVPlayBackCtrlManager::getThumbnailTimeoffset, this, [] { return quint64(300); });
    QSignalSpy pictures(m_rig.manager.get(), &JOVPlayBackCtrlManager::receviceThumbnailData);
    QSignalSpy cleared(m_rig.manager.get(), &JOVPlayBackCtrlManager::clearThumbnail);
    ThumbnailItem item(m_rig.manager.get());
    QByteArray shown;
    connect(m_rig.manager.get(), &JOVPlayBackCtrlManager::receviceThumbnailData, this,
            [&item, &shown](quint64 time, uchar* data, int length) {
                item.setPixmapData(data, length);
                item.setPictureTime(time);
                shown = QByteArray(reinterpret_cast<const char*>(data), length);
            });
    const quint64 day = Wall(kFirstDay, QTime(0, 0));
    m_rig.manager->requestThumbnail(day + 1000, day + 5000, -1);
    QTRY_COMPARE_WITH_TIMEOUT(SearchPackets(kThumbnailCode).size(), 1, kWaitMs);
    const QByteArray request = SearchPackets(kThumbnailCode).first();
    QCOMPARE(RequestWall(request, true), day + 900);
    QCOMPARE(CRecorderWire::Get32(request, 44), 300u);
    QCOMPARE(CRecorderWire::Get32(request, 48), 16u);
    QCOMPARE(CRecorderWire::Get32(request, 52), 0u);
    QCOMPARE(cleared.count(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() > 0, kWaitMs);
    QCOMPARE(pictures.first().at(2).toInt(), ThumbnailItem::kBytes);
    const QImage expected = ReferencePicture(0, day + 900);
    QVERIFY(!expected.isNull());
    const QImage drawn = item.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), QSize(125, 78));
    const int worst = WorstDistance(drawn, expected);
    QVERIFY2(worst <= 24, qPrintable(QString::number(worst)));

    m_rig.manager->requestThumbnail(day + 1000, day + 5000, -1);
    QTest::qWait(300);
    QCOMPARE(SearchPackets(kThumbnailCode).size(), 1);
    m_rig.manager->setThumbnailChannel(2);
    m_rig.manager->requestThumbnail(day + 1000, day + 5000, -1);
    QCOMPARE(cleared.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(SearchPackets(kThumbnailCode).size(), 2, kWaitMs);
    QCOMPARE(CRecorderWire::Get32(SearchPackets(kThumbnailCode).last(), 52), 2u);
}

void tst_PlaybackTimeline::ShowHarness(QWidget& owner, quint64 s)
{
    owner.resize(1001, 240);
    m_rig.manager->setOwnerPanel(&owner);
    m_rig.setup->config->SetSvContainer(CKitTestEnvironment::Container());
    m_rig.manager->setShowThumbnail(true);
    m_rig.manager->setViewTime(s, s + 3600);
    m_rig.manager->setCurrPlayTime(s + 1800);
    QVERIFY(m_rig.manager->ForwardPlay());
    m_rig.manager->pause();
    m_timeline = new TimeLineGraphicsView(m_rig.manager.get(), CKitTestEnvironment::Skin(), &owner);
    m_timeline->setGeometry(0, 0, 1001, 164);
    m_timeline->setFixedHeight(164);
    m_strip = new ScrollGraphicsView(m_rig.manager.get(), &owner);
    m_strip->setGeometry(0, 170, 1001, 20);
    m_rangeControl = new JOVPlayBackTimeRangeCtrl(m_rig.manager.get(), CKitTestEnvironment::Skin(), &owner);
    m_rangeControl->move(0, 200);
    // As the control area wires them.
    connect(m_rangeControl, &JOVPlayBackTimeRangeCtrl::changeSliderValue, m_timeline->timelineScene(),
            &TimeLineGraphicsScene::updateViewRange);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QCOMPARE(m_timeline->timelineScene()->sceneRect(), QRectF(0, 0, 1000, 164));
    QCOMPARE(m_strip->scrollScene()->sceneRect().width(), 1000.0);
}

// Thumbnails over the recorder: 32 items 126 px apart in 453-s slots, each slot in view shows
// what FFmpeg makes of the recorder's key frame there; a drag of the ruler by two slots keeps
// the pictures still in view and asks once, 300 ms after the last move; a click on a picture
// plays from its time.
void tst_PlaybackTimeline::thumbnailRowPansAndPlays()
{
    // Channel 0 records from 14:00 to 23:00 on the recorder's clock.
    const quint64 h = 453;
    const quint64 s = (Wall(kFirstDay, QTime(15, 0)) / h + 1) * h;
    QWidget owner;
    ShowHarness(owner, s);
    TimeLineGraphicsScene* scene = m_timeline->timelineScene();
    QCOMPARE(scene->getThumbnailTimeoffset(), h);
    QTRY_COMPARE_WITH_TIMEOUT(SearchPackets(kThumbnailCode).size(), 1, kWaitMs);
    const QByteArray request = SearchPackets(kThumbnailCode).first();
    const quint64 first = RequestWall(request, true);
    QCOMPARE(first, s);
    QCOMPARE(CRecorderWire::Get32(request, 44), uint32_t(h));
    const int count = int(CRecorderWire::Get32(request, 48));
    QCOMPARE(count, int((s + 3600 - (s + 3600) % h + 2 * h - s) / h + 1));

    // Every item whose slot lies in view shows the picture of its slot.
    auto inView = [this](const ThumbnailItem* item) {
        return item->isVisible() && m_rig.manager->viewContain(item->rangeStart() + 453 / 2);
    };
    // Whether every item in view shows a picture; there are eight before the pan, seven after.
    auto allShown = [&](int expected) {
        int inside = 0;
        for (int i = 0; i < TimeLineGraphicsScene::kThumbnailCount; ++i) {
            const ThumbnailItem* item = scene->thumbnailItem(i);
            if (inView(item) && !item->pictureTime())
                return false;
            inside += inView(item);
        }
        return inside == expected;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allShown(8), kWaitMs);
    QTest::qWait(500);
    QImage grab = m_timeline->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, "timeline-thumbnails-over-recorder.png"));
    QSet<qint64> distinct;
    std::map<ThumbnailItem*, std::pair<quint64, qint64>> kept;
    for (int i = 0; i < TimeLineGraphicsScene::kThumbnailCount; ++i) {
        ThumbnailItem* item = scene->thumbnailItem(i);
        QVERIFY(item->isVisible());
        const int slot = int((item->rangeStart() + h / 2 - s) / h);
        if (!inView(item))
            continue;
        QVERIFY2(item->pictureTime() != 0, qPrintable(QString::number(slot)));
        QVERIFY(item->isContainTime(item->pictureTime()));
        QCOMPARE(item->pos().x(), scene->timeToPos(s + h) - 189 + 126.0 * slot);
        QCOMPARE(item->pos().y(), 61.0);
        const quint64 asked = first + (item->pictureTime() - first + h / 2) / h * h;
        const QImage expected = ReferencePicture(0, asked);
        QVERIFY(!expected.isNull());
        const QImage drawn = item->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(WorstDistance(drawn, expected) <= 24, qPrintable(QString::number(slot)));
        distinct.insert(qint64(qHash(QByteArray(reinterpret_cast<const char*>(drawn.constBits()), drawn.sizeInBytes()))));
        kept[item] = {item->pictureTime(), item->pixmap().cacheKey()};
    }
    QVERIFY(distinct.size() >= 2);

    // Dragging the ruler 252 px left moves the view 908 s: two slots on from a slot boundary.
    QWidget* viewport = m_timeline->viewport();
    QElapsedTimer sinceMove;
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(700, 20));
    for (int x = 664; x >= 448; x -= 36) {
        // Posted events only, no timers: the 300-ms pause that asks cannot pass between two
        // moves however slow the machine is.
        QCoreApplication::sendPostedEvents();
        sinceMove.start();
        MoveHeld(viewport, QPoint(x, 20));
        for (const auto& [item, picture] : kept) {
            if (!inView(item))
                continue;
            QCOMPARE(item->pictureTime(), picture.first);
            QCOMPARE(item->pixmap().cacheKey(), picture.second);
        }
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(448, 20));
    QCOMPARE(m_rig.manager->viewStartTime(), s + 908);
    QCOMPARE(SearchPackets(kThumbnailCode).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(SearchPackets(kThumbnailCode).size(), 2, kWaitMs);
    QVERIFY2(sinceMove.elapsed() >= 290, qPrintable(QString::number(sinceMove.elapsed())));
    QCOMPARE(RequestWall(SearchPackets(kThumbnailCode).last(), true), s + 2 * h);
    QTest::qWait(600);
    QCOMPARE(SearchPackets(kThumbnailCode).size(), 2);
    int still = 0;
    for (const auto& [item, picture] : kept) {
        if (!inView(item))
            continue;
        ++still;
        QCOMPARE(item->pictureTime(), picture.first);
    }
    QCOMPARE(still, 5);
    QTRY_VERIFY_WITH_TIMEOUT(allShown(7), kWaitMs);

    // A click on a picture plays from its time: one seek there, after the release.
    ThumbnailItem* target = nullptr;
    for (int i = 0; i < TimeLineGraphicsScene::kThumbnailCount && !target; ++i) {
        ThumbnailItem* item = scene->thumbnailItem(i);
        if (inView(item) && item->pictureTime() && item->sceneBoundingRect().center().x() > 300)
            target = item;
    }
    QVERIFY(target);
    const quint64 pictureTime = target->pictureTime();
    const int seeksBefore = SeekRequests().size();
    const QPoint on = m_timeline->mapFromScene(target->sceneBoundingRect().center());
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, on);
    QCOMPARE(SeekRequests().size(), seeksBefore);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, on);
    QCOMPARE(m_rig.manager->playTime(), pictureTime);
    QTRY_COMPARE_WITH_TIMEOUT(SeekRequests().size(), seeksBefore + 1, kWaitMs);
    QCOMPARE(SeekWall(SeekRequests().last()), pictureTime);
}

// The strip and the range control beside the timeline over the recorder: a release on the
// strip asks the recorder for the map of the new view and for its thumbnails; zoom out on the
// range control widens the timeline to 4 h.
void tst_PlaybackTimeline::stripAndRangeControlOverTheRecorder()
{
    const quint64 s = Wall(kFirstDay, QTime(17, 0));
    QWidget owner;
    ShowHarness(owner, s);
    QTRY_COMPARE_WITH_TIMEOUT(SearchPackets(kThumbnailCode).size(), 1, kWaitMs);
    QTest::qWait(500);
    const int maps = SearchPackets(kMinuteMapCode).size();
    ScrollGraphicsScene* strip = m_strip->scrollScene();
    const QPoint at(int(strip->thumb()->x()) - 15, 9);
    QTest::mousePress(m_strip->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const quint64 start = m_rig.manager->viewStartTime();
    QVERIFY(start < s);
    QCOMPARE(m_rig.manager->viewEndTime(), start + 3600);
    QTest::mouseRelease(m_strip->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE_WITH_TIMEOUT(SearchPackets(kMinuteMapCode).size(), maps + 1, kWaitMs);
    QCOMPARE(RequestWall(SearchPackets(kMinuteMapCode).last(), false), start - start % 60);
    QTRY_COMPARE_WITH_TIMEOUT(SearchPackets(kThumbnailCode).size(), 2, kWaitMs);
    QCOMPARE(RequestWall(SearchPackets(kThumbnailCode).last(), true), start - start % 453);

    QTest::mouseClick(m_rangeControl->zoomOutButton(), Qt::LeftButton);
    QCOMPARE(m_rangeControl->rangeLabel()->text(), QString("4H"));
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.manager->viewEndTime() - m_rig.manager->viewStartTime(), quint64(14400), 3000);
    QCoreApplication::processEvents();
    QCOMPARE(strip->thumb()->boundingRect().width(),
             std::max(10.0, 14400.0 * 1000 / double(m_rig.manager->recEndSeconds() - m_rig.manager->recStartSeconds())));
    QTRY_COMPARE_WITH_TIMEOUT(SearchPackets(kThumbnailCode).size(), 3, kWaitMs);
    QTest::qWait(1500);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(owner.grab().toImage(), "playback-timeline-harness.png"));
}

// The timeline over the recorder: the bar follows the catalogue on any channel, a click seeks
// once on release, bookmarks are named in the dialog and deleted from their menu, and the
// export box sits between the handles.
void tst_PlaybackTimeline::timelineBarClickBookmarksAndExport()
{
    QWidget owner;
    owner.resize(1200, 600);
    m_rig.manager->setOwnerPanel(&owner);
    m_rig.setup->config->SetSvContainer(CKitTestEnvironment::Container());
    const quint64 s = Wall(kFirstDay, QTime(9, 30));
    m_rig.manager->setViewTime(s, s + 3600);
    m_rig.manager->setCurrPlayTime(s + 1800);
    QVERIFY(m_rig.manager->ForwardPlay());
    m_rig.manager->pause();
    QVERIFY(!m_rig.manager->IsStop());
    TimeLineGraphicsView view(m_rig.manager.get(), CKitTestEnvironment::Skin(), nullptr);
    TimeLineGraphicsScene* scene = view.timelineScene();
    view.resize(1001, 83);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(WaitForMap(s, 3600));
    const quint64 p = m_rig.manager->playTime();
    m_rig.manager->setCurrPlayTime(s + 3600 + 600);
    QCoreApplication::processEvents();
    QImage grab = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, "timeline-over-recorder.png"));
    auto anyChannel = [this](quint64 t) {
        for (int channel = 0; channel < kChannels; ++channel)
            if (CatalogueKind(channel, CRecorderRecordInfo::kMinute, t))
                return true;
        return false;
    };
    const QColor background(6, 15, 22);
    for (int x = 0; x < 1000; ++x) {
        const quint64 at = s + quint64((x + 0.5) * 3.6);
        const bool recorded = anyChannel(at);
        if (recorded != anyChannel(s + quint64(std::max(0.0, (x - 1.0) * 3.6)))
            || recorded != anyChannel(std::min(s + quint64((x + 2.0) * 3.6), s + 3599)))
            continue;
        QVERIFY2((Distance(grab.pixelColor(x, 70), background) > 6) == recorded, qPrintable(QString::number(x)));
    }

    // A click below the bar's top: one seek, on release, to the clicked second. The picture of
    // the jump past the view may land while the button is held; the view stays put.
    QTRY_COMPARE_WITH_TIMEOUT(SeekWall(SeekRequests().last()), s + 4200, kWaitMs);
    const int seeksBefore = SeekRequests().size();
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 70));
    QTest::qWait(300);
    QCOMPARE(SeekRequests().size(), seeksBefore);
    m_rig.manager->getPBManagePtr()->SetPlaybackTimeCore(WallTime(s + 4200), true);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.manager->playTime(), s + 4200, kWaitMs);
    QCOMPARE(m_rig.manager->viewStartTime(), s);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 70));
    QTRY_COMPARE_WITH_TIMEOUT(SeekRequests().size(), seeksBefore + 1, kWaitMs);
    QCOMPARE(SeekWall(SeekRequests().last()), s + 900);
    m_rig.manager->pause();
    m_rig.manager->setCurrPlayTime(p);
    // This seek follows every seek of the click.
    QTRY_COMPARE_WITH_TIMEOUT(SeekRequests().size(), seeksBefore + 2, kWaitMs);
    QCOMPARE(SeekWall(SeekRequests().last()), p);
    const quint64 at = m_rig.manager->playTime();

    // Four stored: the dialog proposes number five; Save pins the play second with a row.
    for (int i = 1; i <= 4; ++i) {
        auto* stored = new stBookMarkItem;
        stored->m_strName = QString("stored %1").arg(i);
        QVERIFY(m_rig.manager->insertBookMark(s + 60 * quint64(i), stored));
    }
    BookMarkRegisterWidget* dialog = scene->registerDialog();
    QString proposed;
    auto answer = [&](int button, const QString& typed) {
        QTimer::singleShot(0, dialog, [&, button, typed]() {
            proposed = dialog->nameEdit()->text();
            dialog->nameEdit()->setText(typed);
            QTest::mouseClick(dialog->button(button), Qt::LeftButton);
        });
    };
    QList<tagBookmarkStruct> rows;
    const int itemsBefore = scene->items().size();
    answer(1, "not kept");
    scene->addBookMark();
    QCOMPARE(proposed, QString("Bookmark #5"));
    QVERIFY(!m_rig.manager->findBookMark(at));
    QCOMPARE(scene->items().size(), itemsBefore);
    answer(0, "Dock lorry");
    scene->addBookMark();
    QVERIFY(m_rig.manager->findBookMark(at));
    stBookMarkItem* pin = m_rig.manager->bookMarks().at(at);
    QCOMPARE(pin->scene(), scene);
    QCOMPARE(pin->pixmap().cacheKey(), CKitTestEnvironment::Skin()->get_pixmap_image(5)->pixmap->cacheKey());
    QVERIFY(std::abs(pin->sceneBoundingRect().center().x() - scene->timeToPos(at)) <= 1);
    QVERIFY(m_rig.database->Database().selectTblBookmarks(rows, kRecorderIndex));
    QCOMPARE(rows.size(), 5);
    proposed.clear();
    answer(0, "twice");
    scene->addBookMark();
    QVERIFY(proposed.isEmpty());
    QCoreApplication::processEvents();

    // "&Delete" takes the pin out at once and the row once the menu has closed; a database
    // that keeps the row gets the pin back.
    auto deleteThroughMenu = [&](bool* outAtOnce) {
        QTimer::singleShot(50, &view, [&, outAtOnce]() {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->actions().first()->text(), QString("&Delete"));
            menu->actions().first()->trigger();
            *outAtOnce = pin->scene() == nullptr && m_rig.manager->findBookMark(at);
            menu->close();
        });
        const QPoint point = view.mapFromScene(pin->sceneBoundingRect().center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, view.viewport()->mapToGlobal(point));
        QApplication::sendEvent(view.viewport(), &event);
    };
    {
        SqlFile file(m_rig.database->Path());
        QVERIFY(file.RefuseDeletes("tbl_bookmarks", "bookmark_name", "Dock lorry"));
    }
    bool outAtOnce = false;
    deleteThroughMenu(&outAtOnce);
    QVERIFY(outAtOnce);
    QTRY_COMPARE(pin->scene(), scene);
    QVERIFY(pin->isVisible());
    QVERIFY(m_rig.manager->findBookMark(at));
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QColorMessageBox*>(widget); box && box->isVisible())
            box->close();
    {
        SqlFile file(m_rig.database->Path());
        QVERIFY(file.Exec("DROP TRIGGER refuse_DELETE_tbl_bookmarks"));
    }
    // A late deactivation after the first menu and the box would close the second menu.
    QVERIFY(KitRealPointer::ActivateAfterPopup(&view));
    deleteThroughMenu(&outAtOnce);
    QVERIFY(outAtOnce);
    QTRY_VERIFY(!m_rig.manager->findBookMark(at));
    rows.clear();
    QVERIFY(m_rig.database->Database().selectTblBookmarks(rows, kRecorderIndex));
    QCOMPARE(rows.size(), 4);

    // The export box: outline in the export colour between p - 30 and p + 30.
    scene->prepareExport(at - 30, at + 30);
    TimeLineExportRangeItem* range = scene->exportRangeItem();
    QVERIFY(range->isVisible());
    QCOMPARE(range->pos(), QPointF(0, 60));
    grab = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, "timeline-export-over-recorder.png"));
    // The box alone: its outline starts at x1 + 1 and is x2 - x1 - 2 wide.
    QImage box(1000, 30, QImage::Format_RGB32);
    box.fill(Qt::black);
    {
        QPainter painter(&box);
        range->paint(&painter, nullptr, nullptr);
    }
    const double x1 = scene->timeToPos(at - 30);
    const double x2 = scene->timeToPos(at + 30);
    const int left = int(x1 + 1);
    const int right = left + int(x2 - x1 - 2);
    const QColor orange(221, 142, 29);
    QCOMPARE(box.pixelColor(left, 0), orange);
    QCOMPARE(box.pixelColor(right, 0), orange);
    QCOMPARE(box.pixelColor(left, 10), orange);
    QCOMPARE(box.pixelColor(left - 1, 0), QColor(Qt::black));
    QCOMPARE(box.pixelColor(right + 1, 0), QColor(Qt::black));
    scene->prepareEndExport();
    QVERIFY(!range->isVisible());
}

// Maps and thumbnails asked at full rate while the rows repaint, the device changes between
// two sessions and the manager goes with answers in flight.
void tst_PlaybackTimeline::stressWithDeviceChangesAndTeardown()
{
    connect(m_rig.manager.get(), &JOVPlayBackCtrlManager::getThumbnailTimeoffset, this, [] { return quint64(60); });
    auto window = std::make_unique<QWidget>();
    auto* view = new DeviceRecinfoView(m_rig.manager.get(), CKitTestEnvironment::Skin(), window.get());
    view->changeDeviceInfo(m_rig.manager->getDeviceInfo());
    view->recInfoScene()->recinfoRectUpdate(QRectF(0, 0, 600, 30));
    window->resize(800, 100);
    window->show();
    const quint64 day = Wall(kFirstDay, QTime(0, 0));
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; timer.elapsed() < 6000; ++round) {
        const quint64 t = day + quint64(round % 40) * 1800;
        m_rig.manager->setViewTime(t, t + 7200);
        m_rig.manager->requestDeviceRecInfo(t, 7200);
        m_rig.manager->requestDeviceRecInfo(t, 100000);
        m_rig.manager->requestThumbnail(t + 1, t + 3000, -1);
        if (round % 25 == 0)
            m_rig.manager->changeDevice(round % 50 ? PlaybackSession() : m_rig.session, PlaybackSet());
        view->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    QVERIFY(m_rig.manager->getYVOManagePtr());
    // The rows go with their owner before the manager does.
    window.reset();
    m_rig.session.reset();
    m_rig.manager->uninitialize();
    m_rig.manager.reset();
    QCoreApplication::processEvents();
}

QTEST_MAIN(tst_PlaybackTimeline)
#include "tst_PlaybackTimeline.moc"
