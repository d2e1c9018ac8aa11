/*
 * Checks, with QtTest, the helper types that sit between camera plug-ins and their host: callback
 * delivery, deep copies of stream and PTZ structures, key/value text parsing, translation of
 * frames into the display library's buffer, and codec wrappers whose library cannot be loaded.
 * Free functions serve as callbacks and leave their marks in namespace-level globals, which the
 * test bodies then compare with the expected calls. The registry is shared by the whole run, so
 * init() has to empty it and the recorded calls before a test registers anything. Table-driven
 * tests take their rows from the slot with the same name plus _data.
 */
#include "CCameraHandlerManager.h"
#include "CPairStringRead.h"
#include "CYVODecoder.h"
#include "CYVOEncoder.h"
#include "IOService.h"
#include "IO_CONTEXT.h"

#include <QPoint>
#include <QtTest>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Each call appends the callback's mark and the context's number.
std::vector<std::pair<char, int>> g_calls;
// Callbacks are plain functions whose context is already used for a number, so one that needs the
// registry reaches it here. init() sets it.
CCameraHandlerManager* g_registry = nullptr;
_YVONOTIFYMSG g_lastMessage;

// The context must point to an int that is still alive at delivery, because it is dereferenced
// here. The fields are copied out so a test can examine them after NotifyMessage has returned.
// init() does not reset g_lastMessage, so a test must cause a delivery before reading it.
void First(unsigned long long, _YVONOTIFYMSG* message, void* context)
{
    g_calls.emplace_back('a', *static_cast<int*>(context));
    g_lastMessage.nType = message->nType;
    g_lastMessage.nParam = message->nParam;
    g_lastMessage.nValue = message->nValue;
    g_lastMessage.nSize = message->nSize;
}

void Second(unsigned long long, _YVONOTIFYMSG*, void* context)
{
    g_calls.emplace_back('b', *static_cast<int*>(context));
}

void Throwing(unsigned long long, _YVONOTIFYMSG*, void*)
{
    // The mark is recorded before the throw, so the call still counts in g_calls.
    g_calls.emplace_back('x', 0);
    throw std::runtime_error("callback failed");
}

void ThrowingStream(unsigned long long, _YVOSTREAMDATA*, void*)
{
    // An int is not a std::exception, so only a catch-all handler in the registry can stop it.
    throw 7;
}

void Unregistering(unsigned long long, _YVONOTIFYMSG*, void* context)
{
    g_calls.emplace_back('u', 0);
    // Removal needs the same callback and context pair as the registration, so the test must
    // register Second with the very pointer it gives to this callback.
    g_registry->UnregisterMessageHandler(&Second, context);
}

QStringList g_log;

// While installed, it collects Qt messages in g_log instead of printing them.
void CaptureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_log << text;
}

} // namespace

class PluginFrameworkHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function, and again before each row of a table-driven
    // one.
    void init();
    void deliveryOrder();
    void registeringTwiceRemovesOnce();
    void unregisteringInsideCallback();
    void throwingCallbackIsLoggedAndSkipped();
    void messageFromTypeAndValues();
    void frameCopyIsDeep();
    void frameCopyTakesAudioConfigInline();
    void copyKeepsDestinationTypeAndSize();
    void pairReader_data();
    void pairReader();
    void frameTranslation_data();
    void frameTranslation();
    void audioTranslationCarriesConfig();
    void filtersCombine();
    void missingLibraryFailsCleanly();
    void connectionContextRunsOnTheSharedService();

private:
    CCameraHandlerManager m_registry;
};

void PluginFrameworkHelpersTest::init()
{
    g_calls.clear();
    g_log.clear();
    g_registry = &m_registry;
    // Tests leave callbacks registered with pointers to their own local ints. Without this
    // clearing, the next delivery would call them with pointers into a finished stack frame.
    m_registry.UnregisterAllMessageHandlers();
    m_registry.UnregisterAllStreamHandlers();
}

