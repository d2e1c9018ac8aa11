#include "QDiscoveryForwarder.h"

#include <QThread>
#include <QtTest>

#include <cstring>

namespace {

constexpr int kRecords = 40;

// A record with every byte set, distinct per record.
DEVICE_INFO_T Pattern(int number)
{
    DEVICE_INFO_T record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (size_t i = 0; i < sizeof(record); ++i)
        bytes[i] = static_cast<unsigned char>(1 + (i * 7 + size_t(number)) % 250);
    return record;
}

template <size_t N>
void Put(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::strncpy(field, text, N - 1);
}

// Reports records from a thread of its own, each on a stack record it overwrites afterwards.
class LibraryThread : public QThread
{
public:
    explicit LibraryThread(IDeviceInfoCallback& callback) : m_callback(callback) {}

protected:
    void run() override
    {
        for (int number = 0; number < kRecords; ++number) {
            DEVICE_INFO_T record = Pattern(number);
            m_callback.onDiscovery(&record);
            std::memset(&record, 0xEE, sizeof(record));
        }
    }

private:
    IDeviceInfoCallback& m_callback;
};

} // namespace

// Receives through the signature the search dialog spells.
class DiscoveryReceiver : public QObject
{
    Q_OBJECT

public:
    QList<DEVICE_INFO_T> received;
    QList<QThread*> threads;

public slots:
    void slotDiscovery(DEVICE_INFO_T device)
    {
        received << device;
        threads << QThread::currentThread();
    }
};

class DiscoveryRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsArriveIntactOnTheGuiThread();
    void recordsTravelInVariants();
    void streamLookupCopiesEveryField();
    void deviceKey_data();
    void deviceKey();
};

void DiscoveryRecordsTest::recordsArriveIntactOnTheGuiThread()
{
    QDiscoveryForwarder forwarder;
    DiscoveryReceiver receiver;
    QVERIFY(connect(&forwarder, SIGNAL(signalDiscovery(DEVICE_INFO_T)), &receiver, SLOT(slotDiscovery(DEVICE_INFO_T)),
                    Qt::QueuedConnection));
    LibraryThread library(forwarder);
    library.start();
    QVERIFY(library.wait(10000));
    QTRY_COMPARE(receiver.received.size(), kRecords);
    for (int number = 0; number < kRecords; ++number) {
        const DEVICE_INFO_T expected = Pattern(number);
        QVERIFY2(std::memcmp(&receiver.received.at(number), &expected, sizeof(expected)) == 0,
                 qPrintable(QStringLiteral("record %1").arg(number)));
        QCOMPARE(receiver.threads.at(number), QThread::currentThread());
    }
}

void DiscoveryRecordsTest::recordsTravelInVariants()
{
    RegisterDiscoveryMetaTypes();
    QVERIFY(QMetaType::type("DEVICE_INFO_T") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QDeviceInfo*") != QMetaType::UnknownType);
    const DEVICE_INFO_T record = Pattern(3);
    const QVariant variant = QVariant::fromValue(QList<DEVICE_INFO_T>{record});
    const QList<DEVICE_INFO_T> back = variant.value<QList<DEVICE_INFO_T>>();
    QCOMPARE(back.size(), 1);
    QVERIFY(std::memcmp(&back.first(), &record, sizeof(record)) == 0);
}

void DiscoveryRecordsTest::streamLookupCopiesEveryField()
{
    QDeviceInfo description(nullptr);
    description.readDeviceInfo("total_ch=2\ntotal_strm=1\nch1_strm1_uri=/one\nch2_strm1_uri=/two\n"
                               "ch2_strm1_codec=H264\nch2_strm1_res=640x360\nch2_strm1_fps=15\n"
                               "ch2_strm1_bitrate=512\nch2_strm1_gop=30\nch2_strm1_ratecontrol=vbr\n");
    _STREAMINFO stream;
    QVERIFY(description.getStreamInfo(1, stream));
    QCOMPARE(stream.strUri, QStringLiteral("/two"));
    QCOMPARE(stream.strCodec, QStringLiteral("H264"));
    QCOMPARE(stream.strResolution, QStringLiteral("640x360"));
    QCOMPARE(int(stream.ucFrameRate), 15);
    QCOMPARE(stream.nBitrate, 512);
    QCOMPARE(int(stream.ucGop), 30);
    QCOMPARE(stream.nRateControl, 2);
    QCOMPARE(int(stream.ucStreamIndex), 1);
    QCOMPARE(int(stream.ucChannel), 1);

    QVERIFY(description.getStreamInfo(256, stream));  // the low byte is the key
    QCOMPARE(stream.strUri, QStringLiteral("/one"));
    QCOMPARE(int(stream.ucChannel), 0);
    QVERIFY(!description.getStreamInfo(2, stream));
    QCOMPARE(stream.strUri, QStringLiteral("/one"));
}

void DiscoveryRecordsTest::deviceKey_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("key");
    QTest::newRow("MAC in any case") << "00:aa:Bb:cc:dd:ee" << "urn:x" << "10.0.0.1" << "00:AA:BB:CC:DD:EE";
    QTest::newRow("no MAC: ONVIF identity") << "" << "urn:uuid:1" << "10.0.0.1" << "urn:uuid:1";
    QTest::newRow("neither: address") << "" << "" << "10.0.0.1" << "10.0.0.1";
}

void DiscoveryRecordsTest::deviceKey()
{
    QFETCH(QString, mac);
    QFETCH(QString, identity);
    QFETCH(QString, address);
    QFETCH(QString, key);
    DEVICE_INFO_T record;
    std::memset(&record, 0, sizeof(record));
    Put(record.szMacAddress, qPrintable(mac));
    Put(record.szMAC, qPrintable(identity));
    Put(record.szIPAddress, qPrintable(address));
    QCOMPARE(QDiscoveryForwarder::DeviceKey(record), key);
}

QTEST_MAIN(DiscoveryRecordsTest)
#include "tst_DiscoveryRecords.moc"
