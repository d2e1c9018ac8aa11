/*
 * Checks the live, decoder and encoder adapters against a mock plugin, and the audio capture class
 * against an in-memory buffer. A typical adapter test loads the mock by file name, makes a call,
 * then compares what the mock recorded, either XML documents or hex record bytes, with the
 * expected input. CMockControl also works the other way, setting the results, replies and
 * exceptions the adapter will meet. That one control object is shared by the whole run, so it is
 * reset before each test, and taking recorded calls removes them, which makes the order of takes
 * matter.
 */
#include "CAudioCapture.h"
#include "CLogCapture.h"
#include "CMockControl.h"
#include "CXmlSerializer.h"
#include "CYVOChannelStatusParam.h"
#include "CYVODecoderAdapter.h"
#include "CYVOEncoderAdapter.h"
#include "CYVOLiveAdapter.h"
#include "CYVOLiveConnParam.h"
#include "CYVOLiveStreamParam.h"
#include "_IAudioCapture.h"

#include <QBuffer>
#include <QtTest>

#include <functional>

namespace {

// Load() is given this file name, whereas LoadBy() is given CMockControl::kBaseName.
const QString kMock = QString::fromLatin1(CMockControl::kFileName);

// The record bytes after the table pointer, as the mock logs them.
QString Bytes(std::initializer_list<int32_t> fields)
{
    // Fields are copied in host byte order, so on a little-endian machine 48 becomes "30000000".
    // Test and mock run on the same machine, so the two texts agree.
    QByteArray bytes;
    for (int32_t field : fields)
        bytes.append(reinterpret_cast<const char*>(&field), sizeof(field));
    return QString::fromLatin1(bytes.toHex());
}

// Collects the chunks a capture hands on.
class CChunkSink : public _IAudioCapture
{
public:
    bool GetCaptureAudio(char* data, unsigned long length, void*) override
    {
        // Copies the bytes, because the checks read them after the callback has returned and the
        // caller may have reused its buffer.
        chunks << QByteArray(data, int(length));
        return true;
    }
    QList<QByteArray> chunks;
};

// A capture fed from a buffer instead of a microphone.
class CBufferCapture : public CAudioCapture
{
public:
    CBufferCapture(unsigned int chunkSize, _IAudioCapture* sink)
    {
        // Chunk size and sink are set directly on the base class members, so no audio device is
        // involved. The tests declare the sink before the capture, so it outlives it.
        m_nChunkSize = chunkSize;
        m_pSink = sink;
    }
    // Each call wraps the data in a new QBuffer. Bytes left over from one call can therefore reach
    // the next only through state kept in CAudioCapture.
    void Feed(const QByteArray& data)
    {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        ReadCaptured(&buffer, data.size());
    }
};

// Bytes count up from first and repeat every 256. Offsets 0, 320 and 640 fall at 0, 64 and 128
// within that cycle, so neighbouring 320-byte chunks differ and a misplaced one is noticed.
QByteArray Pattern(int length, char first)
{
    QByteArray bytes(length, 0);
    for (int i = 0; i < length; ++i)
        bytes[i] = char(first + i);
    return bytes;
}

} // namespace

using LiveCall = std::function<void(CYVOLiveAdapter&)>;
// Lets a callable be stored in a QVariant, which the LiveCall test columns and QFETCH depend on.
Q_DECLARE_METATYPE(LiveCall)

class tst_EngineAdapters : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these slots in declaration order and pairs each test with the slot of the same
    // name ending in _data. initTestCase and init are hooks, not tests.
    void initTestCase();
    void init();
    void loadFailures_data();
    void loadFailures();
    void loadCreatesOnceAndCloseReleases();
    void missingExportsFailQuietly();
    void thrownExceptionIsLoggedOnce_data();
    void thrownExceptionIsLoggedOnce();
    void connectAndStreamDocuments();
    void recordBytes_data();
    void recordBytes();
    void viewLayoutFlag_data();
    void viewLayoutFlag();
    void channelStatus();
    void decoderFisheyeToggle();
    void decoderDisplayChannels();
    void encoderThroughPlugin();
    void captureChunks();
    void captureVolumeAndMute();

