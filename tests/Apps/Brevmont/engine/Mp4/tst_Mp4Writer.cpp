/*
 * Feeds clips through Mp4Export and judges the files it writes by probing and decoding them. Most
 * tests take the same path: a clip is made in a folder, cameras are added to the shared
 * QGlobalConfig, Start gets the file path and the device GUIDs, each clip frame becomes a
 * CORVIX_CAP_DATA record for AddQueue, and Stop comes before the file is read. Two tests need no
 * file: one checks the record FillCapData builds from a plug-in frame, the other what
 * CVideoParameterSets finds in a frame. The tests share one temporary directory and one config, so
 * folder names have to differ.
 */
#include "CClipFixture.h"
#include "CLogCapture.h"
#include "CMp4Probe.h"
#include "CORVIX_CAP_DATA.h"
#include "CTestFrame.h"
#include "CVideoParameterSets.h"
#include "DeviceInfo.h"
#include "Mp4Export.h"
#include "QGlobalConfig.h"

#include <QtTest>

#include <algorithm>

#include <memory>

using Engine::CORVIX_CAP_DATA;

namespace {

// 2024-03-05 14:07:09.250 UTC.
constexpr qint64 kStartMs = 1709647629250;

// Builds binary data from plain numbers. Zero bytes need no explicit length here as they would in
// a string literal, and the cast lets values above 127 such as 0xce stand as written. Values have
// to stay within 0 to 255.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

} // namespace

// Lets addColumn and QFETCH carry a std::vector<int>, as the channel lists of
// frontNamesAFilePerChannel do. It has to stand outside the namespaces and ahead of the first use
// as a column.
Q_DECLARE_METATYPE(std::vector<int>)

// The MP4 writer fed through its front with frame records of clips made by ffmpeg, the
// files read back by ffprobe and ffmpeg.
class tst_Mp4Writer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheClip_data();
    void writesTheClip();
    void frameTimesAreChecked();
    void timeGoesOnAcrossAStreamRestart();
    void audioKeepsItsTime_data();
    void audioKeepsItsTime();
    void audioTrackOnlyWhenAudioComes_data();
    void audioTrackOnlyWhenAudioComes();
    void videoWithoutMp4FormFails_data();
    void videoWithoutMp4FormFails();
    void keyFrameWaitsForItsParameterSets();
    void frontNamesAFilePerChannel_data();
    void frontNamesAFilePerChannel();
    void frontRefusesWhatNoWriterServes();
    void stagedFilesAreJudgedEachOnItsOwn();
    void recordOfStreamFrame_data();
    void recordOfStreamFrame();
    void parameterSetsOfKeyFrame_data();
    void parameterSetsOfKeyFrame();

private:
    // A camera on the channel in the hub; its GUID.
    QString AddCamera(int channel);
    // Feeds the frames through a front started on the path for the device; the results.
    QVector<int> Feed(Mp4Export& front, const CClipFixture& clip, const QVector<CClipFixture::Frame>& frames,
                      int channel = 0);

    // Root of the folders the tests make; Qt removes it with its contents when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // The hub in which AddCamera registers devices. Fronts get it as a raw pointer, so it has to
    // outlive them; they are locals of the tests. initTestCase creates it, which Qt Test runs
    // before the other slots.
    std::unique_ptr<QGlobalConfig> m_config;
};

void tst_Mp4Writer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_config = std::make_unique<QGlobalConfig>();
}

// Gives back the GUID because Start takes its devices by GUID. The channel counts from 0, while
// the numbers in file names count from 1. Nothing takes the cameras out again, so the hub comes to
// hold several on the same channel, and each test hands Start only its own.
QString tst_Mp4Writer::AddCamera(int channel)
{
    TySpDeviceInfo camera(new DEVICE_INFO);
    camera->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_CAMERA);
    camera->SetDeviceName(QStringLiteral("Door"));
    camera->SetDeviceChannel(channel);
    // A manager id of its own: the hub starts no device session for it.
    camera->SetManagerID(0);
    m_config->CreateDevice(camera, false, false);
    return camera->GetGuid();
}

// Gives one AddQueue result per frame in feeding order, so a caller can compare the whole vector
// or just count the -1 entries. The channel goes into every record and has to be one of a started
// device, otherwise the results are -1.
QVector<int> tst_Mp4Writer::Feed(Mp4Export& front, const CClipFixture& clip,
                                 const QVector<CClipFixture::Frame>& frames, int channel)
{
    QVector<int> results;
    for (const CClipFixture::Frame& frame : frames) {
        // The record takes over the payload pointer of the stream frame (recordOfStreamFrame
        // checks this), so the stream object has to live until AddQueue has returned.
        CTestFrame stream(clip, frame, channel);
        CORVIX_CAP_DATA record;
        Engine::FillCapData(record, *stream.Get());
        results << front.AddQueue(&record);
    }
    return results;
}

