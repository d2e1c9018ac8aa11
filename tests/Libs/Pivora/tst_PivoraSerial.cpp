/*
 * Runs QPivoraV1 against a relay on the loopback address and checks what reaches the wire, what
 * the calls return and how replies are judged. A network test takes its connection from
 * connected(), issues commands, waits for the relay to collect the expected packets, then compares
 * codes and payloads. Relay and proxy are members rebuilt around every test, so packet counts
 * start afresh. Tests that need no peer build QPivoraV1 directly and look at its buffer or its
 * verdict. Successful sends return byte counts: 12 header bytes plus the payload.
 */
#include "ConnectProxyStub.h"
#include "QPivoraV1.h"
#include "RelayDeviceStub.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cstring>
#include <memory>
#include <thread>

namespace {

constexpr int kTavrelII = 0;
constexpr int kPelcoD = 100;
constexpr int kPelcoP = 150;
constexpr int kUltraIV = 300;
constexpr int kVista = 600;
// An upper limit, not a pause: QTRY_COMPARE_WITH_TIMEOUT, for one, returns as soon as the values
// match, so a large number costs time only when something fails.
constexpr int kWaitMs = 30000;

_ST_PTZ_INFO camera(int protocol, int address, int pan, int tilt)
{
    _ST_PTZ_INFO info;
    // Zeroes the fields that are not set below. This holds only while _ST_PTZ_INFO stays trivially
    // copyable; a member such as a QString would be corrupted by memset.
    std::memset(&info, 0, sizeof(info));
    info.nProtocol = EnumPtzProtocolID(protocol);
    info.nAddress = address;
    info.nPanSpd = pan;
    info.nTiltSpd = tilt;
    return info;
}

QByteArray hex(const char* text)
{
    // fromHex() skips characters that are not hex digits, so a typo in a row gives a shorter array
    // rather than an error.
    return QByteArray::fromHex(text);
}

QList<quint32> codesOf(const QList<RelayDeviceStub::Packet>& packets)
{
    QList<quint32> codes;
    for (const auto& packet : packets)
        codes << packet.code;
    return codes;
}

} // namespace

class TestPivoraSerial : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each row where a
    // _data function supplies several.
    void init();
    void cleanup();

    void readsTheHeaderOfItsProtocol();
    void sendsRelayPackets_data();
    void sendsRelayPackets();
    void holdsCommandsBackUntilEnabled();
    void stopsFourTimesAndPausesBeforePresets();
    void appliesProtocolRules_data();
    void appliesProtocolRules();
    void controlActionFollowsTheProtocol();
    void lensStopsBecomeAStop();
    void loadingReplacesEarlierLines();
    void evaluatesIntoTheCommandBuffer();
    void readsOneReplyPacket();
    void judgesReplyFraming_data();
    void judgesReplyFraming();
    void refusesDirectSerialLine();

private:
    std::unique_ptr<QPivoraV1> connected(int protocol, int address = 1, int pan = 3, int tilt = 3,
                                         bool viaProxy = false);
    // The payloads of code-105 packets received from index from on.
    QList<QByteArray> serialPayloads(int from = 0) const;

    std::unique_ptr<RelayDeviceStub> m_relay;
    std::unique_ptr<ConnectProxyStub> m_proxy;
};

void TestPivoraSerial::init()
{
    m_relay = std::make_unique<RelayDeviceStub>();
    m_proxy = std::make_unique<ConnectProxyStub>();
    // The proxy needs the relay's port, so the relay has to exist first; cleanup() takes the two
    // down in the opposite order.
    m_proxy->setTargetPort(m_relay->port());
}

void TestPivoraSerial::cleanup()
{
    m_proxy.reset();
    m_relay.reset();
}

