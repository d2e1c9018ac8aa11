/*
 * Checks a parser that steps through a text, the searches that go with it, and a list that splits
 * a string at a separator. Consuming moves the parser's position and keeps the piece it passed, so
 * the tests compare both that piece and what remains. Byte masks decide where a run stops; some
 * are ready-made, and one is filled by the caller and lasts until it is reset. Comparing and
 * copying leave the position alone. Null text, too small buffers and indexes out of range have
 * defined results, which are fixed here as well.
 */
#include "CStrList.h"
#include "CStringLineParser.h"

#include <QtTest>

#include <string>

namespace {

// Names the call that consume() makes for a row, as the calls differ in their arguments and cannot
// share one function pointer.
enum class Consume { Length, UntilByte, UntilEOLWhitespace, UntilNotWhitespace, UntilWord, UntilDigit, UserMask,
                     Integer, Float };
enum class Search { Plain, IgnoreCase, Binary };

} // namespace

// The macro specialises a template of Qt and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Consume)
Q_DECLARE_METATYPE(Search)

class tst_StringLineParser : public QObject
{
    Q_OBJECT

private slots:
    void consume_data();
    void consume();
    void bufferGrowsForLongRuns();
    void linesAndWords();
    void nothingHappensWithoutText();
    void prefixIgnoringCase_data();
    void prefixIgnoringCase();
    void find_data();
    void find();
    void copyUntilBoundsDestination();
    void stringList_data();
    void stringList();
    void stringListAccessAndReuse();
};

void tst_StringLineParser::consume_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Consume>("op");
    QTest::addColumn<int>("arg");
    QTest::addColumn<QByteArray>("taken");
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<double>("value");

    QTest::newRow("length") << QByteArray("HTTPS://cam/x") << Consume::Length << 8 << QByteArray("HTTPS://")
                            << QByteArray("cam/x") << 0.0;
    // Asking for more bytes than remain takes nothing at all; the request is not cut down to what
    // is there.
    QTest::newRow("length beyond end") << QByteArray("abc") << Consume::Length << 4 << QByteArray() << QByteArray("abc")
                                       << 0.0;
    QTest::newRow("length to end") << QByteArray("abc") << Consume::Length << 3 << QByteArray("abc") << QByteArray()
                                   << 0.0;
    // The stop byte is not consumed. A caller who wants to go past it has to take it in a separate
    // step, as bufferGrowsForLongRuns() does.
    QTest::newRow("until colon") << QByteArray("host:80") << Consume::UntilByte << int(':') << QByteArray("host")
                                 << QByteArray(":80") << 0.0;
    // If the stop byte does not occur, the end of the text stops the run and everything is taken.
    QTest::newRow("until absent colon") << QByteArray("nocolon") << Consume::UntilByte << int(':')
                                        << QByteArray("nocolon") << QByteArray() << 0.0;
    // Where char is signed this byte is negative, so the row covers a stop byte outside ASCII. The
    // literal is split because b would be read as a further hexadecimal digit.
    QTest::newRow("high byte stop") << QByteArray("a\xff" "b") << Consume::UntilByte << int('\xff') << QByteArray("a")
                                    << QByteArray("\xff" "b") << 0.0;
    QTest::newRow("one word") << QByteArray("word\trest") << Consume::UntilEOLWhitespace << 0 << QByteArray("word")
                              << QByteArray("\trest") << 0.0;
    // This mask stops at the first byte that is not white space, which makes it the one for
    // skipping blanks. The mask in the row above works the other way round.
    QTest::newRow("skip white space") << QByteArray(" \t\r\n\v\fx ") << Consume::UntilNotWhitespace << 0
                                      << QByteArray(" \t\r\n\v\f") << QByteArray("x ") << 0.0;
    // Digits and the space are passed over, while a hyphen already counts as the start of a word.
    QTest::newRow("until word") << QByteArray("12 -ab") << Consume::UntilWord << 0 << QByteArray("12 ")
                                << QByteArray("-ab") << 0.0;
    QTest::newRow("until digit") << QByteArray("ab_12") << Consume::UntilDigit << 0 << QByteArray("ab_")
                                 << QByteArray("12") << 0.0;
    // Both added bytes stop the run. The semicolon wins because it comes first in the text, though
    // it was added second.
    QTest::newRow("user mask") << QByteArray("a b;c,d") << Consume::UserMask << 0 << QByteArray("a b")
                               << QByteArray(";c,d") << 0.0;
    QTest::newRow("integer") << QByteArray("554/x") << Consume::Integer << 0 << QByteArray("554") << QByteArray("/x")
                             << 554.0;
    QTest::newRow("no integer") << QByteArray("x") << Consume::Integer << 0 << QByteArray() << QByteArray("x") << 0.0;
    // Integers are unsigned, so a minus sign stops the parser at once and nothing is consumed.
    QTest::newRow("integer has no sign") << QByteArray("-5") << Consume::Integer << 0 << QByteArray()
                                         << QByteArray("-5") << 0.0;
    // The number is 2 to the power of 32 plus 1, so 32 bits leave 1. All digits are still
    // consumed.
    QTest::newRow("integer wraps") << QByteArray("4294967297") << Consume::Integer << 0 << QByteArray("4294967297")
                                   << QByteArray() << 1.0;
    // The sign affects the value and is passed over, but it is missing from the kept piece.
    QTest::newRow("float") << QByteArray("-12.5x") << Consume::Float << 0 << QByteArray("12.5") << QByteArray("x")
                           << -12.5;
    // Exponents are not understood: the run ends at the e, and the value is 0.25, not 250.
    QTest::newRow("float no exponent") << QByteArray("0.25e3") << Consume::Float << 0 << QByteArray("0.25")
                                       << QByteArray("e3") << 0.25;
    QTest::newRow("float trailing point") << QByteArray("7.") << Consume::Float << 0 << QByteArray("7.")
                                          << QByteArray() << 7.0;
}

