#include "CSeedKey.h"
#include "SeedEncryption.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

const unsigned char* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* Bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

CSeedKey KeyFromFile(const QTemporaryDir& dir, const QByteArray& content)
{
    QFile file(dir.filePath(QLatin1String(CSeedKey::kFileName)));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the key file");
    file.close();
    return CSeedKey::FromWorkDirectory(dir.path());
}

} // namespace

class SeedEncryptionTest : public QObject
{
    Q_OBJECT

private slots:
    void matchesPublishedBlockVectors_data();
    void matchesPublishedBlockVectors();
    void matchesIndependentCbcOutput_data();
    void matchesIndependentCbcOutput();
    void roundTripsWithStoredLength_data();
    void roundTripsWithStoredLength();
    void cutsAtNul();
    void tellsFailureFromEmptyPassword_data();
    void tellsFailureFromEmptyPassword();
    void wrongKeysNeverDecrypt();
    void readsKeyFileFromWorkDirectory();
    void refusesMalformedKeyFile_data();
    void refusesMalformedKeyFile();
    void isSafeFromSeveralThreads();
};

void SeedEncryptionTest::matchesPublishedBlockVectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");

    QTest::newRow("zero key") << QByteArray::fromHex("00000000000000000000000000000000")
                              << QByteArray::fromHex("000102030405060708090A0B0C0D0E0F")
                              << QByteArray::fromHex("5EBAC6E0054E166819AFF1CC6D346CDB");
    QTest::newRow("zero plain") << QByteArray::fromHex("000102030405060708090A0B0C0D0E0F")
                                << QByteArray::fromHex("00000000000000000000000000000000")
                                << QByteArray::fromHex("C11F22F20140505084483597E4370F43");
    QTest::newRow("vector 3") << QByteArray::fromHex("4706480851E61BE85D74BFB3FD956185")
                              << QByteArray::fromHex("83A2F8A288641FB9A4E9A5CC2F131C7D")
                              << QByteArray::fromHex("EE54D13EBCAE706D226BC3142CD40D4A");
    QTest::newRow("vector 4") << QByteArray::fromHex("28DBC3BC49FFD87DCFA509B11D422BE7")
                              << QByteArray::fromHex("B41E6BE2EBA84A148E2EED84593C5EC7")
                              << QByteArray::fromHex("9B9B7BFCD1813CB95D0B3618F40F5122");
}

void SeedEncryptionTest::matchesPublishedBlockVectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);

    // With a zero vector the first CBC block is the plain block cipher.
    const QByteArray iv(16, '\0');
    QByteArray out(32, '\0');
    QCOMPARE(SEED_CBC_Encrypt(Bytes(key), Bytes(iv), Bytes(plain), plain.size(), Bytes(out)), 32);
    QCOMPARE(out.left(16).toHex(), cipher.toHex());

    QByteArray back(32, '\0');
    QCOMPARE(SEED_CBC_Decrypt(Bytes(key), Bytes(iv), Bytes(out), out.size(), Bytes(back)), 16);
    QCOMPARE(back.left(16).toHex(), plain.toHex());
}

void SeedEncryptionTest::matchesIndependentCbcOutput_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("stored");

    // Made with another SEED-CBC implementation and the built-in pair.
    QTest::newRow("empty") << QString() << QStringLiteral("T/RdhbYMxIHumgd5QV9ALg==");
    QTest::newRow("two blocks") << QStringLiteral("Brevmont password 20")
                                << QStringLiteral("Oy7t3qmXj75pEeebKPlWTrN0nzZsZRbuTp3p7YjHIHc=");
}

void SeedEncryptionTest::matchesIndependentCbcOutput()
{
    QFETCH(QString, plain);
    QFETCH(QString, stored);

    QCOMPARE(EncryptStrBySEED(plain, CSeedKey::Default()), stored);
    QCOMPARE(DecryptStrBySEED(stored, CSeedKey::Default()), plain.isNull() ? QStringLiteral("") : plain);
}

