/*
 * Checks the static helpers of CUtil and the small list, token, buffer and HTTP types against
 * fixed inputs. The functions ending in _data supply rows to the test of the same name, which
 * fetches its inputs and compares the result with the expected columns. Output variables are often
 * filled beforehand with a marker such as "kept" or 'z', so that a value left alone can be told
 * from one that was written. Several calls are expected to report failure, and for those the tests
 * fix what happens to the caller's variables.
 */
#include "CBuffer.h"
#include "CHttp.h"
#include "CStrList.h"
#include "CToken.h"
#include "CUtil.h"

#include <QtTest>

#include <cstring>
#include <memory>

using namespace Corvix;

class CorvixUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void leapYears();
    void filePaths_data();
    void filePaths();
    void digits_data();
    void digits();
    void urlEncode_data();
    void urlEncode();
    void urlDecode_data();
    void urlDecode();
    void scaleRatio_data();
    void scaleRatio();
    void placeholdersSayTheyDidNothing();
    void listsAndTokens();
    void bufferAdd();
    void httpStub();
};

void CorvixUtilTest::leapYears()
{
    QVERIFY(CUtil::IsLeapYear(2000));
    // Century years are leap years only when 400 divides them, hence 2000 but not 1900.
    QVERIFY(!CUtil::IsLeapYear(1900));
    QVERIFY(CUtil::IsLeapYear(2024));
    QVERIFY(!CUtil::IsLeapYear(2023));
}

void CorvixUtilTest::filePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("hasDir");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("name");
    QTest::newRow("backslashes") << "C:\\a\\b.txt" << true << "C:\\a" << "b.txt";
    // Only a backslash separates here, so there is no directory, dir keeps its old text and the
    // whole path is the name.
    QTest::newRow("forward slash is a character") << "a/b.txt" << false << "kept" << "a/b.txt";
    QTest::newRow("trailing backslash") << "C:\\a\\" << true << "C:\\a" << "";
}

void CorvixUtilTest::filePaths()
{
    QFETCH(QString, path);
    QString dir = "kept", name;
    QTEST(CUtil::ExtractFileDir(path, dir), "hasDir");
    QTEST(dir, "dir");
    QVERIFY(CUtil::ExtractFileName(path, name));
    QTEST(name, "name");
}

void CorvixUtilTest::digits_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<int>>("digits");
    QTest::newRow("padded") << 1234 << 6 << QVector<int>{0, 0, 1, 2, 3, 4};
    QTest::newRow("cut to the lowest") << 1234 << 2 << QVector<int>{3, 4};
    // Each digit carries the sign, as the C++ remainder does: -42 % 10 is -2, then -4 % 10 is -4,
    // and the unused leading place is 0.
    QTest::newRow("negative") << -42 << 3 << QVector<int>{0, -4, -2};
    QTest::newRow("none") << 7 << 0 << QVector<int>{};
}

void CorvixUtilTest::digits()
{
    QFETCH(int, value);
    QFETCH(int, count);
    // Holds at least one element, so data() points at real storage even for a count of 0; 99 is no
    // digit, so a place left unwritten shows up.
    QVector<int> digits(qMax(count, 1), 99);
    CUtil::ExtractDigit(value, digits.data(), count);
    digits.resize(count);
    QTEST(digits, "digits");
}

void CorvixUtilTest::urlEncode_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("blank and tilde") << QByteArray("a b~9") << QByteArray("a%20b%7E9");
    // The byte 0xE9 is negative where char is signed, yet it must come out as two hexadecimal
    // digits without sign extension.
    QTest::newRow("high byte") << QByteArray("\xe9") << QByteArray("%E9");
    QTest::newRow("bracket") << QByteArray("[") << QByteArray("%5B");
    QTest::newRow("unreserved") << QByteArray("Az-._09") << QByteArray("Az-._09");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void CorvixUtilTest::urlEncode()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    // In the worst case each byte becomes three characters, plus the terminating zero: "[" needs 4
    // bytes for "%5B". The 'z' filling exposes a missing terminator.
    QByteArray buffer(in.size() * 3 + 1, 'z');
    // The returned length leaves out the terminating zero.
    QCOMPARE(CUtil::UrlEncode(in.data(), buffer.data()), out.size());
    QCOMPARE(QByteArray(buffer.constData()), out);
}

void CorvixUtilTest::urlDecode_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("plus stays") << QByteArray("a%20b+c") << QByteArray("a b+c");
    QTest::newRow("lower-case digits") << QByteArray("%7e%5B") << QByteArray("~[");
    // An escape that is cut off or not hexadecimal is copied as it stands, as this row and the
    // next two show.
    QTest::newRow("percent at the end") << QByteArray("ab%") << QByteArray("ab%");
    QTest::newRow("one digit at the end") << QByteArray("ab%4") << QByteArray("ab%4");
    QTest::newRow("not hexadecimal") << QByteArray("%zz%4g") << QByteArray("%zz%4g");
}

// The input ends exactly at its terminating zero: reading beyond it is caught by the sanitizer.
void CorvixUtilTest::urlDecode()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    std::unique_ptr<char[]> exact(new char[size_t(in.size()) + 1]);
    // The extra byte copies the zero that QByteArray keeps behind its data.
    std::memcpy(exact.get(), in.constData(), size_t(in.size()) + 1);
    QByteArray buffer(in.size() + 1, 'z');
    QCOMPARE(CUtil::UrlDecode(exact.get(), buffer.data()), out.size());
    QCOMPARE(QByteArray(buffer.constData()), out);
}

