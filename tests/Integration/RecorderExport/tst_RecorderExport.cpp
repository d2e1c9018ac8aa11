/*
 * Pushes a firmware image through an engine session into a simulated recorder, then checks the
 * signals on the device record and the bytes that arrived. The channels are prepared once, while
 * each test gets its own simulator, engine setup and session, built in that order because each
 * needs the one before.
 */
#include "CRecorderEngineSetup.h"
#include "CRecorderDefaultScenario.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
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

const QDate kDstEnd = CRecorderDefaultScenario::DstEndDay();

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
    // The port is known from the running simulator, so this must follow its start.
    m_setup = std::make_unique<CRecorderEngineSetup>(m_simulator->GetPorts().command, kChannels);
    m_recorder = m_setup->recorder;
    m_cameras = m_setup->cameras;
    m_session = m_setup->Session(1);
}

void tst_RecorderExport::cleanup()
{
    // Reverse order of init: the session ends while its setup and the recorder it talks to still
    // exist.
    m_session.reset();
    m_setup.reset();
    m_simulator.reset();
}

void tst_RecorderExport::firmwareUpgradeReachesTheDeviceRecord()
{
    const QSharedPointer<DEVICE_INFO> device = m_setup->config->GetDevice(m_recorder->GetGuid());
    QVERIFY(device);
    // Both spies watch the record the configuration holds, found by GUID, and must exist before
    // the upgrade starts or the first signals would be missed.
    QSignalSpy progress(device.data(), &DEVICE_INFO::signalFWUpdateProgress);
    QSignalSpy status(device.data(), &DEVICE_INFO::signalFWUpdateStatus);
    QVERIFY(m_session->ConnectSetupSession("127.0.0.1", m_simulator->GetPorts().command, 0, "admin", "secret",
                                           QString(), false, 0));
    QVERIFY(m_session->IsConnectSetupSession());
    QFile file(m_dir.filePath("fw.img"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5000, 'F'));
    // Closed before the upgrade, which gets only the file's name, so that all 5000 bytes are
    // written out.
    file.close();
    QVERIFY(m_session->UpgradeFirmware(nullptr, 0, file.fileName()));
    QTRY_COMPARE_WITH_TIMEOUT(progress.size(), 7, kWaitMs);
    QList<quint32> percents;
    for (const QList<QVariant>& call : progress) {
        QCOMPARE(call.at(0).toString(), m_recorder->GetGuid());
        percents << call.at(1).value<quint32>();
    }
    // Order and repeats count: 90 is expected twice, which makes seven reports. The status count
    // below is checked without waiting, so the seventh status must be there once the progress has
    // been read.
    QCOMPARE(percents, (QList<quint32>{5, 10, 20, 77, 90, 90, 100}));
    QCOMPARE(status.size(), 7);
    for (const QList<QVariant>& call : status)
        QCOMPARE(call.at(1).value<YVO_FWUPGRADE_REASON_TYPE>(), YVO_FWUPGRADE_NO_FAILURE);
    QCOMPARE(m_simulator->Records().last().firmwareFile, QByteArray(5000, 'F'));
}

QTEST_MAIN(tst_RecorderExport)
#include "tst_RecorderExport.moc"
