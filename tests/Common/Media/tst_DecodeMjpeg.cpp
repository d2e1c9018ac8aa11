/*
 * Tests how CDecodeMjpeg turns the RTP/JPEG header of a frame's first packet into a full JPEG
 * header. FirstPacket builds such packets, and the tests then read the resulting bytes at fixed
 * offsets: the luma table at 25, the chroma table at 94, height at 163, width at 165 and luma
 * sampling at 169. The last two tests feed several packets to one helper, since it keeps tables
 * and header state between frames.
 */
#include "CDecodeMjpeg.h"

#include "TestBytes.h"

#include <QtTest>

namespace {

// The first packet's RTP/JPEG header: type, Q, width and height bytes, optional restart
// interval and quantisation table header with its tables.
QByteArray FirstPacket(int type, int q, int widthByte, int heightByte, int restart = 0,
                       const QByteArray& tables = QByteArray())
{
    // The three zeros after the first byte are the fragment offset, which is 0 in a first packet.
    // Sizes are in units of eight pixels, so 80 means 640.
    QByteArray p = Bytes({0, 0, 0, 0, type, q, widthByte, heightByte});
    // Types from 64 up carry a restart header; an interval of 64 becomes the bytes 0 and 64.
    if (type >= 64)
        p += Bytes({restart >> 8, restart & 255, 0xFF, 0xFF});
    // Q from 128 up has a table header even with no tables, and its length is then 0.
    if (q >= 128)
        p += Bytes({0, 0, tables.size() >> 8, tables.size() & 255}) + tables;
    return p + QByteArray("scan");
}

int BigEndian16(const unsigned char* p, int offset)
{
    return p[offset] << 8 | p[offset + 1];
}

QByteArray Table(int value, int count = 64)
{
    return QByteArray(count, char(value));
}

} // namespace

class TestDecodeMjpeg : public QObject
{
    Q_OBJECT

private slots:
    void header_data();
    void header();
    void tablesFromQ_data();
    void tablesFromQ();
    void tablesAreKeptForFramesWithout();
    void restartSegmentFollowsTheInterval();
};

void TestDecodeMjpeg::header_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<int>("headerSize");
    QTest::addColumn<int>("rtpHeaderSize");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("sampling");

    // The JPEG header is 623 bytes without a restart segment; the segment adds 6, giving 629. The
    // RTP side is 8 bytes, plus 4 for a restart header, plus 4 and the tables from Q 128 up: 8 + 4
    // + 4 + 128 = 144 in the Q 255 row.
    QTest::newRow("type 1, 640x360") << FirstPacket(1, 50, 80, 45) << 623 << 8 << 640 << 360 << 0x22;
    QTest::newRow("type 0 is 4:2:2") << FirstPacket(0, 50, 40, 30) << 623 << 8 << 320 << 240 << 0x21;
    QTest::newRow("width byte 0 is 2048") << FirstPacket(1, 50, 0, 30) << 623 << 8 << 2048 << 240 << 0x22;
    QTest::newRow("type 65 with restart interval") << FirstPacket(65, 50, 40, 30, 64) << 629 << 12 << 320 << 240
                                                   << 0x22;
    // Interval 0 still takes up the 4-byte restart header, hence 12, but writes no restart
    // segment.
    QTest::newRow("type 65 without restart interval") << FirstPacket(65, 50, 40, 30, 0) << 623 << 12 << 320 << 240
                                                      << 0x22;
    QTest::newRow("Q 200 with two tables") << FirstPacket(1, 200, 40, 30, 0, Table(7, 128)) << 623 << 140 << 320
                                           << 240 << 0x22;
    QTest::newRow("Q 255 with tables and restart") << FirstPacket(64, 255, 40, 30, 8, Table(7, 128)) << 629 << 144
                                                   << 320 << 240 << 0x21;
    QTest::newRow("Q 200 without tables") << FirstPacket(1, 200, 40, 30) << 623 << 12 << 320 << 240 << 0x22;
}

void TestDecodeMjpeg::header()
{
    QFETCH(QByteArray, packet);
    QFETCH(int, headerSize);
    QFETCH(int, rtpHeaderSize);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, sampling);

    CDecodeMjpeg helper;
    const unsigned char* header =
        helper.SetJpegHeaderData(reinterpret_cast<const unsigned char*>(packet.constData()), packet.size());
    QVERIFY(header);
    QCOMPARE(helper.FindJpegHeaderSize(), headerSize);
    QCOMPARE(helper.FindRtpjpegHeaderSize(), rtpHeaderSize);
    QCOMPARE(BigEndian16(header, 163), height);
    QCOMPARE(BigEndian16(header, 165), width);
    QCOMPARE(int(header[169]), sampling);
    QCOMPARE(BigEndian16(header, 0), 0xFFD8);
    // The header ends with the scan header; a restart segment sits right before it.
    QCOMPARE(BigEndian16(header, headerSize - 14), 0xFFDA);
    // With the segment, 609 holds its marker, 611 its length and 613 the interval, and the scan
    // header moves to 615; without it the scan header is at 609.
    if (headerSize == CDecodeMjpeg::kHeaderSizeWithRestart) {
        QCOMPARE(BigEndian16(header, 609), 0xFFDD);
        QCOMPARE(BigEndian16(header, 613), int(static_cast<unsigned char>(packet[8])) << 8 | static_cast<unsigned char>(packet[9]));
    }
}

