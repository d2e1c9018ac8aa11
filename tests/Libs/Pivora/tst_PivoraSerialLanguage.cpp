/*
 * Checks the small language in which the protocol definitions describe their frames, from single
 * items up to the shipped files. CPtzDefinition splits a text into header values and numbered
 * lines; CPtzLineEvaluator turns one line plus a set of CPtzVariables into bytes. The item and
 * operator tests use lines written here, while the later ones load the definitions from the Qt
 * resources and compare header, line set and resulting frames. A few calls go through QPivoraV1 to
 * check its public forms of the same steps. No network is involved.
 */
#include "CPtzDefinition.h"
#include "CPtzLineEvaluator.h"
#include "QPivoraV1.h"

#include <QFile>
#include <QResource>
#include <QtTest>

#include <climits>
#include <cstring>

using Pivora::CPtzDefinition;
using Pivora::CPtzLineEvaluator;
using Pivora::CPtzVariables;

namespace {

// The values every golden frame below is computed with.
CPtzVariables goldenVariables(int control)
{
    // Preset 5 and pattern 2 differ on purpose, so that vPN and vpn cannot be mixed up unnoticed.
    // Speeds are the raw values 3, without the factor that a connection applies for Pelco.
    CPtzVariables v;
    v.nAddress = 1;
    v.nPanSpeed = 3;
    v.nTiltSpeed = 3;
    v.nPresetNum = 5;
    v.nAutoScanNum = 1;
    v.nTourNum = 1;
    v.nPatternNum = 2;
    v.nControl = control;
    v.byPanPos[0] = 0x12;
    v.byPanPos[1] = 0x34;
    v.byTiltPos[0] = 0x56;
    v.byTiltPos[1] = 0x78;
    v.byZoomPos[0] = 0x9A;
    v.byZoomPos[1] = 0xBC;
    return v;
}

QByteArray evaluate(const CPtzVariables& variables, const QByteArray& line, int* result = nullptr)
{
    unsigned char out[CPtzLineEvaluator::kMaxBytes];
    // The 0xEE fill makes writes visible. For a refused line the first four bytes are returned, so
    // a caller can see whether the evaluator touched the buffer before giving up.
    std::memset(out, 0xEE, sizeof(out));
    const int count = CPtzLineEvaluator(variables).Evaluate(line.constData(), out);
    if (result)
        *result = count;
    return count < 0 ? QByteArray(reinterpret_cast<const char*>(out), 4)
                     : QByteArray(reinterpret_cast<const char*>(out), count);
}

QByteArray definitionText(const QString& file)
{
    QFile resource(QStringLiteral(":/Pivora/Protocols/") + file);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

QList<int> lineNumbers(const CPtzDefinition& definition, bool withBytesOnly)
{
    QList<int> numbers;
    const CPtzVariables variables = goldenVariables(0);
    for (int n = 0; n < CPtzDefinition::kLineCount; ++n) {
        const char* line = definition.Line(n);
        if (!*line)
            continue;
        unsigned char out[CPtzLineEvaluator::kMaxBytes];
        if (!withBytesOnly || (n >= 20 && CPtzLineEvaluator(variables).Evaluate(line, out) != 0))
            numbers << n;
    }
    return numbers;
}

QList<int> span(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

// The line numbers of a definition: ten header lines, the commands 020 to 099, extras up to last.
QList<int> presentLines(int lastExtra)
{
    QList<int> numbers{0, 1, 2, 4, 10, 11, 16, 17, 18, 19};
    numbers << span(20, 31) << span(40, 52) << span(60, 65) << span(70, 83) << span(90, 94) << 98 << 99;
    // 99 means no extras, while 107, for example, adds 100 to 107.
    if (lastExtra >= 100)
        numbers << span(100, lastExtra);
    return numbers;
}

QList<int> rangeList(const int* values, int count)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list << values[i];
    return list;
}

} // namespace

class TestPivoraSerialLanguage : public QObject
{
    Q_OBJECT

private slots:
    void evaluatesItems_data();
    void evaluatesItems();
    void refusesLinesWhole_data();
    void refusesLinesWhole();
    void operatesOnTheAccumulator_data();
    void operatesOnTheAccumulator();
    void itemsAdvanceTheCursor();
    void readsDefinitionTexts();
    void refusesMalformedDefinitions_data();
    void refusesMalformedDefinitions();
    void shipsElevenDefinitions_data();
    void shipsElevenDefinitions();
    void shippedLinesGiveGoldenFrames_data();
    void shippedLinesGiveGoldenFrames();
};

void TestPivoraSerialLanguage::evaluatesItems_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("address");

