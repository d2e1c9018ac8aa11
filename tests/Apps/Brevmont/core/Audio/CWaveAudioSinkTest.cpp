#include "CWaveAudioSink.h"
#include "QAudioOutBuffer.h"

#include <QAudioDeviceInfo>
#include <QtTest>

namespace {

QByteArray Ramp(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 251 + 1);
    return bytes;
}

QByteArray Read(QAudioOutBuffer& buffer, int size)
{
    QByteArray out(size, 'x');
    if (buffer.readData(out.data(), size) != size)
        return QByteArray();
    return out;
}

void Write(QAudioOutBuffer& buffer, const QByteArray& bytes)
{
    buffer.writeData(bytes.constData(), bytes.size());
}

} // namespace

class CWaveAudioSinkTest : public QObject
{
    Q_OBJECT

private slots:
    void playsQueuedAudioOnlyBeyondOneRead_data();
    void playsQueuedAudioOnlyBeyondOneRead();
    void appendsEachBlockOnce();
    void boundsTheQueue_data();
    void boundsTheQueue();
    void swapsCompleteBytePairs_data();
    void swapsCompleteBytePairs();
    void queuesOnlyWithoutDevice();
    void usesDefaultDeviceOrFailsCleanly();
};

void CWaveAudioSinkTest::playsQueuedAudioOnlyBeyondOneRead_data()
{
    QTest::addColumn<int>("queued");
    QTest::addColumn<int>("read");
    QTest::addColumn<bool>("audio");

    QTest::newRow("short queue") << 100 << 320 << false;
    QTest::newRow("exactly one read") << 320 << 320 << false;
    QTest::newRow("one byte more") << 321 << 320 << true;
    QTest::newRow("read beyond the silence block") << 10 << 25000 << false;
    QTest::newRow("empty queue") << 0 << 64 << false;
}

void CWaveAudioSinkTest::playsQueuedAudioOnlyBeyondOneRead()
{
    QFETCH(int, queued);
    QFETCH(int, read);
    QFETCH(bool, audio);

    QAudioOutBuffer buffer;
    const QByteArray data = Ramp(queued);
    Write(buffer, data);
    const QByteArray out = Read(buffer, read);
    QCOMPARE(out.size(), read);
    if (audio) {
        QCOMPARE(out, data.left(read));
        QCOMPARE(buffer.bytesAvailable(), qint64(queued - read));
    } else {
        QCOMPARE(out, QByteArray(read, '\0'));
        QCOMPARE(buffer.bytesAvailable(), qint64(queued));
    }
}

void CWaveAudioSinkTest::appendsEachBlockOnce()
{
    QAudioOutBuffer buffer;
    const QByteArray first = Ramp(200);
    const QByteArray second = Ramp(200).toUpper();
    Write(buffer, first);
    QCOMPARE(buffer.bytesAvailable(), qint64(200));
    Write(buffer, second);
    QCOMPARE(buffer.bytesAvailable(), qint64(400));
    QCOMPARE(Read(buffer, 399), (first + second).left(399));

    buffer.clearBuffer();
    QCOMPARE(buffer.bytesAvailable(), qint64(0));
}

void CWaveAudioSinkTest::boundsTheQueue_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<QList<int>>("blocks");
    QTest::addColumn<int>("kept");

    QTest::newRow("below the bound") << 1000 << QList<int>{400, 400} << 800;
    QTest::newRow("oldest dropped in whole frames") << 1000 << QList<int>{600, 402} << 998;
    QTest::newRow("one block above the bound") << 1002 << QList<int>{5000} << 1000;
}

void CWaveAudioSinkTest::boundsTheQueue()
{
    QFETCH(int, bound);
    QFETCH(QList<int>, blocks);
    QFETCH(int, kept);

    QAudioOutBuffer buffer(bound);
    QByteArray all;
    for (int size : blocks) {
        const QByteArray block = Ramp(size + all.size()).mid(all.size());
        Write(buffer, block);
        all += block;
    }
    QCOMPARE(buffer.bytesAvailable(), qint64(kept));
    // What stays is the newest audio, in order.
    QCOMPARE(Read(buffer, kept - 1), all.right(kept).left(kept - 1));
}

void CWaveAudioSinkTest::swapsCompleteBytePairs_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("odd length") << QByteArray::fromHex("010203") << QByteArray::fromHex("020103");
    QTest::newRow("even length") << QByteArray::fromHex("01020304") << QByteArray::fromHex("02010403");
    QTest::newRow("one byte") << QByteArray::fromHex("01") << QByteArray::fromHex("01");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void CWaveAudioSinkTest::swapsCompleteBytePairs()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    CWaveAudioSink::SwapAudioData(reinterpret_cast<unsigned char*>(input.data()), input.size());
    QCOMPARE(input, expected);
    CWaveAudioSink::SwapAudioData(nullptr, 4);
}

void CWaveAudioSinkTest::queuesOnlyWithoutDevice()
{
    CWaveAudioSink sink{QAudioDeviceInfo()};
    QVERIFY(!sink.HasOutput());
    const QAudioFormat format = sink.Format();
    QCOMPARE(format.sampleRate(), 8000);
    QCOMPARE(format.channelCount(), 1);
    QCOMPARE(format.sampleSize(), 16);
    QCOMPARE(format.sampleType(), QAudioFormat::SignedInt);
    QCOMPARE(format.byteOrder(), QAudioFormat::LittleEndian);

    const QByteArray block = Ramp(640);
    QVERIFY(sink.SetBuffer(reinterpret_cast<const unsigned char*>(block.constData()), block.size()));
    QVERIFY(sink.SetBuffer(nullptr, 100));
    QCOMPARE(sink.QueuedBytes(), qint64(640));

    sink.SetVolume(80);
    sink.SetMute(true);
    sink.SetMute(false);
    QCOMPARE(sink.GetVolume(), 80);
    QVERIFY(!sink.IsMuted());

    QVERIFY(sink.ReCreateOutputDevice(16000, 2, 16));
    QCoreApplication::processEvents();
    QVERIFY(!sink.HasOutput());
    QCOMPARE(sink.Format().sampleRate(), 8000);

    sink.ClearBuffer();
    QCOMPARE(sink.QueuedBytes(), qint64(0));
    sink.EndAudioRender();
}

void CWaveAudioSinkTest::usesDefaultDeviceOrFailsCleanly()
{
    CWaveAudioSink sink;
    const QByteArray block = Ramp(640);
    QVERIFY(sink.SetBuffer(reinterpret_cast<const unsigned char*>(block.constData()), block.size()));
    QCoreApplication::processEvents();
    if (!sink.HasOutput())
        QSKIP("no audio output device here; the sink queued without one");

    QVERIFY(sink.ReCreateOutputDevice(8000, 2, 16));
    QCoreApplication::processEvents();
    QCOMPARE(sink.Format().channelCount(), 1);
    QVERIFY(sink.ReCreateOutputDevice(16000, 1, 16));
    QCoreApplication::processEvents();
    QVERIFY(sink.HasOutput());
    QCOMPARE(sink.Format().sampleRate(), 16000);
    sink.EndAudioRender();
    QVERIFY(!sink.HasOutput());
}

QTEST_GUILESS_MAIN(CWaveAudioSinkTest)
#include "CWaveAudioSinkTest.moc"
