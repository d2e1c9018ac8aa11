#include "Brevmont.h"
#include "CEngineFixture.h"
#include "CLogCapture.h"
#include "CTestMediaClip.h"
#include "CVistrel.h"
#include "CYVOLiveStream.h"
#include "CYVOManage.h"
#include "DecodeOutputSize.h"
#include "LivePanel.h"
#include "_YVOSTREAMDATA2.h"

#include <QDateTime>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr int kClipWidth = 640;
constexpr int kClipHeight = 360;

// Whether an H.264 access unit holds an IDR slice.
bool IsKeyUnit(const QByteArray& unit)
{
    for (int i = 0; i + 3 < unit.size(); ++i) {
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1 && (unit[i + 3] & 0x1f) == 5)
            return true;
    }
    return false;
}

// A 25-fps camera's frame interval.
constexpr qint64 kFrameMs = 40;

// Hands one access unit to the session as its plug-in would, received at receiveMs (now for 0).
void Feed(CEngineFixture& fixture, CYVOManage* session, const QByteArray& unit, qint64 receiveMs = 0,
          int frameType = -1)
{
    _YVODATAVIDEO video;
    video.nCodec = YVO_VIDEO_H264;
    video.nWidth = kClipWidth;
    video.nHeight = kClipHeight;
    video.nFrameType = frameType >= 0 ? uint32_t(frameType) : (IsKeyUnit(unit) ? 1u : 9u);
    _YVOSTREAMDATA frame;
    frame.nOrigin = YVO_STREAM_LIVE;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    frame.nChannel = 0;
    frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(unit.constData()));
    frame.nLength = unit.size();
    frame.pInfo = &video;
    const qint64 received = receiveMs ? receiveMs : QDateTime::currentMSecsSinceEpoch();
    frame.tmReceive.time = received / 1000;
    frame.tmReceive.millitm = uint16_t(received % 1000);
    frame.tmFrame.time = frame.tmReceive.time;
    fixture.mock.NotifyStream(session->GetLiveAdapter().GetHandle(), &frame);
}