std::unique_ptr<QPivoraV1> TestPivoraSerial::connected(int protocol, int address, int pan, int tilt, bool viaProxy)
{
    // Returns a connection ready to send, or nullptr when the definition cannot be loaded or the
    // connect fails, so callers check it before use. An address outside the protocol's range does
    // not fail here: the rows with address 0 or 256 rely on getting a connection and being refused
    // later, in DoPtzControl().
    auto connection = std::make_unique<QPivoraV1>(nullptr, EnumPtzProtocolID(protocol));
    _ST_PTZ_INFO info = camera(protocol, address, pan, tilt);
    if (connection->set_camera(&info) != 0)
        return nullptr;
    connection->SetSendEnable(true);
    _PTZ_CONNECT_PARAM record;
    record.strAddress = QStringLiteral("127.0.0.1");
    record.nPort = m_relay->port();
    record.nConnectTimeout = 2000;
    // The target stays the relay in both cases; the proxy fields are filled in only when the
    // connection has to go through the stub.
    if (viaProxy) {
        record.strProxyAddress = QStringLiteral("127.0.0.1");
        record.nProxyPort = m_proxy->port();
    }
    if (!connection->Connect(record, false))
        return nullptr;
    return connection;
}

QList<QByteArray> TestPivoraSerial::serialPayloads(int from) const
{
    QList<QByteArray> payloads;
    const QList<RelayDeviceStub::Packet> packets = m_relay->packets();
    for (int i = from; i < packets.size(); ++i) {
        // Control packets such as open, close and keep-alive are skipped, so the result lines up
        // with serial commands even when other codes arrive in between. The index from counts
        // packets of every code.
        if (packets[i].code == 105)
            payloads << packets[i].payload;
    }
    return payloads;
}

void TestPivoraSerial::readsTheHeaderOfItsProtocol()
{
    // The constructor alone is enough for maker, model and version; the command lines come with
    // set_camera().
    const QPivoraV1 pelco(nullptr, EnumPtzProtocolID(kPelcoD));
    QCOMPARE(QByteArray(pelco.GetMaker()), QByteArray("PELCO"));
    QCOMPARE(QByteArray(pelco.GetModel()), QByteArray("D-protocol"));
    QCOMPARE(QByteArray(pelco.GetVersion()), QByteArray("000"));

    QPivoraV1 unknown(nullptr, EnumPtzProtocolID(7));
    QCOMPARE(QByteArray(unknown.GetMaker()), QByteArray());
    QCOMPARE(QByteArray(unknown.GetModel()), QByteArray());
    _ST_PTZ_INFO info = camera(7, 1, 3, 3);
    QCOMPARE(unknown.set_camera(&info), -1);
    // s0005 lives beside the others but no code reaches it.
    info.nProtocol = EnumPtzProtocolID(5);
    QCOMPARE(unknown.set_camera(&info), -1);
}

void TestPivoraSerial::sendsRelayPackets_data()
{
    QTest::addColumn<bool>("viaProxy");
    QTest::newRow("direct") << false;
    QTest::newRow("through a proxy") << true;
}

// Every packet the connection writes, byte for byte as the relay reads it.
void TestPivoraSerial::sendsRelayPackets()
{
    QFETCH(bool, viaProxy);
    auto tavrel = connected(kTavrelII, 1, 3, 3, viaProxy);
    QVERIFY(tavrel);
    _EnumPtzAction up = PTZ_ACTION_UP;
    // 19 is the 12-byte header plus a 7-byte frame. GetCurAction() reports the definition line
    // used, 20 for up, not the value of the action.
    QCOMPARE(tavrel->DoPtzControl(up, 0), 19);
    QCOMPARE(tavrel->GetCurAction(), 20);
    QCOMPARE(tavrel->OpenSerial(1, 9600, 8, 0, 1), 25);
    QCOMPARE(tavrel->CloseSerial(), 12);
    QVERIFY(tavrel->set_com_port(2, 4800, 7, 2, 2));
    QCOMPARE(tavrel->close_com_port(), 12);
    QCOMPARE(tavrel->SendKeepAliveStart(), 12);
    QCOMPARE(tavrel->SendKeepAlive(), 12);
    QCOMPARE(tavrel->SendKeepAliveStop(), 12);
    QCOMPARE(tavrel->DisconnectAck(), 12);
    // Returns 0 and puts nothing on the wire: the code list below has no entry between the 102 of
    // DisconnectAck() and the 102 of the destructor.
    QCOMPARE(tavrel->DoKeepAlive(), 0);
    tavrel.reset(); // says goodbye with code 102
    QVERIFY(m_relay->waitForPackets(10, kWaitMs));

    const QByteArray stream = m_relay->received();
    // The header read in order: 2a d5, two zero bytes, the code 0x69 = 105 and the length 7, both
    // as little-endian 32-bit numbers. The frame follows, and its last byte is the sum of the six
    // before it: 0x1A3, kept as a3.
    QCOMPARE(stream.left(19).toHex(' '), QByteArray("2a d5 00 00 69 00 00 00 07 00 00 00 a5 01 10 0d 8b 55 a3"));
    QCOMPARE(stream.mid(19, 25).toHex(' '), RelayDeviceStub::packet(103, " 1 9600 8 0 1").toHex(' '));
    const QList<RelayDeviceStub::Packet> packets = m_relay->packets();
    QCOMPARE(codesOf(packets), (QList<quint32>{105, 103, 104, 103, 104, 130, 132, 131, 102, 102}));
    QCOMPARE(packets[3].payload, QByteArray(" 2 4800 7 2 2"));
    for (int i : {2, 4, 5, 6, 7, 8, 9})
        QVERIFY(packets[i].payload.isEmpty());
    // One serial command of 19 bytes, two opens of 12 + 13 = 25 and seven bare headers make 153
    // bytes, so a stray byte anywhere in the stream shows up here.
    QCOMPARE(stream.size(), 19 + 25 + 25 + 7 * 12);
}