private:
    CMockControl m_mock;
};

// A failure here makes QtTest skip the test functions, so none of them runs against a mock that
// isn't ready.
void tst_EngineAdapters::initTestCase()
{
    QVERIFY(m_mock.IsReady());
}

// Runs before each test function and also before each data row, so rows naming the same plugin
// function don't see each other's calls.
void tst_EngineAdapters::init()
{
    m_mock.Reset();
}

void tst_EngineAdapters::loadFailures_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::newRow("no YVOCreate") << "MockNoCreate";
    QTest::newRow("no such file") << "MockAbsent";
    QTest::newRow("path in the name") << "../bin/MockZarrow";
}

// A failed load must leave the adapter usable but inert: handle 0, no procedure found, not
// connected, and nothing logged under the adapter's name.
void tst_EngineAdapters::loadFailures()
{
    QFETCH(QString, baseName);
    CYVOLiveAdapter adapter;
    CLogCapture log;
    QVERIFY(!adapter.LoadBy(QString(), baseName, QString()));
    QCOMPARE(adapter.GetHandle(), 0ull);
    QVERIFY(!adapter.GetProc(0, "YVOGetProtocolID"));
    QVERIFY(!adapter.IsConnected());
    QVERIFY(log.Matching("CYVOLiveAdapter").isEmpty());
}

void tst_EngineAdapters::loadCreatesOnceAndCloseReleases()
{
    CYVOLiveAdapter adapter;
    QVERIFY(adapter.LoadBy(QStringLiteral("ignored"), CMockControl::kBaseName, QStringLiteral("ignored")));
    // The mock is already loaded by the line above, so this second load must succeed without
    // creating another object. That is why just one YVOCreate is expected.
    QVERIFY(adapter.Load(kMock));
    QCOMPARE(m_mock.TakeCallsOf("YVOCreate"), QStringList{"0"});
    QVERIFY(adapter.GetHandle() != 0);

    adapter.Close();
    // Closing twice must be harmless. The library stays loaded, so Create() can then make a new
    // object without another Load().
    adapter.Close();
    QCOMPARE(adapter.GetHandle(), 0ull);
    QVERIFY(adapter.Create());
    QCOMPARE(m_mock.TakeCallsOf("YVOCreate"), QStringList{"0"});

    adapter.Unload();
    QVERIFY(!adapter.IsConnected());
    // The two YVOCreate calls were taken earlier, so an empty list means nothing else was
    // recorded, including by IsConnected() after the unload.
    QVERIFY(m_mock.TakeCalls().isEmpty());
}

void tst_EngineAdapters::missingExportsFailQuietly()
{
    CYVOLiveAdapter live;
    QVERIFY(live.Load(kMock));
    CLogCapture log;
    bool flag1 = false, flag2 = false;
    QString text;
    QVERIFY(!live.GetStreamName(0));
    QVERIFY(!live.IsSupportOrlix());
    QCOMPARE(live.SetSupportOrlix(true, "ddns.example", "id", "pw"), 0);
    QVERIFY(!live.GetCameraConfig(0, flag1, text, flag2));
    // Covers the live adapter's calls only. The decoder and encoder below are never loaded, and
    // their calls must report failure through the return value alone.
    QVERIFY(log.Messages().isEmpty());

    CYVODecoderAdapter decoder;
    QVERIFY(!decoder.GetPicture(nullptr, nullptr, nullptr));
    QVERIFY(!decoder.GetDecoderInterface());
    CYVOEncoderAdapter encoder;
    QCOMPARE(encoder.GetAudioType(), AVCODEC_TYPE_NONE);
    char* out = nullptr;
    unsigned int outLength = 0;
    QVERIFY(!encoder.EncodeAudio("ab", 2, out, outLength));
}

