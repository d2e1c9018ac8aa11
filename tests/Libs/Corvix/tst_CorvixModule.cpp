#include "CCorvix.h"
#include "CTestDevice.h"
#include "CommandLog.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

using namespace Corvix;

namespace {

std::atomic<int> g_cameras{0};
std::atomic<int> g_recorders{0};

CBaseDev* CreateCamera(const DEV_CREATE_PARAM* param)
{
    ++g_cameras;
    return new CTestDevice(param);
}

CBaseDev* CreateRecorder(const DEV_CREATE_PARAM* param)
{
    ++g_recorders;
    return new CTestDevice(param);
}

CORVIX_DEV_INFO Device(const QByteArray& id, int kind = CORVIX_KIND_IP_CAMERA, int transport = CORVIX_TRANSPORT_UDP)
{
    CORVIX_DEV_INFO info{};
    std::memcpy(info.szDevId, id.constData(), size_t(qMin(id.size(), 63)));
    info.nKind = kind;
    info.nTransport = transport;
    return info;
}

_CORVIX_CMD_DATA Cmd(const QByteArray& id, int code, uint64_t a1 = 0)
{
    _CORVIX_CMD_DATA cmd{};
    std::memcpy(cmd.szDevId, id.constData(), size_t(qMin(id.size(), 63)));
    cmd.nCmd = code;
    cmd.nArg1 = a1;
    return cmd;
}

// Removes the device from inside its own command callback.
struct SelfRemoval
{
    CCorvix* module = nullptr;
    std::atomic<int> removed{-1};

    static bool Callback(_CORVIX_CMD_DATA* data, void* user)
    {
        auto* self = static_cast<SelfRemoval*>(user);
        if (data->nCmd == CORVIX_CMD_OPEN_VIDEO) {
            const CORVIX_DEV_INFO info = Device(data->szDevId);
            self->removed = self->module->RemoveDevice(&info) ? 1 : 0;
        }
        return true;
    }
};

} // namespace

class CorvixModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void kindsAndTransports_data();
    void kindsAndTransports();
    void idsBeyondTheKey();
    void commandsNeedADevice();
    void closeReleasesEveryDevice();
    void removeAllKeepsTheModuleOpen();
    void removalFromTheDevicesOwnCallback();
    void eightThreadsAtOnce();
};

void CorvixModuleTest::initTestCase()
{
    CCorvix::SetDeviceCreators(CreateCamera, CreateRecorder);
    QCOMPARE(CCorvix::s_index, 10007);
}

void CorvixModuleTest::cleanup()
{
    QTRY_COMPARE(CTestDevice::Alive(), 0);
}

void CorvixModuleTest::kindsAndTransports_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("transport");
    QTest::addColumn<int>("cameras");
    QTest::addColumn<int>("recorders");
    QTest::newRow("camera over UDP") << 1 << 1 << 1 << 0;
    QTest::newRow("camera through the tunnel") << 1 << 2 << 1 << 0;
    QTest::newRow("camera, tunnel 3") << 1 << 3 << 1 << 0;
    QTest::newRow("camera, transport 4") << 1 << 4 << 0 << 0;
    QTest::newRow("recorder over UDP") << 3 << 1 << 0 << 0;
    QTest::newRow("recorder through the tunnel") << 3 << 2 << 0 << 1;
    QTest::newRow("kind 2") << 2 << 2 << 0 << 0;
}

void CorvixModuleTest::kindsAndTransports()
{
    QFETCH(int, kind);
    QFETCH(int, transport);
    QFETCH(int, cameras);
    QFETCH(int, recorders);
    g_cameras = g_recorders = 0;
    CCorvix module;
    const CORVIX_DEV_INFO info = Device("dev", kind, transport);
    QVERIFY(!module.AddDevice(&info)); // not open
    QVERIFY(module.Open(nullptr, nullptr, nullptr, nullptr, nullptr));
    QCOMPARE(module.AddDevice(&info), cameras + recorders > 0);
    QCOMPARE(g_cameras.load(), cameras);
    QCOMPARE(g_recorders.load(), recorders);
}

// Ids that share their first 8 bytes share a bucket; each is found by its whole id.
void CorvixModuleTest::idsBeyondTheKey()
{
    QCOMPARE(CCorvix::GetIndex("camera-0001", 10007), CCorvix::GetIndex("camera-0002", 10007));
    CommandLog log;
    CCorvix module;
    QVERIFY(module.Open(nullptr, CommandLog::Callback, nullptr, &log, ""));
    const QList<QByteArray> ids{"camera-0001", "camera-0003", "camera-0002"};
    for (const QByteArray& id : ids) {
        const CORVIX_DEV_INFO info = Device(id);
        QVERIFY(module.AddDevice(&info));
    }
    const CORVIX_DEV_INFO again = Device("camera-0002");
    QVERIFY(!module.AddDevice(&again));
    QCOMPARE(CTestDevice::Alive(), 3);
    for (const QByteArray& id : ids) {
        _CORVIX_CMD_DATA connect = Cmd(id, CORVIX_CMD_CONNECT);
        _CORVIX_CMD_DATA open = Cmd(id, CORVIX_CMD_OPEN_VIDEO, 7);
        QVERIFY(module.Command(&connect));
        QVERIFY(module.Command(&open));
        CommandLog::Report report;
        QVERIFY(log.Wait(CORVIX_CMD_OPEN_VIDEO, &report, id.constData()));
        QCOMPARE(report.record.nArg1, uint64_t(7));
    }
    const CORVIX_DEV_INFO second = Device("camera-0002");
    QVERIFY(module.RemoveDevice(&second));
    QVERIFY(!module.RemoveDevice(&second));
    _CORVIX_CMD_DATA first = Cmd("camera-0001", CORVIX_CMD_CLOSE_VIDEO);
    QVERIFY(module.Command(&first));
}