void SeedEncryptionTest::roundTripsWithStoredLength_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("storedLength");

    QTest::newRow("empty") << QStringLiteral("") << 24;
    QTest::newRow("15 bytes") << QString(15, QLatin1Char('a')) << 24;
    QTest::newRow("16 bytes") << QString(16, QLatin1Char('b')) << 44;
    QTest::newRow("31 bytes") << QString(31, QLatin1Char('c')) << 44;
    QTest::newRow("32 bytes") << QString(32, QLatin1Char('d')) << 64;
    QTest::newRow("47 bytes") << QString(47, QLatin1Char('e')) << 64;
    // Eight characters of two UTF-8 bytes each: the bytes decide the length.
    QTest::newRow("non-ASCII") << QString(8, QChar(0x00E9)) << 44;
    QTest::newRow("mixed scripts") << QStringLiteral("Paß-日本-😀") << 44;
}

void SeedEncryptionTest::roundTripsWithStoredLength()
{
    QFETCH(QString, plain);
    QFETCH(int, storedLength);

    const QString stored = EncryptStrBySEED(plain);
    QCOMPARE(stored.size(), storedLength);
    QCOMPARE(EncryptStrBySEED(plain), stored);

    bool ok = false;
    const QString back = DecryptStrBySEED(stored, &ok);
    QVERIFY(ok);
    QVERIFY(!back.isNull());
    QCOMPARE(back, plain);
}

void SeedEncryptionTest::cutsAtNul()
{
    const QString plain = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    QCOMPARE(DecryptStrBySEED(EncryptStrBySEED(plain)), QStringLiteral("ab"));

    // Input after a NUL of the stored text is not part of it.
    const QString stored = EncryptStrBySEED(QStringLiteral("secret"));
    QCOMPARE(DecryptStrBySEED(stored + QChar(0) + QStringLiteral("AAAA")), QStringLiteral("secret"));
}

void SeedEncryptionTest::tellsFailureFromEmptyPassword_data()
{
    QTest::addColumn<QString>("stored");

    const CSeedKey key = CSeedKey::Default();
    // One whole block alone decrypts to the chosen block, so its end is the
    // padding the reader sees.
    auto singleBlock = [&key](const QByteArray& tail) {
        QByteArray block = QByteArray(16 - tail.size(), 'x') + tail;
        QByteArray out(32, '\0');
        SEED_CBC_Encrypt(key.Key(), key.Iv(), Bytes(block), block.size(), Bytes(out));
        return QString::fromLatin1(out.left(16).toBase64());
    };

    QTest::newRow("empty") << QString();
    QTest::newRow("nothing decodable") << QStringLiteral("!!!*");
    QTest::newRow("20 bytes") << QString::fromLatin1(QByteArray(20, 'z').toBase64());
    QTest::newRow("truncated") << EncryptStrBySEED(QString(20, QLatin1Char('p'))).left(24);
    QTest::newRow("pad count 0") << singleBlock(QByteArray(1, 0));
    QTest::newRow("pad count 17") << singleBlock("\x11");
    QTest::newRow("pad count 255") << singleBlock("\xff");
    // A NUL first makes what is left an empty password, if the padding passed.
    QTest::newRow("pad count 2 over another byte") << singleBlock(QByteArray(1, 0) + QByteArray(13, 'g') + "\x07\x02");
    QTest::newRow("full pad block, one byte off") << singleBlock("\x11" + QByteArray(15, 0x10));
    QTest::newRow("plain bytes not UTF-8") << singleBlock("\xc3\x28\xff\xfe\x02\x02");
}

void SeedEncryptionTest::tellsFailureFromEmptyPassword()
{
    QFETCH(QString, stored);

    bool ok = true;
    const QString failed = DecryptStrBySEED(stored, &ok);
    QVERIFY(!ok);
    QVERIFY(failed.isNull());

    const QString empty = DecryptStrBySEED(EncryptStrBySEED(QString()), &ok);
    QVERIFY(ok);
    QVERIFY(empty.isEmpty());
    QVERIFY(!empty.isNull());
}