void tst_Mp4Writer::writesTheClip_data()
{
    // An empty audio column stands for a clip without sound. The codecName column is the video
    // codec as ffprobe names it; the sound is expected as AAC LC at 8000 Hz whatever the source
    // was, even for the AAC row at 16 kHz.
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<bool>("fragmented");
    QTest::addColumn<QString>("codecName");
    QTest::newRow("H.264, A-law") << "h264" << "alaw" << false << "h264";
    QTest::newRow("H.264, A-law, fragmented") << "h264" << "alaw" << true << "h264";
    QTest::newRow("H.265 led by AUD and SEI, mu-law") << "hevc" << "mulaw" << true << "hevc";
    QTest::newRow("MPEG-4, no audio") << "mpeg4" << "" << true << "mpeg4";
    QTest::newRow("H.264, AAC 16 kHz") << "h264" << "aac" << true << "h264";
}

void tst_Mp4Writer::writesTheClip()
{
    QFETCH(QString, video);
    QFETCH(QString, audio);
    QFETCH(bool, fragmented);
    QFETCH(QString, codecName);
    // The row's tag names the folder, so tags have to differ and be usable as directory names.
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    CClipFixture clip;
    QVERIFY(clip.Make(folder, video, audio, 4));

    // Audio and a dependent frame in front of the first key frame leave no trace.
    QVector<CClipFixture::Frame> frames;
    if (!audio.isEmpty()) {
        // The times fall from 100 to 300 ms before the key frame, so this audio is out of order as
        // well as early.
        for (int i = 1; i <= 3; ++i)
            frames.append({false, clip.audioFrames[0], false, kStartMs - 100 * i});
    }
    // The second unit depends on the key frame, which has not come yet. Were it written, the file
    // would hold one picture more than the clip has units and would not begin with a key frame.
    frames.append({true, clip.videoUnits[1], false, kStartMs - 50});
    frames += clip.Frames(kStartMs);

    Mp4Export front(m_config.get());
    std::vector<QString> devices{AddCamera(0)};
    const QString path = folder + "/Door";
    QCOMPARE(front.Start(path, &devices, false, fragmented), 0);
    const QVector<int> results = Feed(front, clip, frames);
    // Leaving out the early frames is no failure: AddQueue must not answer -1 for them either.
    QCOMPARE(results.count(-1), 0);
    QCOMPARE(front.Stop(), 0);

    // Start got the path without an extension; the front adds it.
    const QString file = path + ".mp4";
    CMp4Probe probe;
    QVERIFY(probe.Load(file));
    const CMp4Probe::Track picture = probe.TrackOf("video");
    QCOMPARE(picture.codec, codecName);
    QCOMPARE(picture.width, CClipFixture::kWidth);
    QCOMPARE(picture.height, CClipFixture::kHeight);
    QCOMPARE(picture.timeBase, QStringLiteral("1/15360"));
    QCOMPARE(picture.readFrames, clip.videoUnits.size());
    // An audio track only when audio came.
    const CMp4Probe::Track sound = probe.TrackOf("audio");
    QCOMPARE(sound.index >= 0, !audio.isEmpty());
    if (!audio.isEmpty()) {
        QCOMPARE(sound.codec, QStringLiteral("aac"));
        QCOMPARE(sound.profile, QStringLiteral("LC"));
        QCOMPARE(sound.sampleRate, 8000);
        QCOMPARE(sound.channels, 1);
        QCOMPARE(sound.timeBase, QStringLiteral("1/8000"));
    }

    const QVector<CMp4Probe::Packet> packets = probe.PacketsOf("video");
    QCOMPARE(packets.size(), clip.videoUnits.size());
    QVERIFY(packets[0].key);
    QCOMPARE(packets[0].pts, 0);
    for (int i = 0; i < packets.size(); ++i) {
        // Equal pts and dts mean that decoding order is display order, and dts has to rise
        // strictly from packet to packet.
        QCOMPARE(packets[i].pts, packets[i].dts);
        QVERIFY(i == 0 || packets[i].dts > packets[i - 1].dts);
        QCOMPARE(packets[i].key, clip.videoKeys[i]);
        // File times count from the first key frame, not from kStartMs. A tick of 1/15360 s is
        // about 0.065 ms, so the 1 ms allowed here covers rounding but not a misplaced frame.
        QVERIFY2(qAbs(packets[i].ptsTime - clip.VideoTimeMs(i) / 1000.0) <= 0.001, qPrintable(QString::number(i)));
    }
    // The last frame lasts as long as the interval before it.
    const int last = packets.size() - 1;
    const double interval = (clip.VideoTimeMs(last) - clip.VideoTimeMs(last - 1)) / 1000.0;
    QVERIFY2(qAbs(packets[last].durationTime - interval) <= 0.001, qPrintable(QString::number(packets[last].durationTime)));
    // From the first to the last of n frames there are only n - 1 intervals; the last frame's own
    // length completes the track's duration.
    const double span = (clip.VideoTimeMs(last) - clip.VideoTimeMs(0)) / 1000.0 + interval;
    QVERIFY2(qAbs(probe.TrackOf("video").duration - span) <= 0.001,
             qPrintable(QStringLiteral("%1 of %2 s").arg(probe.TrackOf("video").duration).arg(span)));
    QVERIFY(CMp4Probe::DecodesCleanly(file));
    // Compares decoded pictures rather than stored bytes, so a different packing of the same video
    // in the MP4 file does not matter, while a lost, repeated or damaged picture does.
    QCOMPARE(CMp4Probe::VideoFrameHashes(file), CMp4Probe::VideoFrameHashes(clip.VideoFile(), clip.VideoInputOptions()));

    const int audioPackets = probe.PacketsOf("audio").size();
    if (audio.isEmpty()) {
        QCOMPARE(audioPackets, 0);
        return;
    }
    // One AAC packet per 1024 samples (2048 bytes of 16-bit PCM) at 8000 Hz.
    const qint64 samples = qint64(clip.audioFrames.size()) * clip.AudioSamplesPerFrame() * 8000 / clip.AudioSampleRate();
    QVERIFY2(qAbs(audioPackets - samples / 1024) <= 2, qPrintable(QString::number(audioPackets)));
    // The clip's tone has to come out at 1000 Hz. Samples taken at the wrong rate would shift it,
    // to 2000 Hz or 500 Hz for a factor of two, far outside the 20 Hz allowed.
    QVERIFY(qAbs(CMp4Probe::PeakFrequency(CMp4Probe::AudioSamples(file, 8000), 8000) - 1000) <= 20);
}