void PluginFrameworkHelpersTest::deliveryOrder()
{
    int one = 1, two = 2;
    // Callbacks in ascending address order, each one's contexts in registration order.
    m_registry.RegisterMessageHandler(&Second, &two);
    m_registry.RegisterMessageHandler(&First, &two);
    m_registry.RegisterMessageHandler(&First, &one);
    m_registry.NotifyMessage(1, YVO_MSG_CONNECTED, 0, 0);
    // The linker decides where the two functions lie, so the expected order has to be worked out
    // at run time.
    const bool firstIsLower = reinterpret_cast<uintptr_t>(&First) < reinterpret_cast<uintptr_t>(&Second);
    std::vector<std::pair<char, int>> expected{{'a', 2}, {'a', 1}};
    // With First at the lower address the result is a2, a1, b2; otherwise it is b2, a2, a1.
    // Context two stays ahead of one for First because it was registered earlier, although its
    // number is higher.
    expected.insert(firstIsLower ? expected.end() : expected.begin(), {'b', 2});
    QVERIFY(g_calls == expected);
}

void PluginFrameworkHelpersTest::registeringTwiceRemovesOnce()
{
    int one = 1;
    m_registry.RegisterMessageHandler(&First, &one);
    // A repeated pair is not stored a second time, so the single removal below leaves nothing to
    // call.
    m_registry.RegisterMessageHandler(&First, &one);
    m_registry.UnregisterMessageHandler(&First, &one);
    // Second was never registered; removing an unknown pair has to be harmless.
    m_registry.UnregisterMessageHandler(&Second, &one);
    m_registry.NotifyMessage(1, YVO_MSG_CONNECTED, 0, 0);
    QVERIFY(g_calls.empty());
}

void PluginFrameworkHelpersTest::unregisteringInsideCallback()
{
    int one = 1;
    m_registry.RegisterMessageHandler(&Unregistering, &one);
    m_registry.RegisterMessageHandler(&Second, &one);
    // The running delivery still reaches the removed pair; the next one does not.
    m_registry.NotifyMessage(1, YVO_MSG_CONNECTED, 0, 0);
    // One mark is 'u' and the other 'b'. The count is checked rather than the order, since the
    // order depends on the function addresses.
    QCOMPARE(g_calls.size(), size_t(2));
    g_calls.clear();
    m_registry.NotifyMessage(1, YVO_MSG_CONNECTED, 0, 0);
    QCOMPARE(g_calls.size(), size_t(1));
    QCOMPARE(g_calls[0].first, 'u');
}

void PluginFrameworkHelpersTest::throwingCallbackIsLoggedAndSkipped()
{
    int one = 1, two = 2;
    m_registry.RegisterMessageHandler(&Throwing, &one);
    m_registry.RegisterMessageHandler(&Throwing, &two);
    m_registry.RegisterMessageHandler(&First, &one);
    m_registry.RegisterMessageHandler(&Second, &one);
    m_registry.RegisterStreamHandler(&ThrowingStream, &one);
    // Restored before the checks, because a failing QCOMPARE or QVERIFY returns from the function
    // at once and would leave CaptureLog installed.
    const QtMessageHandler previous = qInstallMessageHandler(CaptureLog);
    m_registry.NotifyMessage(1, YVO_MSG_CONNECTED, 0, 0);
    _YVOSTREAMDATA frame;
    m_registry.NotifyStream(1, &frame);
    qInstallMessageHandler(previous);
    // Two marks from Throwing plus one each from First and Second: an exception ends neither the
    // remaining contexts of the same callback nor the other callbacks. The three log lines are the
    // two message failures followed by the stream failure.
    QCOMPARE(g_calls.size(), size_t(4));
    QCOMPARE(g_log.size(), 3);
    QVERIFY(g_log[0].startsWith("[CCameraHandlerManager::NotifyMesasge] ERROR - Occur exception in handler"));
    QVERIFY(g_log[2].startsWith("[CCameraHandlerManager::NotifyStream] ERROR - Occur exception in handler"));
}