void tst_StringLineParser::consume()
{
    QFETCH(QByteArray, text);
    QFETCH(Consume, op);
    QFETCH(int, arg);
    QFETCH(QByteArray, taken);
    QFETCH(QByteArray, rest);
    QFETCH(double, value);

    CStringLineParser parser(text.constData());
    double result = 0;
    switch (op) {
    case Consume::Length: parser.ConsumeLength(unsigned(arg)); break;
    case Consume::UntilByte: parser.ConsumeUntil(char(arg)); break;
    case Consume::UntilEOLWhitespace: parser.ConsumeUntil(CStringLineParser::sEOLWhitespaceMask); break;
    case Consume::UntilNotWhitespace: parser.ConsumeUntil(CStringLineParser::sWhitespaceMask); break;
    case Consume::UntilWord: parser.ConsumeUntil(CStringLineParser::sWordMask); break;
    case Consume::UntilDigit: parser.ConsumeUntil(CStringLineParser::sDigitMask); break;
    case Consume::UserMask:
        // Each call adds a byte to the same mask, so the order of these two lines makes no
        // difference.
        parser.AddUserMask(',');
        parser.AddUserMask(';');
        parser.ConsumeUntil(parser.GetUserMask());
        break;
    case Consume::Integer: result = parser.ConsumeInteger(); break;
    case Consume::Float: result = double(parser.ConsumeFloat()); break;
    }
    // The three comparisons belong together: the piece, the remaining text and the number must
    // agree. Calls that yield no number leave the result at 0, as the table says.
    QCOMPARE(QByteArray(parser.GetString()), taken);
    QCOMPARE(QByteArray(parser.GetPtr()), rest);
    QCOMPARE(result, value);
}

void tst_StringLineParser::bufferGrowsForLongRuns()
{
    const std::string digits(5000, '7');
    const std::string text = std::string(10000, 'a') + ":" + digits + " -" + digits + ".5";
    // Room for 4 is far too little for the runs that follow, so the kept piece has to grow with
    // the text and must not be cut off.
    CStringLineParser parser(4u);
    parser.SetString(text.c_str());
    parser.ConsumeUntil(':');
    QCOMPARE(std::string(parser.GetString()), std::string(10000, 'a'));
    // Takes the colon at which the run before stopped; otherwise the integer would find no digit.
    parser.ConsumeLength(1);
    // The value of 5000 digits is of no use, so the returned number is ignored and just the kept
    // text is checked.
    parser.ConsumeInteger();
    QCOMPARE(std::string(parser.GetString()), digits);
    parser.ConsumeLength(1);
    // A number far beyond the range of a float becomes infinity. The text below still holds every
    // digit, again without the sign.
    QVERIFY(qIsInf(parser.ConsumeFloat()));
    QCOMPARE(std::string(parser.GetString()), digits + ".5");

    // A size of 1 has no room for two bytes and their closing zero, which tests the growth at its
    // smallest.
    CStringLineParser small("ab", 1);
    small.ConsumeLength(2);
    QCOMPARE(QByteArray(small.GetString()), QByteArray("ab"));
}

