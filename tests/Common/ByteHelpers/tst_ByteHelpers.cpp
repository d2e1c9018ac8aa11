/*
 * Checks a growing byte buffer, a Base64 coder, MD5, the HTTP digest calculations and HMAC-MD5
 * against known results. These come from published vectors, from Qt's own hash classes, or from
 * exact capacities, so a changed growth rule in the buffer fails here even when the contents stay
 * right. A data function fills the table from which the test after it fetches a row by column
 * name. Md5Hex and Decode wrap the C-style calls so that results compare as QByteArray.
 */
#include "Base64.h"
#include "CBuffer.h"
#include "HmacMd5.h"
#include "HttpDigest.h"
#include "MD5.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdlib>

namespace {

// Feeds the input in pieces of rounded-up size: 8 bytes in 3 chunks give a step of (8 + 2) / 3 = 3
// and pieces of 3, 3 and 2. Rounding up keeps the step at 1 or more for non-empty input, without
// which the loop would not advance. Empty input skips the loop and goes straight to MD5Final.
QByteArray Md5Hex(const QByteArray& input, int chunks = 1)
{
    MD5Context context;
    MD5Init(&context);
    const int step = chunks > 0 ? (input.size() + chunks - 1) / chunks : input.size();
    for (int pos = 0; pos < input.size(); pos += step)
        MD5Update(&context, input.constData() + pos, unsigned(qMin(step, input.size() - pos)));
    unsigned char digest[16];
    MD5Final(digest, &context);
    char hex[33];
    CvtHex(digest, hex);
    return QByteArray(hex);
}

// Decodes a copy of text; the bytes and the result count.
QPair<int, QByteArray> Decode(const QByteArray& text, unsigned int length)
{
    // The decoder writes its result over its input. Calling data() detaches the copy, so the
    // caller's text, which shares its storage until then, stays unchanged.
    QByteArray copy = text;
    const int count = base64_decode(reinterpret_cast<unsigned char*>(copy.data()), length);
    return {count, count > 0 ? copy.left(count) : QByteArray()};
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls the slot with the suffix
// _data first to fill the table of its partner. A failed QCOMPARE or QVERIFY returns from the
// current function only, so later rows and tests still run.
class TestByteHelpers : public QObject
{
    Q_OBJECT

private slots:
    void bufferConstruction();
    void bufferGrowth();
    void bufferErase_data();
    void bufferErase();
    void bufferShrinksAfterLargeUse_data();
    void bufferShrinksAfterLargeUse();
    void bufferInPlaceWritesStayInside();
    void base64Encode_data();
    void base64Encode();
    void base64Decode_data();
    void base64Decode();
    void base64RoundTrip();
    void md5Vectors_data();
    void md5Vectors();
    void md5MatchesQtForEveryLengthAndSplit();
    void digestHA1_data();
    void digestHA1();
    void digestResponse_data();
    void digestResponse();
    void hmacVectors_data();
    void hmacVectors();
};

// Pins the spare room: 8 bytes over a requested size, as 1024 gives 1032, and 64 over the content
// of two joined parts, as 3 + 2 gives 69. A null source with length 0 gets no block, so the first
// Append has to allocate one.
void TestByteHelpers::bufferConstruction()
{
    CBuffer small(1024);
    QCOMPARE(small.GetCapacity(), 1032u);
    QCOMPARE(small.GetSize(), 0u);
    CBuffer large(40000);
    QCOMPARE(large.GetCapacity(), 40008u);

    CBuffer copy("abcdef", 6);
    QCOMPARE(copy.GetSize(), 6u);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(copy.GetPtr()), 6), QByteArray("abcdef"));

    CBuffer joined("abc", 3, "de", 2);
    QCOMPARE(joined.GetCapacity(), 69u);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(joined.GetPtr()), 5), QByteArray("abcde"));
    CBuffer onePart("abc", 3, nullptr, 0);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(onePart.GetPtr()), int(onePart.GetSize())), QByteArray("abc"));

    CBuffer none(nullptr, 0);
    QCOMPARE(none.GetCapacity(), 0u);
    none.Append("xy", 2);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(none.GetPtr())), QByteArray("xy"));
}