void CorvixModuleTest::commandsNeedADevice()
{
    CCorvix module;
    _CORVIX_CMD_DATA cmd = Cmd("nobody", CORVIX_CMD_OPEN_VIDEO);
    cmd.nResult = 77;
    QVERIFY(!module.Command(&cmd)); // closed module
    QCOMPARE(cmd.nResult, int(CORVIX_NO_DEVICE));
    QVERIFY(module.Open(nullptr, nullptr, nullptr, nullptr, nullptr));
    QVERIFY(!module.Command(&cmd));
    QCOMPARE(cmd.nResult, int(CORVIX_NO_DEVICE));
    const CORVIX_DEV_INFO info = Device("nobody");
    QVERIFY(!module.ModifyDevice(&info));
    QVERIFY(!module.RemoveDevice(&info));
    QVERIFY(module.DisconnectAll());
}

void CorvixModuleTest::closeReleasesEveryDevice()
{
    CommandLog log;
    CCorvix module;
    QVERIFY(module.Open(nullptr, CommandLog::Callback, nullptr, &log, ""));
    for (int i = 0; i < 5; ++i) {
        const QByteArray id = "cam-" + QByteArray::number(i);
        const CORVIX_DEV_INFO info = Device(id);
        QVERIFY(module.AddDevice(&info));
        _CORVIX_CMD_DATA connect = Cmd(id, CORVIX_CMD_CONNECT);
        QVERIFY(module.Command(&connect));
    }
    QElapsedTimer timer;
    timer.start();
    module.Close();
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(CTestDevice::Alive(), 0);
    QCOMPARE(log.Count(CORVIX_CMD_DISCONNECT), 5);
    _CORVIX_CMD_DATA cmd = Cmd("cam-0", CORVIX_CMD_OPEN_VIDEO);
    QVERIFY(!module.Command(&cmd));
    QCOMPARE(cmd.nResult, int(CORVIX_NO_DEVICE));
    // A closed module opens again.
    QVERIFY(module.Open(nullptr, nullptr, nullptr, nullptr, nullptr));
    const CORVIX_DEV_INFO info = Device("cam-0");
    QVERIFY(module.AddDevice(&info));
}

void CorvixModuleTest::removeAllKeepsTheModuleOpen()
{
    CCorvix module;
    QVERIFY(!module.RemoveAll());
    QVERIFY(module.Open(nullptr, nullptr, nullptr, nullptr, nullptr));
    for (const QByteArray& id : {QByteArray("a"), QByteArray("b")}) {
        const CORVIX_DEV_INFO info = Device(id);
        QVERIFY(module.AddDevice(&info));
        _CORVIX_CMD_DATA connect = Cmd(id, CORVIX_CMD_CONNECT);
        QVERIFY(module.Command(&connect));
    }
    QVERIFY(module.RemoveAll());
    QCOMPARE(CTestDevice::Alive(), 0);
    const CORVIX_DEV_INFO info = Device("a");
    QVERIFY(module.AddDevice(&info));
}

// The device's worker waits for nobody: the device is freed once its worker has ended.
void CorvixModuleTest::removalFromTheDevicesOwnCallback()
{
    SelfRemoval removal;
    CCorvix module;
    removal.module = &module;
    QVERIFY(module.Open(nullptr, SelfRemoval::Callback, nullptr, &removal, ""));
    const CORVIX_DEV_INFO info = Device("cam-self");
    QVERIFY(module.AddDevice(&info));
    _CORVIX_CMD_DATA connect = Cmd("cam-self", CORVIX_CMD_CONNECT);
    _CORVIX_CMD_DATA open = Cmd("cam-self", CORVIX_CMD_OPEN_VIDEO);
    QVERIFY(module.Command(&connect));
    QVERIFY(module.Command(&open));
    QTRY_COMPARE(removal.removed.load(), 1);
    QTRY_COMPARE(CTestDevice::Alive(), 0);
    QVERIFY(!module.Command(&open));
}

// Adding, commanding, removing, closing and opening from eight threads on one module.
void CorvixModuleTest::eightThreadsAtOnce()
{
    CommandLog log;
    CCorvix module;
    QVERIFY(module.Open(nullptr, CommandLog::Callback, nullptr, &log, ""));
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 random{unsigned(t)};
            while (!stop) {
                const QByteArray id = "dev-" + QByteArray::number(int(random() % 12));
                const CORVIX_DEV_INFO info = Device(id);
                _CORVIX_CMD_DATA connect = Cmd(id, CORVIX_CMD_CONNECT);
                _CORVIX_CMD_DATA open = Cmd(id, CORVIX_CMD_OPEN_VIDEO, unsigned(t));
                switch (random() % 10) {
                case 0: module.RemoveDevice(&info); break;
                case 1: module.ModifyDevice(&info); break;
                case 2:
                    if (t == 0) {
                        module.Close();
                        module.Open(nullptr, CommandLog::Callback, nullptr, &log, "");
                    }
                    break;
                case 3: module.DisconnectAll(); break;
                default:
                    module.AddDevice(&info);
                    module.Command(&connect);
                    module.Command(&open);
                    break;
                }
            }
        });
    }
    QTest::qWait(2000);
    stop = true;
    for (std::thread& thread : threads)
        thread.join();
    module.Close();
    QVERIFY(log.Count(CORVIX_CMD_OPEN_VIDEO) > 0);
}

QTEST_GUILESS_MAIN(CorvixModuleTest)
#include "tst_CorvixModule.moc"