void PluginFrameworkHelpersTest::messageFromTypeAndValues()
{
    int one = 1;
    m_registry.RegisterMessageHandler(&First, &one);
    // This overload gets only a type and two values, so the size of 64 seen by the callback is
    // filled in along the way.
    m_registry.NotifyMessage(1, YVO_MSG_EXPORT_STOPPED, 0, 0);
    QCOMPARE(g_lastMessage.nSize, 64u);
    QCOMPARE(g_lastMessage.nType, 71u);
    QCOMPARE(g_lastMessage.nParam, 0ull);
    QCOMPARE(g_lastMessage.nValue, 0);
}

void PluginFrameworkHelpersTest::frameCopyIsDeep()
{
    uint8_t payload[100];
    // Values run from 1 to 100, so no payload byte is zero and the zero tail of the copy can be
    // told apart from it.
    for (int i = 0; i < 100; ++i)
        payload[i] = uint8_t(i + 1);
    _YVODATAVIDEO video;
    video.nCodec = YVO_VIDEO_H264;
    video.nWidth = 640;
    video.nFrameType = 1;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    frame.nChannel = 3;
    frame.pData = payload;
    frame.nLength = 100;
    frame.pInfo = &video;
    frame.tmReceive.time = 1700000000;
    frame.tmReceive.millitm = 250;

    _YVOSTREAMDATA copy;
    frame.CopyTo(&copy);
    QVERIFY(copy.pData && copy.pData != payload);
    QVERIFY(std::equal(payload, payload + 100, copy.pData));
    // 36 zero bytes follow: length + length % 64.
    QVERIFY(std::all_of(copy.pData + 100, copy.pData + 136, [](uint8_t b) { return b == 0; }));
    QCOMPARE(copy.nChannel, 3u);
    QCOMPARE(copy.tmReceive.millitm, uint16_t(250));
    QVERIFY(copy.pInfo != &video);
    QCOMPARE(copy.Video()->nWidth, 640u);
    QCOMPARE(copy.Video()->nFrameType, 1u);
    // The copy owns its payload and info block, and Release frees them and nulls both pointers.
    // The source frame only borrows stack memory, so it is not released here.
    copy.Release();
    QVERIFY(!copy.pData && !copy.pInfo);
}

void PluginFrameworkHelpersTest::frameCopyTakesAudioConfigInline()
{
    const uint8_t config[] = {0x14, 0x08};
    _YVODATAAUDIO audio;
    audio.nCodec = YVO_AUDIO_AAC;
    audio.pConfig = config;
    audio.nConfigSize = 2;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_AUDIO;
    frame.pInfo = &audio;
    _YVOSTREAMDATA copy;
    frame.CopyTo(&copy);
    QVERIFY(!copy.pData);
    _YVODATAAUDIO* kept = copy.Audio();
    QVERIFY(kept && kept != &audio);
    // The two bytes now live in the copy's own aConfig and the pointer is null, so the copy does
    // not depend on the lifetime of the caller's config array. Config() then returns the inline
    // array and reports its length of 2.
    QVERIFY(!kept->pConfig);
    QCOMPARE(kept->nConfigLength, uint8_t(2));
    QCOMPARE(kept->aConfig[0], uint8_t(0x14));
    uint32_t length = 0;
    QCOMPARE(kept->Config(length), kept->aConfig);
    QCOMPARE(length, 2u);
    copy.Release();
}

void PluginFrameworkHelpersTest::copyKeepsDestinationTypeAndSize()
{
    _YVOPTZPANTILT large;
    large.nChannel = 5;
    large.nDirection = 3;
    _YVOPTZPRESET small;
    // Source and destination are different types. The direction 3 arrives as nOperation 3, while
    // nSize stays at the destination's own 32.
    large.CopyTo(&small);
    QCOMPARE(small.nSize, 32u);
    QCOMPARE(small.nChannel, 5);
    QCOMPARE(small.nOperation, 3);
    // Going through the base pointer forces a run-time type check, which would fail if the copy
    // had overwritten the destination's virtual table pointer.
    QVERIFY(dynamic_cast<_YVOPTZPRESET*>(static_cast<_YVOPTZBASE*>(&small)));
}