void TestPivoraSerial::holdsCommandsBackUntilEnabled()
{
    auto tavrel = connected(kTavrelII);
    QVERIFY(tavrel);
    tavrel->SetSendEnable(false);
    _EnumPtzAction up = PTZ_ACTION_UP;
    // Held back means 0, not an error: the line is still evaluated, which is why GetCurAction()
    // moves to 20.
    QCOMPARE(tavrel->DoPtzControl(up, 0), 0);
    QCOMPARE(tavrel->GetCurAction(), 20);
    tavrel->SetSendEnable(true);
    tavrel->SetSendHold(true);
    QCOMPARE(tavrel->DoPtzControl(up, 0), 0);
    // The first byte is the number of bytes that follow and is not sent itself, so 14 is the
    // header plus AB CD.
    unsigned char frame[] = {2, 0xAB, 0xCD};
    QCOMPARE(tavrel->do_aux(frame), 0);
    // The hold stops DoPtzControl() and do_aux() but not SendSerial(), which sends its frame at
    // once.
    QCOMPARE(tavrel->SendSerial(frame), 14);
    tavrel->SetSendHold(false);
    QCOMPARE(tavrel->do_aux(frame), 14);
    // A count of 49 is one above the 48 bytes a command may have, so both calls refuse it.
    unsigned char tooLong[50] = {49};
    QCOMPARE(tavrel->SendSerial(tooLong), -1);
    QCOMPARE(tavrel->do_aux(tooLong), -1);
    char raw[] = "\x01\x02";
    QCOMPARE(tavrel->SendData(raw, 0), 0);
    // SendData() writes the bytes bare, without a header. They make no packet for the relay to
    // list, so the check below looks at the end of the raw stream instead.
    QCOMPARE(tavrel->SendData(raw, 2), 2);
    QVERIFY(m_relay->waitForPackets(2, kWaitMs));
    QTest::qWait(50);
    QCOMPARE(serialPayloads(), (QList<QByteArray>{hex("ABCD"), hex("ABCD")}));
    QVERIFY(m_relay->received().endsWith(hex("ABCD0102")));
}