// The expected capacities fit n + n % 32. For 2000 bytes added to a 1032-byte block n is 3032, and
// 3032 + 24 = 3056; for SetSize(100) n is 108, and 108 + 12 = 120. This is not rounding up to a
// multiple of 32.
void TestByteHelpers::bufferGrowth()
{
    CBuffer buffer(1024);
    const QByteArray data(2000, 'q');
    buffer.Append(data.constData(), 2000);
    QCOMPARE(buffer.GetCapacity(), 3056u);
    QCOMPARE(buffer.GetSize(), 2000u);
    QCOMPARE(buffer.GetPtr()[2000], 0);

    // The end offset of the old contents counts when Assign checks for room.
    CBuffer full(1024);
    // 1022 old bytes plus 10 new ones make 1032, exactly the capacity, which leaves no byte for
    // the terminating zero. The block has to grow although the new text alone would fit.
    full.Append(QByteArray(1022, 'a').constData(), 1022);
    full.Assign("0123456789", 10);
    QVERIFY(full.GetCapacity() > 1032u);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(full.GetPtr())), QByteArray("0123456789"));

    full.Assign(nullptr, 0);
    QCOMPARE(full.GetSize(), 0u);
    QCOMPARE(full.GetPtr()[0], 0);

    CBuffer sized(16);
    sized.SetSize(100);
    QCOMPARE(sized.GetCapacity(), 108u + 108u % 32u);
    QCOMPARE(sized.GetSize(), 100u);
    // A reserve below the present capacity changes nothing and reports that capacity; a larger one
    // is taken exactly, without spare bytes.
    QCOMPARE(sized.SetReserve(50), sized.GetCapacity());
    QCOMPARE(sized.SetReserve(500), 500u);

    unsigned char* fresh = sized.Init(64);
    QVERIFY(fresh);
    QCOMPARE(sized.GetCapacity(), 72u);
    QCOMPARE(sized.GetSize(), 0u);
}

void TestByteHelpers::bufferErase_data()
{
    // A value must have exactly the type of its column, hence the u suffixes here and the explicit
    // QByteArray values elsewhere: a bare literal would be stored as a QString.
    QTest::addColumn<uint>("pos");
    QTest::addColumn<uint>("count");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray all = "abcdefghijklmnopqrstuvwxyz0123";
    QTest::newRow("front") << 0u << 10u << all.mid(10);
    // The largest count means up to the end. Added to the position it would wrap round, 5 +
    // 0xFFFFFFFF = 4 in 32 bits, so Erase has to limit it to the bytes that remain.
    QTest::newRow("tail from 5") << 5u << 0xFFFFFFFFu << all.left(5);
    QTest::newRow("middle") << 3u << 4u << all.left(3) + all.mid(7);
    QTest::newRow("past the end") << 31u << 1u << all;
    QTest::newRow("everything") << 0u << 30u << QByteArray();
}

void TestByteHelpers::bufferErase()
{
    QFETCH(uint, pos);
    QFETCH(uint, count);
    QFETCH(QByteArray, expected);

    CBuffer buffer(64);
    buffer.Append("abcdefghijklmnopqrstuvwxyz0123", 30);
    const unsigned char* before = buffer.GetPtr();
    buffer.Erase(pos, count);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer.GetPtr()), int(buffer.GetSize())), expected);
    if (pos == 0 && count == 10)
        QCOMPARE(buffer.GetPtr(), before + 10); // consumed in place, below the compaction limit
    if (expected.isEmpty())
        QCOMPARE(buffer.GetPtr(), before);
}

void TestByteHelpers::bufferShrinksAfterLargeUse_data()
{
    // The capacity 104 is 100 + 100 % 32. In the second row 0 is a mark for an unchanged block,
    // not an expected size.
    QTest::addColumn<uint>("keep");
    QTest::addColumn<uint>("capacity");
    QTest::newRow("100 kept") << 100u << 104u;
    QTest::newRow("96 kept") << 96u << 0u; // a multiple of 32 keeps the large block
}

