#include "CEngineFixture.h"
#include "CPBManage.h"
#include "CRecorderDefaultScenario.h"
#include "CRecorderClip.h"
#include "CRecorderPlayback.h"
#include "CRecorderRecordInfo.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "CRecorderWire.h"
#include "CVistrel.h"
#include "CYVOSearchStream.h"
#include "DeviceInfo.h"
#include "DispPanel.h"
#include "YVOSearchMessageCallback.h"
#include "_EventItem.h"
#include "_PLAYBACKDEVICEINFO.h"
#include "_TEXTIN_FILTER_ITEM.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

namespace {

constexpr int kWaitMs = 20000;
constexpr int kGenericRecorderModel = 7;   // the shipped catalogue's recorder, protocol 2
constexpr int kChannels = CRecorderDefaultScenario::kChannels;
constexpr uint32_t kSearchClass = 127;
// Pause and play requests of the recorder protocol (plain and sequenced).
constexpr int kPauseCodes[] = {10, 70};
constexpr int kPlayCodes[] = {12, 71};

const QDate kSecondDay = CRecorderDefaultScenario::FirstDay().addDays(1);

QDateTime Wall(const QDate& day, const QTime& time)
{
    return QDateTime(day, time, Qt::UTC);
}

// What the playback session tells its owner, copied.
class COwner : public YVOSearchMessageCallback
{
public:
    void OnYVOThumbnailDataCallback(CYVOManage*, unsigned long long, unsigned char*, int, int) override {}
    void OnConnect(CYVOManage*) override { Add("connect"); }
    void OnDisconnect(CYVOManage*) override { Add("disconnect"); }
    void OnRecStartEndInfoCallback(CYVOManage*, const QDateTime& first, const QDateTime& last) override
    {
        QMutexLocker locker(&mutex);
        calls << "range";
        this->first = first;
        this->last = last;
    }
    void OnDeviceRec1MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1MIN_INFO_EX* info) override
    {
        QMutexLocker locker(&mutex);
        calls << "1min";
        minutes = *info;
    }
    void OnDeviceRec30MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_30MIN_INFO_EX* info) override
    {
        QMutexLocker locker(&mutex);
        calls << "30min";
        halfHours = *info;
    }
    void OnDeviceRec1DayInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1DAY_INFO_EX* info) override
    {
        QMutexLocker locker(&mutex);
        calls << "1day";
        days = *info;
    }
    void OnExportSize(CYVOManage*, unsigned long long) override {}
    bool IsInstPlayMode() override { return false; }
    int GetInstPlayThreadCount() override { return 1; }

    bool Has(const QString& call)
    {
        QMutexLocker locker(&mutex);
        return calls.contains(call);
    }
    void Add(const QString& call)
    {
        QMutexLocker locker(&mutex);
        calls << call;
    }

    QMutex mutex;
    QStringList calls;
    QDateTime first;
    QDateTime last;
    COMMONDEFINE::REC_RANGE_1MIN_INFO_EX minutes;
    COMMONDEFINE::REC_RANGE_30MIN_INFO_EX halfHours;
    COMMONDEFINE::REC_RANGE_1DAY_INFO_EX days;
};

// The frames the playback stream draws: per view, their times in milliseconds.
class CDrawnLog
{
public:
    void Add(int view, const QDateTime& time)
    {
        QMutexLocker locker(&m_mutex);
        m_times[view].push_back(time.toMSecsSinceEpoch());
    }
    std::vector<qint64> Of(int view)
    {
        QMutexLocker locker(&m_mutex);
        return m_times[view];
    }
    size_t Count()
    {
        QMutexLocker locker(&m_mutex);
        size_t count = 0;
        for (const auto& entry : m_times)
            count += entry.second.size();
        return count;
    }
    QString Views()
    {
        QMutexLocker locker(&m_mutex);
        QStringList views;
        for (const auto& entry : m_times)
            views << QString("%1:%2").arg(entry.first).arg(entry.second.size());
        return views.join(' ');
    }
    // The last time drawn on each view that drew.
    std::map<int, qint64> Lasts()
    {
        QMutexLocker locker(&m_mutex);
        std::map<int, qint64> lasts;
        for (const auto& entry : m_times) {
            if (!entry.second.empty())
                lasts[entry.first] = entry.second.back();
        }
        return lasts;
    }
    void SetViews(int views)
    {
        QMutexLocker locker(&m_mutex);
        m_views = size_t(views);
    }
    size_t MinCount()
    {
        QMutexLocker locker(&m_mutex);
        size_t least = m_times.size() < m_views ? 0 : SIZE_MAX;
        for (const auto& entry : m_times)
            least = std::min(least, entry.second.size());
        return least;
    }
    void Clear()
    {
        QMutexLocker locker(&m_mutex);
        m_times.clear();
    }

private:
    QMutex m_mutex;
    size_t m_views = kChannels;
    std::map<int, std::vector<qint64>> m_times;
};

