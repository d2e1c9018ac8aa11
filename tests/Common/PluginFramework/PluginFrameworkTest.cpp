#include "CDecoderInterface.h"
#include "CTestMediaClip.h"
#include "CXmlSerializer.h"
#include "CYVODecoderFilterParam.h"
#include "YVOFilterRecord.h"
#include "YVODefine.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPoint>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

const char* const kExports[] = {
    "YVOGetProtocolID", "YVOCreate", "YVOClose",
    "YVOLIVE_RegisterHandler", "YVOLIVE_UnregisterHandler", "YVOLIVE_UnregisterAllHandlers",
    "YVOSEARCH_RegisterHandler", "YVOSEARCH_UnregisterHandler", "YVOSEARCH_UnregisterAllHandlers",
    "YVOEXPORT_RegisterHandler", "YVOEXPORT_UnregisterHandler", "YVOEXPORT_UnregisterAllHandlers",
    "YVOSETUP_RegisterHandler", "YVOSETUP_UnregisterHandler", "YVOSETUP_UnregisterAllHandlers",
    "YVODECODER_SetCSPType", "YVODECODER_GetCSPType", "YVODECODER_EnableFilter", "YVODECODER_Decode",
    "YVODECODER_GetDecoderInterface", "YVODECODER_Process", "YVODECODER_EnableHW", "YVODECODER_IsEnabledHW",
    "YVODECODER_AddCallbackFunction", "YVODECODER_UpdateCallbackFunction", "YVODECODER_RemoveCallbackFunction",
    "YVODECODER_RemoveCallbackFunctionAll", "YVODECODER_SetVideoFilterOption", "YVODECODER_SetFisheyeControl",
    "YVODECODER_GetFIsheyePositionFromPoint", "YVODECODER_GetPositionFromOutputVideoPoint", "YVODECODER_GetImage",
    "YVOENCODER_OpenAudio", "YVOENCODER_GetAudioType", "YVOENCODER_EncodeAudio", "YVOENCODER_CloseAudio",
    "YVOENCODER_IsOpenedAudio", "YVOENCODER_GetAudioBitRate", "YVOENCODER_GetAudioSampleRate",
};

// Calls seen by the test callbacks.
struct Seen {
    std::atomic<int> messages{0};
    std::atomic<int> frames{0};
    std::atomic<uint32_t> lastType{0};
};

void OnMessage(unsigned long long, _YVONOTIFYMSG* message, void* context)
{
    auto* seen = static_cast<Seen*>(context);
    seen->lastType = message->nType;
    ++seen->messages;
}

void OnFrame(unsigned long long, _YVOSTREAMDATA*, void* context)
{
    ++static_cast<Seen*>(context)->frames;
}

} // namespace

Q_DECLARE_METATYPE(_AV_CODEC_TYPE)

class PluginFrameworkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyExportResolves();
    void protocolAndUnknownType();
    void ioServiceRunsWhileHandlesExist();
    void interfaceTypes_data();
    void interfaceTypes();
    void handlesFromManyThreads();
    void closingInsideOwnCallback();
    void workQueuedWhileStoppedRunsAfterStart();
    void registrationFunctions_data();
    void registrationFunctions();
    void ptzDispatch_data();
    void ptzDispatch();
    void ptzActionList();
    void decoderObjectDecodes_data();
    void decoderObjectDecodes();
    void filterTextReachesTheDecoder();
    void encoderObjectRoundTrip();
    void cleanupTestCase();

private:
    template <typename Function>
    Function Get(const char* name)
    {
        return reinterpret_cast<Function>(m_plugin.resolve(name));
    }
    void* Create(unsigned int type) { return m_create(type); }
    void Close(void*& handle) { m_close(&handle); }
    bool Running() { return Get<bool (*)()>("YVOTEST_IsIORunning")(); }
    unsigned Objects() { return Get<unsigned (*)()>("YVOTEST_ObjectCount")(); }
    QVector<QByteArray> VideoUnits(_AV_CODEC_TYPE codec);

    QLibrary m_plugin;
    PFN_YVOCreate m_create = nullptr;
    PFN_YVOClose m_close = nullptr;
    QTemporaryDir m_dir;
};