void PluginFrameworkHelpersTest::pairReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    // Count is the number of stored keys, not of lines: a repeated key replaces its value, and a
    // blank line adds nothing.
    QTest::addColumn<int>("count");
    QTest::newRow("two lines") << "options=1\nfirmware=2.1" << "options" << true << "1" << 2;
    QTest::newRow("carriage return kept") << "firmware=2.1\r\n" << "firmware" << true << "2.1\r" << 1;
    QTest::newRow("third field ignored") << "a=b=c" << "a" << true << "b" << 1;
    QTest::newRow("empty value") << "key=" << "key" << true << "" << 1;
    // Empty pieces before the key are skipped, so "=value" gives the key "value" with an empty
    // value.
    QTest::newRow("no key") << "=value" << "value" << true << "" << 1;
    QTest::newRow("later wins") << "x=1\n\nx=2" << "x" << true << "2" << 1;
    QTest::newRow("case matters") << "firmware=2.1" << "Firmware" << false << "" << 1;
    // A line holding just the separator still adds an entry, which is why the count is 2 with "b"
    // as the only named key.
    QTest::newRow("separator alone") << "=\nb=2" << "b" << true << "2" << 2;
}

void PluginFrameworkHelpersTest::pairReader()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(bool, found);
    QFETCH(QString, value);
    QFETCH(int, count);
    // The Latin-1 temporary dies at the end of this statement, so the lookups below work only
    // because the reader keeps its own copy of the text.
    const CPairStringRead reader(text.toLatin1().constData(), QLatin1Char('='), QLatin1Char('\n'));
    // The preset text separates a missing key, which leaves the output alone, from a key found
    // with an empty value. The one-argument overload returns an empty string in both cases.
    QString read = QStringLiteral("untouched");
    QCOMPARE(reader.GetParamValue(key, read), found);
    QCOMPARE(read, found ? value : QStringLiteral("untouched"));
    QCOMPARE(reader.GetParamValue(key), value);
    QCOMPARE(reader.Count(), count);
    QCOMPARE(CPairStringRead(static_cast<const char*>(nullptr), '=', '\n').Count(), 0);
}

void PluginFrameworkHelpersTest::frameTranslation_data()
{
    QTest::addColumn<uint32_t>("codec");
    QTest::addColumn<uint32_t>("frameType");
    QTest::addColumn<uint32_t>("bufferCodec");
    QTest::addColumn<int>("bufferFrameType");
    QTest::addColumn<bool>("key");
    // The incoming frame type 9 has no effect for JPEG: the result is type 0 and a key frame.
    QTest::newRow("jpeg") << 1u << 9u << 0u << 0 << true;
    QTest::newRow("mpeg4 I") << 2u << 1u << 1u << 0 << true;
    QTest::newRow("mpeg4 B") << 2u << 3u << 1u << 2 << false;
    QTest::newRow("mpeg4 other") << 2u << 4u << 1u << -1 << false;
    QTest::newRow("h264 key") << 3u << 1u << 2u << 12 << true;
    QTest::newRow("h264 P") << 3u << 2u << 2u << 10 << false;
    // Parameter sets count as key frames along with the key picture itself, but SEI does not. A
    // type with no mapping, such as 6, becomes -1 and is not a key frame.
    QTest::newRow("h264 SPS") << 3u << 4u << 2u << 3 << true;
    QTest::newRow("h264 PPS") << 3u << 5u << 2u << 4 << true;
    QTest::newRow("h264 SEI") << 3u << 7u << 2u << 5 << false;
    QTest::newRow("h264 6") << 3u << 6u << 2u << -1 << false;
    QTest::newRow("h265 key") << 4u << 1u << 3u << 52 << true;
    QTest::newRow("h265 B") << 4u << 3u << 3u << 50 << false;
    QTest::newRow("h265 PPS") << 4u << 5u << 3u << 55 << true;
    // An unknown codec is no codec, not MJPEG: the display library refuses it.
    QTest::newRow("unknown codec") << 9u << 1u << uint32_t(AVCODEC_TYPE_NONE) << 0 << false;
}

