// A two-channel range of the recorder simulator exported through libZarrow3, the device
// session and the clip sink, as a clip container (read back by the independent reader) and
// as one MP4 file per channel (read back by ffprobe and ffmpeg).
#include "CEngineFixture.h"
#include "CMp4Probe.h"
#include "CRecorderCollector.h"
#include "CRecorderDefaultScenario.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceInfo.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Upper limit for an export to report its end; the waits return as soon as the message arrives.
constexpr int kWaitMs = 30000;
constexpr int kGenericRecorderModel = 7;   // the shipped catalogue's recorder, protocol 2
constexpr int kChannels = CRecorderDefaultScenario::kChannels;
constexpr unsigned kExportFinished = 3;
constexpr unsigned kExportDisconnected = 4;
constexpr unsigned kExportFailed = 5;
// One frame time of the recorder's 25 frames a second.
constexpr qint64 kFrameMs = 40;

const QDate kDstEnd = CRecorderDefaultScenario::DstEndDay();

// The session messages an export executer hears.
struct CHeard {
    // Static because the session takes a plain function and an integer context; the context is the
    // CHeard's address, cast back here. The object must therefore stay alive while the session can
    // still call it.
    static void Handler(unsigned message, quint64, quint64, quint64 context)
    {
        auto* heard = reinterpret_cast<CHeard*>(context);
        QMutexLocker locker(&heard->mutex);
        heard->messages << message;
    }
    bool Has(unsigned message)
    {
        QMutexLocker locker(&mutex);
        return messages.contains(message);
    }
    // Guards messages, which the handler appends to while the test polls Has.
    QMutex mutex;
    QList<unsigned> messages;
};

} // namespace

// Exports the same 20-second range of two channels once per data row. The catalogue is prepared
// once, while init builds a fresh simulator, registry, configuration and session for each row. The
// frames collected during the export are the yardstick for the files written.
class tst_ClipExportRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void twoChannels_data();
    void twoChannels();

private:
    // Built once and used for each simulator, so the rows export the same recording.
    QVector<CRecorderScenario::Channel> m_channels;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CYVOManager> m_registry;
    std::unique_ptr<CTestGlobalConfig> m_config;
    std::unique_ptr<CYVOManage> m_session;
    TySpDeviceInfo m_recorder;
    QList<TySpDeviceInfo> m_cameras;
    QTemporaryDir m_catalogue;
    // Shared by the rows, which keep apart by using a subfolder each.
    QTemporaryDir m_dir;
    QString m_player;
};

