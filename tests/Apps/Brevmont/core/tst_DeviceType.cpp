/*
 * Tests the conversion between JV_DEVICE_TYPE values and their names, the yes/no predicates on a
 * type, and the EnumString template itself. Most cases are table-driven: a _data slot fills the
 * rows and the slot of the same name runs once for each. EnumString is tried on two enums local to
 * the test, whose RegisterEnumerators specialisations must stand before the first use of From or
 * To for that enum.
 */
#include "DeviceType.h"

#include <Basis/Common/EnumString.h>

#include <QThread>
#include <QtTest>

#include <future>
#include <vector>

namespace {
// Each enum gets its own EnumString instantiation, so these names do not mix with those of the
// device types.
enum TestColour { ColourRed = 0, ColourGreen = 1 };
enum TestShape { ShapeRound = 0, ShapeSquare = 1 };
} // namespace

// One value under two names: From cannot choose a name for it.
template <>
void EnumString<TestColour>::RegisterEnumerators()
{
    RegisterEnumerator(ColourRed, QStringLiteral("RED"));
    RegisterEnumerator(ColourRed, QStringLiteral("ROUGE"));
    RegisterEnumerator(ColourGreen, QStringLiteral("GREEN"));
}

// Slow registration, so that concurrent first users meet while it runs.
template <>
void EnumString<TestShape>::RegisterEnumerators()
{
    RegisterEnumerator(ShapeRound, QStringLiteral("ROUND"));
    // The pause sits between the two names, so a thread that read the table too early would find
    // ROUND but miss SQUARE, the one the test asks for.
    QThread::msleep(50);
    RegisterEnumerator(ShapeSquare, QStringLiteral("SQUARE"));
}

class tst_DeviceType : public QObject
{
    Q_OBJECT

private slots:
    void namesRoundTrip_data();
    void namesRoundTrip();
    void unknownNamesGiveUnknown_data();
    void unknownNamesGiveUnknown();
    void valuesOutsideTableHaveNoName_data();
    void valuesOutsideTableHaveNoName();
    void predicates_data();
    void predicates();
    void valueWithTwoNames();
    void concurrentFirstUseSeesCompleteRegistration();
};

void tst_DeviceType::namesRoundTrip_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    // The position in this array is the enum value, so the order matters and the loop bound below
    // must grow with the list.
    const char* names[] = {"UNKNOWN", "CORMORAN", "ARDOVA_CAMERA", "ONVIF_CAMERA", "ARDOVA_NVR",
                           "ARDOVA_NVR_CAM", "NVR", "DVR", "CHILD_CAMERA", "UDP", "ORVANTE", "VODO",
                           "VODO_NVR_CAM"};
    for (int value = 0; value <= 12; ++value)
        QTest::addRow("%s", names[value]) << value << QString::fromLatin1(names[value]);
}

void tst_DeviceType::namesRoundTrip()
{
    QFETCH(int, value);
    QFETCH(QString, name);
    const JV_DEVICE_TYPE type = static_cast<JV_DEVICE_TYPE>(value);
    QCOMPARE(DeviceType2String(type), name);
    QCOMPARE(int(String2DeviceType(name)), value);
}

// Names match exactly: case counts and blanks are not trimmed, so " NVR" fails where "NVR" gives
// 6. A caller cannot tell a bad name from the text "UNKNOWN", since both give the same value.
void tst_DeviceType::unknownNamesGiveUnknown_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("lower case") << QStringLiteral("ardova_nvr");
    QTest::newRow("empty") << QString();
    QTest::newRow("not a name") << QStringLiteral("CAMERA");
    QTest::newRow("blank around") << QStringLiteral(" NVR");
}

void tst_DeviceType::unknownNamesGiveUnknown()
{
    QFETCH(QString, text);
    QCOMPARE(String2DeviceType(text), JV_DEVICE_TYPE_UNKNOWN);
}

// 13 and -1 lie just outside the named range 0 to 12. They give an empty string, not "UNKNOWN".
void tst_DeviceType::valuesOutsideTableHaveNoName_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("13") << 13;
    QTest::newRow("-1") << -1;
}