void CorvixUtilTest::scaleRatio_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("ratio");
    // The ratio doubles until the value fits: 1920 / 2 = 960 is still above 640, 1920 / 4 = 480 is
    // not, so the answer is 4.
    QTest::newRow("1920 to 640") << 1920 << 640 << 4;
    QTest::newRow("already small") << 500 << 640 << 1;
    // Integer division must reach 0 here: 1000 / 512 is 1 and 1000 / 1024 is 0.
    QTest::newRow("limit 0") << 1000 << 0 << 1024;
    // No quotient of 8 gets down to -1, so the doubling has to stop once the quotient is 0, at 8 /
    // 16.
    QTest::newRow("negative limit ends") << 8 << -1 << 16;
}

void CorvixUtilTest::scaleRatio()
{
    QFETCH(int, value);
    QFETCH(int, limit);
    QTEST(CUtil::ScaleRatio(value, limit), "ratio");
}

void CorvixUtilTest::placeholdersSayTheyDidNothing()
{
    // Passed to two calls that fail; it must come back unchanged from both.
    QString text = "kept";
    QVERIFY(!CUtil::ReadFile("x", nullptr, 0));
    QVERIFY(!CUtil::WriteFile2("x", true, nullptr, 0));
    QVERIFY(!CUtil::GetUserPath(true, text, "a", "b", "c"));
    QVERIFY(!CUtil::GetSpecialFolder(0, text));
    QVERIFY(!CUtil::Write4Debug("x", true, "%d", 1));
    QCOMPARE(text, QString("kept"));
    QCOMPARE(CUtil::GetScreenSize(), QSize(-1, -1));
    QCOMPARE(CUtil::GetDateFormat(), 2);
    QString wide;
    wchar_t name[] = L"cam\u00e9";
    CUtil::w2a(name, wide);
    QCOMPARE(wide, QString::fromUtf8("cam\xc3\xa9"));
    // The string still holds text from the call before, so an empty result shows that a null
    // source clears it.
    CUtil::a2w(nullptr, wide);
    QVERIFY(wide.isEmpty());
}

void CorvixUtilTest::listsAndTokens()
{
    CStrListA list("a,b,c", ",");
    QCOMPARE(list.Count(), 0);
    QCOMPARE(list.Extract("x;y", ";"), 0);
    // An index into the empty list yields a writable reference, but what is written there must not
    // be visible at the next access.
    QString& none = list[0];
    none = "written";
    QVERIFY(list[0].isEmpty());
    CStrListW wide("a b", L" ");
    QCOMPARE(wide.Count(), 0);
    QVERIFY(wide[-1].isEmpty());

    CTokenA a, b;
    QVERIFY(a == b);
    a.Name() = "user";
    QVERIFY(a != b);
    b.Name() = "user";
    // The names now match, so this inequality rests on the value alone.
    b.Value() = "x";
    QVERIFY(a != b);
}

void CorvixUtilTest::bufferAdd()
{
    CBuffer buffer;
    const QByteArray first(10, 'a'), second("bcdef");
    QVERIFY(buffer.Add(reinterpret_cast<const unsigned char*>(first.constData()), first.size()));
    QVERIFY(buffer.Add(reinterpret_cast<const unsigned char*>(second.constData()), second.size()));
    QCOMPARE(buffer.GetLength(), 15);
    // Two additions of 10 and 5 bytes leave a capacity of exactly 15, with no spare room.
    QCOMPARE(buffer.GetCapacity(), 15);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer.GetData()), 15), first + second);
    // A null pointer is accepted with length 0 but refused with length 3; the refused calls leave
    // the 15 bytes in place.
    QVERIFY(buffer.Add(nullptr, 0));
    QVERIFY(!buffer.Add(nullptr, 3));
    QVERIFY(!buffer.Add(reinterpret_cast<const unsigned char*>("x"), -1));
    QCOMPARE(buffer.GetLength(), 15);
}

void CorvixUtilTest::httpStub()
{
    CHttp http;
    QVERIFY(http.Connect("camera.local", 80));
    QCOMPARE(http.GetHost(), QString("camera.local"));
    http.Disconnect();
    QVERIFY(http.GetHost().isEmpty());
    QCOMPARE(http.GetPort(), 0);

    CBuffer data;
    QString header = "h", body = "b";
    QVERIFY(!http.PostFile("/upload", "x", "log.txt", data, header, body, false, false));
    QCOMPARE(header, QString("h"));
    // Unlike PostFile above, which leaves header as it was, a failed RecvReply empties both texts.
    QVERIFY(!http.RecvReply(nullptr, header, body));
    QVERIFY(header.isEmpty() && body.isEmpty());

    const CHttp::FormTexts form = CHttp::ComposeForm("log.txt");
    QCOMPARE(form.contentType, QByteArray("Content-Type: multipart/form-data; boundary=MULTI-PARTS-FORM-DATA-BOUNDARY\r\n"));
    // The file name fills both the name and the filename field, and the boundary gains two leading
    // dashes compared with the Content-Type line.
    QCOMPARE(form.partHeader, QByteArray("--MULTI-PARTS-FORM-DATA-BOUNDARY\r\nContent-Disposition: form-data; "
                                         "name=\"log.txt\"; filename=\"log.txt\"\r\nContent-Type: text/plain\r\n\r\n"));
    QCOMPARE(form.trailer, QByteArray("\r\n--MULTI-PARTS-FORM-DATA-BOUNDARY\r\n"));
}

QTEST_GUILESS_MAIN(CorvixUtilTest)
#include "tst_CorvixUtil.moc"