    // Lines have fixed columns: a three-digit number, a three-letter tag and a three-digit byte
    // count, each followed by a colon, so the items start at index 12.
    const QByteArray six = "020:PTU:006:";
    QTest::newRow("hex constant") << QByteArray("020:PTU:001:hA5") << QByteArray::fromHex("A5") << 1;
    QTest::newRow("upper H, lower digits") << QByteArray("020:PTU:001:Ha5") << QByteArray::fromHex("A5") << 1;
    QTest::newRow("non-digit counts 0") << QByteArray("020:PTU:001:hG1") << QByteArray::fromHex("01") << 1;
    // Operators apply strictly from left to right: (3 << 4) + 0x88 = 0xB8. With the precedence of
    // C++, the addition would come before the shift.
    QTest::newRow("speed nibble") << QByteArray("022:PTR:001:vPS<004+h88") << QByteArray::fromHex("B8") << 1;
    // ((0 - 3) << 4) + 0x88 = -48 + 136 = 88 = 0x58, so intermediate values have to be signed.
    QTest::newRow("negative speed nibble") << QByteArray("023:PTL:001:h00-vPS<004+h88") << QByteArray::fromHex("58") << 1;
    QTest::newRow("three operands") << QByteArray("020:PTU:001:h80+h08+vTS") << QByteArray::fromHex("8B") << 1;
    // Address 300 does not fit one byte and is split into 300 / 128 = 2 and 300 % 128 = 44 = 0x2C.
    QTest::newRow("address split") << QByteArray("020:PTU:002:vAD/128,vAD%128") << QByteArray::fromHex("022C") << 300;
    // d00#d05 adds the bytes already produced at positions 0 to 5 and keeps the low byte: 0x1A3
    // gives A3.
    QTest::newRow("sum of 0 to 5") << QByteArray("020:PTU:007:hA5,h01,h10,h0D,h8B,h55,d00#d05")
                                   << QByteArray::fromHex("A501100D8B55A3") << 1;
    // 256 - 0x01 - 0x84 = 0x7B, so the three bytes together add up to 0 modulo 256.
    QTest::newRow("256 minus two") << QByteArray("020:PTU:003:h01,h84,hFF+h01-d00-d01") << QByteArray::fromHex("01847B") << 1;
    QTest::newRow("unknown variable") << QByteArray("020:PTU:001:vBR") << QByteArray::fromHex("00") << 1;
    QTest::newRow("count 000") << QByteArray("099:ESC:000:") << QByteArray() << 1;
    // The result is 05 and not 85: what follows a two-digit constant is not added, and the next
    // item still lands in the second byte.
    QTest::newRow("two-digit constant") << QByteArray("076:PMG:002:vPN%16+h80,h01") << QByteArray::fromHex("0501") << 1;
    QTest::newRow("string") << QByteArray("020:PTU:003:\"AB\",h07") << QByteArray("AB\x07") << 1;
    // An empty string takes up no position, so h07 becomes the first byte.
    QTest::newRow("empty string") << QByteArray("020:PTU:001:\"\",h07") << QByteArray("\x07") << 1;
    // @ turns a value into one character: 0 to 9 as digits, then on from A. It does not stop at F,
    // so 16 gives G.
    QTest::newRow("ascii 11") << QByteArray("020:PTU:001:h0B@") << QByteArray("B") << 1;
    QTest::newRow("ascii 16") << QByteArray("020:PTU:001:h10@") << QByteArray("G") << 1;
    QTest::newRow("ascii 7") << QByteArray("020:PTU:001:h07@") << QByteArray("7") << 1;
    QTest::newRow("names by case") << QByteArray("080:PAT:002:vpn,vPN") << QByteArray::fromHex("0205") << 1;
    QTest::newRow("complement") << QByteArray("020:PTU:001:h0F~") << QByteArray::fromHex("F0") << 1;
    // 0xFF + 2 ends as 01 in the byte whether the character is read as 255 or as -1, so the row
    // does not depend on the sign of char.
    QTest::newRow("character") << QByteArray("020:PTU:002:'A','\xFF'+h02") << QByteArray::fromHex("4101") << 1;
    // # has a meaning only between d references; between constants it acts as an unknown operator
    // and gives 0.
    QTest::newRow("sum operator on a constant") << QByteArray("020:PTU:001:h05#h03") << QByteArray::fromHex("00") << 1;
    // An empty item between commas, or after the last one, still fills its position with 00.
    QTest::newRow("empty items") << QByteArray("020:PTU:003:h01,,h02") << QByteArray::fromHex("010002") << 1;
    QTest::newRow("trailing comma") << QByteArray("020:PTU:002:h01,") << QByteArray::fromHex("0100") << 1;
    QTest::newRow("items past the count") << QByteArray("020:PTU:001:h01,h02") << QByteArray::fromHex("01") << 1;
    QTest::newRow("xor checksum") << six + "h01,h02,h04,h08,h10,d00^d01^d02^d03^d04" << QByteArray::fromHex("01020408101F") << 1;
    // 0x70 + 0x70 = 0xE0, and 0xE0 % 128 = 0x60: the remainder is taken from the finished sum.
    QTest::newRow("sum modulo 128") << QByteArray("020:PTU:003:h70,h70,d00#d01%128") << QByteArray::fromHex("707060") << 1;
    // Fills a line to the limit of 48 bytes. 100 to 147 are used because they all have three
    // digits and fit into a byte.
    QByteArray full = "020:PTU:048:";
    for (int i = 0; i < 48; ++i)
        full += (i ? "," : "") + QByteArray::number(100 + i);
    QByteArray fullBytes;
    for (int i = 0; i < 48; ++i)
        fullBytes += char(100 + i);
    QTest::newRow("48 bytes") << full << fullBytes << 1;
}

