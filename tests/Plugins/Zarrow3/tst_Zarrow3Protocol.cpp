/*
 * Feeds hand-built byte streams straight into a live connection, without a simulator, and checks
 * the frames, messages and state that come out. Each stream opens with a login reply, followed by
 * the packets under test, and Owner records what the connection hands on. The tests detach the
 * Owner with SetOwner(nullptr) when they are done with it. Two further tests need no connection:
 * they check how a date is packed into 32 bits and how the capability text is parsed.
 */
#include "CBryCapabilities.h"
#include "CBryLiveCmdManager.h"
#include "CRecorderWire.h"
#include "IBryLiveOwner.h"
#include "RECEIVE_BUF.h"
#include "YVODefine.h"
#include "_DATETIME_PARAM.h"

#include <QtTest>

#include <memory>

namespace {

// Keeps the payload of every frame and the messages a live connection reports.
class Owner : public IBryLiveOwner
{
public:
    void OnLiveFrame(const RECEIVE_BUF& frame) override
    {
        const uint32_t length = frame.header.U32(12);
        // This QByteArray constructor copies the bytes, so the record stays valid whatever happens
        // to the receive buffer later.
        payloads.append(QByteArray(reinterpret_cast<const char*>(frame.pData), int(length)));
    }
    void OnLiveMessage(_YVONOTIFYMSG& message) override { messages.append(message.nType); }
    void OnLiveFailed() override {}
    uint32_t LoginSelection(const CBryLiveCmdManager&) override { return 0; }

    QVector<QByteArray> payloads;
    QVector<uint32_t> messages;
};

QByteArray LoginReply()
{
    QByteArray reply = CRecorderWire::Packet(CRecorderWire::Login);
    CRecorderWire::Put32(reply, 12, 0x1001);
    return reply;
}

QByteArray Frame(const QByteArray& payload)
{
    return CRecorderWire::VideoHeader(uint32_t(payload.size()), 0, 0, 320, 240, 0x40, QDateTime::currentDateTimeUtc())
           + payload;
}

// Byte i is seed + 31 * i, cut to 8 bits: seed 1 gives 1, 32, 63. As 31 is odd, the pattern
// repeats only after 256 bytes, so lost or shifted bytes show up in a comparison.
QByteArray Payload(int size, char seed)
{
    QByteArray payload(size, '\0');
    for (int i = 0; i < size; ++i)
        payload[i] = char(seed + i * 31);
    return payload;
}

} // namespace

// The receive loop of a live connection over byte spans: split, merged and garbage-led
// packets, each handed on once and without a copy of its payload.
class tst_Zarrow3Protocol : public QObject
{
    Q_OBJECT

private slots:
    void packetsAreHandedOnOnce_data();
    void packetsAreHandedOnOnce();
    void oversizedFrameIsAProtocolError();
    void packedTime();
    void capabilityText_data();
    void capabilityText();
};

void tst_Zarrow3Protocol::packetsAreHandedOnOnce_data()
{
    QTest::addColumn<QByteArray>("prefix");   // bytes between the packets
    QTest::addColumn<int>("split");           // bytes per read; 0: all in one read
    QTest::newRow("merged in one read") << QByteArray() << 0;
    QTest::newRow("one byte per read") << QByteArray() << 1;
    QTest::newRow("reads of 7 bytes") << QByteArray() << 7;
    QTest::newRow("reads of 100 bytes") << QByteArray() << 100;
    QTest::newRow("garbage led") << QByteArray::fromHex("ee0102") << 0;
    // The cut-short magic stands directly before a real packet, so giving it up must not cost the
    // packet that follows.
    QTest::newRow("garbage with a magic cut short, read by byte")
        << QByteArray::fromHex("01020304050607ee") << 1;
    // The 58 bytes after the unknown packet have to be passed over, and reads of 13 bytes split
    // them at changing places.
    QTest::newRow("unknown type with a payload")
        << CRecorderWire::Packet(77) + QByteArray::fromHex("0102030405060700") + QByteArray(50, '\x01') << 13;
}

void tst_Zarrow3Protocol::packetsAreHandedOnOnce()
{
    QFETCH(QByteArray, prefix);
    QFETCH(int, split);
    // The sizes cover a common frame, a single byte, an empty frame that still has to be reported,
    // and 614400 bytes, which take many reads in the split rows.
    const QVector<QByteArray> payloads{Payload(1000, 1), Payload(1, 2), Payload(0, 3), Payload(600 * 1024, 4)};
    QByteArray stream = prefix + LoginReply();
    for (const QByteArray& payload : payloads)
        stream += prefix + Frame(payload);
    // Audio shorter than its 4-byte prefix is dropped.
    stream += prefix + CRecorderWire::AudioHeader(CRecorderWire::Audio2, 2, 0, QDateTime::currentDateTimeUtc()) + "ab";
    QByteArray status = CRecorderWire::ControlPacket(61, 80 + 88 * 32);
    CRecorderWire::Put32(status, 76, 2000);   // more cameras than any recorder: only the header goes
    // The last frame shows that the receiver finds its place again after the refused status; it is
    // the fifth payload expected below.
    stream += prefix + status + Frame(payloads.front());

    Owner owner;
    auto connection = std::make_shared<CBryLiveCmdManager>("stream1", 100);
    connection->SetOwner(&owner);
    // A split of 0 turns the whole stream into one step; otherwise mid() cuts the last chunk short
    // at the end.
    const int step = split > 0 ? split : stream.size();
    for (int at = 0; at < stream.size(); at += step) {
        // The chunk lives for one pass only, so Feed has to keep whatever it still needs of an
        // unfinished packet.
        const QByteArray chunk = stream.mid(at, step);
        connection->Feed(reinterpret_cast<const uint8_t*>(chunk.constData()), size_t(chunk.size()));
    }
    // Exactly one message: the login is reported once, and neither garbage nor dropped packets
    // count as a failure.
    QCOMPARE(owner.messages, QVector<uint32_t>{YVO_MSG_CONNECTED});
    QCOMPARE(owner.payloads, payloads + QVector<QByteArray>{payloads.front()});
    QCOMPARE(connection->GetState(), CBryConnection::kConnected);
    connection->SetOwner(nullptr);
}