// Channel colours of the test recordings; a white square moves 4 pixels to the right per frame.
const QColor kColours[kChannels] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
constexpr int kClipFrames = 50;
constexpr int kMarkStep = 4;
constexpr int kMarkY = 112;

QSharedPointer<CRecorderClip> ColourClip(const QString& path, const QColor& colour)
{
    const QStringList arguments{
        "-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
        QStringLiteral("color=c=%1:size=320x240:rate=25").arg(colour.name()), "-f", "lavfi", "-i",
        "color=c=white:size=16x16:rate=25", "-filter_complex",
        QStringLiteral("[0][1]overlay=x='mod(n*%1,%2)':y=%3").arg(kMarkStep).arg(kMarkStep * kClipFrames).arg(kMarkY),
        "-frames:v", QString::number(kClipFrames), "-bf", "0", "-g", "10", "-pix_fmt", "yuv420p", "-c:v", "libx264",
        "-preset", "veryfast", "-f", "h264", path};
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return nullptr;
    auto clip = QSharedPointer<CRecorderClip>::create();
    return clip->Load(path) ? clip : nullptr;
}

// The x of the white square in a view's picture (scaled to 320 wide), or -1.
int MarkOf(const QImage& picture)
{
    const QImage scaled = picture.scaled(320, 240).convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < scaled.width(); ++x) {
        const QColor pixel = scaled.pixelColor(x, kMarkY + 8);
        if (pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200)
            return x;
    }
    return -1;
}

// Where the square is in the frame of a wall time: recordings start on a whole hour.
int MarkAt(qint64 wallMs)
{
    const qint64 frame = (wallMs % 3600000) / 40;
    return int(frame % kClipFrames) * kMarkStep;
}

// Waits until no frame has been drawn for the quiet time; false when drawing goes on.
bool Settles(CDrawnLog& log, int quietMs = 400, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    size_t before = log.Count();
    while (timer.elapsed() < timeoutMs) {
        QTest::qWait(quietMs);
        const size_t now = log.Count();
        if (now == before)
            return true;
        before = now;
    }
    return false;
}

// How far a view's drawn frames run without a gap or a repeat at the clip's frame rate.
bool RunsOnEvenly(const std::vector<qint64>& times)
{
    for (size_t i = 1; i < times.size(); ++i) {
        if (times[i] - times[i - 1] != 40)
            return false;
    }
    return true;
}

} // namespace

// Playback through the whole engine: the device engine's session opens libZarrow3 by the
// shipped catalogue's name and plays the recorder simulator's default recorder into the
// display library's views.
class tst_RecorderPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void recordMessagesReachTheOwner();
    void channelsPlayInStep();
    void speedsAboveOneRunFaster();
    void pauseFreezesAndResumeContinues();
    void stepsMoveEveryViewByOneFrame_data();
    void stepsMoveEveryViewByOneFrame();
    void pauseReportDuringABlockingSearch();
    void jumpShowsThePictureAtTheTime();
    void backwardPlayMovesTheTimeBack();
    void playStopsAtTheEndOfTheRecordings();
    void flowControlPausesAndResumesTheRecorder();
    void tearDownWhileSixteenChannelsDecode();
    void searchesYieldItems();

private:
    // Starts the simulator with the channels and connects a paused playback of all of them at the time.
    void Start(const QVector<CRecorderScenario::Channel>& channels, const QDateTime& time);
    QVector<CRecorderPlayback::Frame> Expected(const QDateTime& wall, int count) const;
    // The times the recorder sends for a view's channel from the wall time on.
    std::vector<qint64> ExpectedOf(int view, const QDateTime& wall, int count) const;
    int Requests(const int (&codes)[2]) const;
    void Stop();

    QTemporaryDir m_clipDir;
    QVector<CRecorderScenario::Channel> m_channels;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CYVOManager> m_registry;
    std::unique_ptr<CTestGlobalConfig> m_config;
    std::unique_ptr<CYVOManage> m_session;
    std::unique_ptr<SELVANTAV2::DispPanel> m_panel;
    CYVOSearchStream* m_stream = nullptr;
    TySpDeviceInfo m_recorder;
    QList<TySpDeviceInfo> m_cameras;
    std::unique_ptr<CPBManage> m_managerObject;
    std::unique_ptr<COwner> m_ownerObject;
    CPBManage* m_manager = nullptr;
    COwner* m_owner = nullptr;
    CDrawnLog m_drawn;
};