void tst_Mp4Writer::audioKeepsItsTime_data()
{
    QTest::addColumn<bool>("fragmented");
    QTest::newRow("whole file") << false;
    QTest::newRow("fragmented") << true;
}

// A tone that starts 1 s into the recording decodes 1 s into the file's audio: the encoder's
// priming adds no samples in front.
void tst_Mp4Writer::audioKeepsItsTime()
{
    QFETCH(bool, fragmented);
    const QString folder = m_dir.filePath(QStringLiteral("onset-%1").arg(fragmented));
    QVERIFY(QDir().mkpath(folder));
    CClipFixture clip;
    QVERIFY(clip.Make(folder, "h264", "alaw", 3));
    QVector<CClipFixture::Frame> frames = clip.Frames(kStartMs);
    // Silences the first second without removing frames: fill keeps the length, so the audio still
    // runs from the start and only its content changes at 1000 ms. Leaving the frames out would
    // test a late audio start instead.
    for (CClipFixture::Frame& frame : frames) {
        if (!frame.video && frame.timeMs < kStartMs + 1000)
            frame.data.fill(char(0xD5)); // A-law silence
    }
    Mp4Export front(m_config.get());
    std::vector<QString> devices{AddCamera(0)};
    QCOMPARE(front.Start(folder + "/Onset", &devices, false, fragmented), 0);
    QCOMPARE(Feed(front, clip, frames).count(-1), 0);
    QCOMPARE(front.Stop(), 0);

    const QVector<qint16> samples = CMp4Probe::AudioSamples(folder + "/Onset.mp4", 8000);
    QVERIFY(!samples.isEmpty());
    int peak = 0;
    // Widened to int before qAbs because -32768 has no positive counterpart in 16 bits.
    for (qint16 sample : samples)
        peak = qMax(peak, qAbs(int(sample)));
    int onset = 0;
    // Takes the first sample at half the peak or above as the onset, so weak coding noise ahead of
    // the tone does not count. For an all-silent file the limit is 0 and the onset stays 0, which
    // the check below rejects.
    while (onset < samples.size() && qAbs(int(samples[onset])) < peak / 2)
        ++onset;
    // At 8000 Hz the tone is due at sample 8000, and 8 samples are 1 ms. A shift by a single AAC
    // packet of 1024 samples would give 9024 and fail.
    QVERIFY2(qAbs(onset - 8000) <= 8, qPrintable(QString::number(onset)));
}

void tst_Mp4Writer::audioTrackOnlyWhenAudioComes_data()
{
    QTest::addColumn<int>("audioFromMs");
    QTest::addColumn<bool>("stopEarly");
    QTest::addColumn<bool>("track");
    // When the stream's audio starts after the first key frame; -1: never.
    QTest::newRow("audio from the start") << 0 << false << true;
    // This row and the next lie on either side of the writer's wait for audio: sound that begins
    // 1500 ms in still gets its track, sound that begins 3000 ms in comes too late for one.
    QTest::newRow("audio 1.5 s in") << 1500 << false << true;
    QTest::newRow("audio 3 s in, after the wait") << 3000 << false << false;
    QTest::newRow("no audio") << -1 << false << false;
    QTest::newRow("no audio, stopped within the wait") << -1 << true << false;
}