void PluginFrameworkTest::initTestCase()
{
    m_plugin.setFileName(QCoreApplication::applicationDirPath() + QStringLiteral("/libYVOTestPlugin.so"));
    QVERIFY2(m_plugin.load(), qPrintable(m_plugin.errorString()));
    m_create = Get<PFN_YVOCreate>("YVOCreate");
    m_close = Get<PFN_YVOClose>("YVOClose");
    QVERIFY(m_create && m_close);
}

void PluginFrameworkTest::everyExportResolves()
{
    for (const char* name : kExports)
        QVERIFY2(m_plugin.resolve(name), name);
    // Framework classes stay inside the plug-in.
    QVERIFY(!m_plugin.resolve("_ZN9IOService11g_IOServiceE"));
}

void PluginFrameworkTest::protocolAndUnknownType()
{
    QCOMPARE(Get<PFN_YVOGetProtocolID>("YVOGetProtocolID")(), 4);
    QVERIFY(!Create(6));
    QVERIFY(!Running());
    QCOMPARE(Objects(), 0u);
    void* handle = Create(YVO_INTERFACE_LIVE);
    QCOMPARE(Get<PFN_YVOGetProtocolID>("YVOGetProtocolID")(), 4);
    Close(handle);
}

void PluginFrameworkTest::ioServiceRunsWhileHandlesExist()
{
    void* live = Create(YVO_INTERFACE_LIVE);
    void* decoder = Create(YVO_INTERFACE_DECODER);
    QVERIFY(live && decoder);
    QVERIFY(Running());
    QCOMPARE(Get<unsigned (*)()>("YVOTEST_IOThreadCount")(), std::max(1u, std::thread::hardware_concurrency()));
    Close(live);
    QVERIFY(!live);
    QVERIFY(Running());
    void* none = nullptr;
    Close(none);
    m_close(nullptr);
    QCOMPARE(Objects(), 1u);
    Close(decoder);
    QVERIFY(!Running());
    QCOMPARE(Get<unsigned (*)()>("YVOTEST_IOThreadCount")(), 0u);
    void* search = Create(YVO_INTERFACE_SEARCH);
    QVERIFY(Running());
    Close(search);
    QVERIFY(!Running());
}

void PluginFrameworkTest::interfaceTypes_data()
{
    QTest::addColumn<unsigned>("type");
    for (unsigned type = YVO_INTERFACE_LIVE; type <= YVO_INTERFACE_ENCODER; ++type)
        QTest::addRow("type %u", type) << type;
}

void PluginFrameworkTest::interfaceTypes()
{
    QFETCH(unsigned, type);
    void* handle = Create(type);
    QVERIFY(handle);
    QCOMPARE(unsigned(Get<int (*)(void*)>("YVOTEST_InterfaceType")(handle)), type);
    Close(handle);
    QVERIFY(!handle);
}

void PluginFrameworkTest::handlesFromManyThreads()
{
    auto registerMessages = Get<PFN_YVORegisterHandler>("YVOLIVE_RegisterHandler");
    auto notify = Get<void (*)(void*, unsigned)>("YVOTEST_NotifyMessage");
    Seen seen;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                void* handle = m_create(unsigned((t + i) % 6));
                registerMessages(handle, YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&OnMessage), &seen);
                notify(handle, YVO_MSG_CONNECTED);
                m_close(&handle);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Live, search, export and setup handles take the callback; decoders and encoders do not.
    int expected = 0;
    for (int t = 0; t < 8; ++t)
        for (int i = 0; i < 25; ++i)
            expected += (t + i) % 6 != YVO_INTERFACE_DECODER && (t + i) % 6 != YVO_INTERFACE_ENCODER;
    QCOMPARE(seen.messages.load(), expected);
    QCOMPARE(Objects(), 0u);
    QVERIFY(!Running());
}