// The plugin function and the logged operation are separate columns because they can differ: an
// exception in YVOLIVE_DoPTZAction is logged as ControlPanTilt. A failing QVERIFY inside a lambda
// leaves only the lambda, though the row is still marked as failed.
void tst_EngineAdapters::thrownExceptionIsLoggedOnce_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<LiveCall>("call");
    QTest::newRow("connect") << "YVOLIVE_Connect" << "Connect" << LiveCall([](CYVOLiveAdapter& a) {
        QVERIFY(!a.Connect("a", 1, 2, "u", "p", QString(), 0, true, 0, QString()));
    });
    QTest::newRow("open") << "YVOLIVE_OpenStream" << "OpenStream" << LiveCall([](CYVOLiveAdapter& a) {
        QVERIFY(!a.OpenStream(7, 0, QString(), QString(), "TCP"));
    });
    QTest::newRow("connected") << "YVOLIVE_IsConnected" << "IsConnected"
                               << LiveCall([](CYVOLiveAdapter& a) { QVERIFY(!a.IsConnected()); });
    QTest::newRow("pan tilt") << "YVOLIVE_DoPTZAction" << "ControlPanTilt"
                              << LiveCall([](CYVOLiveAdapter& a) { a.ControlPanTilt(1, 2, 3, 0, 0, 0, 0); });
    QTest::newRow("status") << "YVOLIVE_GetChannelStatus" << "GetChannelStatus" << LiveCall([](CYVOLiveAdapter& a) {
        std::list<CYVOChannelStatus> items;
        QVERIFY(!a.GetChannelStatus(1, 4, -1, items));
    });
}

void tst_EngineAdapters::thrownExceptionIsLoggedOnce()
{
    QFETCH(QString, function);
    QFETCH(QString, operation);
    QFETCH(LiveCall, call);
    CYVOLiveAdapter adapter;
    QVERIFY(adapter.Load(kMock));
    m_mock.SetThrow(function.toLatin1().constData(), true);
    {
        // The inner block ends the log capture before the recovery check that follows.
        CLogCapture log;
        call(adapter);
        QCOMPARE(log.Messages(),
                 QStringList{QString("[CYVOLiveAdapter::%1] ERROR - Unexpected Exception\n").arg(operation)});
    }
    m_mock.SetThrow(function.toLatin1().constData(), false);
    // The same adapter must work again once the plugin stops throwing, so a caught exception may
    // not leave it disabled.
    QVERIFY(adapter.Connect("a", 1, 2, "u", "p", QString(), 0, true, 0, QString()));
}