// A camera without audio gives a file without an audio track; its video is all there,
// however the wait for audio ended.
void tst_Mp4Writer::audioTrackOnlyWhenAudioComes()
{
    QFETCH(int, audioFromMs);
    QFETCH(bool, stopEarly);
    QFETCH(bool, track);
    const QString folder = m_dir.filePath(QStringLiteral("audio-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    CClipFixture clip;
    QVERIFY(clip.Make(folder, "h264", "alaw", 4));
    QVector<CClipFixture::Frame> frames;
    for (const CClipFixture::Frame& frame : clip.Frames(kStartMs)) {
        // Ends the feed in the first second, before the wait for audio can run out, so Stop has to
        // finish the file with the track question still open. Breaking out relies on the clip
        // giving its frames in time order.
        if (stopEarly && frame.timeMs >= kStartMs + 1000)
            break;
        // The test for -1 has to stand on its own: as a plain offset it would put the limit at
        // kStartMs - 1 and let all audio through.
        if (frame.video || (audioFromMs >= 0 && frame.timeMs >= kStartMs + audioFromMs))
            frames << frame;
    }
    Mp4Export front(m_config.get());
    std::vector<QString> devices{AddCamera(0)};
    QCOMPARE(front.Start(folder + "/Audio", &devices, false, true), 0);
    // In the 3000 ms row this also shows that audio coming after the wait is dropped without an
    // error.
    QCOMPARE(Feed(front, clip, frames).count(-1), 0);
    QCOMPARE(front.Stop(), 0);
    CMp4Probe probe;
    QVERIFY(probe.Load(folder + "/Audio.mp4"));
    QCOMPARE(probe.TrackOf("audio").index >= 0, track);
    QCOMPARE(probe.TrackOf("audio").codec, track ? QStringLiteral("aac") : QString());
    // Counts what was fed, not what the clip holds, since the early stop cuts the list. Each of
    // these video frames has to be in the file, including those that came while audio was awaited.
    const int videoFrames = int(std::count_if(frames.cbegin(), frames.cend(), [](const auto& frame) { return frame.video; }));
    QCOMPARE(probe.PacketsOf("video").size(), videoFrames);
    QVERIFY(CMp4Probe::DecodesCleanly(folder + "/Audio.mp4"));
}

// Feeds five hand-timed frames around one key frame to fix what happens to each kind of bad time:
// raised, dropped or refused.
void tst_Mp4Writer::frameTimesAreChecked()
{
    const QString folder = m_dir.filePath("times");
    QVERIFY(QDir().mkpath(folder));
    CClipFixture clip;
    QVERIFY(clip.Make(folder, "h264", "alaw", 1));
    Mp4Export front(m_config.get());
    std::vector<QString> devices{AddCamera(0)};
    QCOMPARE(front.Start(folder + "/times", &devices, false), 0);
    const QVector<CClipFixture::Frame> frames = {
        {true, clip.videoUnits[0], true, kStartMs},
        {true, clip.videoUnits[1], false, kStartMs},      // same time: raised one tick
        {false, clip.audioFrames[0], false, kStartMs - 1}, // audio before the key frame: dropped
        {true, clip.videoUnits[2], false, kStartMs - 1},  // video before the key frame: refused
        {true, clip.videoUnits[3], false, kStartMs + 40},
    };
    // Audio ahead of the key frame is dropped but still answered with 0; only the video frame
    // ahead of it gets -1. The refusal does not end the recording, as the frame after it is taken
    // again.
    QCOMPARE(Feed(front, clip, frames), (QVector<int>{0, 0, 0, -1, 0}));
    QCOMPARE(front.Stop(), 0);
    CMp4Probe probe;
    QVERIFY(probe.Load(folder + "/times.mp4"));
    const QVector<CMp4Probe::Packet> packets = probe.PacketsOf("video");
    QCOMPARE(packets.size(), 3);
    QCOMPARE(packets[0].dts, 0);
    QCOMPARE(packets[1].dts, 1);
    // 40 ms are 614.4 ticks, and the integer division gives 614. The tick added to the second
    // frame does not push this one back, because its place comes from its own time.
    QCOMPARE(packets[2].dts, 40 * 15360 / 1000);
    QCOMPARE(probe.PacketsOf("audio").size(), 0);
}

// A stream that starts again (its times from the start once more) goes on in the file at the
// frame interval, its frames in their own rhythm.
void tst_Mp4Writer::timeGoesOnAcrossAStreamRestart()
{
    const QString folder = m_dir.filePath("restart");
    QVERIFY(QDir().mkpath(folder));
    CClipFixture clip;
    QVERIFY(clip.Make(folder, "h264", "alaw", 2));
    Mp4Export front(m_config.get());
    std::vector<QString> devices{AddCamera(0)};
    QCOMPARE(front.Start(folder + "/restart", &devices, false, true), 0);
    const QVector<CClipFixture::Frame> frames = clip.Frames(kStartMs);
    // The second pass jumps from the clip's end back to kStartMs. None of its times lies before
    // the first key frame, so no frame may be refused as frameTimesAreChecked expects for earlier
    // ones.
    QCOMPARE(Feed(front, clip, frames + frames).count(-1), 0);
    QCOMPARE(front.Stop(), 0);

    const QString file = folder + "/restart.mp4";
    CMp4Probe probe;
    QVERIFY(probe.Load(file));
    const QVector<CMp4Probe::Packet> packets = probe.PacketsOf("video");
    QCOMPARE(packets.size(), 2 * clip.videoUnits.size());
    const double interval = 1.0 / CClipFixture::kFramesPerSecond;
    // The steps include the one over the seam, at index videoUnits.size(), which has to be a
    // normal frame interval: neither a jump back nor a gap. The 2 ms allowed cover rounding.
    for (int i = 1; i < packets.size(); ++i) {
        const double step = packets[i].ptsTime - packets[i - 1].ptsTime;
        QVERIFY2(qAbs(step - interval) <= 0.002, qPrintable(QStringLiteral("frame %1: %2 s").arg(i).arg(step)));
    }
    QVERIFY(CMp4Probe::DecodesCleanly(file));
}

void tst_Mp4Writer::videoWithoutMp4FormFails_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<uint>("codec");
    QTest::addColumn<QString>("reason");
    QTest::newRow("Motion JPEG") << "mjpeg" << uint(YVO_VIDEO_JPEG) << "Motion JPEG video cannot be written";
    // The clip is ordinary H.264 and only the codec number is foreign. FillCapData turns a number
    // it does not know into 0, so the message speaks of codec 0 and not of 9.
    QTest::newRow("unknown codec") << "h264" << 9u << "codec 0 video cannot be written";
}

void tst_Mp4Writer::videoWithoutMp4FormFails()
{
    QFETCH(QString, video);
    QFETCH(uint, codec);
    QFETCH(QString, reason);
    const QString folder = m_dir.filePath("unsupported" + video);
    QVERIFY(QDir().mkpath(folder));
    CClipFixture clip;
    QVERIFY(clip.Make(folder, video, "", 1));
    Mp4Export front(m_config.get());
    std::vector<QString> devices{AddCamera(0)};
    QCOMPARE(front.Start(folder + "/cam", &devices, false), 0);
    CLogCapture log;
    CTestFrame frame(clip, {true, clip.videoUnits[0], true, kStartMs});
    // Overwrites the codec that CTestFrame took from the clip. The cast down from the common base
    // is valid because the frame was made as video. It has to happen before FillCapData, which
    // reads the codec into the record.
    static_cast<_YVODATAVIDEO*>(frame.Get()->pInfo)->nCodec = codec;
    CORVIX_CAP_DATA record;
    Engine::FillCapData(record, *frame.Get());
    QCOMPARE(front.AddQueue(&record), -1);
    // The failure is reported by AddQueue alone: Stop succeeds as there is no file to finish. The
    // reason is logged exactly once, and not even an empty file is left behind.
    QCOMPARE(front.Stop(), 0);
    QCOMPARE(log.Matching(reason).size(), 1);
    QVERIFY(!QFile::exists(folder + "/cam.mp4"));
}

// A key frame without parameter sets cannot open the file, as a decoder could not be set up from
// it. The test sends such a picture first, then the sets in a frame of their own, then the picture
// again.
void tst_Mp4Writer::keyFrameWaitsForItsParameterSets()
{
    const QString folder = m_dir.filePath("parametersets");
    QVERIFY(QDir().mkpath(folder));
    CClipFixture clip;
    QVERIFY(clip.Make(folder, "h264", "", 1));
    // The first key frame cut into its parameter sets and its picture.
    const QByteArray& key = clip.videoUnits[0];
    const QByteArray sets = CVideoParameterSets::Extract(Engine::CAP_VIDEO_H264,
                                                         reinterpret_cast<const uint8_t*>(key.constData()), key.size());
    QVERIFY(!sets.isEmpty());
    // Looks for the start code together with the first byte of the key picture's unit. The
    // explicit length of 4 is needed because the pattern begins with zero bytes. A position of 0
    // would mean there are no sets in front to cut off.
    const int picture = key.lastIndexOf(QByteArray("\x00\x00\x01\x65", 4));
    QVERIFY(picture > 0);
    const QByteArray pictureOnly = key.mid(picture);

    Mp4Export front(m_config.get());
    std::vector<QString> devices{AddCamera(0)};
    const QString path = folder + "/cam";
    QCOMPARE(front.Start(path, &devices, false), 0);
    QVector<CClipFixture::Frame> frames = {{true, pictureOnly, true, kStartMs - 200}};
    // The picture is answered with 0 although it is not written, and the missing file shows that
    // nothing is created before the sets are known.
    QCOMPARE(Feed(front, clip, frames), QVector<int>{0});
    QVERIFY(!QFile::exists(path + ".mp4"));
    // Parameter sets in a frame of their own go in front of the next picture.
    frames = {{true, sets, true, kStartMs}, {true, pictureOnly, true, kStartMs}};
    for (int i = 1; i < clip.videoUnits.size(); ++i)
        frames.append({true, clip.videoUnits[i], clip.videoKeys[i], kStartMs + clip.VideoTimeMs(i)});
    // The frame with the sets and the picture after it share one time, and both are accepted. The
    // sets count as no picture of their own, so the file ends up with as many pictures as the clip
    // has units; the one sent 200 ms early is not among them.
    QCOMPARE(Feed(front, clip, frames).count(0), frames.size());
    QCOMPARE(front.Stop(), 0);
    QVERIFY(CMp4Probe::DecodesCleanly(path + ".mp4"));
    CMp4Probe probe;
    QVERIFY(probe.Load(path + ".mp4"));
    QCOMPARE(probe.TrackOf("video").readFrames, clip.videoUnits.size());
}

void tst_Mp4Writer::frontNamesAFilePerChannel_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("perChannel");
    QTest::addColumn<std::vector<int>>("channels");
    QTest::addColumn<QStringList>("files");
    // Channel 0 becomes 1 and channel 3 becomes 4. Where the path has no [CH], the bracketed
    // number goes behind the name, and an .mp4 already in the path is not doubled. Without a file
    // per channel the name stays as given.
    QTest::newRow("[CH] replaced") << "Cam_[CH].mp4" << true << std::vector<int>{0, 3}
                                   << QStringList{"Cam_[1].mp4", "Cam_[4].mp4"};
    QTest::newRow("no [CH]") << "Yard" << true << std::vector<int>{1} << QStringList{"Yard[2].mp4"};
    QTest::newRow("one file") << "name" << false << std::vector<int>{0} << QStringList{"name.mp4"};
}

