// libCorvix against GStreamer's RTSP server on 127.0.0.1, driven through the C functions only:
// tunnelled and UDP cameras and a recorder's channels deliver the clip the server plays.
#include "CorvixClient.h"
#include "LiveCheck.h"
#include "RtspTestServer.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cstring>
#include <thread>

namespace {

constexpr int kClipRate = 25;
// The rate byte: the measured rate plus 3, once the 60 samples hold the clip's rate only.
constexpr int kRateByte = kClipRate + 3;
constexpr int kRateSettledFrames = 62;
constexpr int kFirstFrameMs = 20000;
const QByteArray kUser = "admin";
const QByteArray kPassword = "s3cret:pass";

int CodecOf(const QString& clip)
{
    if (clip == "h264")
        return CORVIX_VIDEO_H264;
    return clip == "mjpeg" ? CORVIX_VIDEO_JPEG : CORVIX_VIDEO_MPEG4;
}

bool EnoughPictures(const QList<CorvixClient::Frame>& frames, int count, int channel = -1)
{
    int pictures = 0;
    for (const CorvixClient::Frame& frame : frames) {
        if (frame.record.nMediaType == CORVIX_MEDIA_VIDEO && (channel < 0 || frame.record.nChannel == channel)
            && LiveCheck::HoldsPicture(frame))
            ++pictures;
    }
    return pictures >= count;
}

} // namespace

class CorvixLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void camerasDeliverTheClip_data();
    void camerasDeliverTheClip();
    void wrongPasswordIsReportedOnce_data();
    void wrongPasswordIsReportedOnce();
    void framesResumeAfterServerRestart_data();
    void framesResumeAfterServerRestart();
    void closeWhileStreamingReturnsPromptly_data();
    void closeWhileStreamingReturnsPromptly();
    void recorderStreamsFourChannels();
};

void CorvixLiveTest::camerasDeliverTheClip_data()
{
    QTest::addColumn<int>("transport");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("auth");
    const int tunnel = CORVIX_TRANSPORT_TUNNEL, udp = CORVIX_TRANSPORT_UDP;
    QTest::newRow("tunnel H.264 STAP-A basic") << tunnel << "h264" << int(RtspTestServer::Basic);
    QTest::newRow("tunnel H.264 STAP-A digest") << tunnel << "h264" << int(RtspTestServer::Digest);
    QTest::newRow("tunnel JPEG") << tunnel << "mjpeg" << int(RtspTestServer::Basic);
    QTest::newRow("tunnel MPEG-4") << tunnel << "m4v" << int(RtspTestServer::None);
    QTest::newRow("UDP H.264 STAP-A basic") << udp << "h264" << int(RtspTestServer::Basic);
    QTest::newRow("UDP H.264 STAP-A digest") << udp << "h264" << int(RtspTestServer::Digest);
    QTest::newRow("UDP JPEG") << udp << "mjpeg" << int(RtspTestServer::Digest);
    QTest::newRow("UDP MPEG-4") << udp << "m4v" << int(RtspTestServer::Basic);
}

void CorvixLiveTest::camerasDeliverTheClip()
{
    QFETCH(int, transport);
    QFETCH(QString, clip);
    QFETCH(int, auth);
    const QString path = RtspTestServer::Clip(clip);
    QVERIFY(!path.isEmpty());
    RtspTestServer server;
    server.SetAggregate(clip == "h264");
    QVERIFY(server.Start(path, RtspTestServer::Auth(auth), kUser, kPassword));

    CorvixClient client;
    QVERIFY(client.Add(CorvixClient::Device("cam", CORVIX_KIND_IP_CAMERA, transport, server.Port(), kUser, kPassword)));
    QVERIFY(client.Start("cam", 7, 0));
    QVERIFY2(client.WaitFrames([](const QList<CorvixClient::Frame>& f) { return EnoughPictures(f, kRateSettledFrames + 4); },
                               kFirstFrameMs),
             qPrintable(QString::number(client.VideoCount())));
    CommandLog::Report opened;
    QVERIFY(client.commands.Wait(CORVIX_CMD_OPEN_VIDEO, &opened));
    QCOMPARE(opened.record.nResult, int(CORVIX_OK));
    const QList<CorvixClient::Frame> video = client.VideoFrames();
    client.Close();

    const int codec = CodecOf(clip);
    uint64_t lastNumber = 0;
    for (int i = 0; i < video.size(); ++i) {
        const CORVIX_CAP_DATA& record = video[i].record;
        QCOMPARE(QByteArray(record.szDevId), QByteArray("cam"));
        QCOMPARE(record.nStreamTag, 7);
        QCOMPARE(record.nChannel, 0);
        QCOMPARE(record.nCodec, codec);
        QCOMPARE(int(record.info.video.nWidth), 320);
        QCOMPARE(int(record.info.video.nHeight), 240);
        QVERIFY2(i == 0 || record.info.video.nFrameNo > lastNumber, qPrintable(QString::number(i)));
        lastNumber = record.info.video.nFrameNo;
    }
    const QList<CorvixClient::Frame> pictures = LiveCheck::Pictures(video);
    QCOMPARE(int(pictures.last().record.info.video.nFrameRate), kRateByte);

    QVector<bool> keys;
    int width = 0, height = 0;
    const double psnr = LiveCheck::LowestPsnr(video, codec, path, &keys, &width, &height);
    QVERIFY2(psnr >= 40, qPrintable(QString::number(psnr)));
    QCOMPARE(width, 320);
    QCOMPARE(height, 240);
    QCOMPARE(keys.size(), pictures.size());
    for (int i = 0; i < pictures.size(); ++i)
        QVERIFY2(bool(pictures[i].record.info.video.bKeyFrame) == keys[i], qPrintable(QString::number(i)));
    QVERIFY(keys[0] && (clip == "mjpeg" || !keys[1]));

    if (clip == "h264") {
        // The clip's tone travels as G.711 A-law.
        const QList<CorvixClient::Frame> all = client.Frames();
        const auto audio = std::find_if(all.begin(), all.end(), [](const CorvixClient::Frame& f) {
            return f.record.nMediaType == CORVIX_MEDIA_AUDIO;
        });
        QVERIFY(audio != all.end());
        QCOMPARE(audio->record.nCodec, int(CORVIX_AUDIO_G711A));
        QCOMPARE(audio->record.info.audio.nSampleRate, 8000);
        QVERIFY(audio->data.size() > 0);
    }
}