void tst_RecorderPlayback::initTestCase()
{
    QVERIFY(m_clipDir.isValid());
    m_channels.clear();
    for (int channel = 0; channel < kChannels; ++channel) {
        CRecorderScenario::Channel recorded;
        recorded.clip = ColourClip(m_clipDir.filePath(QString("colour%1.h264").arg(channel)), kColours[channel]);
        QVERIFY(recorded.clip);
        recorded.subClip = recorded.clip;
        m_channels << recorded;
    }
}

void tst_RecorderPlayback::init()
{
    m_drawn.Clear();
    Start(m_channels, Wall(kSecondDay, QTime(10, 0)));
}

void tst_RecorderPlayback::Start(const QVector<CRecorderScenario::Channel>& channels, const QDateTime& time)
{
    const int count = channels.size();
    m_managerObject = std::make_unique<CPBManage>();
    m_ownerObject = std::make_unique<COwner>();
    m_manager = m_managerObject.get();
    m_owner = m_ownerObject.get();
    m_panel = std::make_unique<SELVANTAV2::DispPanel>();
    QVERIFY(m_panel->GetVistrel()->Create(count, QRect(0, 0, 640, 480), false, m_panel.get()));
    m_panel->GetVistrel()->SetViewLayout(count > 4 ? 4 : 2);
    m_drawn.SetViews(count);
    m_panel->resize(640, 480);
    m_panel->show();
    m_manager->SetDisplayControl(m_panel.get());
    m_manager->SetPBCallbackInterface(m_owner);
    CRecorderScenario scenario = CRecorderDefaultScenario::Build(channels);
    // The default recorder keeps four channels; the others record the second day from 09:00 to 12:00.
    scenario.channels = channels;
    for (int channel = CRecorderDefaultScenario::kChannels; channel < count; ++channel) {
        CRecorderCatalogue::Recording recording;
        recording.channel = channel;
        recording.start = scenario.Clock().Instant(Wall(kSecondDay, QTime(9, 0)), true);
        recording.end = scenario.Clock().Instant(Wall(kSecondDay, QTime(12, 0)), false);
        recording.clip = -1;
        scenario.catalogue.Add(recording);
    }
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
    m_registry = std::make_unique<CYVOManager>();
    m_config = std::make_unique<CTestGlobalConfig>(qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/resources");
    m_config->SetYVOManager(m_registry.get());
    m_registry->SetGlobalConfig(m_config.get());
    m_recorder = CEngineFixture::RecorderRecord(kGenericRecorderModel, count);
    m_recorder->SetDeviceName(QStringLiteral("recorder"));
    m_recorder->SetAddress(QStringLiteral("127.0.0.1"));
    m_recorder->SetStreamPort(m_simulator->GetPorts().command);
    m_recorder->SetLoginID(QStringLiteral("admin"));
    m_recorder->SetLoginPassword(QStringLiteral("secret"));
    m_recorder->SetDeviceMaxChannel(unsigned(count));
    m_cameras = m_recorder->GetChildDevices();
    m_config->CreateDevice(m_recorder, false, false);
    for (TySpDeviceInfo& child : m_cameras)
        m_config->CreateDevice(child, false, false);
    m_session = std::make_unique<CYVOManage>(1, JV_DEVICE_TYPE_ARDOVA_NVR, m_recorder->GetGuid(), kGenericRecorderModel,
                                             m_config.get(), false);
    m_manager->SetMainSession(m_session.get());
    m_manager->SetPlaybackTimeCore(time, false);
    // The playback connects first; the views' channels join once it is up, each
    // joining jumps to the playback's time, which previews it.
    m_stream = dynamic_cast<CYVOSearchStream*>(
        m_session->ConnectPlaybackStream(m_manager, m_owner, time, CYVOManage::PLAYBACK_NONE, 7, -1));
    QVERIFY(m_stream);
    QCOMPARE(m_stream->GetThreadCount(), unsigned(count));
    m_stream->SetDrawObserver([this](int view, const QDateTime& drawn) { m_drawn.Add(view, drawn); });
    QTRY_VERIFY_WITH_TIMEOUT(m_owner->Has("connect"), kWaitMs);
    // The search connection's report leaves the manager paused forward.
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->GetPBState(), 0x10004, kWaitMs);
    std::list<_PLAYBACKDEVICEINFO> devices;
    for (int view = 0; view < count; ++view)
        devices.push_back({view, m_cameras.at(view)->GetGuid()});
    m_session->PresetPlaybackDevice(m_manager, m_owner, &devices);
    for (int view = 0; view < count; ++view)
        QCOMPARE(m_stream->FindDecoder(view), view);
    // The previews draw every view at the key frame at or before the time.
    QTRY_VERIFY2_WITH_TIMEOUT(m_drawn.MinCount() > 0, qPrintable(m_drawn.Views()), kWaitMs);
    QVERIFY(Settles(m_drawn));
    for (int view = 0; view < count; ++view)
        QVERIFY(m_drawn.Of(view).back() <= time.toMSecsSinceEpoch());
    m_drawn.Clear();
}