void tst_Mp4Writer::frontNamesAFilePerChannel()
{
    QFETCH(QString, path);
    QFETCH(bool, perChannel);
    QFETCH(std::vector<int>, channels);
    QFETCH(QStringList, files);
    // The tag is hashed because it can itself contain [CH], which would then stand in the folder
    // part of the path handed to Start.
    const QString folder = m_dir.filePath(QStringLiteral("names%1").arg(qHash(QString(QTest::currentDataTag()))));
    QVERIFY(QDir().mkpath(folder));
    CClipFixture clip;
    QVERIFY(clip.Make(folder, "h264", "", 1));
    std::vector<QString> devices;
    for (int channel : channels)
        devices.push_back(AddCamera(channel));
    Mp4Export front(m_config.get());
    QCOMPARE(front.Start(folder + "/" + path, &devices, perChannel), 0);
    // One key frame per channel is enough to have its file written. Each goes in under its own
    // channel, since the front picks the writer by the channel in the record.
    for (int channel : channels)
        QCOMPARE(Feed(front, clip, {{true, clip.videoUnits[0], true, kStartMs}}, channel), QVector<int>{0});
    QCOMPARE(front.Stop(), 0);
    // Sorted by name, so the expected lists have to be in that order too.
    QStringList written = QDir(folder).entryList({"*.mp4"}, QDir::Files, QDir::Name);
    QCOMPARE(written, files);
}