void CorvixLiveTest::wrongPasswordIsReportedOnce_data()
{
    QTest::addColumn<int>("transport");
    QTest::addColumn<int>("auth");
    QTest::newRow("tunnel digest") << int(CORVIX_TRANSPORT_TUNNEL) << int(RtspTestServer::Digest);
    QTest::newRow("UDP basic") << int(CORVIX_TRANSPORT_UDP) << int(RtspTestServer::Basic);
}

void CorvixLiveTest::wrongPasswordIsReportedOnce()
{
    QFETCH(int, transport);
    QFETCH(int, auth);
    RtspTestServer server;
    QVERIFY(server.Start(RtspTestServer::Clip("mjpeg"), RtspTestServer::Auth(auth), kUser, kPassword));
    CorvixClient client;
    QVERIFY(client.Add(CorvixClient::Device("cam", CORVIX_KIND_IP_CAMERA, transport, server.Port(), kUser, "wrong")));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(client.Start("cam"));
    CommandLog::Report report;
    QVERIFY(client.commands.Wait(CORVIX_CMD_OPEN_VIDEO, &report, nullptr, 10000));
    QCOMPARE(report.record.nResult, int(CORVIX_AUTH_REFUSED));
    // No reconnecting: nothing more in the first 10 s.
    QTest::qWait(qMax(0, 10000 - int(timer.elapsed())));
    QCOMPARE(client.commands.Count(CORVIX_CMD_OPEN_VIDEO), 1);
    QCOMPARE(client.VideoCount(), 0);
}

void CorvixLiveTest::framesResumeAfterServerRestart_data()
{
    QTest::addColumn<int>("transport");
    QTest::newRow("tunnel") << int(CORVIX_TRANSPORT_TUNNEL);
    QTest::newRow("UDP") << int(CORVIX_TRANSPORT_UDP);
}

void CorvixLiveTest::framesResumeAfterServerRestart()
{
    QFETCH(int, transport);
    const QString clip = RtspTestServer::Clip("mjpeg");
    RtspTestServer server;
    const quint16 port = RtspTestServer::RestartablePort();
    QVERIFY(server.Start(clip, RtspTestServer::Basic, kUser, kPassword, port));
    CorvixClient client;
    QVERIFY(client.Add(CorvixClient::Device("cam", CORVIX_KIND_IP_CAMERA, transport, port, kUser, kPassword)));
    QVERIFY(client.Start("cam"));
    QVERIFY(client.WaitFrames([](const QList<CorvixClient::Frame>& f) { return EnoughPictures(f, 5); },
                              kFirstFrameMs));
    server.Stop();
    QTest::qWait(1500);
    client.ClearFrames();
    QVERIFY(server.Start(clip, RtspTestServer::Basic, kUser, kPassword, port));
    QVERIFY(client.WaitFrames([](const QList<CorvixClient::Frame>& f) { return EnoughPictures(f, 5); }, 30000));
    // Every attempt is reported; the last one opened.
    CommandLog::Report report;
    QVERIFY(client.commands.Wait(CORVIX_CMD_CLOSE_VIDEO, &report));
    QCOMPARE(report.record.nArg3, uint64_t(1));
}