void TestPivoraSerialLanguage::evaluatesItems()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, bytes);
    QFETCH(int, address);
    CPtzVariables variables = goldenVariables(0x0D);
    variables.nAddress = address;
    // -2 is not a value the evaluator is expected to return, so a result that was never written
    // cannot pass for a count or a refusal.
    int result = -2;
    QCOMPARE(evaluate(variables, line, &result).toHex(' '), bytes.toHex(' '));
    QCOMPARE(result, bytes.size());
}

void TestPivoraSerialLanguage::refusesLinesWhole_data()
{
    QTest::addColumn<QByteArray>("line");

    // The other side of the 48-byte row above: a count of 49 is refused before the items matter.
    QTest::newRow("count above 48") << QByteArray("020:PTU:049:h01");
    QTest::newRow("no colon after the count") << QByteArray("020:PTU:002,h01,h02");
    QTest::newRow("line ends in the count") << QByteArray("020:PTU:1");
    QTest::newRow("trailing blank") << QByteArray("071:APE:002:h01,h02 ");
    QTest::newRow("unknown letter") << QByteArray("020:PTU:002:h01,x02");
    // A d reference may name only positions already filled. At position 0 that rules out d00, and
    // at position 1 a range ending in d01 would include the byte being computed.
    QTest::newRow("reference to itself") << QByteArray("020:PTU:001:d00");
    QTest::newRow("reference ahead") << QByteArray("020:PTU:002:h01,d02");
    QTest::newRow("range ahead") << QByteArray("020:PTU:002:h01,d00#d01");
    QTest::newRow("reference without digits") << QByteArray("020:PTU:002:h01,dx0");
    QTest::newRow("division by 0") << QByteArray("020:PTU:001:h08/h00");
    QTest::newRow("remainder by 0") << QByteArray("020:PTU:001:h08%000,");
    // Text that ends before the count is reached is an error, unlike the trailing comma above,
    // which still opens one more, empty item.
    QTest::newRow("items end early") << QByteArray("020:PTU:003:h01,h02");
    QTest::newRow("no items") << QByteArray("020:PTU:001:");
    // Constants, variable names and references have fixed widths. When the line ends inside one,
    // it is refused instead of reading past the terminator.
    QTest::newRow("hex cut") << QByteArray("020:PTU:001:h0");
    QTest::newRow("decimal cut") << QByteArray("076:PMG:001:vPN%16");
    QTest::newRow("character cut") << QByteArray("020:PTU:001:'A");
    QTest::newRow("character unclosed") << QByteArray("020:PTU:001:'AB,");
    QTest::newRow("variable cut") << QByteArray("020:PTU:001:vA");
    QTest::newRow("reference cut") << QByteArray("020:PTU:002:h01,d0");
    QTest::newRow("string unclosed") << QByteArray("020:PTU:002:\"AB");
    // The string would need two positions where the count allows one; it is refused, not cut.
    QTest::newRow("string past the count") << QByteArray("020:PTU:001:\"AB\"");
}