// Pelco D has only the stop-all line: each direction's stop falls back to it. TavrelII has no stop
// line here at all: the four tries send nothing.
void TestPivoraSerial::stopsFourTimesAndPausesBeforePresets()
{
    auto pelco = connected(kPelcoD);
    QVERIFY(pelco);
    _EnumPtzAction action = PTZ_ACTION_UP;
    QCOMPARE(pelco->DoPtzControl(action, 0), 19);
    QElapsedTimer timer;
    timer.start();
    action = PTZ_ACTION_STOP;
    QCOMPARE(pelco->DoPtzControl(action, 0), 19);
    QVERIFY(timer.elapsed() >= 30);
    QCOMPARE(pelco->GetCurAction(), 41);
    timer.restart();
    action = PTZ_ACTION_PRESET_GO;
    QCOMPARE(pelco->DoPtzControl(action, 5), 19);
    // A preset call first repeats the four stops, at least 30 ms, then waits 200 ms before its own
    // frame. That gives ten packets so far: one up, eight stops and one preset.
    QVERIFY(timer.elapsed() >= 230);
    QCOMPARE(pelco->GetCurAction(), 75);
    QVERIFY(m_relay->waitForPackets(10, kWaitMs));
    const QByteArray stop = hex("FF010000000001");
    QCOMPARE(serialPayloads(), (QList<QByteArray>{hex("FF01000800212A"), stop, stop, stop, stop, stop, stop, stop,
                                                  stop, hex("FF01000700050D")}));
    const QList<RelayDeviceStub::Packet> packets = m_relay->packets();
    QVERIFY(packets[9].receivedMs - packets[8].receivedMs >= 100); // the 200 ms pause, seen by the relay

    // The Pelco connection stays open until the function ends; closing it here would add its code
    // 102 packet and upset the count of 11 below.
    auto tavrel = connected(kTavrelII);
    QVERIFY(tavrel);
    action = PTZ_ACTION_UP;
    QCOMPARE(tavrel->DoPtzControl(action, 0), 19);
    timer.restart();
    action = PTZ_ACTION_STOP;
    // With no stop line to send, the result is -1 and the current action stays at 20, yet the
    // tries still take their time.
    QCOMPARE(tavrel->DoPtzControl(action, 0), -1);
    QVERIFY(timer.elapsed() >= 30);
    QCOMPARE(tavrel->GetCurAction(), 20);
    QVERIFY(m_relay->waitForPackets(11, kWaitMs));
    QTest::qWait(50);
    QCOMPARE(m_relay->packets().size(), 11);
}