void PluginFrameworkTest::closingInsideOwnCallback()
{
    struct Context {
        PFN_YVOClose close;
        void* handle;
        std::atomic<bool> closed{false};
    };
    static auto closeInCallback = [](unsigned long long, _YVONOTIFYMSG*, void* context) {
        auto* state = static_cast<Context*>(context);
        state->close(&state->handle);
        state->closed = true;
    };
    Context context{m_close, Create(YVO_INTERFACE_LIVE)};
    void (*callback)(unsigned long long, _YVONOTIFYMSG*, void*) = closeInCallback;
    Get<PFN_YVORegisterHandler>("YVOLIVE_RegisterHandler")(context.handle, YVO_HANDLER_MESSAGE,
                                                            reinterpret_cast<void*>(callback), &context);
    Get<void (*)(void*, unsigned)>("YVOTEST_PostMessage")(context.handle, YVO_MSG_DISCONNECTED);
    QTRY_VERIFY_WITH_TIMEOUT(context.closed.load(), 5000);
    QVERIFY(!context.handle);
    QCOMPARE(Objects(), 0u);
    QVERIFY(!Running());
    // The service starts again afterwards.
    void* handle = Create(YVO_INTERFACE_SETUP);
    QVERIFY(Running());
    Close(handle);
    QVERIFY(!Running());
}

void PluginFrameworkTest::workQueuedWhileStoppedRunsAfterStart()
{
    static std::atomic<int> calls{0};
    auto count = [](void*) { ++calls; };
    void (*function)(void*) = count;
    Get<void (*)(void (*)(void*), void*)>("YVOTEST_PostCall")(function, nullptr);
    QTest::qWait(50);
    QCOMPARE(calls.load(), 0);
    void* handle = Create(YVO_INTERFACE_EXPORT);
    QTRY_COMPARE_WITH_TIMEOUT(calls.load(), 1, 5000);
    Close(handle);
}

void PluginFrameworkTest::registrationFunctions_data()
{
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<int>("handlerType");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("frames");
    QTest::newRow("live messages") << 0u << QByteArray("LIVE") << 0 << 1 << 0;
    QTest::newRow("live frames") << 0u << QByteArray("LIVE") << 1 << 0 << 1;
    QTest::newRow("live type 2") << 0u << QByteArray("LIVE") << 2 << 0 << 0;
    QTest::newRow("search frames") << 1u << QByteArray("SEARCH") << 1 << 0 << 1;
    QTest::newRow("export messages") << 3u << QByteArray("EXPORT") << 0 << 1 << 0;
    QTest::newRow("setup messages") << 4u << QByteArray("SETUP") << 0 << 1 << 0;
    QTest::newRow("setup frames refused") << 4u << QByteArray("SETUP") << 1 << 0 << 0;
    QTest::newRow("decoder handle refused") << 2u << QByteArray("LIVE") << 0 << 0 << 0;
}

void PluginFrameworkTest::registrationFunctions()
{
    QFETCH(unsigned, type);
    QFETCH(QByteArray, area);
    QFETCH(int, handlerType);
    QFETCH(int, messages);
    QFETCH(int, frames);
    auto registerHandler = Get<PFN_YVORegisterHandler>("YVO" + area + "_RegisterHandler");
    auto unregisterHandler = Get<PFN_YVOUnregisterHandler>("YVO" + area + "_UnregisterHandler");
    auto unregisterAll = Get<PFN_YVOUnregisterAllHandlers>("YVO" + area + "_UnregisterAllHandlers");
    auto notifyMessage = Get<void (*)(void*, unsigned)>("YVOTEST_NotifyMessage");
    auto notifyStream = Get<void (*)(void*)>("YVOTEST_NotifyStream");
    void* callback = handlerType == 1 ? reinterpret_cast<void*>(&OnFrame) : reinterpret_cast<void*>(&OnMessage);

    void* handle = Create(type);
    Seen seen;
    registerHandler(handle, handlerType, callback, &seen);
    registerHandler(nullptr, handlerType, callback, &seen);
    notifyMessage(handle, YVO_MSG_EXPORT_STOPPED);
    notifyStream(handle);
    QCOMPARE(seen.messages.load(), messages);
    QCOMPARE(seen.frames.load(), frames);
    if (messages)
        QCOMPARE(seen.lastType.load(), uint32_t(YVO_MSG_EXPORT_STOPPED));

    unregisterHandler(handle, handlerType, callback, &seen);
    notifyMessage(handle, YVO_MSG_CONNECTED);
    notifyStream(handle);
    registerHandler(handle, handlerType, callback, &seen);
    unregisterAll(handle, handlerType);
    notifyMessage(handle, YVO_MSG_CONNECTED);
    notifyStream(handle);
    QCOMPARE(seen.messages.load(), messages);
    QCOMPARE(seen.frames.load(), frames);
    Close(handle);
}