void tst_ClipExportRecorder::initTestCase()
{
    m_channels = CRecorderTestClips::Scenario(kChannels).channels;
    QVERIFY(m_dir.isValid() && m_catalogue.isValid());
    // The shipped catalogue, with a stand-in for the player program beside it.
    const QDir resources(qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/resources");
    for (const QString& name : resources.entryList({"*.xml"}, QDir::Files))
        QVERIFY(QFile::copy(resources.filePath(name), m_catalogue.filePath(name)));
    m_player = m_catalogue.filePath("Fennick.exe");
    QFile player(m_player);
    // Nine bytes of header and 2000 of filler. The same file is later named to the clip reader as
    // the expected player.
    QVERIFY(player.open(QIODevice::WriteOnly) && player.write(QByteArray("#!player\n") + QByteArray(2000, 'p')) > 0);
}

void tst_ClipExportRecorder::init()
{
    m_simulator = std::make_unique<CRecorderSimulator>(CRecorderDefaultScenario::Build(m_channels));
    // Must come before the ports are read below, since they are taken from the running simulator.
    QVERIFY(m_simulator->Start());
    m_registry = std::make_unique<CYVOManager>();
    m_config = std::make_unique<CTestGlobalConfig>(m_catalogue.path());
    // Registry and configuration point at each other, so both have to exist before they are
    // linked.
    m_config->SetYVOManager(m_registry.get());
    m_registry->SetGlobalConfig(m_config.get());
    m_recorder = TySpDeviceInfo(new DEVICE_INFO);
    m_recorder->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR);
    m_recorder->SetDeviceName(QStringLiteral("recorder"));
    m_recorder->SetAddress(QStringLiteral("127.0.0.1"));
    m_recorder->SetStreamPort(m_simulator->GetPorts().command);
    m_recorder->SetSearchPort(m_simulator->GetPorts().command);
    m_recorder->SetLoginID(QStringLiteral("admin"));
    m_recorder->SetLoginPassword(QStringLiteral("secret"));
    m_recorder->SetYVOModelID(kGenericRecorderModel);
    m_recorder->SetDeviceMaxChannel(kChannels);
    m_recorder->SetGuid(QGlobalConfig::CreateGUID());
    // The fixture object lives through all rows, so the cameras of the previous row are removed
    // here.
    m_cameras.clear();
    for (int channel = 0; channel < kChannels; ++channel) {
        TySpDeviceInfo child(new DEVICE_INFO);
        child->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR_CAM);
        child->SetDeviceName(QStringLiteral("Camera %1").arg(channel + 1));
        child->SetGuid(QGlobalConfig::CreateGUID());
        child->SetParentGuid(m_recorder->GetGuid());
        // Device channels count from 0 and names from 1: channel 2 is "Camera 3". The parent GUID
        // ties the camera to the recorder.
        child->SetDeviceChannel(channel);
        m_recorder->GetChildDevices().append(child);
        m_cameras << child;
    }
    m_config->CreateDevice(m_recorder, false, false);
    for (TySpDeviceInfo& child : m_cameras)
        m_config->CreateDevice(child, false, false);
    // The session is given the recorder's GUID and the configuration rather than the device
    // itself, so the devices are created in the configuration first.
    m_session = std::make_unique<CYVOManage>(1, JV_DEVICE_TYPE_ARDOVA_NVR, m_recorder->GetGuid(), kGenericRecorderModel,
                                             m_config.get(), false);
}

void tst_ClipExportRecorder::cleanup()
{
    // The session goes first because it was given the configuration's raw pointer, and the
    // simulator goes last so that the recorder is still there while the session closes. After a
    // test run the session is already empty, and resetting it again does nothing.
    m_session.reset();
    m_registry.reset();
    m_config.reset();
    m_simulator.reset();
}

void tst_ClipExportRecorder::twoChannels_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("dropped");
    // Format 1 writes a single container for both channels, format 4 one MP4 for each.
    QTest::newRow("clip container") << 1 << false;
    QTest::newRow("mp4") << 4 << false;
    QTest::newRow("clip container, connection dropped") << 1 << true;
    QTest::newRow("mp4, connection dropped") << 4 << true;
}