void tst_RecorderPlayback::Stop()
{
    if (m_stream)
        m_stream->SetDrawObserver(nullptr);
    m_managerObject.reset();
    if (m_session)
        m_session->DisconnectPlaybackStream();
    m_stream = nullptr;
    m_session.reset();
    m_registry.reset();
    m_config.reset();
    m_simulator.reset();
    m_panel.reset();
    m_ownerObject.reset();
}

void tst_RecorderPlayback::cleanup()
{
    Stop();
}

QVector<CRecorderPlayback::Frame> tst_RecorderPlayback::Expected(const QDateTime& wall, int count) const
{
    CRecorderPlayback playback(m_simulator->Scenario());
    // The session asks for the automatic stream choice.
    playback.Start(0xF, m_simulator->Scenario().Clock().Instant(wall, false), true);
    QVector<CRecorderPlayback::Frame> frames;
    CRecorderPlayback::Frame frame;
    while (frames.size() < count && playback.Peek(frame)) {
        frames.append(frame);
        playback.Advance();
    }
    return frames;
}

std::vector<qint64> tst_RecorderPlayback::ExpectedOf(int view, const QDateTime& wall, int count) const
{
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    std::vector<qint64> times;
    for (const CRecorderPlayback::Frame& frame : Expected(wall, count * kChannels * 2)) {
        if (frame.channel == view && int(times.size()) < count)
            times.push_back(clock.Wall(frame.instant).toMSecsSinceEpoch());
    }
    return times;
}

int tst_RecorderPlayback::Requests(const int (&codes)[2]) const
{
    const CRecorderRecord search = m_simulator->Logins(kSearchClass).value(0);
    return search.Packets(CRecorderWire::Control, codes[0]).size() + search.Packets(CRecorderWire::Control, codes[1]).size();
}

void tst_RecorderPlayback::recordMessagesReachTheOwner()
{
    // Connecting asks for the recording range.
    QTRY_VERIFY_WITH_TIMEOUT(m_owner->Has("range"), kWaitMs);
    const CRecorderRecordInfo info(m_simulator->Scenario());
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    QCOMPARE(m_owner->first, clock.Wall(info.First()));
    QCOMPARE(m_owner->last, clock.Wall(info.Last()));

    const QDateTime start = Wall(CRecorderDefaultScenario::DstEndDay(), QTime(0, 0));
    QVERIFY(m_session->requestRangeRec1MinInfo(start, 24));
    QVERIFY(m_session->requestRangeRec30MinInfo(start, 48));
    QVERIFY(m_session->requestRangeRec1DayInfo(start, 3));
    QTRY_VERIFY_WITH_TIMEOUT(m_owner->Has("1min") && m_owner->Has("30min") && m_owner->Has("1day"), kWaitMs);
    QMutexLocker locker(&m_owner->mutex);
    QCOMPARE(int(m_owner->minutes.vecChannels.size()), 32);
    QCOMPARE(m_owner->minutes.nStart, quint64(start.toSecsSinceEpoch()));
    QCOMPARE(m_owner->minutes.nCount, quint64(24));
    QVector<int> kinds;
    QVector<int> repeated;
    info.MinuteValues(2, start, kinds, repeated);
    QCOMPARE(QVector<int>(m_owner->minutes.vecChannels[2].vecRecType.begin(), m_owner->minutes.vecChannels[2].vecRecType.end()),
             kinds);
    QCOMPARE(m_owner->halfHours.nCount, quint64(48));
    const QVector<int> halfHours = info.HalfHourValues(1, start.date());
    QCOMPARE(QVector<int>(m_owner->halfHours.vecChannels[1].vecRecType.begin(), m_owner->halfHours.vecChannels[1].vecRecType.end()),
             halfHours);
    QCOMPARE(m_owner->days.nCount, quint64(3));
    // The day holds an event recording.
    QCOMPARE(m_owner->days.vecChannels[3].vecRecType.at(size_t(start.date().day() - 1)), 2);
}