void tst_Mp4Writer::frontRefusesWhatNoWriterServes()
{
    const QString folder = m_dir.filePath("refused");
    QVERIFY(QDir().mkpath(folder));
    CClipFixture clip;
    QVERIFY(clip.Make(folder, "h264", "", 1));
    const QVector<CClipFixture::Frame> key = {{true, clip.videoUnits[0], true, kStartMs}};
    Mp4Export front(m_config.get());
    // Walks one front through its states: not started, start failed on an unknown GUID, then
    // started for channel 2. The first two must refuse the frame, and the failed start must not
    // keep the later one from working.
    QCOMPARE(Feed(front, clip, key), QVector<int>{-1});
    std::vector<QString> unknown{QStringLiteral("{no-such-device}")};
    QCOMPARE(front.Start(folder + "/none", &unknown, false), -1);
    QCOMPARE(Feed(front, clip, key), QVector<int>{-1});
    std::vector<QString> devices{AddCamera(2)};
    QCOMPARE(front.Start(folder + "/two", &devices, false), 0);
    // Only channel 2 has a writer here. A frame from channel 0 is refused even though a single
    // file is being written, so it cannot slip into another camera's recording.
    QCOMPARE(Feed(front, clip, key, 0), QVector<int>{-1});
    QCOMPARE(Feed(front, clip, key, 2), QVector<int>{0});
    QCOMPARE(front.Stop(), 0);
    QCOMPARE(QDir(folder).entryList({"*.mp4"}, QDir::Files), QStringList{"two.mp4"});
}

// A staged export whose second file cannot be finished (its bytes go to a full device):
// the first file is put in place whole, the second leaves nothing, and the stop fails.
void tst_Mp4Writer::stagedFilesAreJudgedEachOnItsOwn()
{
    const QString folder = m_dir.filePath("staged");
    QVERIFY(QDir().mkpath(folder));
    // Puts a link where the second channel's staged file will be, named as the final file plus
    // .part. On Linux every write to /dev/full fails with "no space left", so the error comes
    // without filling a disk.
    QVERIFY(QFile::link("/dev/full", folder + "/cam_[2].mp4.part"));
    CClipFixture clip;
    QVERIFY(clip.Make(folder, "h264", "", 1));
    std::vector<QString> devices{AddCamera(0), AddCamera(1)};
    Mp4Export front(m_config.get());
    front.SetStaged(true);
    QCOMPARE(front.Start(folder + "/cam_[CH].mp4", &devices, true), 0);
    // The results are left unchecked on purpose of the case: the second channel may fail during
    // feeding or only when the file is finished, and Stop has to report it either way.
    for (int channel : {0, 1})
        Feed(front, clip, clip.Frames(kStartMs), channel);
    QCOMPARE(front.Stop(), -1);
    QCOMPARE(front.PlacedFiles(), QStringList{folder + "/cam_[1].mp4"});
    // QDir::System is needed for the listing to show a link to a device. Without it a .part link
    // left behind would go unnoticed.
    QCOMPARE(QDir(folder).entryList({"cam_*"}, QDir::Files | QDir::System), QStringList{"cam_[1].mp4"});
    CMp4Probe probe;
    QVERIFY(probe.Load(folder + "/cam_[1].mp4"));
    QCOMPARE(probe.TrackOf("video").readFrames, int(clip.videoUnits.size()));
}