void TestPivoraSerial::appliesProtocolRules_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("pan");
    QTest::addColumn<QList<int>>("ctrlKeys");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("bytes"); // the last serial bytes sent; none when refused

    const QList<int> none;
    // The expected return value of a command that goes out: header plus frame, 19 for the
    // seven-byte frames.
    const auto sent = [](const char* text) { return 12 + hex(text).size(); };
    // Speeds: clamped into the header's range, then times 11 for Pelco, 64 kept as turbo.
    QTest::newRow("pelco D step 3") << kPelcoD << 1 << 3 << none << 4 << 0 << sent("FF010002210024") << hex("FF010002210024");
    QTest::newRow("pelco D turbo") << kPelcoD << 1 << 64 << none << 4 << 0 << sent("FF010002400043") << hex("FF010002400043");
    QTest::newRow("pelco D step 9 clamped") << kPelcoD << 1 << 9 << none << 4 << 0 << sent("FF01000237003A")
                                            << hex("FF01000237003A");
    QTest::newRow("pelco D ctrl key on") << kPelcoD << 1 << 3 << QList<int>{1} << 4 << 0 << sent("FF010002400043")
                                         << hex("FF010002400043");
    QTest::newRow("pelco D ctrl key off") << kPelcoD << 1 << 3 << QList<int>{1, 0} << 4 << 0 << sent("FF010002210024")
                                          << hex("FF010002210024");
    // TavrelII puts the speed in the high half of a byte: step 3 gives 0x30 + 0x88 = 0xB8 to the
    // right and 0x88 - 0x30 = 0x58 to the left. Step 9 is cut to 7 and gives 0xF8.
    QTest::newRow("tavrel step 3") << kTavrelII << 1 << 3 << none << 4 << 0 << sent("A501100DB855D0")
                                   << hex("A501100DB855D0");
    QTest::newRow("tavrel step 9 clamped") << kTavrelII << 1 << 9 << none << 4 << 0 << sent("A501100DF85510")
                                           << hex("A501100DF85510");
    QTest::newRow("tavrel left") << kTavrelII << 1 << 3 << none << 3 << 0 << sent("A501100D585570") << hex("A501100D585570");
    // The control key adds 0x40 to the fourth byte, 0x0D to 0x4D, and the checksum rises by the
    // same amount, A3 to E3.
    QTest::newRow("tavrel ctrl key on") << kTavrelII << 1 << 3 << QList<int>{1} << 1 << 0 << sent("A501104D8B55E3")
                                        << hex("A501104D8B55E3");
    QTest::newRow("tavrel ctrl key off") << kTavrelII << 1 << 3 << QList<int>{1, 0} << 1 << 0 << sent("A501100D8B55A3")
                                         << hex("A501100D8B55A3");
    QTest::newRow("tavrel preset save 17") << kTavrelII << 1 << 3 << none << 12 << 17 << sent("A5012581815522")
                                           << hex("A5012581815522");
    // UltraIV shifts preset numbers from 5 on: go by 4, save by 13.
    QTest::newRow("ultra go 5") << kUltraIV << 1 << 0 << none << 11 << 5 << sent("01BC43") << hex("01BC43");
    QTest::newRow("ultra save 5") << kUltraIV << 1 << 0 << none << 12 << 5 << sent("01B946") << hex("01B946");
    QTest::newRow("ultra go 4") << kUltraIV << 1 << 0 << none << 11 << 4 << sent("01B748") << hex("01B748");
    QTest::newRow("ultra save 4") << kUltraIV << 1 << 0 << none << 12 << 4 << sent("01AB54") << hex("01AB54");
    // Numbers and addresses outside the header's ranges refuse the command.
    QTest::newRow("ultra go 9") << kUltraIV << 1 << 0 << none << 11 << 9 << -1 << QByteArray();
    QTest::newRow("pelco D preset 33") << kPelcoD << 1 << 3 << none << 11 << 33 << -1 << QByteArray();
    QTest::newRow("pelco D preset 0") << kPelcoD << 1 << 3 << none << 12 << 0 << -1 << QByteArray();
    QTest::newRow("pelco D pattern 5") << kPelcoD << 1 << 3 << none << 15 << 5 << -1 << QByteArray();
    QTest::newRow("pelco D pattern 4") << kPelcoD << 1 << 3 << none << 15 << 4 << sent("FF010023000428")
                                       << hex("FF010023000428");
    QTest::newRow("pelco D address 256") << kPelcoD << 256 << 3 << none << 1 << 0 << -1 << QByteArray();
    QTest::newRow("pelco D address 0") << kPelcoD << 0 << 3 << none << 1 << 0 << -1 << QByteArray();
    QTest::newRow("pelco D address 255") << kPelcoD << 255 << 3 << none << 1 << 0 << sent("FFFF0008002128")
                                         << hex("FFFF0008002128");
    // Pelco P sends the address minus one, so 256 still fits a byte as 0xFF, while 0 lies below
    // the header's minimum of 1.
    QTest::newRow("pelco P address 256") << kPelcoP << 256 << 3 << none << 1 << 0 << sent("A0FF00080021AFD9")
                                         << hex("A0FF00080021AFD9");
    QTest::newRow("pelco P address 0") << kPelcoP << 0 << 3 << none << 1 << 0 << -1 << QByteArray();
    QTest::newRow("pelco P auto scan absent") << kPelcoP << 1 << 3 << none << 13 << 1 << -1 << QByteArray();
    // Diagonals exist for TavrelII, TavrelIIE and VISTA only; their lines carry no bytes here.
    QTest::newRow("pelco diagonal") << kPelcoD << 1 << 3 << none << 24 << 0 << -2 << QByteArray();
    QTest::newRow("vista diagonal") << kVista << 1 << 3 << none << 26 << 0 << -1 << QByteArray();
    QTest::newRow("vista up") << kVista << 1 << 3 << none << 1 << 0 << sent("AA0201040000030803")
                              << hex("AA0201040000030803");
    QTest::newRow("tavrel RAP absent") << kTavrelII << 1 << 3 << none << 28 << 0 << -1 << QByteArray();
    QTest::newRow("menu alarm") << kPelcoD << 1 << 3 << none << 29 << 0 << -1 << QByteArray();
    QTest::newRow("action 33") << kPelcoD << 1 << 3 << none << 33 << 0 << -1 << QByteArray();
    QTest::newRow("action -1") << kPelcoD << 1 << 3 << none << -1 << 0 << -1 << QByteArray();
}

void TestPivoraSerial::appliesProtocolRules()
{
    QFETCH(int, protocol);
    QFETCH(int, address);
    QFETCH(int, pan);
    QFETCH(QList<int>, ctrlKeys);
    QFETCH(int, action);
    QFETCH(int, value);
    QFETCH(int, result);
    QFETCH(QByteArray, bytes);
    auto connection = connected(protocol, address, pan, 3);
    QVERIFY(connection);
    for (int on : ctrlKeys)
        connection->SetCtrlKey(on);
    _EnumPtzAction ptzAction = _EnumPtzAction(action);
    QCOMPARE(connection->DoPtzControl(ptzAction, value), result);
    const auto last = [this] {
        const QList<QByteArray> payloads = serialPayloads();
        return payloads.isEmpty() ? QByteArray() : payloads.last();
    };
    if (bytes.isEmpty()) {
        // Nothing may go out: the pause only gives a wrong line the time to show.
        QTest::qWait(50);
        QCOMPARE(last(), bytes);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(last(), bytes, kWaitMs);
    }
}