void SeedEncryptionTest::wrongKeysNeverDecrypt()
{
    QStringList stored;
    for (const char* password : {"", "a", "fifteen bytes!!", "sixteen bytes!!!", "a password of thirty bytes ..."})
        stored.append(EncryptStrBySEED(QLatin1String(password)));
    QTemporaryDir dir;
    QRandomGenerator random(4269);
    QStringList accepted;
    for (int round = 0; round < 1000; ++round) {
        QByteArray keyAndIv(32, '\0');
        random.fillRange(reinterpret_cast<quint32*>(keyAndIv.data()), keyAndIv.size() / 4);
        const CSeedKey key = KeyFromFile(dir, keyAndIv.toHex());
        for (const QString& text : qAsConst(stored)) {
            bool ok = false;
            const QString plain = DecryptStrBySEED(text, key, &ok);
            if (ok || !plain.isNull())
                accepted.append(QStringLiteral("%1 -> '%2'").arg(QLatin1String(keyAndIv.toHex()), plain));
        }
    }
    QVERIFY2(accepted.isEmpty(), qPrintable(accepted.mid(0, 5).join(QLatin1Char('\n'))));
}

void SeedEncryptionTest::readsKeyFileFromWorkDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const CSeedKey absent = CSeedKey::FromWorkDirectory(dir.path());
    QVERIFY(absent.IsValid());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(absent.Key()), 16),
             QByteArray(reinterpret_cast<const char*>(CSeedKey::Default().Key()), 16));

    const CSeedKey fromFile = KeyFromFile(dir, "00112233445566778899aabbccddeeff\n"
                                               "0F0E0D0C0B0A09080706050403020100\n");
    QVERIFY(fromFile.IsValid());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(fromFile.Key()), 16).toHex(),
             QByteArray("00112233445566778899aabbccddeeff"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(fromFile.Iv()), 16).toHex(),
             QByteArray("0f0e0d0c0b0a09080706050403020100"));

    const QString password = QStringLiteral("same password");
    const QString stored = EncryptStrBySEED(password, fromFile);
    QVERIFY(stored != EncryptStrBySEED(password, CSeedKey::Default()));
    QCOMPARE(DecryptStrBySEED(stored, fromFile), password);
    QVERIFY(DecryptStrBySEED(stored, CSeedKey::Default()) != password);
}

void SeedEncryptionTest::refusesMalformedKeyFile_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("short") << QByteArray(62, 'a');
    QTest::newRow("long") << QByteArray(66, 'a');
    QTest::newRow("not hex") << (QByteArray(63, 'a') + 'g');
    QTest::newRow("huge") << QByteArray(1 << 20, '0');
}

void SeedEncryptionTest::refusesMalformedKeyFile()
{
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const CSeedKey key = KeyFromFile(dir, content);
    QVERIFY(!key.IsValid());
    QVERIFY(EncryptStrBySEED(QStringLiteral("x"), key).isEmpty());
    bool ok = true;
    QVERIFY(DecryptStrBySEED(EncryptStrBySEED(QStringLiteral("x")), key, &ok).isNull());
    QVERIFY(!ok);
}

void SeedEncryptionTest::isSafeFromSeveralThreads()
{
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int id = 0; id < 4; ++id) {
        threads.emplace_back([id, &failures] {
            for (int i = 0; i < 200; ++i) {
                const QString plain = QStringLiteral("thread %1 value %2").arg(id).arg(i);
                if (DecryptStrBySEED(EncryptStrBySEED(plain)) != plain)
                    ++failures;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(failures.load(), 0);
}

QTEST_GUILESS_MAIN(SeedEncryptionTest)
#include "SeedEncryptionTest.moc"