// At speed 1 every view draws its channel's frames in order, in step with the others and
// with the play time.
void tst_RecorderPlayback::channelsPlayInStep()
{
    const QDateTime start = Wall(kSecondDay, QTime(10, 0));
    m_drawn.Clear();
    m_manager->Forward(1);
    QCOMPARE(m_manager->GetPBState(), 4);
    QTRY_VERIFY_WITH_TIMEOUT(m_drawn.MinCount() >= 40, kWaitMs);
    qint64 earliest = LLONG_MAX;
    qint64 latest = 0;
    for (int view = 0; view < kChannels; ++view) {
        const std::vector<qint64> drawn = m_drawn.Of(view);
        const std::vector<qint64> expected = ExpectedOf(view, start, int(drawn.size()));
        QCOMPARE(std::vector<qint64>(drawn.begin(), drawn.begin() + 30), std::vector<qint64>(expected.begin(), expected.begin() + 30));
        earliest = std::min(earliest, drawn.back());
        latest = std::max(latest, drawn.back());
    }
    // The clock holds every view to the same time.
    QVERIFY2(latest - earliest <= 200, qPrintable(QString::number(latest - earliest)));
    const qint64 playTime = m_manager->GetPlayTime().toMSecsSinceEpoch();
    QVERIFY(playTime <= latest && playTime >= earliest - 1000);

    // Two pictures a second apart: each view about a second on, in its channel's colour.
    auto grabViews = [this](QVector<QImage>& pictures) {
        pictures.clear();
        for (int view = 0; view < kChannels; ++view) {
            QImage picture;
            QString name;
            if (!m_panel->GetVistrel()->GetImage(view, picture, name))
                return false;
            pictures << picture;
        }
        return true;
    };
    QVector<QImage> first;
    QVector<QImage> second;
    const QDateTime before = m_manager->GetPlayTime();
    QVERIFY(grabViews(first));
    QTest::qWait(1000);
    const QDateTime after = m_manager->GetPlayTime();
    QVERIFY(grabViews(second));
    const qint64 advanced = before.msecsTo(after);
    QVERIFY2(advanced > 500 && advanced < 1500, qPrintable(QString::number(advanced)));
    const QString screenshots = qEnvironmentVariable("BREVMONT_BINARY_DIR") + "/screenshots";
    QVERIFY(QDir().mkpath(screenshots));
    for (int shot = 0; shot < 2; ++shot) {
        const QVector<QImage>& pictures = shot ? second : first;
        QImage grab(640, 480, QImage::Format_RGB32);
        QPainter painter(&grab);
        for (int view = 0; view < kChannels; ++view) {
            const QColor centre = pictures[view].scaled(320, 240).pixelColor(40, 40);
            QVERIFY2(qAbs(centre.hue() - kColours[view].hue()) < 20, qPrintable(QString("view %1").arg(view)));
            painter.drawImage(QRect(320 * (view % 2), 240 * (view / 2), 320, 240), pictures[view]);
        }
        painter.end();
        QVERIFY(grab.save(screenshots + QString("/recorder-playback-%1.png").arg(shot + 1)));
    }

    // Paused, every view shows the frame drawn last: the square stands where that frame has it.
    m_manager->Pause(true);
    QVERIFY(Settles(m_drawn));
    QVERIFY(grabViews(second));
    for (int view = 0; view < kChannels; ++view) {
        const int mark = MarkOf(second[view]);
        const int wanted = MarkAt(m_drawn.Of(view).back());
        QVERIFY2(qAbs(mark - wanted) <= kMarkStep, qPrintable(QString("view %1: %2 vs %3").arg(view).arg(mark).arg(wanted)));
    }
}

void tst_RecorderPlayback::speedsAboveOneRunFaster()
{
    // The play time gained over one wall-clock second at a speed.
    auto gained = [this](int speed) {
        m_manager->Forward(speed);
        QTest::qWait(500);
        const QDateTime from = m_manager->GetPlayTime();
        QElapsedTimer timer;
        timer.start();
        QTest::qWait(1000);
        return double(from.msecsTo(m_manager->GetPlayTime())) / double(timer.elapsed());
    };
    const double one = gained(1);
    QVERIFY2(one > 0.5 && one < 1.5, qPrintable(QString::number(one)));
    for (int speed = 2; speed <= 5; ++speed) {
        const double rate = gained(speed);
        QVERIFY2(rate > one * 1.3, qPrintable(QString("speed %1: %2 vs %3").arg(speed).arg(rate).arg(one)));
    }
}

