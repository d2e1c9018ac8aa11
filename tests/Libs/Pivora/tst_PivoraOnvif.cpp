#include "OnvifTestDevice.h"
#include "QPivora.h"

#include <QtTest>

#include <memory>

using namespace OnvifFixture;

namespace {

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("s3cret!");
const QString kProfile = QStringLiteral("profile_main");

struct Velocity {
    float x;
    float y;
    float z;
};

Velocity velocityOf(const OnvifTestRequest& move)
{
    return {move.value(QStringLiteral("Velocity/PanTilt@x")).toFloat(),
            move.value(QStringLiteral("Velocity/PanTilt@y")).toFloat(),
            move.value(QStringLiteral("Velocity/Zoom@x")).toFloat()};
}

} // namespace

class TestPivoraOnvif : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void actionsBecomeMovesAndStops_data();
    void actionsBecomeMovesAndStops();
    void repeatsAreSentOnce();
    void focusAndPresetsSendNothing();
    void silentCameraFailsTheCommand();
    void connectionState();

private:
    int command(_EnumPtzAction action);

    std::unique_ptr<OnvifTestDevice> m_device;
    std::unique_ptr<QPivora> m_front;
};

void TestPivoraOnvif::init()
{
    m_device = std::make_unique<OnvifTestDevice>();
    m_device->setCredentials(kUser, kPassword);
    m_device->setAuthMode(AuthMode::WsSecurity);
    QVERIFY(m_device->start());

    _PTZ_CONNECT_PARAM record;
    record.nProtocolID = PTZ_PROTOCOL_ONVIF;
    record.strOnvifUrl = m_device->deviceUrl();
    record.strUserID = kUser;
    record.strPassword = kPassword;
    record.strProfileToken = kProfile;
    record.nPanSpeed = 5;
    record.nTiltSpeed = 9;
    m_front.reset(QPivora::createNew(nullptr, PIVORA_ONVIF));
    QVERIFY(m_front->InitializePtz(record));
    QVERIFY(m_front->Connect(record, false));
    m_device->clearRequests();
}

void TestPivoraOnvif::cleanup()
{
    m_front.reset();
    m_device.reset();
}

int TestPivoraOnvif::command(_EnumPtzAction action)
{
    return m_front->DoPtzControl(action, 0);
}

void TestPivoraOnvif::actionsBecomeMovesAndStops_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("z");
    // Pan speed 5 moves at 0.6, tilt speed 9 at 1.0; zoom at 0.2; diagonals at full speed.
    QTest::newRow("up") << int(PTZ_ACTION_UP) << 0.0f << 1.0f << 0.0f;
    QTest::newRow("down") << int(PTZ_ACTION_DOWN) << 0.0f << -1.0f << 0.0f;
    QTest::newRow("left") << int(PTZ_ACTION_LEFT) << -0.6f << 0.0f << 0.0f;
    QTest::newRow("right") << int(PTZ_ACTION_RIGHT) << 0.6f << 0.0f << 0.0f;
    QTest::newRow("zoom tele") << int(PTZ_ACTION_ZOOM_TELE) << 0.0f << 0.0f << 0.2f;
    QTest::newRow("zoom wide") << int(PTZ_ACTION_ZOOM_WIDE) << 0.0f << 0.0f << -0.2f;
    QTest::newRow("up left") << int(PTZ_ACTION_UP_LEFT) << -1.0f << 1.0f << 0.0f;
    QTest::newRow("down left") << int(PTZ_ACTION_DOWN_LEFT) << -1.0f << -1.0f << 0.0f;
    QTest::newRow("up right") << int(PTZ_ACTION_UP_RIGHT) << 1.0f << 1.0f << 0.0f;
    QTest::newRow("down right") << int(PTZ_ACTION_DOWN_RIGHT) << 1.0f << -1.0f << 0.0f;
}

