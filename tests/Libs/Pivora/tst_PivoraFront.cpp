#include "QPivora.h"
#include "QPivoraOnvif.h"
#include "QPivoraV2.h"

#include <QtTest>

#include <memory>

class TestPivoraFront : public QObject
{
    Q_OBJECT

private slots:
    void withoutConnectionNothingHappens();
    void initializeChoosesTheConnection_data();
    void initializeChoosesTheConnection();
    void createPtzInterfaceByKind();
    void basicLineNeedsUserAndPassword_data();
    void basicLineNeedsUserAndPassword();
    void pathAndSmartFocusFromTypeWords_data();
    void pathAndSmartFocusFromTypeWords();
    void storedRecordKeepsDerivedFields();
    void onvifSpeedSteps_data();
    void onvifSpeedSteps();
};

void TestPivoraFront::withoutConnectionNothingHappens()
{
    std::unique_ptr<QPivora> front(QPivora::createNew(nullptr, PIVORA_V2));
    _EnumPtzAction action = PTZ_ACTION_UP;
    QCOMPARE(front->DoPtzControl(action, 0), -1);
    QVERIFY(!front->Connect(_PTZ_CONNECT_PARAM(), false));
    QVERIFY(!front->Reconnect());
    QVERIFY(!front->IsConnected());
    front->SetPanSpeed(3);
    front->Disconnect();
}

void TestPivoraFront::initializeChoosesTheConnection_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("made");
    QTest::newRow("998 http") << 998 << true;
    QTest::newRow("999 http") << 999 << true;
    QTest::newRow("1000 onvif") << 1000 << true;
    QTest::newRow("600 serial") << 600 << false;
    QTest::newRow("0 serial") << 0 << false;
    QTest::newRow("unknown") << 5 << false;
}

void TestPivoraFront::initializeChoosesTheConnection()
{
    QFETCH(int, protocol);
    QFETCH(bool, made);
    QPivora front(nullptr, PIVORA_V1);
    _PTZ_CONNECT_PARAM record;
    record.nProtocolID = EnumPtzProtocolID(protocol);
    QCOMPARE(front.InitializePtz(record), made);
    const QList<PTZInterface*> connections = front.findChildren<PTZInterface*>();
    QCOMPARE(connections.size(), made ? 1 : 0);
    if (made)
        QCOMPARE(qobject_cast<QPivoraOnvif*>(connections.first()) != nullptr, protocol == 1000);
    _EnumPtzAction action = PTZ_ACTION_STOP;
    QVERIFY(!front.IsConnected());
    if (!made)
        QCOMPARE(front.DoPtzControl(action, 0), -1);

    // A second initialisation replaces the connection.
    record.nProtocolID = PTZ_PROTOCOL_HTTP_CGI;
    QVERIFY(front.InitializePtz(record));
    QCOMPARE(front.findChildren<PTZInterface*>().size(), 1);
}

void TestPivoraFront::createPtzInterfaceByKind()
{
    QPivora front(nullptr, PIVORA_V2);
    std::unique_ptr<PTZInterface> v1(front.CreatePtzInterface(PIVORA_V1));
    std::unique_ptr<PTZInterface> v2(front.CreatePtzInterface(PIVORA_V2));
    std::unique_ptr<PTZInterface> onvif(front.CreatePtzInterface(PIVORA_ONVIF));
    QVERIFY(dynamic_cast<QPivoraV2*>(v1.get()));
    QVERIFY(dynamic_cast<QPivoraV2*>(v2.get()));
    QVERIFY(dynamic_cast<QPivoraOnvif*>(onvif.get()));
    QCOMPARE(v1->parent(), &front);
    QVERIFY(!front.CreatePtzInterface(PIVORA_VERSION(3)));
    // The front holds none of them.
    _EnumPtzAction action = PTZ_ACTION_UP;
    QCOMPARE(front.DoPtzControl(action, 0), -1);
}

void TestPivoraFront::basicLineNeedsUserAndPassword_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("line");
    const QString earlier = QStringLiteral("earlier\r\n");
    QTest::newRow("no user") << QString() << QStringLiteral("pw") << earlier;
    QTest::newRow("no password") << QStringLiteral("admin") << QString() << earlier;
    QTest::newRow("both") << QStringLiteral("admin") << QStringLiteral("1234")
                          << QStringLiteral("Authorization: Basic YWRtaW46MTIzNA==\r\n");
    QTest::newRow("non-ASCII as UTF-8") << QStringLiteral("J\u00fcrgen") << QStringLiteral("\u00e9t\u00e9")
                                        << QStringLiteral("Authorization: Basic ")
                                               + QString::fromLatin1(QByteArray("J\xc3\xbcrgen:\xc3\xa9t\xc3\xa9").toBase64())
                                               + QStringLiteral("\r\n");
}