void tst_StringLineParser::linesAndWords()
{
    CStringLineParser lines("GET / HTTP/1.0\r\n\r\nHost: x\r\n");
    // The whole run of line ends is passed in one step. The blank line is therefore skipped and a
    // caller does not get to see it.
    QVERIFY(lines.GoNextLine());
    QCOMPARE(QByteArray(lines.GetPtr()), QByteArray("Host: x\r\n"));
    // False means that no further line follows, but the position has still moved to the end of the
    // text.
    QVERIFY(!lines.GoNextLine());
    QCOMPARE(QByteArray(lines.GetPtr()), QByteArray());

    CStringLineParser words("a,b");
    // Unlike ConsumeUntil(), this also passes the separator, so the rest starts with b.
    QVERIFY(words.GoNextWord(','));
    QCOMPARE(QByteArray(words.GetPtr()), QByteArray("b"));
    QVERIFY(!words.GoNextWord(','));
    // Asking again at the end must give the same answer and not run past the closing zero.
    QVERIFY(!words.GoNextWord(','));
}

void tst_StringLineParser::nothingHappensWithoutText()
{
    CStringLineParser parser;
    parser.SetString(nullptr);
    QCOMPARE(parser.GetPtr(), nullptr);
    QVERIFY(!parser.GoNextLine());
    QVERIFY(!parser.GoNextWord(','));
    // Without a text even the empty prefix does not match, whereas with a text it does (see the
    // table of prefixIgnoringCase()).
    QVERIFY(!parser.NumEqualIgnoreCase(""));
    parser.ConsumeLength(0);
    parser.ConsumeUntil(CStringLineParser::sEOLMask);
    QCOMPARE(parser.ConsumeInteger(), 0u);
    QCOMPARE(parser.ConsumeFloat(), 0.0f);
    QCOMPARE(QByteArray(parser.GetString()), QByteArray());
    // A null destination of size 0 is allowed, so the call can be used just to measure.
    QCOMPARE(parser.CopyUntil(nullptr, 0, CStringLineParser::sEOLMask), 0u);
    CStringLineParser fromNull(static_cast<const char*>(nullptr));
    QCOMPARE(fromNull.GetPtr(), nullptr);
}

void tst_StringLineParser::prefixIgnoringCase_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("equal");

    // A length of -1 is this table's own sign for calling the overload without a length.
    QTest::newRow("scheme in capitals") << QByteArray("HTTPS://cam") << QByteArray("https://") << -1 << true;
    QTest::newRow("text too short") << QByteArray("ab") << QByteArray("abc") << -1 << false;
    QTest::newRow("empty prefix") << QByteArray("ab") << QByteArray("") << -1 << true;
    // These two brackets differ in the same single bit as a capital and a small letter, so folding
    // that bit for every byte would wrongly make them equal.
    QTest::newRow("only letters fold") << QByteArray("[x") << QByteArray("{x") << -1 << false;
    QTest::newRow("digits exact") << QByteArray("a1") << QByteArray("A2") << -1 << false;
    // Two bytes are compared, so the differing third ones do not matter.
    QTest::newRow("first n bytes") << QByteArray("abX") << QByteArray("ABC") << 2 << true;
}

void tst_StringLineParser::prefixIgnoringCase()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, prefix);
    QFETCH(int, length);
    QFETCH(bool, equal);

    CStringLineParser parser(text.constData());
    if (length < 0)
        QCOMPARE(parser.NumEqualIgnoreCase(prefix.constData()), equal);
    else
        QCOMPARE(parser.NumEqualIgnoreCase(prefix.constData(), unsigned(length)), equal);
    // Comparing must not consume anything, so that a caller can try one prefix after another.
    QCOMPARE(parser.GetPtr(), text.constData());
}

void tst_StringLineParser::find_data()
{
    QTest::addColumn<Search>("search");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<int>("index");

    // The explicit lengths keep the zero bytes, at which a plain literal would end.
    const QByteArray nulBefore("a\0bc", 4);
    const QByteArray startCodes("\x65\x00\x00\x00\x01\x67\x00\x00\x00\x01\x68", 11);
    QTest::newRow("plain") << Search::Plain << QByteArray("abcbc") << 5 << QByteArray("bc") << 1;
    // The match that fails at index 0 overlaps the real one. The search has to go back to index 1
    // and not continue behind the bytes already compared.
    QTest::newRow("repeated prefix") << Search::Plain << QByteArray("aaab") << 4 << QByteArray("aab") << 1;
    QTest::newRow("no match") << Search::Plain << QByteArray("abcabd") << 6 << QByteArray("abe") << -1;
    // The given length is the limit even though the buffer goes on and the third byte would
    // complete the match.
    QTest::newRow("beyond given length") << Search::Plain << QByteArray("abc") << 2 << QByteArray("abc") << -1;
    QTest::newRow("empty pattern") << Search::Plain << QByteArray("abc") << 3 << QByteArray() << -1;
    // In a text search a zero byte ends the text before the given length does, so the match behind
    // it does not count.
    QTest::newRow("nul ends text") << Search::Plain << nulBefore << 4 << QByteArray("bc") << -1;
    QTest::newRow("nul ends text, one byte") << Search::Plain << nulBefore << 4 << QByteArray("c") << -1;
    // A search that advances by the length of the pattern could jump over the zero at index 1 and
    // find the match at 3, which must not happen.
    QTest::newRow("nul inside, long pattern") << Search::Plain << QByteArray("q\0zabc", 6) << 6 << QByteArray("abc")
                                              << -1;
    QTest::newRow("binary past nul") << Search::Binary << nulBefore << 4 << QByteArray("bc") << 2;
    // The first five bytes are cut off, so six remain, and the index counts from the start of what
    // was passed in.
    QTest::newRow("binary start code") << Search::Binary << startCodes.mid(5) << 6 << startCodes.mid(1, 4) << 1;
    QTest::newRow("ignore case") << Search::IgnoreCase << QByteArray("xAb") << 3 << QByteArray("ab") << 1;
    QTest::newRow("ignore case one letter") << Search::IgnoreCase << QByteArray("xA") << 2 << QByteArray("a") << 1;
    QTest::newRow("ignore case shift") << Search::IgnoreCase << QByteArray("xxxABCxx") << 8 << QByteArray("aBc") << 3;
    QTest::newRow("case matters") << Search::Plain << QByteArray("xAb") << 3 << QByteArray("ab") << -1;
}