void tst_RecorderPlayback::pauseFreezesAndResumeContinues()
{
    m_manager->Forward(1);
    QTRY_VERIFY_WITH_TIMEOUT(m_drawn.MinCount() >= 20, kWaitMs);
    m_manager->Pause(true);
    QCOMPARE(m_manager->GetPBState(), 0x10004);
    // Frames on their way may still land; then nothing moves.
    QVERIFY(Settles(m_drawn));
    const size_t settled = m_drawn.Count();
    const QDateTime paused = m_manager->GetPlayTime();
    QImage before;
    QString name;
    QVERIFY(m_panel->GetVistrel()->GetImage(0, before, name));
    QTest::qWait(500);
    QCOMPARE(m_drawn.Count(), settled);
    QCOMPARE(m_manager->GetPlayTime(), paused);
    QImage after;
    QVERIFY(m_panel->GetVistrel()->GetImage(0, after, name));
    QCOMPARE(after, before);

    const qint64 last = m_drawn.Of(0).back();
    m_drawn.Clear();
    m_manager->Resume();
    QCOMPARE(m_manager->GetPBState(), 4);
    QTRY_VERIFY_WITH_TIMEOUT(m_drawn.MinCount() >= 10, kWaitMs);
    // Play goes on from where it stood (from the key frame at or before it).
    const std::vector<qint64> resumed = m_drawn.Of(0);
    // The play time the device resumes from runs up to a second behind the last picture.
    QVERIFY2(resumed.front() >= last - 2000 && resumed.front() <= last + 1000,
             qPrintable(QString("%1 after %2").arg(resumed.front()).arg(last)));
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->GetPlayTime() > paused, kWaitMs);
}

void tst_RecorderPlayback::stepsMoveEveryViewByOneFrame_data()
{
    QTest::addColumn<QString>("presses");
    QTest::newRow("forward, then back") << "FFFB";
    QTest::newRow("back, then forward") << "BBF";
}

// "1 Frame" after a pause: each step forward moves every view to the frame after the one it
// shows, the first press too, and its picture is that frame's; a step back shows every view
// the key frame before, a whole picture.
void tst_RecorderPlayback::stepsMoveEveryViewByOneFrame()
{
    QFETCH(QString, presses);
    m_manager->Forward(1);
    QTRY_VERIFY_WITH_TIMEOUT(m_drawn.MinCount() >= 10, kWaitMs);
    m_manager->Pause(true);
    QVERIFY(Settles(m_drawn));
    auto markOf = [this](int view) {
        QImage picture;
        QString name;
        return m_panel->GetVistrel()->GetImage(view, picture, name) ? MarkOf(picture) : -2;
    };
    // The square's place against the frame's time, the same in every picture.
    auto offsetOf = [&markOf](int view, qint64 time) {
        return (markOf(view) - MarkAt(time) + kMarkStep * kClipFrames) % (kMarkStep * kClipFrames);
    };
    std::map<int, qint64> shown = m_drawn.Lasts();
    QCOMPARE(int(shown.size()), kChannels);
    std::map<int, int> offsets;
    for (const auto& [view, time] : shown)
        offsets[view] = offsetOf(view, time);
    for (const QChar press : presses) {
        const bool forward = press == 'F';
        m_drawn.Clear();
        forward ? m_manager->StepForward() : m_manager->StepBackward();
        QTRY_VERIFY2_WITH_TIMEOUT(m_drawn.MinCount() == 1, qPrintable(m_drawn.Views()), kWaitMs);
        QVERIFY(Settles(m_drawn, 150));
        const std::map<int, qint64> now = m_drawn.Lasts();
        for (int view = 0; view < kChannels; ++view) {
            QCOMPARE(m_drawn.Of(view).size(), size_t(1));
            // Key frames every ten frames from the recording's start on a whole hour.
            const qint64 frame = shown.at(view) / 40;
            const qint64 key = (frame - 1) / 10 * 10;
            QCOMPARE(now.at(view), forward ? shown.at(view) + 40 : shown.at(view) - (frame - key) * 40);
            QCOMPARE(offsetOf(view, now.at(view)), offsets.at(view));
        }
        shown = now;
    }
    QCOMPARE(m_manager->GetPBState(), 0x10004);
}