void TestPivoraSerialLanguage::refusesLinesWhole()
{
    QFETCH(QByteArray, line);
    int result = 0;
    const QByteArray untouched = evaluate(goldenVariables(0), line, &result);
    QCOMPARE(result, -1);
    // Several of these lines begin with a valid h01, yet even that byte must not reach the buffer:
    // the caller gets the whole frame or nothing.
    QCOMPARE(untouched, QByteArray(4, '\xEE'));
}

void TestPivoraSerialLanguage::operatesOnTheAccumulator_data()
{
    QTest::addColumn<int>("accumulator");
    QTest::addColumn<int>("operand");
    QTest::addColumn<char>("op");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("result");

    // The rows pin down results that plain int arithmetic in C++ leaves undefined or, before
    // C++20, up to the compiler: overflow, shifts by 32 or more and by negative counts, and
    // INT_MIN / -1.
    QTest::newRow("divide toward zero") << -7 << 2 << '/' << true << -3;
    QTest::newRow("remainder takes the sign of A") << -7 << 2 << '%' << true << -1;
    // 33 mod 32 is 1, hence 2. A count of -1 becomes 31 in the same way and moves the bit into the
    // sign, which gives INT_MIN.
    QTest::newRow("shift by x mod 32") << 1 << 33 << '<' << true << 2;
    QTest::newRow("shift by a negative count") << 1 << -1 << '<' << true << INT_MIN;
    QTest::newRow("multiply wraps") << INT_MAX << 2 << '*' << true << -2;
    QTest::newRow("add wraps") << INT_MAX << 1 << '+' << true << INT_MIN;
    QTest::newRow("lowest over -1") << INT_MIN << -1 << '/' << true << INT_MIN;
    QTest::newRow("lowest mod -1") << INT_MIN << -1 << '%' << true << 0;
    QTest::newRow("xor") << 0x0F << 0xFF << '^' << true << 0xF0;
    // Complement looks at the accumulator alone; the operand 9 has no influence.
    QTest::newRow("complement") << 0 << 9 << '~' << true << -1;
    QTest::newRow("unknown operator") << 5 << 3 << '#' << true << 0;
    // A zero divisor is the case Operate() reports as false. The result column then holds what
    // do_operation(), which has no way to report failure, returns instead.
    QTest::newRow("divide by 0") << 5 << 0 << '/' << false << 0;
    QTest::newRow("remainder by 0") << 5 << 0 << '%' << false << 0;
}

void TestPivoraSerialLanguage::operatesOnTheAccumulator()
{
    QFETCH(int, accumulator);
    QFETCH(int, operand);
    QFETCH(char, op);
    QFETCH(bool, ok);
    QFETCH(int, result);
    int computed = 0;
    QCOMPARE(CPtzLineEvaluator::Operate(accumulator, operand, op, &computed), ok);
    // After a refusal the output value is not looked at, so nothing is promised about it.
    if (ok)
        QCOMPARE(computed, result);
    QPivoraV1 connection(nullptr, EnumPtzProtocolID(7));
    QCOMPARE(connection.do_operation(accumulator, operand, op), result);
}