void TestPivoraFront::basicLineNeedsUserAndPassword()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, line);
    QPivoraV2 connection;
    _PTZ_CONNECT_PARAM record;
    record.strAuthorization = QStringLiteral("earlier\r\n");
    connection.SetConnectInfo(record);
    connection.SetBase64String(user, password);
    QCOMPARE(connection.GetConnectInfo().strAuthorization, line);
}

void TestPivoraFront::pathAndSmartFocusFromTypeWords_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("smartFocus");
    QTest::newRow("none") << QString() << QStringLiteral("/ptz/control.php") << false;
    QTest::newRow("PTZ") << QStringLiteral("PTZ") << QStringLiteral("/ptz/control.php") << false;
    QTest::newRow("PTZ M_PTZ") << QStringLiteral("PTZ M_PTZ") << QStringLiteral("/mptz/control.php") << false;
    QTest::newRow("built-in wins") << QStringLiteral("M_PTZ BUILTIN_PTZ") << QStringLiteral("/ptz/control.php") << false;
    QTest::newRow("lower case") << QStringLiteral("m_ptz") << QStringLiteral("/ptz/control.php") << false;
    QTest::newRow("two blanks") << QStringLiteral("M_PTZ  SMART_FOCUS") << QStringLiteral("/mptz/control.php") << true;
    QTest::newRow("part of a word") << QStringLiteral("XM_PTZ SMART_FOCUS2") << QStringLiteral("/ptz/control.php")
                                    << false;
}

void TestPivoraFront::pathAndSmartFocusFromTypeWords()
{
    QFETCH(QString, words);
    QFETCH(QString, path);
    QFETCH(bool, smartFocus);
    QPivoraV2 connection;
    _PTZ_CONNECT_PARAM record;
    record.strModelParam = words;
    connection.SetConnectInfo(record);
    QCOMPARE(connection.GetConnectInfo().bSmartFocus, smartFocus); // derived when stored
    connection.SetBaseUrl();
    QCOMPARE(connection.GetConnectInfo().strBaseUrl, path);
    QCOMPARE(connection.GetConnectInfo().bSmartFocus, smartFocus);
    connection.SetLiveControlUrl();
    QCOMPARE(connection.GetConnectInfo().strBaseUrl, QStringLiteral("/live/live_control.php"));
}

void TestPivoraFront::storedRecordKeepsDerivedFields()
{
    QPivoraV2 connection;
    _PTZ_CONNECT_PARAM record;
    record.strAddress = QStringLiteral("10.0.0.9");
    record.bSmartFocus = true; // a caller's value is never taken
    record.nProtocolID = PTZ_PROTOCOL_ONVIF;
    record.nPanSpeed = 4;
    connection.SetConnectInfo(record);
    QCOMPARE(connection.GetConnectInfo().strAddress, record.strAddress);
    QCOMPARE(connection.GetConnectInfo().nPanSpeed, 4);
    QVERIFY(!connection.GetConnectInfo().bSmartFocus);
    QCOMPARE(connection.GetConnectInfo().nProtocolID, PTZ_PROTOCOL_HTTP_CGI);
    connection.SetPanSpeed(6);
    connection.SetTiltSpeed(7);
    QCOMPARE(connection.GetConnectInfo().nPanSpeed, 6);
    QCOMPARE(connection.GetConnectInfo().nTiltSpeed, 7);
    QCOMPARE(connection.GetHttpStatus(), 200);
}

void TestPivoraFront::onvifSpeedSteps_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<float>("speed");
    const float speeds[] = {1.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f, 1.0f, 1.0f};
    for (int step = 0; step <= 9; ++step)
        QTest::addRow("step %d", step) << step << speeds[step];
    QTest::newRow("negative") << -1 << 1.0f;
}

void TestPivoraFront::onvifSpeedSteps()
{
    QFETCH(int, step);
    QFETCH(float, speed);
    QCOMPARE(GetOnvifSpeed(step), speed);
}

QTEST_GUILESS_MAIN(TestPivoraFront)
#include "tst_PivoraFront.moc"