void PluginFrameworkTest::ptzDispatch_data()
{
    QTest::addColumn<uint32_t>("kind");
    QTest::addColumn<bool>("set");
    QTest::addColumn<int>("result");
    QTest::newRow("pan/tilt") << uint32_t(_YVOPTZBASE::PanTilt) << false << 11;
    QTest::newRow("preset") << uint32_t(_YVOPTZBASE::Preset) << false << 12;
    QTest::newRow("preset stored") << uint32_t(_YVOPTZBASE::Preset) << true << 13;
    QTest::newRow("tour") << uint32_t(_YVOPTZBASE::Tour) << false << 14;
    QTest::newRow("aux") << uint32_t(_YVOPTZBASE::Aux) << false << 15;
    QTest::newRow("pan/tilt stored moves nothing") << uint32_t(_YVOPTZBASE::PanTilt) << true << 0;
    QTest::newRow("kind 5") << 5u << false << 0;
}

void PluginFrameworkTest::ptzDispatch()
{
    QFETCH(uint32_t, kind);
    QFETCH(bool, set);
    QFETCH(int, result);
    // The largest record, labelled with the kind under test.
    _YVOPTZPANTILT record;
    record.nAction = kind;
    record.nResult = -1;
    void* handle = Create(YVO_INTERFACE_LIVE);
    QCOMPARE(Get<int (*)(void*, _YVOPTZBASE*, bool)>("YVOTEST_DoPTZAction")(handle, &record, set), result);
    QCOMPARE(record.nResult, result);
    Close(handle);
}

void PluginFrameworkTest::ptzActionList()
{
    _YVOPTZPRESET preset;
    _YVOPTZTOUR tour;
    _YVOPTZAUX aux;
    _YVOPTZBASE* list[] = {&preset, &tour, &aux};
    for (_YVOPTZBASE* action : list)
        action->nResult = -1;
    _YVOPTZACTIONS actions;
    actions.ppActions = list;
    void* handle = Create(YVO_INTERFACE_LIVE);
    auto run = Get<void (*)(void*, _YVOPTZACTIONS*)>("YVOTEST_DoPTZActions");
    actions.nCount = -1;
    run(handle, &actions);
    QCOMPARE(preset.nResult, -1);
    actions.nCount = 3;
    run(handle, &actions);
    QCOMPARE(preset.nResult, 12);
    QCOMPARE(tour.nResult, 14);
    QCOMPARE(aux.nResult, 15);
    Close(handle);
}

QVector<QByteArray> PluginFrameworkTest::VideoUnits(_AV_CODEC_TYPE codec)
{
    const QString path = m_dir.filePath(QString::number(int(codec)));
    const QStringList encoder = codec == AVCODEC_TYPE_H264
        ? QStringList{"-c:v", "libx264", "-bf", "0", "-f", "h264"}
        : QStringList{"-c:v", "libx265", "-bf", "0", "-x265-params", "log-level=error", "-f", "hevc"};
    if (!CTestMediaClip::Make(QStringList{"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-frames:v", "3",
                                          "-pix_fmt", "yuv420p"} + encoder,
                              path))
        return {};
    return CTestMediaClip::Packets(path);
}

void PluginFrameworkTest::decoderObjectDecodes_data()
{
    QTest::addColumn<uint32_t>("codec");
    QTest::addColumn<_AV_CODEC_TYPE>("fileCodec");
    QTest::newRow("h264") << uint32_t(YVO_VIDEO_H264) << AVCODEC_TYPE_H264;
    QTest::newRow("h265") << uint32_t(YVO_VIDEO_H265) << AVCODEC_TYPE_H265;
}