// The public item form: the cursor stops at the end of each item, a string moves the index.
void TestPivoraSerialLanguage::itemsAdvanceTheCursor()
{
    QPivoraV1 connection(nullptr, EnumPtzProtocolID(7));
    QByteArray items = "\"XYZ\",hA5,h07 ,h07";
    // The cursor points into the array itself, so items must neither be changed nor go out of
    // scope while it is in use.
    char* cursor = items.data();
    unsigned char out[48] = {};
    int index = 0;
    QCOMPARE(connection.item2value(20, out, &index, &cursor), 0);
    // The index is left on the last byte written, 2 for the three characters XYZ. Moving on to the
    // next position is the caller's job, which is why it is set to 3 and then 4 by hand.
    QCOMPARE(index, 2);
    QCOMPARE(*cursor, ',');
    index = 3;
    // The cursor still stands on the comma here; the call steps over it itself.
    QCOMPARE(connection.item2value(20, out, &index, &cursor), 0);
    QCOMPARE(out[3], 0xA5);
    index = 4;
    // The blank after h07 belongs to no item, so the call fails, and the bytes written by earlier
    // calls stay as they are.
    QCOMPARE(connection.item2value(20, out, &index, &cursor), -1);
    QCOMPARE(cursor - items.data(), 14); // just past the blank
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 4), QByteArray("XYZ\xA5"));
    QCOMPARE(connection.hex2i('f'), 15);
    QCOMPARE(connection.hex2i('G'), 0);
}

void TestPivoraSerialLanguage::readsDefinitionTexts()
{
    CPtzDefinition definition;
    const QByteArray text = QByteArray("\r\n000:MAK:") + QByteArray(45, 'M') + "\n\n004:CAD:001,099,001\r\r"
                            + "016:PRE:012\r\n020:PTU:001:h01\r\n" + QByteArray(1, '\0') + "021:PTD:001:h02\r\n";
    QVERIFY(definition.Parse(text.constData()));
    // 45 characters are cut to 39, without refusing the definition.
    QCOMPARE(QByteArray(definition.szMaker), QByteArray(39, 'M'));
    QCOMPARE(rangeList(definition.nAddressRange, 3), (QList<int>{1, 99, 1}));
    // PRE gives one number where two are expected, and the missing one reads as 0.
    QCOMPARE(rangeList(definition.nPresetRange, 2), (QList<int>{12, 0}));
    QCOMPARE(QByteArray(definition.Line(20)), QByteArray("020:PTU:001:h01"));
    QCOMPARE(QByteArray(definition.Line(21)), QByteArray());
    // An index beyond the last line gives an empty string, the same answer as for a line that is
    // absent.
    QCOMPARE(QByteArray(definition.Line(111)), QByteArray());
}

void TestPivoraSerialLanguage::refusesMalformedDefinitions_data()
{
    QTest::addColumn<QByteArray>("badLine");

    // The colon is at index 3 as required, so it is the sign of the number that gets this line
    // refused.
    QTest::newRow("negative number") << QByteArray("-01:PTU:001:h01");
    QTest::newRow("no colon at 3") << QByteArray("20:PTU:001:h01");
    QTest::newRow("number above 110") << QByteArray("111:XXX:001:h01");
    // 16 characters plus 184 make 200, one more than a line may have. The last check of the test
    // uses 17 + 182 = 199, which still fits.
    QTest::newRow("200 characters") << QByteArray("021:PTD:001:h01,") + QByteArray(184, 'h');
    QTest::newRow("no number") << QByteArray("abc:PTU:001:h01");
}

void TestPivoraSerialLanguage::refusesMalformedDefinitions()
{
    QFETCH(QByteArray, badLine);
    CPtzDefinition definition;
    const QByteArray text = "020:PTU:001:h01\r\n" + badLine + "\r\n022:PTR:001:h03\r\n";
    const char* reason = nullptr;
    QVERIFY(!definition.Parse(text.constData(), &reason));
    QVERIFY(reason);
    // Parsing stops at the bad line: what came before it stays loaded and what follows is not
    // read. A failed Parse() therefore leaves a partly filled definition, and callers have to
    // check the result.
    QCOMPARE(QByteArray(definition.Line(20)), QByteArray("020:PTU:001:h01"));
    QCOMPARE(QByteArray(definition.Line(22)), QByteArray());
    QVERIFY(CPtzDefinition().Parse(("020:PTU:001:h01,h" + QByteArray(182, '1')).constData())); // 199 fit
}