// VISTA takes enter (ENT) or escape (ESC); TavrelII switches its control byte and sends stop-all.
void TestPivoraSerial::controlActionFollowsTheProtocol()
{
    auto vista = connected(kVista);
    QVERIFY(vista);
    _EnumPtzAction action = PTZ_ACTION_CTRL;
    QCOMPARE(vista->DoPtzControl(action, 1), 21);
    QCOMPARE(vista->GetCurAction(), 108);
    QCOMPARE(vista->DoPtzControl(action, 0), 21);
    QCOMPARE(vista->GetCurAction(), 99);

    auto tavrel = connected(kTavrelII);
    QVERIFY(tavrel);
    // The stop-all line of TavrelII has no bytes, so 0 comes back and nothing is sent; the new
    // control byte shows only in the next command, as 4D in place of 0D.
    QCOMPARE(tavrel->DoPtzControl(action, 1), 0);
    action = PTZ_ACTION_UP;
    QCOMPARE(tavrel->DoPtzControl(action, 0), 19);
    QVERIFY(m_relay->waitForPackets(3, kWaitMs));
    QCOMPARE(serialPayloads(),
             (QList<QByteArray>{hex("AA0201870D00009503"), hex("AA0201871B0000A303"), hex("A501104D8B55E3")}));
}

void TestPivoraSerial::lensStopsBecomeAStop()
{
    auto pelco = connected(kPelcoD);
    QVERIFY(pelco);
    _EnumPtzAction action = PTZ_ACTION_ZOOM_TELE;
    QCOMPARE(pelco->DoPtzControl(action, 0), 19);
    action = PTZ_ACTION_ZOOM_STOP;
    QCOMPARE(pelco->DoPtzControl(action, 0), 19);
    QCOMPARE(action, PTZ_ACTION_STOP);
    QCOMPARE(pelco->GetCurAction(), 45);
    QCOMPARE(pelco->GetLastLine(), 24);
    QVERIFY(m_relay->waitForPackets(5, kWaitMs));
    QCOMPARE(serialPayloads().first(), hex("FF010020000021"));
    QCOMPARE(serialPayloads().last(), hex("FF010000000001"));
}

// A second load leaves nothing of the first protocol behind.
void TestPivoraSerial::loadingReplacesEarlierLines()
{
    QPivoraV1 connection(nullptr, EnumPtzProtocolID(kVista));
    _ST_PTZ_INFO info = camera(kVista, 1, 3, 3);
    QCOMPARE(connection.set_camera(&info), 0);
    QCOMPARE(connection.DoAction(108), 0);
    QCOMPARE(connection.GetCurAction(), 108);
    info = camera(kPelcoD, 1, 3, 3);
    QCOMPARE(connection.set_camera(&info), 0);
    QCOMPARE(QByteArray(connection.GetMaker()), QByteArray("PELCO"));
    QCOMPARE(connection.DoAction(108), -1);
    QCOMPARE(connection.DoAction(20), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(connection.GetData()), connection.GetDataLength()),
             hex("FF01000800212A"));
}

void TestPivoraSerial::evaluatesIntoTheCommandBuffer()
{
    QPivoraV1 tavrel(nullptr, EnumPtzProtocolID(kTavrelII));
    QCOMPARE(tavrel.line2data(20), 0);
    QCOMPARE(tavrel.GetDataLength(), 0); // no lines before set_camera
    _ST_PTZ_INFO info = camera(kTavrelII, 1, 3, 3);
    QCOMPARE(tavrel.set_camera(&info), 0);
    QCOMPARE(tavrel.line2data(20), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(tavrel.GetData()), tavrel.GetDataLength()), hex("A501100D8B55A3"));
    QCOMPARE(tavrel.line2data(71), -1);
    QCOMPARE(tavrel.GetDataLength(), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(tavrel.GetData()), 7), QByteArray(7, '\0'));
    // A header line evaluates to no data without an error, whereas DoAction() below refuses 19, a
    // header line, and 109, whose count is 000.
    QCOMPARE(tavrel.line2data(0), 0);
    QCOMPARE(tavrel.GetDataLength(), 0);
    QCOMPARE(tavrel.line2data(111), -1);
    QCOMPARE(tavrel.DoAction(71), -1);
    QCOMPARE(tavrel.DoAction(109), -1);
    QCOMPARE(tavrel.DoAction(19), -1);
}