void tst_Mp4Writer::recordOfStreamFrame_data()
{
    QTest::addColumn<uint>("media");
    QTest::addColumn<uint>("pluginCodec");
    QTest::addColumn<qint64>("timeMs");
    QTest::addColumn<uint>("mediaType");
    QTest::addColumn<uint>("codec");
    QTest::addColumn<QVector<int>>("calendar");
    // Year, month, day of the week, day, hour, minute, second, milliseconds. Days of the week
    // count from Sunday as 0, so Tuesday is 2. The milliseconds are 0 although kStartMs ends in
    // 250: the calendar time holds whole seconds, and the exact time comes from TimeMs.
    const QVector<int> march{2024, 3, 2, 5, 14, 7, 9, 0};
    QTest::newRow("H.264 key frame") << uint(YVO_MEDIA_VIDEO) << uint(YVO_VIDEO_H264) << kStartMs << 1u << 112u << march;
    QTest::newRow("Motion JPEG") << uint(YVO_MEDIA_VIDEO) << uint(YVO_VIDEO_JPEG) << kStartMs << 1u << 80u << march;
    QTest::newRow("MPEG-4") << uint(YVO_MEDIA_VIDEO) << uint(YVO_VIDEO_MPEG4) << kStartMs << 1u << 96u << march;
    QTest::newRow("H.265 at the epoch") << uint(YVO_MEDIA_VIDEO) << uint(YVO_VIDEO_H265) << qint64(0) << 1u << 128u
                                        << QVector<int>{1970, 1, 4, 1, 0, 0, 0, 0};
    // A-law has the same code 80 as Motion JPEG above, so a codec code means something only
    // together with the media type.
    QTest::newRow("A-law") << uint(YVO_MEDIA_AUDIO) << uint(YVO_AUDIO_G711A) << kStartMs << 2u << 80u << march;
    QTest::newRow("mu-law") << uint(YVO_MEDIA_AUDIO) << uint(YVO_AUDIO_G711U) << kStartMs << 2u << 81u << march;
    QTest::newRow("AAC") << uint(YVO_MEDIA_AUDIO) << uint(YVO_AUDIO_AAC) << kStartMs << 2u << 83u << march;
    // A codec without a code still gives a record, with codec 0, unlike the thumbnail row below,
    // for which FillCapData returns false.
    QTest::newRow("PCM has no code") << uint(YVO_MEDIA_AUDIO) << uint(YVO_AUDIO_PCM) << kStartMs << 2u << 0u << march;
    QTest::newRow("G.726 has no code") << uint(YVO_MEDIA_AUDIO) << uint(YVO_AUDIO_G726) << kStartMs << 2u << 0u << march;
    QTest::newRow("thumbnail: no record") << uint(YVO_MEDIA_THUMBNAIL) << 0u << kStartMs << 0u << 0u
                                          << QVector<int>(8, 0);
}

void tst_Mp4Writer::recordOfStreamFrame()
{
    QFETCH(uint, media);
    QFETCH(uint, pluginCodec);
    QFETCH(qint64, timeMs);
    QFETCH(uint, mediaType);
    QFETCH(uint, codec);
    QFETCH(QVector<int>, calendar);
    QByteArray payload(100, 'x');
    _YVODATAVIDEO video;
    video.nCodec = pluginCodec;
    video.nWidth = 1920;
    video.nHeight = 1080;
    video.nReserved = 0;
    video.nFrameType = 1;
    _YVODATAAUDIO audio;
    audio.nCodec = pluginCodec;
    audio.nSampleRate = 8000;
    audio.nParam = 64000;
    _YVOSTREAMDATA frame;
    frame.nMediaType = media;
    frame.nChannel = 3;
    frame.pData = reinterpret_cast<uint8_t*>(payload.data());
    frame.nLength = payload.size();
    // The cast gives both branches the common base type; without it the two unrelated pointer
    // types could not stand in one conditional.
    frame.pInfo = media == YVO_MEDIA_AUDIO ? static_cast<_YVOSTRUCTUREBASE*>(&audio) : &video;
    // Splits the time as the plug-in does: 1709647629250 becomes 1709647629 s and 250 ms, which
    // TimeMs has to join again below.
    frame.tmFrame.time = timeMs / 1000;
    frame.tmFrame.millitm = uint16_t(timeMs % 1000);
    CORVIX_CAP_DATA record;
    // Fills the record with a pattern first, so a field that FillCapData forgets to set shows up
    // instead of passing as a lucky zero.
    memset(&record, 0xAB, sizeof(record));
    QCOMPARE(Engine::FillCapData(record, frame), mediaType != 0);
    QCOMPARE(record.nMediaType, mediaType);
    QCOMPARE(record.nCodec, codec);
    const auto& time = record.stTime;
    QCOMPARE((QVector<int>{time.wYear, time.wMonth, time.wDayOfWeek, time.wDay, time.wHour, time.wMinute, time.wSecond,
                           time.wMilliseconds}),
             calendar);
    // For a thumbnail the checks end here, after media type, codec and calendar time have been
    // found cleared.
    if (mediaType == 0)
        return;
    QCOMPARE(record.nChannel, 3);
    QCOMPARE(record.TimeMs(), timeMs);
    QCOMPARE(record.pData, frame.pData);
    QCOMPARE(record.nLength, 100);
    QCOMPARE(record.bFlush, uint8_t(0));
    // The info member is read as aVideo for video and as nBitRate for audio. Fields that belong to
    // the other kind have to be 0, not the 0xAB pattern.
    if (mediaType == 1) {
        QVERIFY(record.IsKeyFrame());
        QCOMPARE(record.info.aVideo[1], uint8_t(1));
        QCOMPARE(int(record.nWidth), 1920);
        QCOMPARE(record.nSampleRate, 0u);
    } else {
        QCOMPARE(record.info.nBitRate, 64000);
        QCOMPARE(record.nSampleRate, 8000u);
        QCOMPARE(int(record.nWidth), 0);
    }
}