void TestPivoraSerialLanguage::shipsElevenDefinitions_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("ranges");
    QTest::addColumn<int>("lastLine");
    QTest::addColumn<QList<int>>("withBytes");
    QTest::addColumn<QByteArray>("line020");

    const auto texts = [](const char* maker, const char* model, const char* version) {
        return QStringList{QString::fromLatin1(maker), QString::fromLatin1(model), QString::fromLatin1(version)};
    };
    // CAD, PSD, TSD (three each), PRE, ASC, TUR, PTN (two each).
    const auto ranges = [](QList<int> cad, QList<int> speed, QList<int> rest) { return cad + speed + speed + rest; };
    // Pelco D and Pelco P have bytes on the same 18 lines, the ones listed frame by frame in the
    // golden rows below.
    const QList<int> pelco = span(20, 29) + QList<int>{40, 74, 75, 77, 80, 81, 82, 83};

    QTest::newRow("s0000") << "s0000.ptz" << true << texts("ARDOVA", "TavrelII", "010")
                           << ranges({1, 99, 1}, {1, 7, 3}, {1, 240, 1, 8, 1, 8, 1, 4}) << 110
                           << QList<int>{20, 22, 23, 71, 74, 76}
                           << QByteArray("020:PTU:007:hA5,vAD,h10,vCT,h80+h08+vTS,h55,d00#d05");
    QTest::newRow("s0001") << "s0001.ptz" << true << texts("ARDOVA", "TavrelIIE", "011")
                           << ranges({1, 99, 1}, {1, 63, 35}, {1, 240, 1, 8, 1, 8, 1, 4}) << 107 << QList<int>{20, 106}
                           << QByteArray("020:PTU:007:hFA,h50,vAD,vCT,h00,h80+vTS,d00#d05");
    QTest::newRow("s0005") << "s0005.ptz" << false << texts("ARDOVA", "ARCM730Q11P(AF_Camera)", "000")
                           << ranges({0, 255, 0}, {0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}) << 99 << QList<int>{24}
                           << QByteArray("020:PTU:000:");
    QTest::newRow("s0100") << "s0100.ptz" << false << texts("PELCO", "D-protocol", "000")
                           << ranges({1, 255, 1}, {0, 5, 3}, {1, 32, 1, 8, 1, 8, 1, 4}) << 99 << pelco
                           << QByteArray("020:PTU:007:hFF,vAD,h00,h08,h00,vTS,d01#d05");
    QTest::newRow("s0150") << "s0150.ptz" << true << texts("PELCO", "P-protocol", "000")
                           << ranges({1, 256, 1}, {0, 5, 3}, {1, 32, 0, 0, 0, 0, 1, 4}) << 99 << pelco
                           << QByteArray("020:PTU:008:hA0,vAD-h01,h00,h08,h00,vTS,hAF,d00^d01^d02^d03^d04^d05^d06");
    QTest::newRow("s0200") << "s0200.ptz" << false << texts("PHILIPS", "TC8560,TC700", "000")
                           << ranges({0, 999, 0}, {0, 7, 3}, {1, 63, 0, 0, 0, 0, 0, 0}) << 99 << QList<int>{20}
                           << QByteArray("020:PTU:008:h87,vAD/128,vAD%128,008,vTS,h00,h08,d00#d06%128");
    QTest::newRow("s0300") << "s0300.ptz" << false << texts("SENSORMATIC", "UltraIV", "000")
                           << ranges({1, 99, 1}, {0, 0, 0}, {1, 7, 0, 0, 0, 0, 1, 3}) << 99 << QList<int>{20, 74, 75}
                           << QByteArray("020:PTU:003:vAD,h84,hFF+h01-d00-d01");
    QTest::newRow("s0301") << "s0301.ptz" << false << texts("SENSORMATIC", "UltraIV", "001")
                           << ranges({1, 99, 1}, {1, 10, 5}, {1, 7, 0, 0, 0, 0, 1, 3}) << 99 << QList<int>{20}
                           << QByteArray("020:PTU:005:vAD,hC0,h84,vTS*h0A,hFF+h01-d00-d01-d02-d03");
    // The blank at the end of the maker text is part of the file and is expected back: header
    // texts are not trimmed.
    QTest::newRow("s0400") << "s0400.ptz" << true << texts("SAMSUNGTECH ", "SPD1600", "000")
                           << ranges({1, 255, 1}, {1, 40, 20}, {1, 60, 0, 0, 0, 0, 0, 0}) << 99 << QList<int>{20}
                           << QByteArray("020:PTU:011:hA0,vAD,h00,h00,h08,h00,vTS,h00,hFF,hAF,hFF-d01-d02-d03-d04-d05-d06-d07-d08");
    QTest::newRow("s0500") << "s0500.ptz" << true << texts("SAMSUNG ", "SCC641", "010")
                           << ranges({0, 255, 0}, {1, 40, 20}, {1, 120, 0, 0, 0, 0, 0, 0}) << 99 << QList<int>{20}
                           << QByteArray("020:PTU:009:hA0,h00,vAD,h01,h00,h04,h00,vTS,hFF-d01-d02-d03-d04-d05-d06-d07");
    QTest::newRow("s0600") << "s0600.ptz" << true << texts("NORBAIN", "VISTA", "001")
                           << ranges({1, 64, 1}, {1, 254, 120}, {0, 255, 0, 40, 0, 0, 0, 0}) << 108
                           << QList<int>{20, 99, 108} << QByteArray("020:PTU:009:hAA,h02,vAD,h04,h00,h00,vTS,d02#d06,h03");
}

