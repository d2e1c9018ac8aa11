#include "CRecorderEngineSetup.h"
#include "CRecorderCollector.h"
#include "CRecorderDefaultScenario.h"
#include "CRecorderPlayback.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CYVOClipStream.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceInfo.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 20000;
constexpr int kChannels = CRecorderDefaultScenario::kChannels;
constexpr unsigned kExportFinished = 3;

const QDate kDstEnd = CRecorderDefaultScenario::DstEndDay();

// The session messages an export executer hears.
struct CHeard {
    static void Handler(unsigned message, quint64 value, quint64, quint64 context)
    {
        auto* heard = reinterpret_cast<CHeard*>(context);
        QMutexLocker locker(&heard->mutex);
        heard->messages << message;
        Q_UNUSED(value)
    }
    bool Has(unsigned message)
    {
        QMutexLocker locker(&mutex);
        return messages.contains(message);
    }
    QMutex mutex;
    QList<unsigned> messages;
};

} // namespace

// Export and firmware upgrade through the whole engine: the device engine's session opens
// libZarrow3 by the shipped catalogue's name against the recorder simulator's default recorder.
class tst_RecorderExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clipOfTwoChannels();
    void firmwareUpgradeReachesTheDeviceRecord();

private:
    QVector<CRecorderScenario::Channel> m_channels;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CRecorderEngineSetup> m_setup;
    std::unique_ptr<CYVOManage> m_session;
    TySpDeviceInfo m_recorder;
    QList<TySpDeviceInfo> m_cameras;
    QTemporaryDir m_dir;
};

void tst_RecorderExport::initTestCase()
{
    m_channels = CRecorderTestClips::Scenario(kChannels).channels;
    QVERIFY(m_dir.isValid());
}

void tst_RecorderExport::init()
{
    m_simulator = std::make_unique<CRecorderSimulator>(CRecorderDefaultScenario::Build(m_channels));
    QVERIFY(m_simulator->Start());
    m_setup = std::make_unique<CRecorderEngineSetup>(m_simulator->GetPorts().command, kChannels);
    m_recorder = m_setup->recorder;
    m_cameras = m_setup->cameras;
    m_session = m_setup->Session(1);
}

void tst_RecorderExport::cleanup()
{
    m_session.reset();
    m_setup.reset();
    m_simulator.reset();
}

void tst_RecorderExport::clipOfTwoChannels()
{
    CHeard heard;
    m_session->RegisterHandler(&CHeard::Handler, reinterpret_cast<quint64>(&heard));
    m_session->SetExportStreamType(false);
    QVERIFY(m_session->ConnectExportSession());
    CRecorderCollector plugin;
    m_session->GetExportAdapter().RegisterHandler(YVO_HANDLER_MESSAGE,
                                                  reinterpret_cast<void*>(&CRecorderCollector::OnMessage), &plugin);
    const QDateTime from(kDstEnd, QTime(1, 59, 50), Qt::UTC);
    const QDateTime to(kDstEnd, QTime(2, 0, 10), Qt::UTC);
    m_session->OpenExportStream(m_cameras.at(0)->GetGuid(), from, 1);
    m_session->OpenExportStream(m_cameras.at(2)->GetGuid(), from, 1);
    m_session->SetExportFormat(1);
    m_session->SetExportFilePath(m_dir.filePath("clip.bin"));
    QVERIFY(m_session->Export(0, from, to, false));
    QTRY_VERIFY_WITH_TIMEOUT(heard.Has(kExportFinished), kWaitMs);
    QCOMPARE(plugin.Count(YVO_MSG_EXPORT_STARTED), 1);
    QCOMPARE(plugin.Count(YVO_MSG_EXPORT_STOPPED), 1);
    QCOMPARE(plugin.Count(YVO_MSG_DISCONNECTED), 0);

    // The clip holds the two channels' pictures of the range, in time order.
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    CRecorderPlayback playback(m_simulator->Scenario());
    playback.Start(0x5, clock.Instant(from, false), true);
    QByteArray expected;
    CRecorderPlayback::Frame frame;
    int frames = 0;
    while (playback.Peek(frame) && frame.instant < clock.Instant(to, true)) {
        if (frame.channel == 0 || frame.channel == 2) {
            expected += frame.clip->Units().at(frame.unit).bytes;
            ++frames;
        }
        playback.Advance();
    }
    QVERIFY(frames > 500);
    QFile clip(m_dir.filePath("clip.bin"));
    QVERIFY(clip.open(QIODevice::ReadOnly));
    QVERIFY(clip.readAll() == expected);
}

void tst_RecorderExport::firmwareUpgradeReachesTheDeviceRecord()
{
    const QSharedPointer<DEVICE_INFO> device = m_setup->config->GetDevice(m_recorder->GetGuid());
    QVERIFY(device);
    QSignalSpy progress(device.data(), &DEVICE_INFO::signalFWUpdateProgress);
    QSignalSpy status(device.data(), &DEVICE_INFO::signalFWUpdateStatus);
    QVERIFY(m_session->ConnectSetupSession("127.0.0.1", m_simulator->GetPorts().command, 0, "admin", "secret",
                                           QString(), false, 0));
    QVERIFY(m_session->IsConnectSetupSession());
    QFile file(m_dir.filePath("fw.img"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5000, 'F'));
    file.close();
    QVERIFY(m_session->UpgradeFirmware(nullptr, 0, file.fileName()));
    QTRY_COMPARE_WITH_TIMEOUT(progress.size(), 7, kWaitMs);
    QList<quint32> percents;
    for (const QList<QVariant>& call : progress) {
        QCOMPARE(call.at(0).toString(), m_recorder->GetGuid());
        percents << call.at(1).value<quint32>();
    }
    QCOMPARE(percents, (QList<quint32>{5, 10, 20, 77, 90, 90, 100}));
    QCOMPARE(status.size(), 7);
    for (const QList<QVariant>& call : status)
        QCOMPARE(call.at(1).value<YVO_FWUPGRADE_REASON_TYPE>(), YVO_FWUPGRADE_NO_FAILURE);
    QCOMPARE(m_simulator->Records().last().firmwareFile, QByteArray(5000, 'F'));
}

QTEST_MAIN(tst_RecorderExport)
#include "tst_RecorderExport.moc"