void tst_EngineAdapters::connectAndStreamDocuments()
{
    CYVOLiveAdapter adapter;
    QVERIFY(adapter.Load(kMock));
    // The two connects differ in wait time: 0 must arrive in the document as 10000, while 2500
    // passes through unchanged.
    QVERIFY(adapter.Connect("10.1.2.3", 554, 80, "admin", "s3cret", QString(), 7, true, 0, "PTZ M_PTZ"));
    QVERIFY(adapter.Connect("10.1.2.3", 554, 80, "admin", "s3cret", "m", 7, false, 2500, QString()));
    const QStringList connects = m_mock.TakeCallsOf("YVOLIVE_Connect");
    QCOMPARE(connects.size(), 2);
    CYVOLiveConnParam first, second;
    QVERIFY(CXmlSerializer::FromXml(connects[0], &first));
    QVERIFY(CXmlSerializer::FromXml(connects[1], &second));
    QCOMPARE(first.strAddress, QString("10.1.2.3"));
    QCOMPARE(first.nWebPort, 80);
    QCOMPARE(first.strPassword, QString("s3cret"));
    QCOMPARE(first.nOemCode, 7);
    QCOMPARE(first.nAsyncWaitTime, 10000);
    QCOMPARE(first.strPtzType, QString("PTZ M_PTZ"));
    QCOMPARE(first.strProtocol, QString("TCP"));
    QVERIFY(first.bIsAsync);
    QCOMPARE(second.nAsyncWaitTime, 2500);
    QCOMPARE(second.strModelParam, QString("m"));

    // With result 0 OpenStream() must return false, yet the document has already been recorded and
    // can still be checked.
    m_mock.SetResult("YVOLIVE_OpenStream", 0);
    QVERIFY(!adapter.OpenStream(7, 2, QString(), QString(), QString()));
    QVERIFY(!adapter.OpenStream(7, 2, "/live/a", "/live/b", "HTTP"));
    adapter.CloseStreamAll(15);
    const QStringList opens = m_mock.TakeCallsOf("YVOLIVE_OpenStream");
    QCOMPARE(opens.size(), 2);
    CYVOLiveStreamParam defaults, given;
    // A preset value proves that FromXml() overwrites the field. Without it, the isEmpty() check
    // would also pass on a field that was never touched.
    defaults.strProtocol = "unread";
    QVERIFY(CXmlSerializer::FromXml(opens[0], &defaults));
    QVERIFY(CXmlSerializer::FromXml(opens[1], &given));
    // Empty URLs are filled in by the adapter, here for channel 2, while the URLs of the second
    // call are sent as given. OpenStream() takes no port; the 554 checked below equals the one
    // passed to Connect().
    QCOMPARE(defaults.strURL1, QString("/1/stream1"));
    QCOMPARE(defaults.strURL2, QString("/1/stream3"));
    QVERIFY(defaults.strProtocol.isEmpty());
    QCOMPARE(defaults.nPort, 554);
    QCOMPARE(defaults.nChannel, 2);
    QCOMPARE(given.strURL1, QString("/live/a"));
    QCOMPARE(given.strURL2, QString("/live/b"));
    QCOMPARE(given.strProtocol, QString("HTTP"));
}

// On a 64-bit build the size field counts the 8-byte table pointer and tail padding, which the
// logged bytes leave out. Pan tilt has 10 fields, 40 + 8 = 48; a tour has 7, 28 + 8 = 36, rounded
// up to 40.
void tst_EngineAdapters::recordBytes_data()
{
    QTest::addColumn<LiveCall>("call");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("bytes");
    // Size, channel, action, result, then the kind's fields.
    QTest::newRow("pan tilt") << LiveCall([](CYVOLiveAdapter& a) { a.ControlPanTilt(6, 40, 50, 1, 2, 3, 9); })
                              << "YVOLIVE_DoPTZAction" << Bytes({48, 9, 1, 0, 6, 1, 2, 3, 40, 50});
    QTest::newRow("go to preset") << LiveCall([](CYVOLiveAdapter& a) { a.MovePreset(4, 1); })
                                  << "YVOLIVE_DoPTZAction" << Bytes({32, 1, 2, 0, 1, 4});
    // Storing goes through YVOLIVE_SetPTZAction, unlike going to a preset. Both use action 2 and
    // differ in the next kind field, 2 against 1.
    QTest::newRow("store preset") << LiveCall([](CYVOLiveAdapter& a) { a.SetPreset(5, 2); })
                                  << "YVOLIVE_SetPTZAction" << Bytes({32, 2, 2, 0, 2, 5});
    QTest::newRow("tour") << LiveCall([](CYVOLiveAdapter& a) { a.ToggleTour(3, 7, true, 0); })
                          << "YVOLIVE_DoPTZAction" << Bytes({40, 0, 3, 0, 3, 7, 1});
    // Aux, wiper and light share action 4 and are told apart by the first kind field: 0, 1 and 2.
    // Then come the number, which is 0 for wiper and light, and the on/off state.
    QTest::newRow("aux") << LiveCall([](CYVOLiveAdapter& a) { a.ToggleAux(2, false, 1); })
                         << "YVOLIVE_DoPTZAction" << Bytes({40, 1, 4, 0, 0, 2, 0});
    QTest::newRow("wiper") << LiveCall([](CYVOLiveAdapter& a) { a.ToggleWiper(true, 3); })
                           << "YVOLIVE_DoPTZAction" << Bytes({40, 3, 4, 0, 1, 0, 1});
    QTest::newRow("light") << LiveCall([](CYVOLiveAdapter& a) { a.ToggleLight(true, 0); })
                           << "YVOLIVE_DoPTZAction" << Bytes({40, 0, 4, 0, 2, 0, 1});
    QTest::newRow("trigger") << LiveCall([](CYVOLiveAdapter& a) { a.DoManualTrigger(2, 6); })
                             << "YVOLIVE_DoManualTrigger" << Bytes({24, 2, 6, 0});
}