// The recorder's answer to a pause reaches the session (message 5) while a search call of the
// GUI thread waits for its own answer behind it: no session lock may be held across that call.
void tst_RecorderPlayback::pauseReportDuringABlockingSearch()
{
    m_manager->Forward(1);
    QTRY_VERIFY_WITH_TIMEOUT(m_drawn.MinCount() >= 5, kWaitMs);
    m_manager->Pause(true);
    std::vector<int> ids;
    QVERIFY(m_manager->GetOverlapIDs(Wall(kSecondDay, QTime(10, 0)), &ids));
    QVERIFY(Settles(m_drawn));
    QCOMPARE(m_stream->GetQueueSize(), 0);
}

void tst_RecorderPlayback::jumpShowsThePictureAtTheTime()
{
    m_manager->Forward(1);
    QTRY_VERIFY_WITH_TIMEOUT(m_drawn.MinCount() >= 10, kWaitMs);
    const QDateTime jump = Wall(kSecondDay, QTime(10, 30, 5, 200));
    m_manager->TimeJump(jump);
    auto nearJump = [this, &jump](int view) {
        std::vector<qint64> near;
        for (qint64 time : m_drawn.Of(view)) {
            if (std::abs(time - jump.toMSecsSinceEpoch()) < 60000)
                near.push_back(time);
        }
        return near;
    };
    for (int view = 0; view < kChannels; ++view) {
        QTRY_VERIFY_WITH_TIMEOUT(nearJump(view).size() >= 5, kWaitMs);
        // The first picture is the key frame at or before the second jumped to, within one GOP (0.4 s).
        const qint64 first = nearJump(view).front();
        const qint64 second = Wall(kSecondDay, QTime(10, 30, 5)).toMSecsSinceEpoch();
        QVERIFY2(first <= second && first > second - 400, qPrintable(QString::number(second - first)));
        QVERIFY(RunsOnEvenly(nearJump(view)));
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->GetPlayTime() > Wall(kSecondDay, QTime(10, 30, 5)), kWaitMs);
}

