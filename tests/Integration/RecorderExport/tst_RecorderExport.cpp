#include "CEngineFixture.h"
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
constexpr int kGenericRecorderModel = 7;   // the shipped catalogue's recorder, protocol 2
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
    std::unique_ptr<CYVOManager> m_registry;
    std::unique_ptr<CTestGlobalConfig> m_config;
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
    m_registry = std::make_unique<CYVOManager>();
    m_config = std::make_unique<CTestGlobalConfig>(qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/resources");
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
    m_cameras.clear();
    for (int channel = 0; channel < kChannels; ++channel) {
        TySpDeviceInfo child(new DEVICE_INFO);
        child->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR_CAM);
        child->SetGuid(QGlobalConfig::CreateGUID());
        child->SetParentGuid(m_recorder->GetGuid());
        child->SetDeviceChannel(channel);
        m_recorder->GetChildDevices().append(child);
        m_cameras << child;
    }
    m_config->CreateDevice(m_recorder, false, false);
    for (TySpDeviceInfo& child : m_cameras)
        m_config->CreateDevice(child, false, false);
    m_session = std::make_unique<CYVOManage>(1, JV_DEVICE_TYPE_ARDOVA_NVR, m_recorder->GetGuid(), kGenericRecorderModel,
                                             m_config.get(), false);
}

void tst_RecorderExport::cleanup()
{
    m_session.reset();
    m_registry.reset();
    m_config.reset();
    m_simulator.reset();
}

void tst_RecorderExport::firmwareUpgradeReachesTheDeviceRecord()
{
    const QSharedPointer<DEVICE_INFO> device = m_config->GetDevice(m_recorder->GetGuid());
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