void tst_EngineAdapters::recordBytes()
{
    QFETCH(LiveCall, call);
    QFETCH(QString, function);
    QFETCH(QString, bytes);
    CYVOLiveAdapter adapter;
    QVERIFY(adapter.Load(kMock));
    call(adapter);
    // Comparing the whole list also checks that the function was called exactly once.
    QCOMPARE(m_mock.TakeCallsOf(function), QStringList{bytes});
}

// The rows sit on both sides of the edges: layouts 1 and 4 send 0, their neighbours 0 and 5 send
// 1, and a negative layout behaves like 0.
void tst_EngineAdapters::viewLayoutFlag_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("flag");
    QTest::newRow("0") << 0 << "1";
    QTest::newRow("1") << 1 << "0";
    QTest::newRow("4") << 4 << "0";
    QTest::newRow("5") << 5 << "1";
    QTest::newRow("negative") << -3 << "1";
}

void tst_EngineAdapters::viewLayoutFlag()
{
    QFETCH(int, layout);
    QFETCH(QString, flag);
    CYVOLiveAdapter adapter;
    QVERIFY(adapter.Load(kMock));
    adapter.SetViewLayout(layout);
    QCOMPARE(m_mock.TakeCallsOf("YVOLIVE_SetViewLayout"), QStringList{flag});
}