void tst_RecorderPlayback::backwardPlayMovesTheTimeBack()
{
    const QDateTime start = m_manager->GetPlayTime();
    m_manager->Backward(1);
    QCOMPARE(m_manager->GetPBState(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->GetPlayTime() < start.addSecs(-2), kWaitMs);
    const std::vector<qint64> drawn = m_drawn.Of(0);
    QVERIFY(drawn.size() >= 3);
    QVERIFY(drawn.back() < drawn[drawn.size() - 3]);
}

void tst_RecorderPlayback::playStopsAtTheEndOfTheRecordings()
{
    const CRecorderRecordInfo info(m_simulator->Scenario());
    const QDateTime last = m_simulator->Scenario().Clock().Wall(info.Last());
    m_manager->TimeJump(last.addSecs(-3));
    QVERIFY(Settles(m_drawn));
    m_drawn.Clear();
    m_manager->Forward(5);
    QTRY_VERIFY_WITH_TIMEOUT(m_drawn.Count() > 0, kWaitMs);
    QVERIFY(Settles(m_drawn, 1000));
    for (int view = 0; view < kChannels; ++view) {
        const std::vector<qint64> drawn = m_drawn.Of(view);
        QVERIFY(!drawn.empty());
        QVERIFY(drawn.back() < last.toMSecsSinceEpoch());
    }
    QVERIFY(m_manager->GetPlayTime() <= last);
    QVERIFY(m_manager->GetPlayTime() > last.addSecs(-5));
}

// A recorder sending as fast as it can is paused at 1921 queued frames and resumed at
// 959; every view's frames run on without a gap or a repeat meanwhile.
void tst_RecorderPlayback::flowControlPausesAndResumesTheRecorder()
{
    Stop();
    QVector<CRecorderScenario::Channel> unpaced = m_channels;
    for (CRecorderScenario::Channel& channel : unpaced)
        channel.paced = false;
    m_drawn.Clear();
    Start(unpaced, Wall(kSecondDay, QTime(10, 0)));
    if (QTest::currentTestFailed())
        return;
    const int pausesBefore = Requests(kPauseCodes);
    m_manager->Forward(1);
    QTRY_VERIFY_WITH_TIMEOUT(Requests(kPauseCodes) > pausesBefore, kWaitMs);
    QVERIFY(m_stream->GetQueueHighWater() >= CYVOPlayback::kFlowPauseFrames);
    const int playsBefore = Requests(kPlayCodes);
    // What the sockets held when the pause went out still arrives (up to the cap); it drains at 1x.
    const int drainMs = 20000 + 1000 * CYVOPlayback::kHardCapFrames / (kChannels * 25);
    QTRY_VERIFY_WITH_TIMEOUT(m_stream->GetQueueSize() < CYVOPlayback::kFlowPauseFrames / 2 + 100, drainMs);
    QTRY_VERIFY_WITH_TIMEOUT(Requests(kPlayCodes) > playsBefore, kWaitMs);
    // A fast decoder may refill the queue and pause again; pauses and resumes alternate.
    const int pauses = Requests(kPauseCodes) - pausesBefore;
    const int plays = Requests(kPlayCodes) - playsBefore;
    QVERIFY2(pauses >= plays && pauses <= plays + 1, qPrintable(QString("%1 pauses, %2 resumes").arg(pauses).arg(plays)));
    const size_t drawnAtResume = m_drawn.MinCount();
    QTRY_VERIFY_WITH_TIMEOUT(m_drawn.MinCount() >= drawnAtResume + 50, kWaitMs);
    QVERIFY(m_stream->GetQueueHighWater() <= CYVOPlayback::kHardCapFrames);
    if (m_stream->GetQueueHighWater() == CYVOPlayback::kHardCapFrames) {
        // The kernel's socket buffers held more than the cap: video past it was dropped, not queued.
        QVERIFY(m_stream->GetDroppedFrames() > 0);
        return;
    }
    QCOMPARE(m_stream->GetDroppedFrames(), quint64(0));
    for (int view = 0; view < kChannels; ++view)
        QVERIFY2(RunsOnEvenly(m_drawn.Of(view)), qPrintable(QString("view %1").arg(view)));
}

// The manager goes and the session disconnects while sixteen channels decode at speed 5.
void tst_RecorderPlayback::tearDownWhileSixteenChannelsDecode()
{
    Stop();
    Start(CRecorderTestClips::Scenario(16).channels, Wall(kSecondDay, QTime(10, 0)));
    if (QTest::currentTestFailed())
        return;
    m_manager->Forward(5);
    QTRY_VERIFY_WITH_TIMEOUT(m_drawn.Count() > 200, kWaitMs);
    m_stream->SetDrawObserver(nullptr);
    m_managerObject.reset();
    m_session->DisconnectPlaybackStream();
    QVERIFY(!m_session->IsPlaybackInitialized() || m_session->GetYVOQueueSize() == 0);
}

void tst_RecorderPlayback::searchesYieldItems()
{
    int count = 0;
    std::vector<int> motion{1};
    const QDateTime from = Wall(kSecondDay, QTime(0, 0));
    const QDateTime to = Wall(kSecondDay, QTime(23, 59));
    QVERIFY(m_session->GetEventCount(nullptr, from, to, motion, 0, &count));
    QCOMPARE(count, 45);
    std::vector<_EventItem> items;
    QVERIFY(m_session->GetEvents(nullptr, from, to, 0, 29, motion, 0, &items));
    QCOMPARE(int(items.size()), 30);
    QCOMPARE(items.front().nChannel, 0);
    QCOMPARE(items.front().nEventType, 1);
    QCOMPARE(items.front().dtTime, Wall(kSecondDay, QTime(10, 0)));
    QCOMPARE(items.front().strDeviceGuid, m_cameras.at(0)->GetGuid());
    QCOMPARE(items.back().dtTime, Wall(kSecondDay, QTime(14, 50)));

    // POS texts holding the separators come back whole.
    const QDate first = CRecorderDefaultScenario::FirstDay();
    std::vector<_TEXTIN_FILTER_ITEM> filters(3);
    filters[0].strKeyword = QStringLiteral("CASH");
    QCOMPARE(m_session->GetTextInCount(nullptr, Wall(first, QTime(0, 0)), Wall(first, QTime(23, 59)), &filters, 30), 5);
    std::vector<_EventItem> texts;
    QVERIFY(m_session->GetTextInDatas(nullptr, 0, Wall(first, QTime(0, 0)), Wall(first, QTime(23, 59)), &filters, &texts, 30));
    QCOMPARE(int(texts.size()), 5);
    for (const _EventItem& item : texts)
        QCOMPARE(item.strRecordText, QStringLiteral("SALE 1,50; CASH\\OK"));
    QCOMPARE(texts.at(1).dtTime, Wall(first, QTime(2, 30)));
}

QTEST_MAIN(tst_RecorderPlayback)
#include "tst_RecorderPlayback.moc"