void TestDecodeMjpeg::tablesFromQ_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("luma0");
    QTest::addColumn<int>("chroma0");
    QTest::addColumn<int>("lumaLast");

    // Scale 100 gives the Annex K tables unchanged (zigzag order).
    QTest::newRow("Q 50") << 50 << 16 << 17 << 99;
    // Two percent of 16 is 0.32, raised to the minimum of 1; two percent of 99 is 1.98, rounded to
    // 2.
    QTest::newRow("Q 99, scale 2") << 99 << 1 << 1 << 2;
    QTest::newRow("Q 100 counts as 99") << 100 << 1 << 1 << 2;
    QTest::newRow("Q 0 counts as 1, limited to 255") << 0 << 255 << 255 << 255;
    // Below 50 the scale is 5000 / Q, so 25 gives 200 percent: 16, 17 and 99 double.
    QTest::newRow("Q 25, scale 200") << 25 << 32 << 34 << 198;
}

void TestDecodeMjpeg::tablesFromQ()
{
    QFETCH(int, q);
    QFETCH(int, luma0);
    QFETCH(int, chroma0);
    QFETCH(int, lumaLast);

    const QByteArray packet = FirstPacket(1, q, 40, 30);
    CDecodeMjpeg helper;
    const unsigned char* header =
        helper.SetJpegHeaderData(reinterpret_cast<const unsigned char*>(packet.constData()), packet.size());
    QVERIFY(header);
    QCOMPARE(int(header[25]), luma0);
    QCOMPARE(int(header[88]), lumaLast);
    QCOMPARE(int(header[94]), chroma0);
    // Zigzag position 1 is raster position 1, position 2 is raster position 8.
    if (q == 50) {
        // The table's first row starts 16, 11, 10 and its second row 12, so raster order would put
        // 10 at offset 27.
        QCOMPARE(int(header[26]), 11);
        QCOMPARE(int(header[27]), 12);
    }
}

void TestDecodeMjpeg::tablesAreKeptForFramesWithout()
{
    CDecodeMjpeg helper;
    const QByteArray withTables = FirstPacket(1, 255, 40, 30, 0, Table(3, 64) + Table(4, 64));
    // Q 255 with a table length of 0 asks for the tables sent before.
    const QByteArray without = FirstPacket(1, 255, 40, 30);
    const QByteArray computed = FirstPacket(1, 50, 40, 30);
    auto feed = [&](const QByteArray& p) {
        return helper.SetJpegHeaderData(reinterpret_cast<const unsigned char*>(p.constData()), p.size());
    };
    QVERIFY(feed(withTables));
    const unsigned char* header = feed(without);
    QCOMPARE(int(header[25]), 3);
    QCOMPARE(int(header[94]), 4);
    QCOMPARE(helper.FindRtpjpegHeaderSize(), 12);
    // Tables computed from Q replace them for that frame only.
    QCOMPARE(int(feed(computed)[25]), 16);
    QCOMPARE(int(feed(without)[25]), 3);
    // A bad first packet leaves the state as it was.
    const QByteArray cut = FirstPacket(1, 255, 80, 45, 0, Table(9, 128)).left(40);
    // The cut packet announces 128 table bytes but holds 28 of them behind its 12 header bytes.
    QVERIFY(!feed(cut));
    QCOMPARE(BigEndian16(feed(without), 165), 320);
}

void TestDecodeMjpeg::restartSegmentFollowsTheInterval()
{
    CDecodeMjpeg helper;
    auto feed = [&](const QByteArray& p) {
        return helper.SetJpegHeaderData(reinterpret_cast<const unsigned char*>(p.constData()), p.size());
    };
    feed(FirstPacket(1, 50, 80, 45));
    QCOMPARE(helper.FindJpegHeaderSize(), 623);
    // Switching the restart segment on rebuilds the whole header, size and sampling included.
    const unsigned char* header = feed(FirstPacket(65, 50, 80, 45, 64));
    QCOMPARE(helper.FindJpegHeaderSize(), 629);
    QCOMPARE(BigEndian16(header, 613), 64);
    QCOMPARE(BigEndian16(header, 165), 640);
    QCOMPARE(BigEndian16(header, 163), 360);
    QCOMPARE(int(header[169]), 0x22);
    // The segment stays in place and takes the new interval.
    header = feed(FirstPacket(65, 50, 80, 45, 32));
    QCOMPARE(BigEndian16(header, 613), 32);
    header = feed(FirstPacket(1, 50, 80, 45));
    QCOMPARE(helper.FindJpegHeaderSize(), 623);
    // The scan header is back where the restart marker stood.
    QCOMPARE(BigEndian16(header, 609), 0xFFDA);
    QCOMPARE(BigEndian16(header, 165), 640);
}

QTEST_GUILESS_MAIN(TestDecodeMjpeg)
#include "tst_DecodeMjpeg.moc"