void PluginFrameworkHelpersTest::frameTranslation()
{
    QFETCH(uint32_t, codec);
    QFETCH(uint32_t, frameType);
    QFETCH(uint32_t, bufferCodec);
    QFETCH(int, bufferFrameType);
    QFETCH(bool, key);
    uint8_t payload[4] = {};
    _YVODATAVIDEO video;
    video.nCodec = codec;
    video.nFrameType = frameType;
    video.nWidth = 704;
    video.nHeight = 480;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    frame.nChannel = 2;
    frame.pData = payload;
    frame.nLength = 4;
    frame.pInfo = &video;
    frame.tmReceive.time = 1700000001;
    frame.tmReceive.millitm = 999;
    _MEDIA_BUFFER_T buffer;
    CYVODecoderBase::FillMediaBuffer(frame, buffer);
    QCOMPARE(buffer.nMediaKind, uint32_t(MEDIA_KIND_VIDEO));
    QCOMPARE(buffer.nCodec, bufferCodec);
    QCOMPARE(buffer.nFrameType, bufferFrameType);
    QCOMPARE(buffer.bKeyFrame != 0, key);
    QCOMPARE(buffer.nWidth, 704u);
    QCOMPARE(buffer.nChannel, 2ll);
    // The payload pointer is passed on, not copied, so the frame's data must outlive the buffer.
    QCOMPARE(buffer.pData, static_cast<const uint8_t*>(payload));
    QCOMPARE(buffer.nLength, 4u);
    QCOMPARE(buffer.nReceiveSec, 1700000001ull);
    QCOMPARE(buffer.nReceiveMSec, 999ull);
}

void PluginFrameworkHelpersTest::audioTranslationCarriesConfig()
{
    _YVODATAAUDIO audio;
    audio.nCodec = YVO_AUDIO_AAC;
    audio.nParam = 16;
    audio.nSampleRate = 16000;
    audio.nClockRate = 90000;
    audio.nConfigLength = 2;
    audio.aConfig[0] = 0x14;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_AUDIO;
    frame.pInfo = &audio;
    _MEDIA_BUFFER_T buffer;
    CYVODecoderBase::FillMediaBuffer(frame, buffer);
    QCOMPARE(buffer.nMediaKind, uint32_t(MEDIA_KIND_AUDIO));
    QCOMPARE(buffer.nCodec, uint32_t(AVCODEC_TYPE_AAC));
    // The buffer points into the audio block's inline array, so the block has to stay alive as
    // long as the buffer is used.
    QCOMPARE(buffer.pConfig, static_cast<const uint8_t*>(audio.aConfig));
    QCOMPARE(buffer.nConfigLength, 2u);
    // Audio reuses the picture fields: the sample rate travels in nHeight, the clock rate in
    // nWidth and nParam in nFrameType.
    QCOMPARE(buffer.nHeight, 16000u);
    QCOMPARE(buffer.nWidth, 90000u);
    QCOMPARE(buffer.nFrameType, 16);
    audio.nCodec = 6;
    // The same buffer is filled again on purpose. The audio block still holds two config bytes, so
    // the null pConfig shows that an unknown codec gets none and that the earlier pointer is
    // cleared.
    CYVODecoderBase::FillMediaBuffer(frame, buffer);
    QCOMPARE(buffer.nCodec, uint32_t(AVCODEC_TYPE_NONE));
    QVERIFY(!buffer.pConfig);
}

void PluginFrameworkHelpersTest::filtersCombine()
{
    CYVODecoder decoder(QStringLiteral("libNoSuchVistrel.so"));
    decoder.EnableFilter(true, YVO_FILTER_DEINTERLACE, nullptr);
    decoder.EnableFilter(true, YVO_FILTER_QUAD_CEILING, nullptr);
    // Each filter is one bit, here 0x100000 and 0x1 joined by OR; switching one off clears its bit
    // and leaves the other. None of this needs Initialize().
    QCOMPARE(decoder.GetFilter(), 0x100001u);
    decoder.EnableFilter(false, YVO_FILTER_DEINTERLACE, nullptr);
    QCOMPARE(decoder.GetFilter(), 0x100000u);
    QVERIFY(decoder.IsFilterEnabled(YVO_FILTER_QUAD_CEILING));
    QVERIFY(!decoder.IsFilterEnabled(YVO_FILTER_DEINTERLACE));
    decoder.SetVideoFilterOption("option");
    QCOMPARE(decoder.GetVideoFilterOption(), std::string("option"));
}