namespace {
// Global because a Qt message handler is a plain function with no place for a context pointer.
QStringList g_log;
void KeepLine(QtMsgType, const QMessageLogContext&, const QString& line)
{
    g_log << line;
}
} // namespace

// The connection ends naming the cause: a frame over the 16 MiB the protocol allows.
void tst_Zarrow3Protocol::oversizedFrameIsAProtocolError()
{
    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepLine);
    Owner owner;
    auto connection = std::make_shared<CBryLiveCmdManager>("stream1", 100);
    connection->SetOwner(&owner);
    // Only the header is fed, announcing 16777217 bytes, one over the limit; the refusal has to
    // come from the length alone, before any payload.
    QByteArray stream = LoginReply() + CRecorderWire::VideoHeader((16u << 20) + 1, 0, 0, 320, 240, 0x40,
                                                                  QDateTime::currentDateTimeUtc());
    connection->Feed(reinterpret_cast<const uint8_t*>(stream.constData()), size_t(stream.size()));
    // Restored before the checks, because a failed QCOMPARE returns at once and would leave
    // KeepLine installed.
    qInstallMessageHandler(previous);
    QCOMPARE(connection->GetState(), CBryConnection::kDisconnected);
    QVERIFY(owner.payloads.isEmpty());
    connection->SetOwner(nullptr);
    QCOMPARE(g_log.filter("frame of 16777217 bytes refused").size(), 1);
    QCOMPARE(g_log.filter("receive failed: Message too long").size(), 1);
    // The cause logged has to stay the first one; a second, generic error would hide it. On
    // failure the whole log is printed.
    QVERIFY2(g_log.filter("Invalid argument").isEmpty(), qPrintable(g_log.join('\n')));
}

void tst_Zarrow3Protocol::packedTime()
{
    const _DATETIME_PARAM time = _DATETIME_PARAM::From(QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)));
    // From the lowest bit up: year 6 bits, month 4, day 5, hour 5, minute 6, second 6, which fill
    // 32 bits. The year counts from 2000, so 2016 is stored as 16.
    QCOMPARE(BRY_PACKED_TIME(time), 16u | 3u << 6 | 5u << 10 | 14u << 15 | 7u << 20 | 9u << 26);
    // The year wraps at 64 and must not spill into the month: 2070 gives 70, of which 6 bits keep
    // 6.
    QCOMPARE(BRY_PACKED_TIME(_DATETIME_PARAM::From(QDateTime(QDate(2070, 12, 31), QTime(23, 59, 59)))),
             6u | 12u << 6 | 31u << 10 | 23u << 15 | 59u << 20 | 59u << 26);
}

void tst_Zarrow3Protocol::capabilityText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("config");
    QTest::addColumn<bool>("logs");
    QTest::addColumn<uint>("statusEx");
    QTest::newRow("keys in any case") << "VER=3.1.2 config_txt=y cam_status_ex=2" << "3.1.2" << true << false << 2u;
    QTest::newRow("later token wins") << "CAM_STATUS_EX=2 LOG_SEARCH=Y CAM_STATUS_EX=0" << "" << false << true << 0u;
    // VER=1=2 splits into three parts and is ignored, so the version stays empty; N counts as not
    // offered.
    QTest::newRow("token not split in two") << "VER=1=2 CONFIG_TXT=N" << "" << false << false << 0u;
}

void tst_Zarrow3Protocol::capabilityText()
{
    QFETCH(QString, text);
    CBryCapabilities capabilities;
    // Set beforehand although no row's text names it, so the check after Parse shows that old
    // offers are withdrawn.
    capabilities.afOnOff = true;
    QString version;
    capabilities.Parse(text, version);
    QTEST(version, "version");
    QTEST(capabilities.configTxt, "config");
    QTEST(capabilities.logSearch, "logs");
    // QTEST needs the same type as the data column, hence the cast to uint.
    QTEST(uint(capabilities.camStatusEx), "statusEx");
    QVERIFY(!capabilities.afOnOff);

    // A reply without text withdraws only the configuration and log offers.
    capabilities.configTxt = capabilities.logSearch = capabilities.afOnOff = true;
    capabilities.camStatusEx = 5;
    // Narrower than Parse: afOnOff, which Parse cleared above, and the status level of 5 both have
    // to survive.
    capabilities.ClearTextOffers();
    QVERIFY(!capabilities.configTxt && !capabilities.logSearch);
    QVERIFY(capabilities.afOnOff);
    QCOMPARE(capabilities.camStatusEx, 5u);
}

QTEST_GUILESS_MAIN(tst_Zarrow3Protocol)
#include "tst_Zarrow3Protocol.moc"