void tst_Mp4Writer::parameterSetsOfKeyFrame_data()
{
    QTest::addColumn<uint>("codec");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("sets");
    QTest::addColumn<bool>("picture");
    const QByteArray sps = Bytes({0x67, 0x42, 0x00, 0x1e});
    const QByteArray pps = Bytes({0x68, 0xce, 0x3c, 0x80});
    const QByteArray idr = Bytes({0x65, 0x88, 0x84, 0x00});
    const QByteArray four = Bytes({0, 0, 0, 1});
    const QByteArray three = Bytes({0, 0, 1});
    // For H.264 and H.265 the expected sets carry four-byte start codes, whatever length the frame
    // used. Other units such as AUD, SEI and the picture are left out.
    QTest::newRow("H.264 four-byte start codes") << uint(Engine::CAP_VIDEO_H264) << four + sps + four + pps + four + idr
                                                 << four + sps + four + pps << true;
    QTest::newRow("H.264 three-byte start codes, AUD and SEI")
        << uint(Engine::CAP_VIDEO_H264) << three + Bytes({0x09, 0x10}) + three + Bytes({0x06, 0x05, 0x01}) + three + sps
                                               + three + pps + four + idr
        << four + sps + four + pps << true;
    // An incomplete group counts as none: with the SPS alone the result is empty.
    QTest::newRow("H.264 without PPS") << uint(Engine::CAP_VIDEO_H264) << four + sps + four + idr << QByteArray() << true;
    QTest::newRow("H.264 parameter sets only") << uint(Engine::CAP_VIDEO_H264) << four + sps + four + pps
                                               << four + sps + four + pps << false;
    // The slice's start code straddles eight-byte words; 0, 0, 3 inside the SEI is no start code.
    QTest::newRow("H.264 slice behind an SEI") << uint(Engine::CAP_VIDEO_H264)
                                               << four + Bytes({0x06, 0x05, 0x00, 0x00, 0x03, 0x01}) + three + idr
                                               << QByteArray() << true;
    const QByteArray vps = Bytes({0x40, 0x01, 0x0c});
    const QByteArray hsps = Bytes({0x42, 0x01, 0x01});
    const QByteArray hpps = Bytes({0x44, 0x01, 0xc1});
    const QByteArray aud = Bytes({0x46, 0x01, 0x10});
    const QByteArray sei = Bytes({0x4e, 0x01, 0x05});
    const QByteArray irap = Bytes({0x26, 0x01, 0xaf});
    QTest::newRow("H.265 led by AUD and SEI")
        << uint(Engine::CAP_VIDEO_H265) << four + aud + four + sei + four + vps + four + hsps + four + hpps + four + irap
        << four + vps + four + hsps + four + hpps << true;
    // Zero bytes between start codes are padding, not a unit of type 0 (a picture in H.265).
    QTest::newRow("H.265 padding in front of its parameter sets")
        << uint(Engine::CAP_VIDEO_H265) << three + Bytes({0, 0}) + four + vps + four + hsps + four + hpps
        << four + vps + four + hsps + four + hpps << false;
    const QByteArray vol = Bytes({0, 0, 1, 0xb0, 0x01, 0, 0, 1, 0xb5, 0x09, 0, 0, 1, 0x00, 0, 0, 1, 0x20, 0x08, 0xc8});
    const QByteArray vop = Bytes({0, 0, 1, 0xb6, 0x10, 0x60});
    // For MPEG-4 the sets are everything in front of the picture, taken over byte for byte with
    // their three-byte start codes.
    QTest::newRow("MPEG-4 VOL") << uint(Engine::CAP_VIDEO_MPEG4) << vol + vop << vol << true;
    QTest::newRow("MPEG-4 VOP only") << uint(Engine::CAP_VIDEO_MPEG4) << vop << QByteArray() << true;
    QTest::newRow("cut start code at the end") << uint(Engine::CAP_VIDEO_H264) << four + sps + Bytes({0, 0})
                                               << QByteArray() << false;
    // HasPicture answers true when it finds no unit at all, here and for the empty frame. It is
    // false only where units were found and none is a picture, as in the rows with nothing but
    // parameter sets.
    QTest::newRow("no start code") << uint(Engine::CAP_VIDEO_H264) << Bytes({0x65, 0x88, 0x01}) << QByteArray() << true;
    QTest::newRow("empty") << uint(Engine::CAP_VIDEO_H265) << QByteArray() << QByteArray() << true;
}

void tst_Mp4Writer::parameterSetsOfKeyFrame()
{
    QFETCH(uint, codec);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, sets);
    QFETCH(bool, picture);
    // A copy of exactly the frame's size, so that reading past it shows under the sanitizers.
    std::vector<uint8_t> bytes(frame.begin(), frame.end());
    // Compared as hex so that a failure prints readable bytes. In the empty row the vector's
    // pointer may be null, so both calls have to go by the length of 0.
    QCOMPARE(CVideoParameterSets::Extract(codec, bytes.data(), int(bytes.size())).toHex(), sets.toHex());
    QCOMPARE(CVideoParameterSets::HasPicture(codec, bytes.data(), int(bytes.size())), picture);
}

// The include of the .moc file has to follow because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(tst_Mp4Writer)
#include "tst_Mp4Writer.moc"