// Threads that feed each session the clip over and over, one unit a millisecond, each
// stamped as a 25-fps camera stamps its frames.
class CPacedFeeders
{
public:
    CPacedFeeders(CEngineFixture& fixture, const std::vector<CYVOManage*>& sessions, const QVector<QByteArray>& units)
    {
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        for (CYVOManage* session : sessions) {
            m_threads.emplace_back([this, &fixture, session, &units, start] {
                for (int i = 0; !m_stop; ++i) {
                    Feed(fixture, session, units[i % units.size()], start + i * kFrameMs);
                    ++m_fed;
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
        }
    }
    ~CPacedFeeders()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }
    int Fed() const { return m_fed; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_fed{0};
    std::vector<std::thread> m_threads;
};

// Keeps every worker of the decode pool busy until released, so that frames stay queued.
class CWorkerHold
{
public:
    CWorkerHold()
    {
        CThreadPool* pool = Brevmont::GetInstance()->GetThreadPool();
        auto hold = [](void* self, void*, int) {
            auto* holder = static_cast<CWorkerHold*>(self);
            while (!holder->m_release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++holder->m_ended;
            return true;
        };
        m_jobs = pool->GetWorkerCount();
        for (int worker = 0; worker < m_jobs; ++worker)
            pool->AddWorkerFuncParam(worker, hold, this, nullptr);
    }
    // Waits for every hold to end: a worker that starts its hold late still reads this object.
    ~CWorkerHold()
    {
        Release();
        for (int waited = 0; m_ended.load() < m_jobs && waited < 10000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Release() { m_release = true; }

private:
    std::atomic<bool> m_release{false};
    std::atomic<int> m_ended{0};
    int m_jobs = 0;
};

bool HasPicture(SELVANTAV2::DispPanel& panel, int view, QSize* size = nullptr)
{
    QImage image;
    QString name;
    if (!panel.GetVistrel()->GetImage(view, image, name) || image.isNull())
        return false;
    if (size)
        *size = image.size();
    return true;
}

} // namespace

class tst_EngineLiveStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void decodesIntoBoundViews();
    void outputCoversViewsOfOtherShapes();
    void waitsForKeyFrame();
    void dropsStaleFrames();
    void hiddenPanelTakesNoFrames();
    void panelHiddenBeforeDecoding();
    void renderRecord_data();
    void renderRecord();
    void decodeOutputSize_data();
    void decodeOutputSize();
    void renderTargets();
    void disconnectWhileDecoding();
    void disconnectAndConnectWhileFramesArrive();
    void streamBehindDropsToKeyFrame();
    void overloadedWorkerKeepsEveryViewDecoding();
    void sixteenStreamsAtOnce();
    void decodeWorkerCount_data();
    void decodeWorkerCount();
    void streamsKeepOneWorkerBeyondSixteen();
    void panelClosedWhileStreaming();
    void frameCopyKeepsPaddingAndMetadata();
    void audioInfoWithoutMicrophone();

private:
    // A camera with a started stream shown in the given views of the panel.
    CYVOManage* ShowCamera(TySpDeviceInfo& camera, const QList<int>& views);
    QSharedPointer<CYVOLiveStream> StreamOf(CYVOManage* session, const TySpDeviceInfo& camera);

    QTemporaryDir m_dir;
    QVector<QByteArray> m_units;
    std::unique_ptr<Brevmont> m_window;
    std::unique_ptr<CEngineFixture> m_fixture;
    std::unique_ptr<SELVANTAV2::LivePanel> m_panel;
};

void tst_EngineLiveStream::initTestCase()
{
    const QString path = m_dir.filePath("clip.h264");
    QVERIFY(CTestMediaClip::Make({"-f", "lavfi", "-i", QString("testsrc2=size=%1x%2:rate=25").arg(kClipWidth).arg(kClipHeight),
                                  "-frames:v", "10", "-pix_fmt", "yuv420p", "-c:v", "libx264", "-bf", "0", "-g", "5",
                                  "-f", "h264"},
                                 path));
    m_units = CTestMediaClip::Packets(path);
    QCOMPARE(m_units.size(), 10);
    QVERIFY(IsKeyUnit(m_units[0]) && !IsKeyUnit(m_units[1]));
    m_window = std::make_unique<Brevmont>();
}

void tst_EngineLiveStream::init()
{
    m_fixture = std::make_unique<CEngineFixture>();
    QVERIFY(m_fixture->IsReady());
    m_panel = std::make_unique<SELVANTAV2::LivePanel>();
    // A 4 x 4 grid of 320 x 180 views.
    QVERIFY(m_panel->GetVistrel()->Create(16, QRect(0, 0, 1280, 720), false, m_panel.get()));
    m_panel->GetVistrel()->SetViewLayout(4);
    m_panel->show();
}

void tst_EngineLiveStream::cleanup()
{
    m_fixture.reset();
    m_panel.reset();
}

CYVOManage* tst_EngineLiveStream::ShowCamera(TySpDeviceInfo& camera, const QList<int>& views)
{
    camera = m_fixture->AddCamera();
    CYVOManage* session = m_fixture->SessionOf(camera);
    m_fixture->mock.SetResult("YVOLIVE_IsStreamOpened", 0);
    if (!session->ConnectRelayStream(camera->GetGuid(), 7))
        return nullptr;
    for (int view : views)
        session->SetDisplay(camera->GetGuid(), m_panel.get(), view);
    return session;
}

QSharedPointer<CYVOLiveStream> tst_EngineLiveStream::StreamOf(CYVOManage* session, const TySpDeviceInfo& camera)
{
    QSharedPointer<CYVOLiveStream> stream;
    m_fixture->mock.SetResult("YVOLIVE_IsStreamOpened", 1);
    session->ConnectRelayStream(camera->GetGuid(), 7, &stream);
    return stream;
}

void tst_EngineLiveStream::decodesIntoBoundViews()
{
    TySpDeviceInfo camera;
    CYVOManage* session = ShowCamera(camera, {0, 5});
    QVERIFY(session);
    for (const QByteArray& unit : m_units)
        Feed(*m_fixture, session, unit);
    QSize size;
    QTRY_VERIFY(HasPicture(*m_panel, 5, &size));
    QVERIFY(HasPicture(*m_panel, 0));
    QVERIFY(!HasPicture(*m_panel, 1));
    // Scaled once for every bound view, with the picture's own aspect ratio.
    QCOMPARE(size, QSize(320, 180));
}

void tst_EngineLiveStream::outputCoversViewsOfOtherShapes()
{
    TySpDeviceInfo camera;
    CYVOManage* session = ShowCamera(camera, {0});
    QVERIFY(session);
    // A second panel with one tall view of 160 x 300.
    SELVANTAV2::LivePanel tall;
    QVERIFY(tall.GetVistrel()->Create(1, QRect(0, 0, 160, 300), false, &tall));
    tall.GetVistrel()->SetViewLayout(1);
    tall.show();
    QVERIFY(session->SetDisplay(camera->GetGuid(), &tall, 0));
    for (const QByteArray& unit : m_units)
        Feed(*m_fixture, session, unit);
    QSize wide, high;
    QTRY_VERIFY(HasPicture(*m_panel, 0, &wide) && HasPicture(tall, 0, &high));
    // One picture for both: the widest view's width and the tallest view's height; each view
    // draws it into its own shape (the frame's shape where the aspect ratio is kept).
    QCOMPARE(wide, QSize(320, 300));
    QCOMPARE(high, wide);
    session->ClearDisplay(camera->GetGuid(), &tall, 0, true);
}

// The frames held back are ones that decode: the clip's key unit, labelled by the plug-in
// as no key frame, would give a picture if the wait let it through.
void tst_EngineLiveStream::waitsForKeyFrame()
{
    TySpDeviceInfo camera;
    CYVOManage* session = ShowCamera(camera, {0});
    QVERIFY(session);
    const QSharedPointer<CYVOLiveStream> stream = StreamOf(session, camera);
    Feed(*m_fixture, session, m_units[0], 0, 9);
    Feed(*m_fixture, session, m_units[0], 0, 6);
    QTRY_COMPARE(stream->GetDroppedFrames(), 2ll);
    QTRY_COMPARE(stream->GetQueueSize(), 0);
    QVERIFY(!HasPicture(*m_panel, 0));
    Feed(*m_fixture, session, m_units[0]);
    QTRY_VERIFY(HasPicture(*m_panel, 0));
    QCOMPARE(stream->GetDroppedFrames(), 2ll);
}

void tst_EngineLiveStream::dropsStaleFrames()
{
    TySpDeviceInfo camera;
    CYVOManage* session = ShowCamera(camera, {0});
    QVERIFY(session);
    const QSharedPointer<CYVOLiveStream> stream = StreamOf(session, camera);
    CLogCapture log;
    Feed(*m_fixture, session, m_units[0], QDateTime::currentMSecsSinceEpoch() - 3000);
    QTRY_COMPARE(log.Matching("Packet timeout(0)").size(), 1);
    QTRY_COMPARE(stream->GetQueueSize(), 0);
    // After a time-out decoding waits for the next key frame again.
    Feed(*m_fixture, session, m_units[1]);
    QTest::qWait(50);
    QVERIFY(!HasPicture(*m_panel, 0));
    Feed(*m_fixture, session, m_units[5]);
    QTRY_VERIFY(HasPicture(*m_panel, 0));
}

void tst_EngineLiveStream::hiddenPanelTakesNoFrames()
{
    TySpDeviceInfo camera;
    CYVOManage* session = ShowCamera(camera, {0});
    QVERIFY(session);
    const QSharedPointer<CYVOLiveStream> stream = StreamOf(session, camera);
    m_panel->hide();
    for (const QByteArray& unit : m_units)
        Feed(*m_fixture, session, unit);
    QCOMPARE(stream->GetQueueSize(), 0);
    QCOMPARE(stream->GetDroppedFrames(), 10ll);
    QVERIFY(!HasPicture(*m_panel, 0));

    // Shown again, a view off the current page takes nothing either.
    m_panel->show();
    QVERIFY(session->ClearDisplay(camera->GetGuid(), m_panel.get(), 0, true) == 0);
    session->SetDisplay(camera->GetGuid(), m_panel.get(), 20);
    Feed(*m_fixture, session, m_units[0]);
    QCOMPARE(stream->GetQueueSize(), 0);
}

// Frames queued while the view was shown are dropped by the decode job once the panel is hidden.
void tst_EngineLiveStream::panelHiddenBeforeDecoding()
{
    TySpDeviceInfo camera;
    CYVOManage* session = ShowCamera(camera, {0});
    QVERIFY(session);
    const QSharedPointer<CYVOLiveStream> stream = StreamOf(session, camera);
    CWorkerHold hold;
    for (int i = 0; i < 5; ++i)
        Feed(*m_fixture, session, m_units[i]);
    QCOMPARE(stream->GetQueueSize(), 5);
    m_panel->hide();
    hold.Release();
    QTRY_COMPARE(stream->GetQueueSize(), 0);
    QTRY_COMPARE(stream->GetDroppedFrames(), 5ll);
    QVERIFY(!HasPicture(*m_panel, 0));
}

void tst_EngineLiveStream::renderRecord_data()
{
    QTest::addColumn<int>("media");
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("kind");
    QTest::newRow("MJPEG") << int(YVO_MEDIA_VIDEO) << int(YVO_VIDEO_JPEG) << int(AVCODEC_TYPE_MJPEG);
    QTest::newRow("H.264") << int(YVO_MEDIA_VIDEO) << int(YVO_VIDEO_H264) << int(AVCODEC_TYPE_H264);
    QTest::newRow("H.265") << int(YVO_MEDIA_VIDEO) << int(YVO_VIDEO_H265) << int(AVCODEC_TYPE_H265);
    QTest::newRow("G.711 mu-law") << int(YVO_MEDIA_AUDIO) << int(YVO_AUDIO_G711U) << int(AVCODEC_TYPE_G711U);
    QTest::newRow("AAC") << int(YVO_MEDIA_AUDIO) << int(YVO_AUDIO_AAC) << int(AVCODEC_TYPE_AAC);
}

// What the display receives for a decoded frame: its media kind, frame time and metadata.
void tst_EngineLiveStream::renderRecord()
{
    QFETCH(int, media);
    QFETCH(int, codec);
    QFETCH(int, kind);
    _YVODATAVIDEO video;
    video.nCodec = uint32_t(codec);
    video.nWidth = 640;
    video.nHeight = 360;
    _YVODATAAUDIO audio;
    audio.nCodec = uint32_t(codec);
    audio.nClockRate = 8000;
    _YVOSTREAMDATA frame;
    frame.nMediaType = uint32_t(media);
    frame.nChannel = 2;
    frame.pInfo = media == YVO_MEDIA_VIDEO ? static_cast<_YVOSTRUCTUREBASE*>(&video) : &audio;
    frame.tmFrame.time = 1700000123;
    frame.tmReceive.time = 1700000999;
    auto* metadata = new stVA_EVENT_META;
    frame.pMetaData = metadata;
    _YVOSTREAMDATA2* copy = _YVOSTREAMDATA2::CopyOf(frame);
    _YVODECODEDATA picture;
    picture.nFormat = 4;
    const _MEDIA_INFO_T record = CYVOLiveStream::RenderRecord(*copy, picture, QSize(320, 180));
    QCOMPARE(int(record.nMediaKind), kind);
    // The record is packed: its fields are read by value.
    QCOMPARE(quint64(record.nFrameTime), 1700000123ull);
    QCOMPARE(static_cast<void*>(record.pMetaData), static_cast<void*>(metadata));
    if (media == YVO_MEDIA_VIDEO) {
        QCOMPARE(uint(record.nOutWidth), 320u);
        QCOMPARE(uint(record.nPictureWidth), 640u);
        QCOMPARE(static_cast<uint32_t*>(record.pFormat), &picture.nFormat);
    } else {
        QCOMPARE(uint(record.nAudio2), 8000u);
        QCOMPARE(uint(record.nAudioBits), 16u);
    }
    copy->Release();
}

void tst_EngineLiveStream::decodeOutputSize_data()
{
    QTest::addColumn<QSize>("own");
    QTest::addColumn<QSize>("need");
    QTest::addColumn<QSize>("output");
    QTest::newRow("view of a 16x16 grid, odd height") << QSize(1920, 1080) << QSize(203, 119) << QSize(203, 119);
    QTest::newRow("view of another shape") << QSize(1920, 1080) << QSize(320, 720) << QSize(320, 720);
    QTest::newRow("wider only") << QSize(1920, 1080) << QSize(1000, 1200) << QSize(1000, 1200);
    QTest::newRow("view larger than the picture") << QSize(1280, 720) << QSize(1921, 1081) << QSize(1280, 720);
    QTest::newRow("view of the picture's size") << QSize(1280, 720) << QSize(1280, 720) << QSize(1280, 720);
    QTest::newRow("no view size") << QSize(1280, 720) << QSize(0, 0) << QSize(1280, 720);
    QTest::newRow("no picture size") << QSize(0, 0) << QSize(320, 180) << QSize();
}

// Pictures are decoded at the view's own size, so that the display draws them as they are.
void tst_EngineLiveStream::decodeOutputSize()
{
    QFETCH(QSize, own);
    QFETCH(QSize, need);
    QFETCH(QSize, output);
    QCOMPARE(DecodeOutputSize(own, need), output);
}

void tst_EngineLiveStream::renderTargets()
{
    TySpDeviceInfo camera;
    CYVOManage* session = ShowCamera(camera, {3});
    QVERIFY(session);
    const QSharedPointer<CYVOLiveStream> stream = StreamOf(session, camera);
    QVERIFY(!stream->CLiveStream::AddRenderChannel(m_panel.get(), 3));
    QVERIFY(session->SetDisplay(camera->GetGuid(), m_panel.get(), 3));
    QCOMPARE(session->GetStreamDisplayCount(camera->GetGuid()), 1);
    SELVANTAV2::LivePanel other;
    QCOMPARE(stream->RemoveRenderChannel(&other, 3, false), 0);
    QCOMPARE(stream->RemoveRenderChannel(m_panel.get(), 3, false), 0);
    std::list<SELVANTAV2::DispPanel*> panels;
    stream->GetRenderControls(panels);
    QVERIFY(panels.empty());
    QVERIFY(!session->SetDisplay(QStringLiteral("{unknown}"), m_panel.get(), 3));
}

void tst_EngineLiveStream::disconnectWhileDecoding()
{
    TySpDeviceInfo camera;
    CYVOManage* session = ShowCamera(camera, {0});
    QVERIFY(session);
    for (int round = 0; round < 3; ++round)
        for (const QByteArray& unit : m_units)
            Feed(*m_fixture, session, unit);
    session->DisconnectStream(camera->GetGuid());
    QCOMPARE(session->GetStreamCount(), 0);
    const QStringList closes = m_fixture->mock.TakeCallsOf("YVOLIVE_CloseStream");
    QCOMPARE(closes.size(), 1);
    QVERIFY(closes[0].contains("<StreamDataType>-1</StreamDataType>"));
    // Frames after the stream is gone are dropped by the session.
    Feed(*m_fixture, session, m_units[0]);
}

// The plug-in holds its connection lock while it hands a frame on; the session must not
// hold its stream lock while it calls the plug-in, or the two threads wait on each other.
void tst_EngineLiveStream::disconnectAndConnectWhileFramesArrive()
{
    TySpDeviceInfo camera;
    CYVOManage* session = ShowCamera(camera, {0});
    QVERIFY(session);
    std::atomic<bool> stop{false};
    std::thread receiver([&] {
        for (int i = 0; !stop; ++i)
            Feed(*m_fixture, session, m_units[i % m_units.size()]);
    });
    for (int round = 0; round < 2000; ++round) {
        QVERIFY(session->Connect("10.0.0.5", 554, 80, "admin", "pw"));
        QVERIFY(session->ConnectRelayStream(camera->GetGuid(), 7));
        session->Disconnect();
    }
    stop = true;
    receiver.join();
    QCOMPARE(session->GetStreamCount(), 0);
}

// Frames of a camera at 25 frames/s while decoding is held: once the queue spans more than its
// limit, the frames up to the next key frame are dropped uncopied, and that key frame replaces
// what is still queued; released, the stream decodes what it kept and keeps decoding.
void tst_EngineLiveStream::streamBehindDropsToKeyFrame()
{
    TySpDeviceInfo camera;
    CYVOManage* session = ShowCamera(camera, {0});
    QVERIFY(session);
    const QSharedPointer<CYVOLiveStream> stream = StreamOf(session, camera);
    // The clip's key frames are units 0 and 5; the queue spans its limit with spanFrames.
    const int spanFrames = int(CYVOLiveStream::kMaxQueuedSpanMs / kFrameMs) + 1;
    int fed = 0;
    qint64 start = QDateTime::currentMSecsSinceEpoch();
    const auto feed = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++fed)
            Feed(*m_fixture, session, m_units[fed % m_units.size()], start + fed * kFrameMs);
    };
    {
        CWorkerHold hold;
        feed(spanFrames);
        QCOMPARE(stream->GetQueueSize(), spanFrames);
        QCOMPARE(stream->GetDroppedFrames(), 0ll);
        // Behind: the frames up to the next key frame (unit 5 of the clip) are left out.
        const int toKey = 5 - spanFrames % 5;
        feed(toKey);
        QCOMPARE(stream->GetQueueSize(), spanFrames);
        QCOMPARE(stream->GetDroppedFrames(), qint64(toKey));
        // The key frame replaces the queue, and the frames after it are taken again.
        feed(3);
        QCOMPARE(stream->GetQueueSize(), 3);
        QCOMPARE(stream->GetDroppedFrames(), qint64(toKey + spanFrames));
    }
    QTRY_COMPARE(stream->GetDecodedFrames(), 3ll);
    QTRY_VERIFY(HasPicture(*m_panel, 0));
    // Decoding goes on with the frames that follow, received now.
    m_panel->GetVistrel()->ClearVideo(0);
    start = QDateTime::currentMSecsSinceEpoch() - fed * kFrameMs;
    feed(5);
    QTRY_COMPARE(stream->GetDecodedFrames(), 8ll);
    QTRY_VERIFY(HasPicture(*m_panel, 0));
    QCOMPARE(stream->GetQueueSize(), 0);
}

// Eight cameras on one decode worker, each delivering frames far faster than it decodes: every
// stream drops frames before decoding them and every view keeps getting pictures.
void tst_EngineLiveStream::overloadedWorkerKeepsEveryViewDecoding()
{
    constexpr int kStreams = 8;
    constexpr long long kPictures = 40;
    CThreadPool* pool = m_window->GetThreadPool();
    QVERIFY(pool->Initialize(1, QThread::NormalPriority));
    std::vector<CYVOManage*> sessions;
    std::vector<QSharedPointer<CYVOLiveStream>> streams;
    for (int view = 0; view < kStreams; ++view) {
        TySpDeviceInfo camera;
        sessions.push_back(ShowCamera(camera, {view}));
        QVERIFY(sessions.back());
        streams.push_back(StreamOf(sessions.back(), camera));
    }
    const auto everyStream = [&streams](const std::function<bool(const CYVOLiveStream&)>& check) {
        return std::all_of(streams.begin(), streams.end(), [&check](const auto& stream) { return check(*stream); });
    };
    {
        CPacedFeeders feeders(*m_fixture, sessions, m_units);
        QTRY_VERIFY_WITH_TIMEOUT(everyStream([](const CYVOLiveStream& stream) {
                                     return stream.GetDecodedFrames() >= kPictures && stream.GetDroppedFrames() > 0;
                                 }),
                                 60000);
        // A short queue: no more than the span of arrivals it may hold.
        for (const auto& stream : streams)
            QVERIFY2(stream->GetQueueSize() <= CYVOLiveStream::kMaxQueuedSpanMs / kFrameMs + 1,
                     qPrintable(QString::number(stream->GetQueueSize())));
        for (int view = 0; view < kStreams; ++view)
            m_panel->GetVistrel()->ClearVideo(view);
        for (int view = 0; view < kStreams; ++view)
            QTRY_VERIFY_WITH_TIMEOUT(HasPicture(*m_panel, view), 20000);
    }
    QVERIFY(pool->Initialize(Brevmont::DecodeWorkerCount(QThread::idealThreadCount()), QThread::NormalPriority));
}

void tst_EngineLiveStream::sixteenStreamsAtOnce()
{
    std::vector<CYVOManage*> sessions;
    for (int view = 0; view < 16; ++view) {
        TySpDeviceInfo camera;
        sessions.push_back(ShowCamera(camera, {view}));
        QVERIFY(sessions.back());
    }
    std::vector<std::thread> feeders;
    for (CYVOManage* session : sessions) {
        feeders.emplace_back([this, session] {
            for (const QByteArray& unit : m_units)
                Feed(*m_fixture, session, unit);
        });
    }
    for (std::thread& feeder : feeders)
        feeder.join();
    for (int view = 0; view < 16; ++view)
        QTRY_VERIFY_WITH_TIMEOUT(HasPicture(*m_panel, view), 20000);
}

void tst_EngineLiveStream::decodeWorkerCount_data()
{
    QTest::addColumn<int>("hardwareThreads");
    QTest::addColumn<int>("workers");
    QTest::newRow("unknown") << 0 << 16;
    QTest::newRow("fewer") << 8 << 16;
    QTest::newRow("sixteen") << 16 << 16;
    QTest::newRow("more") << 48 << 48;
}

void tst_EngineLiveStream::decodeWorkerCount()
{
    QFETCH(int, hardwareThreads);
    QFETCH(int, workers);
    QCOMPARE(Brevmont::DecodeWorkerCount(hardwareThreads), workers);
    QCOMPARE(m_window->GetThreadPool()->GetWorkerCount(), Brevmont::DecodeWorkerCount(QThread::idealThreadCount()));
}

// With more workers than 16 every worker takes streams, and all frames of a stream queue on one worker in
// arrival order.
void tst_EngineLiveStream::streamsKeepOneWorkerBeyondSixteen()
{
    constexpr int kWorkers = 24;
    constexpr int kStreams = kWorkers + 1;
    CThreadPool* pool = m_window->GetThreadPool();
    QVERIFY(pool->Initialize(Brevmont::DecodeWorkerCount(kWorkers), QThread::NormalPriority));
    QCOMPARE(pool->GetWorkerCount(), kWorkers);
    auto wide = std::make_unique<SELVANTAV2::LivePanel>();
    QVERIFY(wide->GetVistrel()->Create(64, QRect(0, 0, 1280, 720), false, wide.get()));
    wide->GetVistrel()->SetViewLayout(6);
    wide->show();
    std::vector<CYVOManage*> sessions;
    for (int view = 0; view < kStreams; ++view) {
        TySpDeviceInfo camera;
        sessions.push_back(ShowCamera(camera, {}));
        QVERIFY(sessions.back());
        QVERIFY(sessions.back()->SetDisplay(camera->GetGuid(), wide.get(), view));
    }
    {
        CWorkerHold hold;
        auto queued = [pool] {
            QList<int> listJobs;
            for (int worker = 0; worker < pool->GetWorkerCount(); ++worker)
                listJobs.append(pool->GetWorkerFuncParamCount(worker));
            std::sort(listJobs.begin(), listJobs.end());
            return listJobs;
        };
        QTRY_COMPARE(queued(), QList<int>(QVector<int>(kWorkers, 0).toList()));
        for (const QByteArray& unit : m_units) {
            for (CYVOManage* session : sessions)
                Feed(*m_fixture, session, unit);
        }
        QList<int> listExpected = QVector<int>(kWorkers - 1, m_units.size()).toList();
        listExpected.append(2 * m_units.size());
        QCOMPARE(queued(), listExpected);
    }
    for (int view = 0; view < kStreams; ++view)
        QTRY_VERIFY_WITH_TIMEOUT(HasPicture(*wide, view), 20000);
}

void tst_EngineLiveStream::panelClosedWhileStreaming()
{
    constexpr int kStreams = 4;
    auto closing = std::make_unique<SELVANTAV2::LivePanel>();
    QVERIFY(closing->GetVistrel()->Create(kStreams, QRect(0, 0, 640, 360), false, closing.get()));
    closing->GetVistrel()->SetViewLayout(2);
    closing->show();
    std::vector<CYVOManage*> sessions;
    for (int view = 0; view < kStreams; ++view) {
        TySpDeviceInfo camera;
        sessions.push_back(ShowCamera(camera, {view}));
        QVERIFY(sessions.back());
        QVERIFY(sessions.back()->SetDisplay(camera->GetGuid(), closing.get(), view));
    }
    CPacedFeeders feeders(*m_fixture, sessions, m_units);
    QTRY_VERIFY_WITH_TIMEOUT(HasPicture(*closing, 0) && HasPicture(*closing, kStreams - 1), 20000);
    // Closed while its streams decode and draw; a few hundred frames more follow.
    closing.reset();
    const int fedAtClose = feeders.Fed();
    QTRY_VERIFY_WITH_TIMEOUT(feeders.Fed() >= fedAtClose + 200 * kStreams, 20000);
    // The other panel still gets pictures.
    for (int view = 0; view < kStreams; ++view)
        m_panel->GetVistrel()->ClearVideo(view);
    for (int view = 0; view < kStreams; ++view)
        QTRY_VERIFY_WITH_TIMEOUT(HasPicture(*m_panel, view), 20000);
}

void tst_EngineLiveStream::frameCopyKeepsPaddingAndMetadata()
{
    QByteArray payload(100, '\x7f');
    _YVODATAVIDEO video;
    video.nWidth = 8;
    video.nFrameType = 1;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    frame.nChannel = 3;
    frame.pData = reinterpret_cast<uint8_t*>(payload.data());
    frame.nLength = payload.size();
    frame.pInfo = &video;
    auto* metadata = new stVA_EVENT_META;
    frame.pMetaData = metadata;
    _YVOSTREAMDATA2* copy = _YVOSTREAMDATA2::CopyOf(frame);
    QVERIFY(copy->pData != frame.pData);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(copy->pData), 100), payload);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(copy->pData) + 100, 64), QByteArray(64, '\0'));
    QVERIFY(copy->pInfo != frame.pInfo);
    QCOMPARE(copy->Video()->nWidth, 8u);
    QCOMPARE(copy->nChannel, 3u);
    QCOMPARE(copy->pMetaData, static_cast<void*>(metadata));
    copy->Release();

    frame.pMetaData = nullptr;
    frame.nLength = -5;
    copy = _YVOSTREAMDATA2::CopyOf(frame);
    QVERIFY(!copy->pData);
    QCOMPARE(copy->nLength, 0);
    copy->Release();
}

void tst_EngineLiveStream::audioInfoWithoutMicrophone()
{
    TySpDeviceInfo camera;
    CYVOManage* session = ShowCamera(camera, {0});
    QVERIFY(session);
    _AV_CODEC_TYPE codec = AVCODEC_TYPE_NONE;
    int bits = 0, rate = 0;
    session->GetAudioInfo(camera->GetGuid(), codec, bits, rate);
    QCOMPARE(codec, AVCODEC_TYPE_G711U);
    QCOMPARE(bits, 16);
    QCOMPARE(rate, 8000);
    session->GetAudioInfo(QStringLiteral("{unknown}"), codec, bits, rate);
    QCOMPARE(codec, AVCODEC_TYPE_NONE);
    QVERIFY(!session->StartAudioCapture(QStringLiteral("{unknown}")));
}

QTEST_MAIN(tst_EngineLiveStream)
#include "tst_EngineLiveStream.moc"
