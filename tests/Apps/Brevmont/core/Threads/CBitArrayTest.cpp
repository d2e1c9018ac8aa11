#include "CBitArray.h"

#include <QtTest>

#include <vector>

using Bytes = std::vector<std::uint8_t>;
Q_DECLARE_METATYPE(Bytes)

class CBitArrayTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsOneBitPastTheCount();
    void resizesKeepingBytes();
    void resetsEveryBit();
    void assignsBytes();
    void orsBytesIn_data();
    void orsBytesIn();
};

void CBitArrayTest::holdsOneBitPastTheCount()
{
    CBitArray bits(32);
    QCOMPARE(bits.Bytes().size(), size_t(5));
    bits.Set(32, true);
    QVERIFY(bits.Get(32));
    QCOMPARE(bits.Bytes()[4], std::uint8_t(0x01));

    bits.Set(33, true);
    QVERIFY(!bits.Get(33));
    QCOMPARE(bits.Bytes()[4], std::uint8_t(0x01));

    bits.Set(9, true);
    QCOMPARE(bits.Bytes()[1], std::uint8_t(0x02));
    bits.Set(9, false);
    QVERIFY(!bits.Get(9));
    QVERIFY(!bits.Get(std::numeric_limits<std::uint64_t>::max()));
}

void CBitArrayTest::resizesKeepingBytes()
{
    CBitArray bits(32);
    bits.Reset(true);
    bits.Resize(12);
    QCOMPARE(bits.Bytes(), (Bytes{0xFF, 0xFF}));
    bits.Resize(24);
    QCOMPARE(bits.Bytes(), (Bytes{0xFF, 0xFF, 0x00, 0x00}));
    QVERIFY(bits.Get(15));
    QVERIFY(!bits.Get(16));
}

void CBitArrayTest::resetsEveryBit()
{
    CBitArray bits(60);
    bits.Reset(true);
    for (std::uint64_t i = 0; i <= 60; ++i)
        QVERIFY(bits.Get(i));
    bits.Reset(false);
    for (std::uint64_t i = 0; i <= 60; ++i)
        QVERIFY(!bits.Get(i));
}

void CBitArrayTest::assignsBytes()
{
    CBitArray bits(60);
    const std::uint8_t data[] = {0x01, 0x80, 0x55};
    bits.Assign(data, 3);
    QCOMPARE(bits.BitCount(), std::uint64_t(24));
    QCOMPARE(bits.Bytes(), (Bytes{0x01, 0x80, 0x55, 0x00}));
    QVERIFY(bits.Get(0));
    QVERIFY(bits.Get(15));
    QVERIFY(!bits.Get(14));

    bits.Assign(nullptr, 3);
    QCOMPARE(bits.BitCount(), std::uint64_t(24));
}

void CBitArrayTest::orsBytesIn_data()
{
    QTest::addColumn<Bytes>("stored");
    QTest::addColumn<Bytes>("given");
    QTest::addColumn<Bytes>("expected");

    QTest::newRow("disjoint bits") << Bytes{0xF0} << Bytes{0x0F} << Bytes{0xFF, 0x00};
    QTest::newRow("an OR, not an exclusive OR") << Bytes{0xFF} << Bytes{0x0F} << Bytes{0xFF, 0x00};
    QTest::newRow("longer input stops at the array")
        << Bytes{0x00} << Bytes{0x01, 0x02, 0x04, 0x08} << Bytes{0x01, 0x02};
    QTest::newRow("shorter input leaves the rest") << Bytes{0x10, 0x20} << Bytes{0x01} << Bytes{0x11, 0x20, 0x00};
}

void CBitArrayTest::orsBytesIn()
{
    QFETCH(Bytes, stored);
    QFETCH(Bytes, given);
    QFETCH(Bytes, expected);

    CBitArray bits;
    bits.Assign(stored.data(), stored.size());
    bits.ExclusiveOR(given.data(), given.size());
    QCOMPARE(bits.Bytes(), expected);
}

QTEST_GUILESS_MAIN(CBitArrayTest)
#include "CBitArrayTest.moc"