void tst_ClipExportRecorder::twoChannels()
{
    QFETCH(int, format);
    QFETCH(bool, dropped);
    if (dropped) {
        // The recorder resets the connection after the range.
        CRecorderScenario scenario = CRecorderDefaultScenario::Build(m_channels);
        scenario.exportJob.reset = true;
        m_simulator = std::make_unique<CRecorderSimulator>(scenario);
        QVERIFY(m_simulator->Start());
        // The new simulator has its own ports, so the recorder must be updated before the session
        // connects.
        m_recorder->SetStreamPort(m_simulator->GetPorts().command);
        m_recorder->SetSearchPort(m_simulator->GetPorts().command);
    }
    CHeard heard;
    m_session->RegisterHandler(&CHeard::Handler, reinterpret_cast<quint64>(&heard));
    // The session goes before what its handler writes to.
    const auto release = qScopeGuard([this] { m_session.reset(); });
    m_session->SetExportStreamType(false);
    QVERIFY(m_session->ConnectExportSession());
    CRecorderCollector plugin;
    m_session->GetExportAdapter().RegisterHandler(YVO_HANDLER_STREAM,
                                                  reinterpret_cast<void*>(&CRecorderCollector::OnFrame), &plugin);
    // Across the night the clocks go back: the range holds both 02:00 sections' neighbours.
    const QDateTime from(kDstEnd, QTime(1, 59, 50), Qt::UTC);
    const QDateTime to(kDstEnd, QTime(2, 0, 10), Qt::UTC);
    // Leaving out channel 1 makes the position in the export differ from the device channel:
    // channel 2 is the second exported, at index 1.
    const QList<int> exported{0, 2};
    for (int channel : exported)
        m_session->OpenExportStream(m_cameras.at(channel)->GetGuid(), from, 1);
    // The row's tag is hashed into a folder name without its spaces and commas, so no row finds
    // files from another.
    const QDir folder(m_dir.filePath(QString::number(qHash(QString(QTest::currentDataTag())))));
    QVERIFY(folder.mkpath("."));
    // [CH] stands for the channel counted from 1, with the brackets kept: channels 0 and 2 give
    // clip_[1].mp4 and clip_[3].mp4.
    const QString path = folder.filePath(format == 1 ? "clip.exe" : "clip_[CH].mp4");
    m_session->SetExportFormat(format);
    m_session->SetExportFilePath(path);
    m_session->SetExportPassword(format == 1 ? QStringLiteral("ab") : QString());
    QVERIFY(m_session->Export(0, from, to, false));
    if (dropped) {
        QTRY_VERIFY_WITH_TIMEOUT(heard.Has(kExportDisconnected), kWaitMs);
        // Leaves time for a late "finished" message, which must not follow the disconnection.
        QTest::qWait(300);
        QVERIFY(!heard.Has(kExportFinished));
    } else {
        // Waiting for failure as well ends the wait at once when the export fails, instead of
        // after the full timeout.
        QTRY_VERIFY_WITH_TIMEOUT(heard.Has(kExportFinished) || heard.Has(kExportFailed), kWaitMs);
        QVERIFY(heard.Has(kExportFinished));
        QVERIFY(!heard.Has(kExportFailed));
    }

    // A dropped export keeps the files that hold the range all the same, and only those: the
    // reset takes with it what the client had not read yet, and with that a file's end.
    const QVector<CRecorderCollector::Frame> frames = plugin.Frames();
    // Two channels at 25 frames a second for 20 seconds give about 1000 frames. The lower bound
    // keeps a nearly empty delivery from passing the comparisons below.
    QVERIFY(dropped || frames.size() > 500);
    // A file may be missing only when its channel's last delivered video frame is more than a
    // frame time short of the range's end.
    auto fallsShort = [&frames, &to](int channel) {
        // Starting from the smallest value makes a channel without video count as falling short.
        qint64 last = std::numeric_limits<qint64>::min();
        for (const CRecorderCollector::Frame& frame : frames) {
            if (frame.media == YVO_MEDIA_VIDEO && int(frame.channel) == channel)
                last = std::max<qint64>(last, frame.receiveTime * 1000 + frame.receiveMilliseconds);
        }
        // With the end at 02:00:10.000 the border is 02:00:09.960: a last frame at 09.920 falls
        // short, one at 09.960 does not.
        return last < to.toMSecsSinceEpoch() - kFrameMs;
    };
    if (format == 4) {
        for (int channel : exported) {
            const QString file = folder.filePath(QStringLiteral("clip_[%1].mp4").arg(channel + 1));
            if (dropped && !QFile::exists(file)) {
                QVERIFY2(fallsShort(channel), qPrintable(file + " is missing, yet its channel's frames reach the end"));
                continue;
            }
            QVERIFY2(QFile::exists(file), qPrintable(file));
            // Every video frame of the channel from its first key frame on.
            int expected = 0;
            // Frames before the first key frame cannot be decoded and are not expected in the
            // file. Of the sequence P, P, key, P, P, three are counted.
            bool keySeen = false;
            for (const CRecorderCollector::Frame& frame : frames) {
                if (frame.media != YVO_MEDIA_VIDEO || int(frame.channel) != channel)
                    continue;
                keySeen = keySeen || frame.frameType == 1;
                expected += keySeen ? 1 : 0;
            }
            CMp4Probe probe;
            QVERIFY(probe.Load(file));
            QCOMPARE(probe.TrackOf("video").readFrames, expected);
            // The range's length, less the frames before the first key frame and one frame time.
            const double last = probe.PacketsOf("video").last().ptsTime;
            // Times are in seconds from the file's start, so for the 20-second range the last
            // frame must lie between 18 and 20.
            QVERIFY2(last > from.secsTo(to) - 2 && last < from.secsTo(to), qPrintable(QString::number(last)));
            QVERIFY(CMp4Probe::DecodesCleanly(file));
        }
        return;
    }

    if (dropped && !QFile::exists(path)) {
        // One container holds both channels, so a single channel that falls short is enough to
        // explain its absence.
        QVERIFY2(std::any_of(exported.begin(), exported.end(), fallsShort),
                 qPrintable(path + " is missing, yet every channel's frames reach the end"));
        return;
    }
    // The container against what the plug-in delivered, up to the writer's end limit.
    QJsonArray names, list;
    for (int channel : exported)
        names << m_cameras.at(channel)->GetDeviceName(true);
    // Counted in whole seconds from the first delivered frame, 20 later. Frames within that last
    // second still belong to the clip, since only a greater receiveTime is skipped.
    const qint64 limit = frames.first().receiveTime + from.secsTo(to);
    for (const CRecorderCollector::Frame& frame : frames) {
        // Turns the device channel into its place in the export, which is also its place in names;
        // a channel that was not exported gives -1 and is skipped.
        const int index = exported.indexOf(int(frame.channel));
        if (index < 0 || frame.receiveTime > limit)
            continue;
        const bool video = frame.media == YVO_MEDIA_VIDEO;
        // The payload is written as hex because JSON cannot carry raw bytes.
        QJsonObject entry{{"ch", index}, {"media", int(frame.media)}, {"key", video && frame.frameType == 1 ? 1 : 0},
                          {"sec", qint64(frame.receiveTime)}, {"ms", int(frame.receiveMilliseconds)},
                          {"payload", QString::fromLatin1(frame.payload.toHex())}};
        entry["desc"] = QJsonArray{frame.codec == YVO_VIDEO_H265 ? 9 : 5, int(frame.width), int(frame.height)};
        QVERIFY(video);
        list << entry;
    }
    // Tells the reader script what to expect, including the password set for the export above.
    const QJsonObject fixture{{"player", m_player}, {"names", names}, {"password", "ab"}, {"frames", list},
                              {"tieRule", false}};
    QFile json(path + ".json");
    QVERIFY(json.open(QIODevice::WriteOnly));
    json.write(QJsonDocument(fixture).toJson());
    json.close();
    QProcess reader;
    reader.start("/usr/bin/python3",
                 {qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/tests/Apps/Brevmont/engine/Clip/read_clip.py", path,
                  json.fileName()});
    // Also returns false if the interpreter could not be started.
    QVERIFY(reader.waitForFinished(120000));
    // Both output streams are joined so that a Python traceback shows up in the failure message.
    const QString output = QString::fromUtf8(reader.readAllStandardOutput() + reader.readAllStandardError());
    QVERIFY2(reader.exitCode() == 0, qPrintable(output));
    // The exit code alone would not show how much was compared, so the reported frame count must
    // equal the number of frames listed.
    QVERIFY2(output.contains(QStringLiteral("%1 frames, 0 faults").arg(list.size())), qPrintable(output));
    qDebug("%s", qPrintable(output.trimmed()));
}

QTEST_MAIN(tst_ClipExportRecorder)
#include "tst_ClipExportRecorder.moc"