void tst_EngineAdapters::channelStatus()
{
    CYVOLiveAdapter adapter;
    QVERIFY(adapter.Load(kMock));
    // A recognisable entry is put in first, so that the failed call below can be seen to leave the
    // caller's list alone.
    std::list<CYVOChannelStatus> items(1);
    items.front().nChannel = 42;

    m_mock.SetResult("YVOLIVE_GetChannelStatus", 0);
    QVERIFY(!adapter.GetChannelStatus(1, 4, {2, 3}, -1, items));
    QCOMPARE(items.size(), size_t(1));
    CYVOChannelStatusParam request;
    // value(0) gives an empty string when no call was recorded, instead of indexing past the end.
    QVERIFY(CXmlSerializer::FromXml(m_mock.TakeCallsOf("YVOLIVE_GetChannelStatus").value(0), &request));
    // The outer parentheses are needed: the preprocessor would otherwise split the macro argument
    // at the comma inside the braces.
    QCOMPARE(request.listReqChannels, (std::list<int>{2, 3}));
    QCOMPARE(request.nMaxChannel, 4);

    CYVOChannelStatusParam reply;
    reply.listStatusItems.resize(2);
    reply.listStatusItems[0].nChannel = 0;
    reply.listStatusItems[0].nStatusType = 1;
    reply.listStatusItems[0].strValue = "1";
    reply.listStatusItems[1].nChannel = 1;
    reply.listStatusItems[1].nStatusType = 0x800000;
    reply.listStatusItems[1].strValue = "H.264";
    m_mock.SetReply(CXmlSerializer::ToXml(&reply));
    m_mock.SetResult("YVOLIVE_GetChannelStatus", 1);
    QVERIFY(adapter.GetChannelStatus(1, 4, -1, items));
    // Two items, not three: a successful reply replaces the entry kept from the failed call rather
    // than adding to it.
    QCOMPARE(items.size(), size_t(2));
    QCOMPARE(items.back().nStatusType, 0x800000);
    QCOMPARE(items.back().strValue, QString("H.264"));

    // Repeated and changed queries and replies: each call sends its own query and gives the
    // items of its own reply.
    m_mock.TakeCallsOf("YVOLIVE_GetChannelStatus");
    // The steps repeat both values, change only the query, then only the reply. The last round
    // returns to max 4, which was answered "1" earlier but now gets "0", so a result remembered
    // per query would fail here.
    for (const auto& [max, connected] : {std::pair{4, "1"}, {4, "1"}, {8, "1"}, {8, "0"}, {8, "0"}, {4, "0"}}) {
        reply.listStatusItems[0].strValue = QString::fromLatin1(connected);
        m_mock.SetReply(CXmlSerializer::ToXml(&reply));
        QVERIFY(adapter.GetChannelStatus(1, max, -1, items));
        CYVOChannelStatusParam sent;
        QVERIFY(CXmlSerializer::FromXml(m_mock.TakeCallsOf("YVOLIVE_GetChannelStatus").value(0), &sent));
        QCOMPARE(sent.nMaxChannel, max);
        QVERIFY(sent.listReqChannels.empty());
        QCOMPARE(items.size(), size_t(2));
        QCOMPARE(items.front().nStatusType, 1);
        QCOMPARE(items.front().strValue, QString::fromLatin1(connected));
        QCOMPARE(items.back().strValue, QString("H.264"));
    }

    // The plugin still returns 1, but the reply can't be parsed. Unlike the refused call at the
    // start, this one must empty the list.
    m_mock.SetReply("not <xml");
    QVERIFY(!adapter.GetChannelStatus(1, 4, -1, items));
    QVERIFY(items.empty());
}

void tst_EngineAdapters::decoderFisheyeToggle()
{
    CYVODecoderAdapter decoder;
    QVERIFY(decoder.Load(kMock));
    QVERIFY(decoder.GetDecoderInterface());
    decoder.SetVideoFilter(YVO_FILTER_QUAD_CEILING);
    QCOMPARE(m_mock.DecoderFilter(decoder.GetHandle()), uint32_t(YVO_FILTER_QUAD_CEILING));
    // Setting the fisheye filter that is already active switches it off, so both the plugin and
    // the adapter go back to 0.
    decoder.SetVideoFilter(YVO_FILTER_QUAD_CEILING);
    QCOMPARE(m_mock.DecoderFilter(decoder.GetHandle()), 0u);
    QCOMPARE(decoder.GetVideoFilter(), 0u);

    decoder.EnableDeinterlaceFilter(true);
    decoder.SetVideoFilter(YVO_FILTER_QUAD_CEILING);
    // A different fisheye view replaces the active one instead of toggling. The deinterlace bit is
    // added for the plugin but doesn't show in GetVideoFilter().
    decoder.SetVideoFilter(YVO_FILTER_PERI_WALL);
    QCOMPARE(decoder.GetVideoFilter(), uint32_t(YVO_FILTER_PERI_WALL));
    QCOMPARE(m_mock.DecoderFilter(decoder.GetHandle()), uint32_t(YVO_FILTER_PERI_WALL | YVO_FILTER_DEINTERLACE));

    // Rotation is remembered by the adapter but not passed to the plugin. It also displaces the
    // fisheye view, leaving only the deinterlace bit there.
    decoder.SetVideoFilter(YVO_FILTER_ROTATION_CW90);
    QCOMPARE(decoder.GetVideoFilter(), uint32_t(YVO_FILTER_ROTATION_CW90));
    QCOMPARE(m_mock.DecoderFilter(decoder.GetHandle()), uint32_t(YVO_FILTER_DEINTERLACE));

    decoder.Unload();
    QVERIFY(!decoder.GetDecoderInterface());
}