void TestPivoraSerial::readsOneReplyPacket()
{
    auto tavrel = connected(kTavrelII);
    QVERIFY(tavrel);
    QCOMPARE(tavrel->SendKeepAlive(), 12);
    QVERIFY(m_relay->waitForPackets(1, kWaitMs)); // the relay knows its client now
    const QByteArray reply = RelayDeviceStub::packet(132, "ABCD");
    QCOMPARE(reply.size(), 16);
    m_relay->send(reply.left(10));
    // The first ten bytes do not even complete the header, so RecvData() has to keep what it has
    // and wait for the rest.
    std::thread late([&] {
        QThread::msleep(300);
        m_relay->send(reply.mid(10));
    });
    const int whole = tavrel->RecvData();
    // Joined before the comparison, because a failing QCOMPARE returns from the function and
    // destroying a joinable std::thread ends the program.
    late.join();
    QCOMPARE(whole, 0);

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(tavrel->RecvData(), -1);
    QVERIFY(timer.elapsed() >= 900);

    // The length field holds 0x00010001 = 65537, one above the limit, so the refusal comes at once
    // instead of after the wait of about a second.
    m_relay->send(hex("2AD50000840000000100010000"));
    timer.restart();
    QCOMPARE(tavrel->RecvData(), -1);
    QVERIFY(timer.elapsed() < 900);
}

void TestPivoraSerial::judgesReplyFraming_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("verdict");

    // Verdict 1 asks for more bytes, 0 accepts the packet and -1 refuses it. A length of exactly
    // 65536 is allowed and merely incomplete.
    QTest::newRow("nothing") << QByteArray() << 1;
    QTest::newRow("part of the header") << hex("2AD500008400000004") << 1;
    QTest::newRow("empty packet") << hex("2AD500008400000000000000") << 0;
    QTest::newRow("payload short") << hex("2AD500008400000004000000414243")  << 1;
    QTest::newRow("payload whole") << hex("2AD50000840000000400000041424344") << 0;
    QTest::newRow("more than the payload") << hex("2AD500008400000002000000414243") << 0;
    QTest::newRow("64 KiB") << hex("2AD50000840000000000010000") << 1;
    QTest::newRow("above 64 KiB") << hex("2AD50000840000000100010000") << -1;
    // 12 + 0xFFFFFFFF wraps to 11 in 32-bit arithmetic and would look like a packet already
    // complete, so the length has to be judged before the header size is added.
    QTest::newRow("4 GiB") << hex("2AD5000084000000FFFFFFFF") << -1;
}

void TestPivoraSerial::judgesReplyFraming()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, verdict);
    QPivoraV1 connection(nullptr, EnumPtzProtocolID(7));
    QCOMPARE(connection.ProcessRecv(bytes.data(), static_cast<unsigned long>(bytes.size())), verdict);
}

void TestPivoraSerial::refusesDirectSerialLine()
{
    QPivoraV1 connection(nullptr, EnumPtzProtocolID(kPelcoD));
    _PTZ_CONNECT_PARAM record;
    record.strAddress = QStringLiteral("127.0.0.1");
    record.nPort = m_relay->port();
    // The relay is listening on this port, so the refusal comes from this flag and not from a
    // missing peer.
    record.bSerialLine = true;
    QVERIFY(!connection.Connect(record, false));
    QVERIFY(!connection.IsConnected());
    QCOMPARE(connection.OpenSerial(1, 9600, 8, 0, 1), -1);
    QCOMPARE(connection.close_com_port(), 0);
    QVERIFY(!connection.set_com_port(1, 9600, 8, 0, 1));
    QCOMPARE(connection.RecvData(), -1);
}

// Provides a QCoreApplication without a GUI. The moc file is included because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TestPivoraSerial)
#include "tst_PivoraSerial.moc"