void TestPivoraOnvif::actionsBecomeMovesAndStops()
{
    QFETCH(int, action);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, z);
    QCOMPARE(command(_EnumPtzAction(action)), 0);
    const QList<OnvifTestRequest> moves = m_device->requests(QStringLiteral("ContinuousMove"));
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves[0].value(QStringLiteral("ProfileToken")), kProfile);
    QVERIFY(moves[0].envelope().contains("UsernameToken"));
    const Velocity velocity = velocityOf(moves[0]);
    QCOMPARE(velocity.x, x);
    QCOMPARE(velocity.y, y);
    QCOMPARE(velocity.z, z);

    // Every action outside the moves, zoom stop among them, stops.
    QCOMPARE(command(PTZ_ACTION_ZOOM_STOP), 0);
    const QList<OnvifTestRequest> stops = m_device->requests(QStringLiteral("Stop"));
    QCOMPARE(stops.size(), 1);
    QCOMPARE(stops[0].value(QStringLiteral("ProfileToken")), kProfile);
}

void TestPivoraOnvif::repeatsAreSentOnce()
{
    QCOMPARE(command(PTZ_ACTION_STOP), 0); // already stopped
    QCOMPARE(command(PTZ_ACTION_UP), 0);
    QCOMPARE(command(PTZ_ACTION_UP), 0);
    QCOMPARE(command(PTZ_ACTION_STOP), 0);
    QCOMPARE(command(PTZ_ACTION_MENU_ESC), 0); // a stop again
    QCOMPARE(m_device->requests(QStringLiteral("ContinuousMove")).size(), 1);
    QCOMPARE(m_device->requests(QStringLiteral("Stop")).size(), 1);

    // A new speed makes the same action a new command.
    QCOMPARE(command(PTZ_ACTION_UP), 0);
    m_front->SetTiltSpeed(2);
    QCOMPARE(command(PTZ_ACTION_UP), 0);
    const QList<OnvifTestRequest> moves = m_device->requests(QStringLiteral("ContinuousMove"));
    QCOMPARE(moves.size(), 3);
    QCOMPARE(velocityOf(moves[2]).y, 0.2f);
}

void TestPivoraOnvif::focusAndPresetsSendNothing()
{
    QCOMPARE(command(PTZ_ACTION_UP), 0);
    for (_EnumPtzAction action : {PTZ_ACTION_FOCUS_FAR, PTZ_ACTION_FOCUS_NEAR, PTZ_ACTION_IRIS_OPEN,
                                  PTZ_ACTION_IRIS_CLOSE, PTZ_ACTION_PRESET_GO, PTZ_ACTION_PRESET_SAVE,
                                  PTZ_ACTION_AUTOSCAN, PTZ_ACTION_TOUR, PTZ_ACTION_PATTERN})
        QCOMPARE(command(action), -1);
    QCOMPARE(m_device->requests().size(), 1);
    // They still count as the last action: the same move goes again.
    QCOMPARE(command(PTZ_ACTION_UP), 0);
    QCOMPARE(m_device->requests(QStringLiteral("ContinuousMove")).size(), 2);
}

void TestPivoraOnvif::silentCameraFailsTheCommand()
{
    m_device->setBehaviour(Behaviour::Silent);
    QCOMPARE(command(PTZ_ACTION_LEFT), -2);
    m_device->setBehaviour(Behaviour::Normal);
    QCOMPARE(command(PTZ_ACTION_LEFT), 0); // not remembered: retried
    const QList<OnvifTestRequest> moves = m_device->requests(QStringLiteral("ContinuousMove"));
    QCOMPARE(moves.size(), 1); // the silent device kept nothing
    QCOMPARE(velocityOf(moves[0]).x, -0.6f);
}

void TestPivoraOnvif::connectionState()
{
    QVERIFY(m_front->IsConnected());
    m_front->Disconnect();
    QVERIFY(!m_front->IsConnected());
    QCOMPARE(command(PTZ_ACTION_UP), -2); // closed: the camera gets nothing
    QVERIFY(m_front->Reconnect());        // with the stored address and profile
    QVERIFY(m_front->IsConnected());
    QCOMPARE(command(PTZ_ACTION_UP), 0);
    QCOMPARE(m_device->requests(QStringLiteral("ContinuousMove")).size(), 1);
}

QTEST_GUILESS_MAIN(TestPivoraOnvif)
#include "tst_PivoraOnvif.moc"