void TestByteHelpers::bufferShrinksAfterLargeUse()
{
    QFETCH(uint, keep);
    QFETCH(uint, capacity);

    CBuffer buffer(1024);
    QByteArray data(40000, 'x');
    data[0] = 'A';
    data[39999] = 'Z';
    buffer.Append(data.constData(), unsigned(data.size()));
    const unsigned int large = buffer.GetCapacity();
    QVERIFY(large > 30720u);
    // Cuts out the middle so that both ends survive: for 100 kept bytes it removes 39900 from
    // offset 50. The marks A and Z then show that both halves were kept in order, whether or not
    // the block was replaced.
    buffer.Erase(keep / 2, 40000 - keep);
    QCOMPARE(buffer.GetSize(), keep);
    QCOMPARE(buffer.GetCapacity(), capacity ? capacity : large);
    QCOMPARE(buffer.GetPtr()[0], 'A');
    QCOMPARE(buffer.GetPtr()[keep - 1], 'Z');
}

void TestByteHelpers::bufferInPlaceWritesStayInside()
{
    // Sizes declared after writing in place never put the terminating zero outside the block.
    CBuffer buffer(32);
    buffer.Append("0123456789", 10);
    buffer.Erase(0, 8);
    // A size equal to the capacity leaves no byte for the zero, so this call and the two after it
    // must each enlarge the block. A null source declares bytes without copying any.
    buffer.SetSize(buffer.GetCapacity());
    QVERIFY(buffer.GetCapacity() > buffer.GetSize());
    buffer.Append(nullptr, buffer.GetCapacity());
    buffer.Assign(nullptr, buffer.GetCapacity() + 10);
    QCOMPARE(buffer.GetPtr()[buffer.GetSize()], 0);
}

void TestByteHelpers::base64Encode_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    // RFC 4648 section 10.
    QTest::newRow("empty") << QByteArray() << QByteArray("");
    QTest::newRow("f") << QByteArray("f") << QByteArray("Zg==");
    QTest::newRow("fo") << QByteArray("fo") << QByteArray("Zm8=");
    QTest::newRow("foo") << QByteArray("foo") << QByteArray("Zm9v");
    QTest::newRow("foob") << QByteArray("foob") << QByteArray("Zm9vYg==");
    QTest::newRow("foobar") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
    // Covers the last two characters of the alphabet: the bits of fb ff fe split into 62, 63, 63,
    // 62, which are written + / / +.
    QTest::newRow("high bytes") << QByteArray("\xfb\xff\xfe", 3) << QByteArray("+//+");
}

void TestByteHelpers::base64Encode()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    // The caller owns the zero-terminated text and releases it with free. Empty input still gives
    // a string, not a null pointer.
    char* text = base64_encode(reinterpret_cast<const unsigned char*>(input.constData()), input.size());
    QVERIFY(text);
    QCOMPARE(QByteArray(text), expected);
    std::free(text);
}

// The count is the number of decoded bytes, 0 for text that ends at once, or -1 for malformed
// text. Eight characters make two groups of 3 bytes, less one byte for each pad, so two pads give
// 4 and one pad gives 5.
void TestByteHelpers::base64Decode_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no padding") << QByteArray("Zm9v") << 4 << 3 << QByteArray("foo");
    QTest::newRow("two pads") << QByteArray("Zm9vYg==") << 8 << 4 << QByteArray("foob");
    QTest::newRow("one pad") << QByteArray("Zm9vYmE=") << 8 << 5 << QByteArray("fooba");
    QTest::newRow("stops after padding") << QByteArray("Zg==Zm9v") << 8 << 1 << QByteArray("f");
    QTest::newRow("stops at a zero") << QByteArray("Zm9v\0Zm9v", 9) << 9 << 3 << QByteArray("foo");
    QTest::newRow("starts with zero") << QByteArray("\0Zm9v", 5) << 5 << 0 << QByteArray();
    QTest::newRow("line break") << QByteArray("Zm9v\nYmFy") << 9 << -1 << QByteArray();
    QTest::newRow("blank") << QByteArray("Zm 9") << 4 << -1 << QByteArray();
    QTest::newRow("pad in front") << QByteArray("=m9v") << 4 << -1 << QByteArray();
    // The first group is complete, but half of the second is missing, and the whole text is
    // rejected rather than giving 3 bytes.
    QTest::newRow("group cut by the length") << QByteArray("Zm9vYm") << 6 << -1 << QByteArray();
}