void tst_StringLineParser::find()
{
    QFETCH(Search, search);
    QFETCH(QByteArray, text);
    QFETCH(int, length);
    QFETCH(QByteArray, pattern);
    QFETCH(int, index);

    // The three searches are static and have the same signature, so one pointer can stand for each
    // of them and no parser is needed.
    auto function = search == Search::Plain        ? &CStringLineParser::Find
                    : search == Search::IgnoreCase ? &CStringLineParser::FindIgnoreCase
                                                   : &CStringLineParser::FindBinary;
    QCOMPARE(function(text.constData(), length, pattern.constData(), pattern.size()), index);
}

void tst_StringLineParser::copyUntilBoundsDestination()
{
    CStringLineParser parser("key=value");
    parser.AddUserMask('=');
    char destination[8];
    QCOMPARE(parser.CopyUntil(destination, sizeof destination, parser.GetUserMask()), 3u);
    QCOMPARE(QByteArray(destination), QByteArray("key"));
    // Three bytes hold two characters and the closing zero. The result is still the full length 3,
    // so a result that is not smaller than the size tells the caller that the copy was cut.
    QCOMPARE(parser.CopyUntil(destination, 3, parser.GetUserMask()), 3u);
    QCOMPARE(QByteArray(destination), QByteArray("ke"));
    // Copying leaves the position alone, so the same piece can be measured first and copied
    // afterwards.
    QCOMPARE(QByteArray(parser.GetPtr()), QByteArray("key=value"));
    parser.ResetUserMask();
    // With the mask emptied nothing stops the run before the end: key=value has 9 bytes.
    QCOMPARE(parser.CopyUntil(nullptr, 0, parser.GetUserMask()), 9u);
}

void tst_StringLineParser::stringList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("empty middle") << "a,,b" << "," << QStringList{"a", "", "b"};
    // Splitting an empty text gives one empty part, while a list that was never filled has none.
    QTest::newRow("empty text") << "" << "," << QStringList{""};
    QTest::newRow("edges") << ",a," << "," << QStringList{"", "a", ""};
    QTest::newRow("long separator") << "a::b" << "::" << QStringList{"a", "b"};
    QTest::newRow("case-sensitive") << "aXb" << "x" << QStringList{"aXb"};
    // An empty separator does not split between the letters; the text stays in one piece.
    QTest::newRow("empty separator") << "ab" << "" << QStringList{"ab"};
}

void tst_StringLineParser::stringList()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, parts);

    const CStrList list(text, separator);
    // The count comes first because reading beyond the end gives an empty string, which would hide
    // a missing part that is expected to be empty.
    QCOMPARE(list.Count(), parts.size());
    for (int i = 0; i < parts.size(); ++i)
        QCOMPARE(list[i], parts.at(i));
}

void tst_StringLineParser::stringListAccessAndReuse()
{
    CStrList list;
    QCOMPARE(list.Count(), 0);
    QCOMPARE(list[0], QString());
    QCOMPARE(list.Extract("a,b,c", ","), 3);
    QCOMPARE(list[3], QString());
    // Indexes on either side of the range give an empty string, so callers can ask for an optional
    // part without checking the count.
    QCOMPARE(list[-1], QString());
    // Extracting again replaces the earlier parts: of a, b and c nothing is left, so index 1 is
    // empty now.
    QCOMPARE(list.Extract("x", ","), 1);
    QCOMPARE(list[1], QString());
}

QTEST_APPLESS_MAIN(tst_StringLineParser)
#include "tst_StringLineParser.moc"