void PluginFrameworkTest::decoderObjectDecodes()
{
    QFETCH(uint32_t, codec);
    QFETCH(_AV_CODEC_TYPE, fileCodec);
    const QVector<QByteArray> units = VideoUnits(fileCodec);
    QCOMPARE(units.size(), 3);
    auto decode = Get<PFN_YVODECODER_Decode>("YVODECODER_Decode");
    void* handle = Create(YVO_INTERFACE_DECODER);

    _YVODATAVIDEO video;
    video.nCodec = codec;
    video.nWidth = 320;
    video.nHeight = 240;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    frame.pInfo = &video;
    const QSize requests[] = {QSize(160, 120), QSize(0, 0), QSize(640, 0)};
    for (int i = 0; i < units.size(); ++i) {
        video.nFrameType = i == 0 ? 1 : 2;
        frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(units[i].constData()));
        frame.nLength = units[i].size();
        _YVODECODEDATA decoded;
        decoded.picture.nWidth = uint32_t(requests[i].width());
        decoded.picture.nHeight = uint32_t(requests[i].height());
        decoded.nFormat = 4;
        QVERIFY(decode(handle, &frame, &decoded));
        const QSize expected = requests[i].width() && requests[i].height() ? requests[i] : QSize(320, 240);
        QCOMPARE(QSize(int(decoded.picture.nWidth), int(decoded.picture.nHeight)), expected);
        QCOMPARE(decoded.nFormat, uint32_t(DISP_VIDEO_I420));
        QVERIFY(decoded.picture.pPlane0);
    }

    // A colour-space code without a format of its own gives YV12.
    video.nFrameType = 1;
    frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(units[0].constData()));
    frame.nLength = units[0].size();
    Get<PFN_YVODECODER_SetCSPType>("YVODECODER_SetCSPType")(handle, YVO_CSP_TYPE(128));
    QCOMPARE(int(Get<PFN_YVODECODER_GetCSPType>("YVODECODER_GetCSPType")(handle)), 128);
    _YVODECODEDATA decoded;
    QVERIFY(decode(handle, &frame, &decoded));
    QCOMPARE(decoded.nFormat, uint32_t(DISP_VIDEO_YV12));

    // The picture interface reads what the display path decoded.
    CDecoderInterface* picture = Get<PFN_YVODECODER_GetDecoderInterface>("YVODECODER_GetDecoderInterface")(handle);
    QVERIFY(picture);
    QVERIFY(Get<PFN_YVODECODER_Process>("YVODECODER_Process")(handle, &frame));
    unsigned char* data = nullptr;
    int length = 0;
    _DISP_VIDEO_OUTPUT format = DISP_VIDEO_RGB565;
    picture->LockPicture();
    QVERIFY(picture->GetPicture(&data, &length, &format));
    QCOMPARE(picture->Width(), 320);
    QCOMPARE(picture->Height(), 240);
    QCOMPARE(length, 320 * 240 * 3 / 2);
    picture->UnlockPicture();
    Close(handle);
}

void PluginFrameworkTest::filterTextReachesTheDecoder()
{
    const QByteArray key = VideoUnits(AVCODEC_TYPE_H264).value(0);
    QVERIFY(!key.isEmpty());
    _YVODATAVIDEO video;
    video.nCodec = YVO_VIDEO_H264;
    video.nFrameType = 1;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    frame.pInfo = &video;
    frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(key.constData()));
    frame.nLength = key.size();
    auto enable = Get<PFN_YVODECODER_EnableFilter>("YVODECODER_EnableFilter");
    auto decode = Get<PFN_YVODECODER_Decode>("YVODECODER_Decode");
    auto pictureSize = [&](void* handle) {
        _YVODECODEDATA decoded;
        return decode(handle, &frame, &decoded) ? QSize(int(decoded.picture.nWidth), int(decoded.picture.nHeight))
                                                : QSize();
    };
    auto filterText = [](bool on) {
        CYVODecoderFilterParam filters;
        const _YVOFILTERROTATIONCW90 rotation(on);
        filters.AddFilter(&rotation);
        return CXmlSerializer::ToXml(&filters);
    };

    void* handle = Create(YVO_INTERFACE_DECODER);
    QCOMPARE(enable(handle, filterText(true)), 1);
    QCOMPARE(pictureSize(handle), QSize(240, 320));
    QCOMPARE(enable(handle, QStringLiteral("<FilterItems><FilterItem>")), 0);
    QCOMPARE(pictureSize(handle), QSize(240, 320));
    QCOMPARE(enable(handle, filterText(false)), 1);
    QCOMPARE(pictureSize(handle), QSize(320, 240));
    Close(handle);
}