void TestByteHelpers::base64Decode()
{
    QFETCH(QByteArray, text);
    QFETCH(int, length);
    QFETCH(int, count);
    QFETCH(QByteArray, bytes);
    const auto result = Decode(text, unsigned(length));
    QCOMPARE(result.first, count);
    if (count > 0)
        QCOMPARE(result.second, bytes);
}

void TestByteHelpers::base64RoundTrip()
{
    for (int length = 0; length < 70; ++length) {
        QByteArray input(length, 0);
        for (int i = 0; i < length; ++i)
            input[i] = char(QRandomGenerator::global()->bounded(256));
        char* text = base64_encode(reinterpret_cast<const unsigned char*>(input.constData()), length);
        QVERIFY(text);
        const QByteArray encoded(text);
        std::free(text);
        QCOMPARE(encoded, input.toBase64());
        QCOMPARE(Decode(encoded, unsigned(encoded.size())).second, input);
    }
}

void TestByteHelpers::md5Vectors_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("digest");
    // RFC 1321 appendix A.5.
    QTest::newRow("empty") << QByteArray("") << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("a") << QByteArray("a") << QByteArray("0cc175b9c0f1b6a831c399e269772661");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("message digest") << QByteArray("message digest")
                                    << QByteArray("f96b697d7cb7938d525a2f31aaf161d0");
    QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                              << QByteArray("c3fcd3d76192e4007dfb496cca67e13b");
    // These 62 bytes need a second block, since the padding byte and the 8-byte length bring them
    // to 71, over the block size of 64.
    QTest::newRow("alphanumeric")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
        << QByteArray("d174ab98d277d9f5a5611c2c9f419d9f");
    QTest::newRow("digits") << QByteArray("1234567890").repeated(8)
                            << QByteArray("57edf4a22be3c955ac49da2e2107b67a");
}

void TestByteHelpers::md5Vectors()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, digest);
    QCOMPARE(Md5Hex(input), digest);
    QCOMPARE(Md5Hex(input, 3), digest);
}

void TestByteHelpers::md5MatchesQtForEveryLengthAndSplit()
{
    QByteArray input(300, 0);
    for (int i = 0; i < input.size(); ++i)
        input[i] = char(i * 7 + 3);
    // Covers both sides of the padding limit at 56 bytes and of the block boundaries up to 256.
    // With 64 chunks a text of up to 64 bytes goes in byte by byte, while 300 bytes give a step of
    // 5 and 60 calls.
    for (int length = 0; length <= input.size(); ++length) {
        const QByteArray part = input.left(length);
        const QByteArray expected = QCryptographicHash::hash(part, QCryptographicHash::Md5).toHex();
        for (int chunks : {1, 2, 5, 64})
            QCOMPARE(Md5Hex(part, chunks), expected);
    }
}

void TestByteHelpers::digestHA1_data()
{
    QTest::addColumn<QByteArray>("algorithm");
    QTest::addColumn<QByteArray>("expected");
    // RFC 2617 section 3.5: Mufasa / testrealm@host.com / "Circle Of Life".
    QTest::newRow("md5") << QByteArray("MD5") << QByteArray("939e7578ed9e3c518a452acee763bce9");
    // The session form is chosen by the lower-case spelling, so this row expects the same key as
    // plain MD5.
    QTest::newRow("upper-case sess is plain") << QByteArray("MD5-sess")
                                              << QByteArray("939e7578ed9e3c518a452acee763bce9");
    // The session key hashes the 16 raw bytes of the first digest, not their 32 hex digits,
    // followed by the nonce and the client nonce.
    QByteArray sess = QByteArray::fromHex("939e7578ed9e3c518a452acee763bce9") + ":dcbdc0a96b4eb3b8587296442b31dbc51e"
                      + ":0a4f113b";
    QTest::newRow("md5-sess") << QByteArray("md5-sess")
                              << QCryptographicHash::hash(sess, QCryptographicHash::Md5).toHex();
}