void tst_DeviceType::valuesOutsideTableHaveNoName()
{
    QFETCH(int, value);
    QVERIFY(DeviceType2String(static_cast<JV_DEVICE_TYPE>(value)).isEmpty());
}

void tst_DeviceType::predicates_data()
{
    // Columns: camera, onvif, nvr, nvr camera, ip, quick view, sequence, ardova menu.
    QTest::addColumn<int>("value");
    // One digit for each predicate, in the column order above. Row 5, "00010111", reads: not a
    // camera, not ONVIF, not an NVR, but an NVR camera; not an IP device, but with quick view,
    // sequence and menu. The last digit is 0 only for 9 and 10, so values outside the enum also
    // have the menu.
    QTest::addColumn<QString>("expected");
    QTest::newRow("-1") << -1 << "00000001";
    QTest::newRow("0 UNKNOWN") << 0 << "00000001";
    QTest::newRow("1 CORMORAN") << 1 << "00000001";
    QTest::newRow("2 ARDOVA_CAMERA") << 2 << "10001111";
    QTest::newRow("3 ONVIF_CAMERA") << 3 << "11001111";
    QTest::newRow("4 ARDOVA_NVR") << 4 << "00101001";
    QTest::newRow("5 ARDOVA_NVR_CAM") << 5 << "00010111";
    QTest::newRow("6 NVR") << 6 << "00101001";
    QTest::newRow("7 DVR") << 7 << "00001001";
    QTest::newRow("8 CHILD_CAMERA") << 8 << "00010111";
    QTest::newRow("9 UDP") << 9 << "10001010";
    QTest::newRow("10 ORVANTE") << 10 << "10001010";
    QTest::newRow("11 VODO") << 11 << "00101001";
    QTest::newRow("12 VODO_NVR_CAM") << 12 << "00010111";
    QTest::newRow("13") << 13 << "00000001";
}

void tst_DeviceType::predicates()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    const JV_DEVICE_TYPE type = static_cast<JV_DEVICE_TYPE>(value);
    // The order here must match the digits in the expected strings.
    const bool answers[] = {IsCameraDevice(type), IsOnvifCamera(type), IsNVRDevice(type),
                            IsNVRCamera(type), IsIPDevice(type), IsQuickViewSupportDevice(type),
                            IsSequenceDevice(type), HasArdovaMenu(type)};
    // Joining the answers makes a failure show all eight at once.
    QString actual;
    for (bool answer : answers)
        actual += answer ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(actual, expected);
}

void tst_DeviceType::valueWithTwoNames()
{
    QVERIFY(EnumString<TestColour>::From(ColourRed).isEmpty());
    QCOMPARE(EnumString<TestColour>::From(ColourGreen), QStringLiteral("GREEN"));
    // Starting from green proves that To really writes red, in this check and in the one after it.
    TestColour colour = ColourGreen;
    QVERIFY(EnumString<TestColour>::To(colour, QStringLiteral("ROUGE")));
    QCOMPARE(colour, ColourRed);
    colour = ColourGreen;
    QVERIFY(EnumString<TestColour>::To(colour, QStringLiteral("RED")));
    QCOMPARE(colour, ColourRed);
    // Lower case does not match, and a failed To leaves its target as it was.
    QVERIFY(!EnumString<TestColour>::To(colour, QStringLiteral("green")));
    QCOMPARE(colour, ColourRed);
}

// This must be the first use of EnumString<TestShape> in the program; after an earlier one the
// names would already be registered and the threads would have nothing to race for.
void tst_DeviceType::concurrentFirstUseSeesCompleteRegistration()
{
    std::vector<std::future<QString>> futures;
    // The async policy forces real threads; the default one may put the work off until get() and
    // run the calls one after another.
    for (int i = 0; i < 8; ++i)
        futures.push_back(std::async(std::launch::async, [] { return EnumString<TestShape>::From(ShapeSquare); }));
    for (std::future<QString>& future : futures)
        QCOMPARE(future.get(), QStringLiteral("SQUARE"));
}

QTEST_GUILESS_MAIN(tst_DeviceType)
#include "tst_DeviceType.moc"