// No plugin is loaded, so the channel list must work from the adapter's own state.
void tst_EngineAdapters::decoderDisplayChannels()
{
    CYVODecoderAdapter decoder;
    decoder.AddDisplayChannel(3);
    // Adding a channel twice must not store it twice, as the single removal below has to be enough
    // to get rid of it.
    decoder.AddDisplayChannel(3);
    decoder.AddDisplayChannel(5);
    QCOMPARE(decoder.GetFirstDisplayChannel(), 3);
    QVERIFY(decoder.HaveAssigned(5));
    decoder.RemoveDisplayChannel(3);
    QCOMPARE(decoder.GetFirstDisplayChannel(), 5);
    QVERIFY(!decoder.HaveAssigned(3));
    decoder.ClearDisplayChannels();
    // -1 stands for an empty list.
    QCOMPARE(decoder.GetFirstDisplayChannel(), -1);
}

void tst_EngineAdapters::encoderThroughPlugin()
{
    CYVOEncoderAdapter encoder;
    QVERIFY(encoder.Load(kMock));
    QVERIFY(!encoder.IsOpenedAudio());
    QVERIFY(encoder.OpenAudio(AVCODEC_TYPE_G711U, 8000, 16));
    QVERIFY(encoder.IsOpenedAudio());
    QCOMPARE(encoder.GetAudioType(), AVCODEC_TYPE_G711U);
    const QByteArray pcm(320, 0);
    char* out = nullptr;
    unsigned int outLength = 0;
    QVERIFY(encoder.EncodeAudio(pcm.constData(), unsigned(pcm.size()), out, outLength));
    QVERIFY(out);
    // 320 bytes of 16-bit PCM are 160 samples, and G.711 uses one byte per sample.
    QCOMPARE(outLength, 160u);
    encoder.CloseAudio();
    QVERIFY(!encoder.IsOpenedAudio());
}

void tst_EngineAdapters::captureChunks()
{
    CChunkSink sink;
    CBufferCapture capture(320, &sink);
    const QByteArray first = Pattern(1000, 'a');
    capture.Feed(first);
    // 1000 bytes give three chunks of 320 and leave 40 waiting.
    QCOMPARE(sink.chunks.size(), 3);
    QCOMPARE(sink.chunks[2], first.mid(640, 320));

    const QByteArray second = Pattern(280, 'A');
    capture.Feed(second);
    QCOMPARE(sink.chunks.size(), 4);
    // The 40 waiting bytes come first and the 280 new ones complete the chunk, so nothing is left
    // over for the next feed.
    QCOMPARE(sink.chunks[3], first.mid(960) + second);

    capture.Feed(Pattern(5000, 'x'));
    // One read takes at most 4096 bytes, which gives 12 full chunks. All 5000 bytes would have
    // given 15.
    QCOMPARE(sink.chunks.size(), 4 + 4096 / 320);
}

void tst_EngineAdapters::captureVolumeAndMute()
{
    CChunkSink sink;
    CBufferCapture capture(320, &sink);
    capture.SetMute(true);
    capture.Feed(Pattern(640, 'a'));
    QVERIFY(sink.chunks.isEmpty());
    QVERIFY(CAudioCapture::IsMuted());
    capture.SetMute(false);
    capture.Feed(Pattern(640, 'a'));
    // Two chunks and not four: audio fed while muted is dropped, not held back until the mute
    // ends.
    QCOMPARE(sink.chunks.size(), 2);

    capture.SetVolume(80);
    QCOMPARE(CAudioCapture::GetVolume(), 80);
    // Volume is read through a static call, so it belongs to the class and would stay at 80 after
    // this object is gone.
    capture.SetVolume(50);
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in a
// source file, so its generated code must be compiled here.
QTEST_MAIN(tst_EngineAdapters)
#include "tst_EngineAdapters.moc"