void TestByteHelpers::digestHA1()
{
    QFETCH(QByteArray, algorithm);
    QFETCH(QByteArray, expected);
    char key[33];
    DigestCalcHA1(algorithm.constData(), "Mufasa", "testrealm@host.com", "Circle Of Life",
                  "dcbdc0a96b4eb3b8587296442b31dbc51e", "0a4f113b", key);
    QCOMPARE(QByteArray(key), expected);
}

void TestByteHelpers::digestResponse_data()
{
    QTest::addColumn<QByteArray>("qop");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray ha1 = "939e7578ed9e3c518a452acee763bce9";
    const QByteArray nonce = "dcbdc0a96b4eb3b8587296442b31dbc51e";
    const QByteArray entity = "d41d8cd98f00b204e9800998ecf8427e";
    auto md5 = [](const QByteArray& text) { return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex(); };

    // RFC 2617 section 3.5 (the published response for these values).
    QTest::newRow("auth") << QByteArray("auth") << QByteArray("6629fae49393a05397450978507c4ef1");
    // Without qop the nonce count and client nonce stay out of the hashed text. constData() of a
    // null QByteArray points to a zero byte, so the function receives an empty string, not a null
    // pointer.
    QTest::newRow("no qop") << QByteArray()
                            << md5(ha1 + ":" + nonce + ":" + md5("GET:/dir/index.html"));
    QTest::newRow("auth-int") << QByteArray("auth-int")
                              << md5(ha1 + ":" + nonce + ":00000001:0a4f113b:auth-int:"
                                     + md5("GET:/dir/index.html:" + entity));
}

void TestByteHelpers::digestResponse()
{
    QFETCH(QByteArray, qop);
    QFETCH(QByteArray, expected);
    char response[33];
    DigestCalcResponse("939e7578ed9e3c518a452acee763bce9", "dcbdc0a96b4eb3b8587296442b31dbc51e", "00000001",
                       "0a4f113b", qop.constData(), "GET", "/dir/index.html", "d41d8cd98f00b204e9800998ecf8427e",
                       response);
    QCOMPARE(QByteArray(response), expected);
}

void TestByteHelpers::hmacVectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("digest");
    // RFC 2202 section 2.
    QTest::newRow("1") << QByteArray(16, '\x0b') << QByteArray("Hi There")
                       << QByteArray("9294727a3638bb1c13f48ef8158bfc9d");
    QTest::newRow("2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                       << QByteArray("750c783e6ab0b503eaa86e310a5db738");
    QTest::newRow("3") << QByteArray(16, '\xaa') << QByteArray(50, '\xdd')
                       << QByteArray("56be34521d144c88dbb8c733f0e8b3f6");
    QTest::newRow("6 long key") << QByteArray(80, '\xaa')
                                << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
                                << QByteArray("6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd");
    QTest::newRow("7 long key and data")
        << QByteArray(80, '\xaa')
        << QByteArray("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data")
        << QByteArray("6f630fad67cda0ee1fb1f562db3aa53e");
    // This row and the next stand on either side of the 64-byte block: one byte more, and the key
    // is replaced by its MD5 before use.
    QTest::newRow("64-byte key used as is")
        << QByteArray(64, 'k') << QByteArray("x")
        << QMessageAuthenticationCode::hash("x", QByteArray(64, 'k'), QCryptographicHash::Md5).toHex();
    QTest::newRow("65-byte key hashed first")
        << QByteArray(65, 'k') << QByteArray("x")
        << QMessageAuthenticationCode::hash("x", QByteArray(65, 'k'), QCryptographicHash::Md5).toHex();
}

void TestByteHelpers::hmacVectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, digest);
    unsigned char out[16];
    hmac_md5(reinterpret_cast<const unsigned char*>(data.constData()), data.size(),
             reinterpret_cast<const unsigned char*>(key.constData()), key.size(), out);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 16).toHex(), digest);
}

QTEST_GUILESS_MAIN(TestByteHelpers)
#include "tst_ByteHelpers.moc"