void CorvixLiveTest::closeWhileStreamingReturnsPromptly_data()
{
    QTest::addColumn<int>("transport");
    QTest::newRow("tunnel") << int(CORVIX_TRANSPORT_TUNNEL);
    QTest::newRow("UDP") << int(CORVIX_TRANSPORT_UDP);
}

void CorvixLiveTest::closeWhileStreamingReturnsPromptly()
{
    QFETCH(int, transport);
    RtspTestServer server;
    QVERIFY(server.Start(RtspTestServer::Clip("h264"), RtspTestServer::None));
    CorvixClient client;
    QVERIFY(client.Add(CorvixClient::Device("cam", CORVIX_KIND_IP_CAMERA, transport, server.Port())));
    QVERIFY(client.Start("cam"));
    QVERIFY(client.WaitFrames([](const QList<CorvixClient::Frame>& f) { return EnoughPictures(f, 3); },
                              kFirstFrameMs));
    QElapsedTimer timer;
    timer.start();
    client.Close();
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

void CorvixLiveTest::recorderStreamsFourChannels()
{
    RtspTestServer server;
    QVERIFY(server.Start(RtspTestServer::Clip("mjpeg"), RtspTestServer::Basic, kUser, kPassword));
    CorvixClient client;
    CORVIX_DEV_INFO recorder =
        CorvixClient::Device("nvr", CORVIX_KIND_RECORDER, CORVIX_TRANSPORT_TUNNEL, server.Port(), kUser, "old");
    QVERIFY(client.Add(recorder));
    QCOMPARE(client.Command("nvr", CORVIX_CMD_CONNECT).nResult, int(CORVIX_OK));
    QCOMPARE(client.Command("nvr", CORVIX_CMD_ALL_VIDEO_CLOSED).nArg1, uint64_t(1));

    // The old password is refused; after the change the next opens carry the new one.
    client.Command("nvr", CORVIX_CMD_OPEN_VIDEO, 10, 0);
    CommandLog::Report report;
    QVERIFY(client.commands.Wait(CORVIX_CMD_OPEN_VIDEO, &report, nullptr, 10000));
    QCOMPARE(report.record.nResult, int(CORVIX_AUTH_REFUSED));
    QCOMPARE(client.Command("nvr", CORVIX_CMD_ALL_VIDEO_CLOSED).nArg1, uint64_t(0));
    client.Command("nvr", CORVIX_CMD_CLOSE_VIDEO, 10, 0);
    QTRY_COMPARE_WITH_TIMEOUT(client.Command("nvr", CORVIX_CMD_ALL_VIDEO_CLOSED).nArg1, uint64_t(1), 10000);
    std::strcpy(recorder.szPassword, kPassword.constData());
    QVERIFY(CORVIX_ModifyDevice(client.Handle(), &recorder));

    for (int channel = 0; channel < 4; ++channel)
        client.Command("nvr", CORVIX_CMD_OPEN_VIDEO, uint64_t(20 + channel), uint64_t(channel));
    QVERIFY(client.WaitFrames(
        [](const QList<CorvixClient::Frame>& f) {
            for (int channel = 0; channel < 4; ++channel) {
                if (!EnoughPictures(f, 10, channel))
                    return false;
            }
            return true;
        },
        kFirstFrameMs));
    for (int channel = 0; channel < 4; ++channel) {
        const QList<CorvixClient::Frame> video = client.VideoFrames(channel);
        QCOMPARE(QByteArray(video.first().record.szDevId), QByteArray("nvr"));
        QCOMPARE(video.first().record.nStreamTag, 20 + channel);
        QCOMPARE(int(video.first().record.info.video.nWidth), 320);
    }
    QCOMPARE(client.Command("nvr", CORVIX_CMD_ALL_VIDEO_CLOSED).nArg1, uint64_t(0));
    // A channel outside the recorder's 32 touches nothing and fails.
    client.Command("nvr", CORVIX_CMD_OPEN_VIDEO, 99, 32);
    QTRY_VERIFY(client.commands.Reports().last().record.nCmd == CORVIX_CMD_OPEN_VIDEO
                && client.commands.Reports().last().record.nArg2 == 32);
    QCOMPARE(client.commands.Reports().last().record.nResult, int(CORVIX_FAILED));

    client.Command("nvr", CORVIX_CMD_CLOSE_ALL_VIDEO);
    QTRY_COMPARE_WITH_TIMEOUT(client.Command("nvr", CORVIX_CMD_ALL_VIDEO_CLOSED).nArg1, uint64_t(1), 10000);
    const int before = client.VideoCount();
    QTest::qWait(500);
    QCOMPARE(client.VideoCount(), before);
}

QTEST_GUILESS_MAIN(CorvixLiveTest)
#include "tst_CorvixLive.moc"