// Each definition: stored as the resource tree says, CR LF lines, its header, its set of lines and
// which of them have bytes, and line 020 as written.
void TestPivoraSerialLanguage::shipsElevenDefinitions()
{
    QFETCH(QString, file);
    QFETCH(bool, compressed);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, ranges);
    QFETCH(int, lastLine);
    QFETCH(QList<int>, withBytes);
    QFETCH(QByteArray, line020);

    const QResource resource(QStringLiteral(":/Pivora/Protocols/") + file);
    QVERIFY(resource.isValid());
    // Compression is decided when the resources are built, so this row changes if the build
    // options or the resource list change, even with identical file contents.
    QCOMPARE(resource.compressionAlgorithm() != QResource::NoCompression, compressed);
    const QByteArray text = definitionText(file);
    // Equal counts mean that no line feed stands without a carriage return before it.
    QCOMPARE(text.count("\r\n"), text.count('\n'));
    CPtzDefinition definition;
    QVERIFY(definition.Parse(text.constData()));
    QCOMPARE((QStringList{QString::fromLatin1(definition.szMaker), QString::fromLatin1(definition.szModel),
                          QString::fromLatin1(definition.szVersion)}),
             texts);
    QCOMPARE(rangeList(definition.nAddressRange, 3) + rangeList(definition.nPanSpeedRange, 3)
                 + rangeList(definition.nTiltSpeedRange, 3) + rangeList(definition.nPresetRange, 2)
                 + rangeList(definition.nAutoScanRange, 2) + rangeList(definition.nTourRange, 2)
                 + rangeList(definition.nPatternRange, 2),
             ranges);
    QCOMPARE(lineNumbers(definition, false), presentLines(lastLine));
    QCOMPARE(lineNumbers(definition, true), withBytes);
    QCOMPARE(QByteArray(definition.Line(20)), line020);
    for (int n = 20; n < CPtzDefinition::kLineCount; ++n) {
        const QByteArray line = definition.Line(n);
        // From index 7 on, a line without bytes must be exactly the count 000 between its colons,
        // so leftover items after a zero count are noticed too.
        if (!line.isEmpty() && !withBytes.contains(n))
            QCOMPARE(line.mid(7), QByteArray(":000:"));
    }
}