void PluginFrameworkHelpersTest::missingLibraryFailsCleanly()
{
    CYVODecoder decoder(QStringLiteral("libNoSuchVistrel.so"));
    QVERIFY(!decoder.Initialize());
    // The setting is kept by the decoder itself, so it can be read back even though no library was
    // loaded.
    decoder.SetCSPType(YVO_CSP_TYPE(128));
    QCOMPARE(int(decoder.GetCSPType()), 128);
    uint8_t payload[8] = {};
    _YVODATAVIDEO video;
    video.nCodec = YVO_VIDEO_H264;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    frame.pInfo = &video;
    frame.pData = payload;
    frame.nLength = 8;
    _YVODECODEDATA decoded;
    QVERIFY(!decoder.Decode(&frame, &decoded));
    QVERIFY(!decoder.Process(&frame));
    unsigned char* data = nullptr;
    int length = 0;
    QVERIFY(!decoder.GetPicture(&data, &length, nullptr));
    QCOMPARE(decoder.Width(), 0);
    QVERIFY(!decoder.IsEnabledHW());
    float pan = 0, tilt = 0;
    QVERIFY(!decoder.GetFIsheyePositionFromPoint(QPoint(1, 1), &pan, &tilt));
    QCOMPARE(decoder.AddCallbackFunction(1, nullptr, 0), 0);
    // Uninitialize() must be allowed after a failed Initialize().
    decoder.Uninitialize();

    CYVOEncoder encoder(QStringLiteral("libNoSuchVistrel.so"));
    QVERIFY(!encoder.Initialize());
    QCOMPARE(uint32_t(encoder.GetAudioType()), 0xFFFFFFFFu);
    // Both outputs start with recognisable values, the encoder's own address and 77, to prove that
    // a failed EncodeAudio leaves them unchanged. The pointer is only compared, never read
    // through.
    char* out = reinterpret_cast<char*>(&encoder);
    unsigned int outLength = 77;
    QVERIFY(!encoder.OpenAudio(AVCODEC_TYPE_G711U, 8000, 16));
    QVERIFY(!encoder.EncodeAudio("ab", 2, out, outLength));
    QCOMPARE(out, reinterpret_cast<char*>(&encoder));
    QCOMPARE(outLength, 77u);
    QCOMPARE(encoder.GetAudioBitRate(), 0);
    encoder.CloseAudio();
    encoder.Uninitialize();
}

void PluginFrameworkHelpersTest::connectionContextRunsOnTheSharedService()
{
    // The caller owns the returned context, so it is held in a unique_ptr. It outlives the Stop()
    // call at the end.
    std::unique_ptr<IO_CONTEXT> context(IOService::CreateIOContext());
    QCOMPARE(context->pService, &IOService::g_IOService);
    QVERIFY(!context->socket.is_open());
    std::atomic<int> order{0};
    std::atomic<int> first{-1}, second{-1};
    // Both handlers are posted before Start(). The strand runs them one at a time in posting
    // order, even with several service threads, so the first takes 0 and the second 1.
    asio::post(context->strand, [&] { first = order++; });
    asio::post(context->strand, [&] { second = order++; });
    IOService::Start();
    QTRY_COMPARE(order.load(), 2);
    QCOMPARE(first.load(), 0);
    QCOMPARE(second.load(), 1);
    IOService::Stop();
    QVERIFY(!IOService::IsRunning());
}

// A core application is enough, as no window is created. The .moc include is needed because the
// Q_OBJECT class is declared in a source file rather than a header.
QTEST_GUILESS_MAIN(PluginFrameworkHelpersTest)
#include "PluginFrameworkHelpersTest.moc"