void PluginFrameworkTest::encoderObjectRoundTrip()
{
    void* encoder = Create(YVO_INTERFACE_ENCODER);
    QVERIFY(!Get<PFN_YVOENCODER_IsOpenedAudio>("YVOENCODER_IsOpenedAudio")(encoder));
    QVERIFY(Get<PFN_YVOENCODER_OpenAudio>("YVOENCODER_OpenAudio")(encoder, AVCODEC_TYPE_G711U, 8000, 16));
    QCOMPARE(Get<PFN_YVOENCODER_GetAudioType>("YVOENCODER_GetAudioType")(encoder), AVCODEC_TYPE_G711U);
    QCOMPARE(Get<PFN_YVOENCODER_GetAudioBitRate>("YVOENCODER_GetAudioBitRate")(encoder), 64000);
    QCOMPARE(Get<PFN_YVOENCODER_GetAudioSampleRate>("YVOENCODER_GetAudioSampleRate")(encoder), 8000);
    std::vector<int16_t> pcm(160);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = int16_t(std::lround(9000 * std::sin(2 * M_PI * 500.0 * double(i) / 8000)));
    char* out = nullptr;
    unsigned int outLength = 0;
    QVERIFY(Get<PFN_YVOENCODER_EncodeAudio>("YVOENCODER_EncodeAudio")(
        encoder, reinterpret_cast<const char*>(pcm.data()), unsigned(pcm.size() * 2), out, outLength));
    QCOMPARE(outLength, 160u);
    const QByteArray coded(out, int(outLength));
    Get<PFN_YVOENCODER_CloseAudio>("YVOENCODER_CloseAudio")(encoder);
    QVERIFY(!Get<PFN_YVOENCODER_IsOpenedAudio>("YVOENCODER_IsOpenedAudio")(encoder));
    Close(encoder);

    void* decoder = Create(YVO_INTERFACE_DECODER);
    _YVODATAAUDIO audio;
    audio.nCodec = YVO_AUDIO_G711U;
    audio.nParam = 8000;
    audio.nSampleRate = 8000;
    audio.nClockRate = 8000;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_AUDIO;
    frame.pInfo = &audio;
    frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(coded.constData()));
    frame.nLength = coded.size();
    _YVODECODEDATA decoded;
    QVERIFY(Get<PFN_YVODECODER_Decode>("YVODECODER_Decode")(decoder, &frame, &decoded));
    QCOMPARE(audio.nParam, 16u);
    QCOMPARE(audio.nClockRate, 8000u);
    QCOMPARE(decoded.picture.nStride0, 320u);
    const auto* back = reinterpret_cast<const int16_t*>(decoded.picture.pPlane0);
    for (size_t i = 0; i < pcm.size(); ++i)
        QVERIFY(std::abs(back[i] - pcm[i]) <= std::abs(pcm[i]) / 16 + 8);
    Close(decoder);
}

void PluginFrameworkTest::cleanupTestCase()
{
    QCOMPARE(Objects(), 0u);
    QVERIFY(!Running());
    // Unloading with no handle left ends the service quietly.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        QCOMPARE(text, QStringLiteral("playback i/o service closed => refcnt : 0"));
    });
    QVERIFY(m_plugin.unload());
    qInstallMessageHandler(previous);
}

QTEST_GUILESS_MAIN(PluginFrameworkTest)
#include "PluginFrameworkTest.moc"