void TestPivoraSerialLanguage::shippedLinesGiveGoldenFrames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("control");
    QTest::addColumn<QByteArray>("bytes"); // empty: refused

    // An empty hex text marks a line that has to be refused. The control value matters only to
    // lines using vCT and is 0 unless given.
    const auto row = [](const char* file, int line, const char* hex, int control = 0) {
        QTest::addRow("%s line %03d", file, line)
            << QString::fromLatin1(file) + QStringLiteral(".ptz") << line << control << QByteArray::fromHex(hex);
    };
    // AD 1, PS 3, TS 3, PN 5, pn 2, CT 0x0D (TavrelII) or 0x80 (TavrelIIE), positions 12 34 56 78 9A BC.
    row("s0000", 20, "A501100D8B55A3", 0x0D);
    row("s0000", 22, "A501100DB855D0", 0x0D);
    row("s0000", 23, "A501100D585570", 0x0D);
    row("s0000", 71, "", 0x0D);
    row("s0000", 74, "A5012580855525", 0x0D);
    row("s0000", 76, "05", 0x0D);
    row("s0001", 20, "FA50018000834E", 0x80);
    row("s0001", 106, "AA500171123456789ABCD6");
    row("s0005", 24, "5000000020FF");
    const char* pelcoD[][2] = {{"20", "FF01000800030C"}, {"21", "FF010010000314"}, {"22", "FF010002030006"},
                               {"23", "FF010004030008"}, {"24", "FF010020000021"}, {"25", "FF010040000041"},
                               {"26", "FF010080000081"}, {"27", "FF010100000002"}, {"28", "FF010200000003"},
                               {"29", "FF010400000005"}, {"40", "FF010000000001"}, {"74", "FF010003000509"},
                               {"75", "FF01000700050D"}, {"77", "FF01000500050B"}, {"80", "FF010023000226"},
                               {"81", "FF010000000001"}, {"82", "FF01001F000222"}, {"83", "FF010021000224"}};
    for (const auto& frame : pelcoD)
        row("s0100", QByteArray(frame[0]).toInt(), frame[1]);
    const char* pelcoP[][2] = {{"20", "A00000080003AF04"}, {"21", "A00000100003AF1C"}, {"22", "A00000020300AF0E"},
                               {"23", "A00000040300AF08"}, {"24", "A00000200000AF2F"}, {"25", "A00000400000AF4F"},
                               {"26", "A00001000000AF0E"}, {"27", "A00002000000AF0D"}, {"28", "A00004000000AF0B"},
                               {"29", "A00008000000AF07"}, {"40", "A00000000000AF0F"}, {"74", "A00000030005AF09"},
                               {"75", "A00000070005AF0D"}, {"77", "A00000050005AF0F"}, {"80", "A00000230002AF2E"},
                               {"81", "A00000000000AF0F"}, {"82", "A000001F0002AF12"}, {"83", "A00000210002AF2C"}};
    for (const auto& frame : pelcoP)
        row("s0150", QByteArray(frame[0]).toInt(), frame[1]);
    row("s0200", 20, "870001080300081B");
    row("s0300", 20, "01847B");
    row("s0300", 74, "01AC53");
    row("s0300", 75, "01B847");
    // The speed goes out as 3 * 10 = 0x1E. The checksum, 256 - 0x01 - 0xC0 - 0x84 - 0x1E = -99, is
    // cut to its low byte 9D.
    row("s0301", 20, "01C0841E9D");
    row("s0400", 20, "A001000008000300FFAFF4");
    row("s0500", 20, "A000010100040003F6");
    row("s0600", 20, "AA0201040000030803");
    row("s0600", 99, "AA0201871B0000A303");
    row("s0600", 108, "AA0201870D00009503");
}

// Every line with bytes, loaded from the resources, against frames written out by hand.
void TestPivoraSerialLanguage::shippedLinesGiveGoldenFrames()
{
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(int, control);
    QFETCH(QByteArray, bytes);
    CPtzDefinition definition;
    QVERIFY(definition.Parse(definitionText(file).constData()));
    int result = 0;
    const QByteArray frame = evaluate(goldenVariables(control), definition.Line(line), &result);
    if (bytes.isEmpty()) {
        // A refused line has no frame to compare, so the test ends here.
        QCOMPARE(result, -1);
        return;
    }
    QCOMPARE(frame.toHex(' '), bytes.toHex(' '));
}

// The tests need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestPivoraSerialLanguage)
#include "tst_PivoraSerialLanguage.moc"
