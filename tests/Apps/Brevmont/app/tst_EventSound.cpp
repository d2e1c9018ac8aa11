// Event sounds: the WAVE reader, the sample conversion, and sounds heard at the monitor of a
// PulseAudio null sink.
#include "CPcmConverter.h"
#include "CPulseNullSink.h"
#include "CTestTone.h"
#include "CWaveFileInfo.h"
#include "QEventAudioOutput.h"
#include "Basis/Common/CSkinEntry.h"
#include "Utility.h"

#include <QAudioDeviceInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QtMath>
#include <QtTest>

namespace {

using Chunk = CTestTone::Chunk;
using Heard = CTestTone::Heard;

// Replaces a file of the same name, so data rows can share one. Returns a null string when the
// file cannot be opened or is written only in part. The file is closed on return, so its bytes are
// in place when the caller uses the path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

// Builds little-endian PCM, the byte order of WAVE samples, so one helper describes both file
// contents and converter output.
QAudioFormat Pcm(int bits, QAudioFormat::SampleType type, int channels, int rate)
{
    QAudioFormat format;
    format.setCodec("audio/pcm");
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleSize(bits);
    format.setSampleType(type);
    format.setChannelCount(channels);
    format.setSampleRate(rate);
    return format;
}

// Picks one channel out of the interleaved samples and analyses it. The threshold is on the same
// scale as the tones' amplitudes, where 0.3 is the usual tone; a first position of -1 means that
// nothing reached it.
Heard Listen(const QByteArray& pcm, int channels, int channel, int rate, double threshold)
{
    return CTestTone::Analyse(CTestTone::Channel(pcm, channels, channel), rate, threshold);
}

} // namespace

// One null sink serves all tests, and every sound goes to it as the default output device. The
// slots run in the order of declaration, so the one that stops the sink has to stay last.
class tst_EventSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void headerIsReadFromTheChunks_data();
    void headerIsReadFromTheChunks();
    void plainFilePathIsReadThroughTheCLibrary();
    void sizeBoundLetsTheFloatCopyFit_data();
    void sizeBoundLetsTheFloatCopyFit();
    void samplesAreConverted_data();
    void samplesAreConverted();
    void toneIsHeardAtItsRateWithoutHeaderBytes_data();
    void toneIsHeardAtItsRateWithoutHeaderBytes();
    void builtInSoundPlaysFromTheSkin();
    void lastSamplesArePlayed_data();
    void lastSamplesArePlayed();
    void soundsOverlap();
    void unplayableFilesMakeNoSound_data();
    void unplayableFilesMakeNoSound();
    // Last: it stops the sink.
    void outputThatFailsIsReleased();

private:
    // Plays the file and records the sink meanwhile, at the rate and channels given and with
    // the recording's latency, up to the time the object went; empty when the sound could not
    // be recorded or its object stayed. The event loop is held up for busyMs once the sound
    // has begun, as on a busy machine.
    QByteArray PlayAndRecord(const QString& path, int rate, int channels, int busyMs = 0, int latencyMs = 10);

    // Shared by all tests; files that reuse a name are overwritten from row to row.
    QTemporaryDir m_dir;
    // Started once in initTestCase(). Recording is started and stopped around each sound that is
    // measured.
    CPulseNullSink m_sink;
};

void tst_EventSound::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    // The sink has to run before the default output device is asked for, since that sink is the
    // device the tests expect to find.
    QVERIFY2(m_sink.Start(&error), qPrintable(error));
    QVERIFY2(!QAudioDeviceInfo::defaultOutputDevice().isNull(), "no output device at the test sink");
}

void tst_EventSound::cleanupTestCase()
{
    // After a full run the last test has already stopped the sink, so Stop() has to allow a second
    // call.
    m_sink.Stop();
}

// Accepted rows give the exact offset and size of the samples; refused rows carry zeros, which are
// not compared.
void tst_EventSound::headerIsReadFromTheChunks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("size");

    const QByteArray fmt16 = CTestTone::FormatBody(1, 2, 22050, 16);
    // 400 bytes make 100 frames of 16-bit stereo, at 4 bytes a frame.
    const QByteArray samples(400, '\x11');
    // Offset 44 is the sum of the 12-byte RIFF header, an 8-byte chunk header, the 16-byte format
    // body and the 8-byte header of the data chunk.
    QTest::newRow("canonical") << CTestTone::Riff({{"fmt ", fmt16}, {"data", samples}}) << true << 2 << 16 << qint64(44)
                               << qint64(400);
    // RIFF pads chunks to an even length, so the 33 bytes take up 34. The samples begin at 44 + 8
    // + 34 = 86; a reader that ignores the padding would look for the next chunk one byte early.
    QTest::newRow("odd chunk before the samples")
        << CTestTone::Riff({{"fmt ", fmt16}, {"LIST", QByteArray(33, 'x')}, {"data", samples}}) << true << 2 << 16
        << qint64(44 + 8 + 34) << qint64(400);
    QByteArray extensible = CTestTone::FormatBody(0xFFFE, 1, 8000, 8);
    // These 24 bytes bring the format body from 16 to 40, so the samples begin at 12 + 8 + 40 + 8
    // = 68.
    extensible += QByteArray::fromHex("1600" "0800" "04000000" "0100000000001000800000aa00389b71");
    QTest::newRow("extensible PCM") << CTestTone::Riff({{"fmt ", extensible}, {"data", samples}}) << true << 1 << 8
                                    << qint64(12 + 8 + 40 + 8) << qint64(400);
    QByteArray cut = CTestTone::Riff({{"fmt ", fmt16}, {"data", samples}});
    // Leaves 299 of the 400 sample bytes while the header still states 400. At 4 bytes a frame
    // that is 74 whole frames, so the size has to come out as 296.
    cut.chop(101);
    QTest::newRow("samples cut short keep whole frames") << cut << true << 2 << 16 << qint64(44) << qint64(296);
    // Format tag 3 is float and, in the next row, 6 is A-law. Both files are well formed and are
    // refused for their coding alone.
    QTest::newRow("float") << CTestTone::Riff({{"fmt ", CTestTone::FormatBody(3, 1, 8000, 32)}, {"data", samples}}) << false << 0 << 0
                           << qint64(0) << qint64(0);
    QTest::newRow("A-law") << CTestTone::Riff({{"fmt ", CTestTone::FormatBody(6, 1, 8000, 8)}, {"data", samples}}) << false << 0 << 0
                           << qint64(0) << qint64(0);
    // Both chunks are present but in the wrong order: the samples cannot be interpreted before the
    // format is known.
    QTest::newRow("samples before the format") << CTestTone::Riff({{"data", samples}, {"fmt ", fmt16}}) << false << 0 << 0
                                               << qint64(0) << qint64(0);
    QTest::newRow("no samples") << CTestTone::Riff({{"fmt ", fmt16}}) << false << 0 << 0 << qint64(0) << qint64(0);
    QTest::newRow("empty samples") << CTestTone::Riff({{"fmt ", fmt16}, {"data", QByteArray()}}) << false << 0 << 0 << qint64(0)
                                   << qint64(0);
    QTest::newRow("no channels") << CTestTone::Riff({{"fmt ", CTestTone::FormatBody(1, 0, 8000, 16)}, {"data", samples}}) << false << 0
                                 << 0 << qint64(0) << qint64(0);
    QByteArray badAlign = fmt16;
    // Byte 12 of the format body is the low byte of the frame size. Two channels of 16 bits need
    // 4, so 3 contradicts the other fields.
    badAlign[12] = 3;
    QTest::newRow("frame size that does not fit") << CTestTone::Riff({{"fmt ", badAlign}, {"data", samples}}) << false << 0
                                                  << 0 << qint64(0) << qint64(0);
    QTest::newRow("12-bit samples") << CTestTone::Riff({{"fmt ", CTestTone::FormatBody(1, 1, 8000, 12)}, {"data", samples}}) << false
                                    << 0 << 0 << qint64(0) << qint64(0);
    // 30 bytes hold the RIFF header, the chunk header and only 10 of the 16 bytes of the format
    // body.
    QTest::newRow("format cut short") << CTestTone::Riff({{"fmt ", fmt16}}).left(30) << false << 0 << 0 << qint64(0)
                                      << qint64(0);
    QTest::newRow("not RIFF") << QByteArray("RIFX").append(samples) << false << 0 << 0 << qint64(0) << qint64(0);
    // The chunk states 2147483647 bytes where none follow. Adding even its own header to that
    // exceeds a signed 32-bit number, so the reader's position must not be computed in one.
    QTest::newRow("chunk larger than the file")
        << CTestTone::Riff({{"fmt ", fmt16}}).append("JUNK\xff\xff\xff\x7f", 8) << false << 0 << 0 << qint64(0) << qint64(0);
}

// Writes the row's bytes to a file and reads it back through the QString overload.
void tst_EventSound::headerIsReadFromTheChunks()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, accepted);
    const QString path = WriteFile(m_dir, QStringLiteral("header.wav"), file);
    QVERIFY(!path.isEmpty());
    CWaveFileInfo reader;
    // Has to be announced before the read. Qt Test also fails the row if the message never comes,
    // so a refusal without a log line does not pass.
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[CWaveFileInfo::GetWaveFileInfo\\] ERROR - "));
    // The pointer is used only while the reader lives and is not deleted here; null means refused.
    const CWaveFileInfo::Header* header = reader.GetWaveFileInfo(path);
    QCOMPARE(header != nullptr, accepted);
    if (!header)
        return;
    QTEST(int(header->channels), "channels");
    QTEST(int(header->bitsPerSample), "bits");
    QTEST(header->dataOffset, "offset");
    QTEST(header->dataSize, "size");
}

// Covers the overloads that take a std::string instead of a QString.
void tst_EventSound::plainFilePathIsReadThroughTheCLibrary()
{
    const QString path = WriteFile(m_dir, QStringLiteral("plain.wav"), CTestTone::File(16, 1, 8000, 0.1, 0.5));
    CWaveFileInfo reader(path.toStdString());
    // The path was given to the constructor, and the call names no other.
    const CWaveFileInfo::Header* header = reader.GetWaveFileInfo(std::string());
    QVERIFY(header);
    QCOMPARE(header->sampleRate, quint32(8000));
    // 0.1 s at 8000 Hz is 800 frames of 2 bytes each.
    QCOMPARE(header->dataSize, qint64(1600));
    // The same reader has just read a good file; a failed read must give null and not the earlier
    // header.
    QVERIFY(!reader.GetWaveFileInfo(std::string("/nonexistent/file.wav")));
}

// Tests both sides of the limit, for one channel and for two. Each pair of rows differs by a
// single frame.
void tst_EventSound::sizeBoundLetsTheFloatCopyFit_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<bool>("accepted");
    // The converter keeps room for this many frames beyond the input's.
    constexpr qint64 kSlackFrames = 256;
    // A float takes 4 bytes, so a mono frame needs 4 and a stereo frame 8. The converter's spare
    // frames are taken off what fits into its largest output.
    const qint64 monoFloats = CPcmConverter::kMaxOutputBytes / 4 - kSlackFrames;
    const qint64 stereoFloats = CPcmConverter::kMaxOutputBytes / 8 - kSlackFrames;
    QTest::newRow("8-bit mono, the most") << 8 << 1 << monoFloats << true;
    QTest::newRow("8-bit mono, a frame more") << 8 << 1 << monoFloats + 1 << false;
    QTest::newRow("16-bit stereo, the most") << 16 << 2 << stereoFloats << true;
    QTest::newRow("16-bit stereo, a frame more") << 16 << 2 << stereoFloats + 1 << false;
}

// The reader refuses exactly the files whose float copy the player could not make.
void tst_EventSound::sizeBoundLetsTheFloatCopyFit()
{
    QFETCH(int, bits);
    QFETCH(int, channels);
    QFETCH(qint64, frames);
    QFETCH(bool, accepted);
    constexpr int kRate = 8000;
    const qint64 bytes = frames * channels * bits / 8;
    // Only the header is built, stating the full number of sample bytes. Parse() is told the size
    // the whole file would have, so no large file has to be written.
    const QByteArray head = CTestTone::Header(bits, channels, kRate, quint32(bytes));
    CWaveFileInfo::Header header;
    QString reason;
    QCOMPARE(CWaveFileInfo::Parse(head, head.size() + bytes, header, reason), accepted);
    if (!accepted) {
        // The reason names the number of bytes, which shows that the size was refused and not some
        // other field.
        QCOMPARE(reason, QStringLiteral("%1 bytes of samples are too many").arg(bytes));
        return;
    }
    QCOMPARE(header.dataSize, bytes);
    // WAVE stores 8-bit samples unsigned and wider ones signed.
    const QAudioFormat format = Pcm(bits, bits == 8 ? QAudioFormat::UnSignedInt : QAudioFormat::SignedInt, channels, kRate);
    QByteArray floats;
    // A real conversion at the largest accepted size. The samples' content does not matter, only
    // that the output fits; the rate stays the same, so the frame count must match exactly.
    QVERIFY(CPcmConverter::Convert(QByteArray(int(bytes), '\0'), format, Pcm(32, QAudioFormat::Float, channels, kRate),
                                   floats));
    QCOMPARE(qint64(floats.size()), frames * channels * 4);
}

// Together the rows cover fewer channels, more channels, a lower rate, a higher rate, and a change
// of sample size alone.
void tst_EventSound::samplesAreConverted_data()
{
    QTest::addColumn<int>("fromBits");
    QTest::addColumn<int>("fromType");
    QTest::addColumn<int>("fromChannels");
    QTest::addColumn<int>("fromRate");
    QTest::addColumn<int>("toChannels");
    QTest::addColumn<int>("toRate");
    QTest::newRow("24-bit stereo 48 kHz to 16-bit mono 44.1 kHz")
        << 24 << int(QAudioFormat::SignedInt) << 2 << 48000 << 1 << 44100;
    QTest::newRow("8-bit mono 8 kHz to 16-bit stereo 48 kHz")
        << 8 << int(QAudioFormat::UnSignedInt) << 1 << 8000 << 2 << 48000;
    QTest::newRow("32-bit mono 16 kHz to 16-bit mono 16 kHz")
        << 32 << int(QAudioFormat::SignedInt) << 1 << 16000 << 1 << 16000;
}

// Converts half a second of the test tone to 16 bits and checks length, pitch and level in each
// output channel.
void tst_EventSound::samplesAreConverted()
{
    QFETCH(int, fromBits);
    QFETCH(int, fromType);
    QFETCH(int, fromChannels);
    QFETCH(int, fromRate);
    QFETCH(int, toChannels);
    QFETCH(int, toRate);
    const QAudioFormat from = Pcm(fromBits, QAudioFormat::SampleType(fromType), fromChannels, fromRate);
    const QAudioFormat to = Pcm(16, QAudioFormat::SignedInt, toChannels, toRate);

    QByteArray output;
    QVERIFY(CPcmConverter::Convert(CTestTone::Samples(fromBits, fromChannels, fromRate, 0.5, 0.5), from, to, output));
    // The division turns bytes into frames of 16-bit samples. At 44100 Hz half a second is 22050
    // frames, and a difference below 882, which is 20 ms, is allowed for the resampler's edges.
    QVERIFY(qAbs(output.size() / (2 * toChannels) - toRate / 2) < toRate / 50);
    // Checks every output channel, so a mono source that fills only one side of a stereo output
    // fails.
    for (int channel = 0; channel < toChannels; ++channel) {
        const Heard heard = Listen(output, toChannels, channel, toRate, 0.05);
        QVERIFY2(qAbs(heard.frequency - CTestTone::kFrequency) < 15, qPrintable(QString::number(heard.frequency)));
        // A down-mix of equal channels keeps the level within the resampler's mixing gain.
        QVERIFY2(heard.peak > 0.3 && heard.peak < 0.75, qPrintable(QString::number(heard.peak)));
    }
}

// The steps depend on their order: the recording runs before the sound begins, the player has to
// delete itself, and the recording is stopped only after it covers the moment the player went.
// Callers measure the bytes returned.
QByteArray tst_EventSound::PlayAndRecord(const QString& path, int rate, int channels, int busyMs, int latencyMs)
{
    // The recording starts after this: when it holds this much time, it has what was played so far.
    QElapsedTimer recording;
    recording.start();
    if (!m_sink.StartRecording(rate, channels, latencyMs))
        return QByteArray();
    // The player deletes itself, so nothing here may delete it. The QPointer turns null when that
    // happens, which is the sign that it has finished.
    QPointer<QEventAudioOutput> output = new QEventAudioOutput(QAudioDeviceInfo::defaultOutputDevice(), path);
    output->playAndDestory();
    if (busyMs > 0) {
        // The first wait still handles events, so the sound can begin. The sleep after it handles
        // none, which is how the stalled event loop is produced.
        QTest::qWait(100);
        QThread::msleep(busyMs);
    }
    // The object goes once the sound has been played.
    if (!QTest::qWaitFor([&output] { return output.isNull(); }, 15000))
        return QByteArray();
    // The elapsed time plus 100 ms, in bytes of 16-bit samples: 900 ms at 22050 Hz mono gives
    // 22050 frames, or 44100 bytes. Dividing before multiplying by the frame size keeps the result
    // to whole frames.
    const qint64 bytes = (recording.elapsed() + 100) * rate / 1000 * channels * 2;
    if (!QTest::qWaitFor([this, bytes] { return m_sink.Recorded().size() >= bytes; }, 15000))
        return QByteArray();
    return m_sink.StopRecording();
}

// The rows vary sample size, channels and rate; each recording is made at the file's own rate and
// channels.
void tst_EventSound::toneIsHeardAtItsRateWithoutHeaderBytes_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("busyMs");
    QTest::newRow("16-bit mono 22050 Hz") << 16 << 1 << 22050 << 0.6 << 0;
    QTest::newRow("8-bit stereo 11025 Hz") << 8 << 2 << 11025 << 0.6 << 0;
    QTest::newRow("24-bit mono 48000 Hz") << 24 << 1 << 48000 << 0.6 << 0;
    // Neither a gap nor an early end when the event loop stalls for most of the sound.
    QTest::newRow("16-bit stereo 44100 Hz, event loop held up") << 16 << 2 << 44100 << 3.0 << 2500;
}

// Plays a tone of known pitch, length and level and measures all three in the recording of the
// sink.
void tst_EventSound::toneIsHeardAtItsRateWithoutHeaderBytes()
{
    QFETCH(int, bits);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(double, seconds);
    QFETCH(int, busyMs);
    constexpr double kAmplitude = 0.3;
    // A loud chunk between the format and the samples: played, it would stand out.
    const QByteArray loud(400, '\x7f');
    const QString path = WriteFile(m_dir, QStringLiteral("tone.wav"),
                                   CTestTone::File(bits, channels, rate, seconds, kAmplitude, {{"LIST", loud}}));
    const QByteArray heard = PlayAndRecord(path, rate, channels, busyMs);
    QVERIFY(!heard.isEmpty());
    // With the volume at 20 %, 0.3 becomes 0.06. The sound is then taken to last from the first to
    // the last sample above a quarter of that, 0.015.
    const double expected = kAmplitude * QEventAudioOutput::kVolume;
    for (int channel = 0; channel < channels; ++channel) {
        const Heard sound = Listen(heard, channels, channel, rate, expected / 4);
        QVERIFY2(sound.first >= 0, "nothing heard");
        // At the file's own rate the tone keeps its pitch and length.
        QVERIFY2(qAbs(sound.frequency - CTestTone::kFrequency) < 20, qPrintable(QString::number(sound.frequency)));
        // The positions count frames, so dividing by the rate gives seconds. A gap at the end, an
        // early stop or a wrong rate changes this length.
        const double length = double(sound.last - sound.first) / rate;
        QVERIFY2(qAbs(length - seconds) < 0.05, qPrintable(QString::number(length)));
        // At 20 % volume; nothing louder than the tone, so no header or chunk bytes.
        QVERIFY2(qAbs(sound.rms * M_SQRT2 - expected) < expected * 0.1, qPrintable(QString::number(sound.rms)));
        // At the expected 0.06 this allows a peak of 0.069; the loud chunk, played at the same
        // volume, would come close to 0.2.
        QVERIFY2(sound.peak < expected * 1.15, qPrintable(QString::number(sound.peak)));
    }
}

// Plays a sound from the application's resources, so the player has to handle a "qrc:" path as
// well as a file on disk.
void tst_EventSound::builtInSoundPlaysFromTheSkin()
{
    GUI_SKIN::CSkinEntry* skin = GetSkinLibrary();
    QVERIFY(skin);
    const QString path = skin->get_wav_path(0);
    QVERIFY(path.startsWith("qrc:"));
    CWaveFileInfo reader;
    // Cutting three characters turns "qrc:/name" into ":/name", the form in which Qt's file
    // classes open a resource. The player is given the uncut path.
    const CWaveFileInfo::Header* header = reader.GetWaveFileInfo(path.mid(3));
    QVERIFY(header);
    const int rate = int(header->sampleRate);
    const QByteArray heard = PlayAndRecord(path, rate, header->channels);
    // The level of this sound is not known beforehand, so the threshold is low, and only its
    // presence and length are checked.
    const Heard sound = Listen(heard, header->channels, 0, rate, 0.01);
    QVERIFY2(sound.first >= 0, "nothing heard");
    const double seconds = double(header->dataSize) / header->blockAlign / rate;
    // Wider than the tolerance for the test tone, as a recorded sound may begin or end too softly
    // to pass the threshold.
    QVERIFY(qAbs(double(sound.last - sound.first) / rate - seconds) < 0.15);
}

// The latency is passed to the recording of the sink. The rows with 1000 ms give the last samples
// the longest way to go after they have been handed over.
void tst_EventSound::lastSamplesArePlayed_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("latencyMs");
    QTest::newRow("1 s, sink playing at once") << 1.0 << 10;
    // The sink takes the samples a second ahead of playing them: an output stopped once the
    // sink has taken the last ones drops what it has not played yet.
    QTest::newRow("1 s, sink taking a second ahead") << 1.0 << 1000;
    QTest::newRow("3 s, sink taking a second ahead") << 3.0 << 1000;
}

// A tone whose last 0.3 s are softer: the soft end is heard whole. (A recording of the sink's
// monitor may miss the first moments when the sink renders far ahead; the end is what counts.)
void tst_EventSound::lastSamplesArePlayed()
{
    QFETCH(double, seconds);
    QFETCH(int, latencyMs);
    constexpr int kRate = 44100;
    constexpr double kLoud = 0.3;
    constexpr double kSoft = 0.1;
    constexpr double kEndSeconds = 0.3;
    // Both parts add up to the row's length: for 1 s, 0.7 s loud and 0.3 s soft.
    const QByteArray samples =
        CTestTone::Samples(16, 2, kRate, seconds - kEndSeconds, kLoud) + CTestTone::Samples(16, 2, kRate, kEndSeconds, kSoft);
    const QString path = WriteFile(m_dir, QStringLiteral("ending.wav"),
                                   CTestTone::Riff({{"fmt ", CTestTone::FormatBody(1, 2, kRate, 16)}, {"data", samples}}));
    const QByteArray heard = PlayAndRecord(path, kRate, 2, 0, latencyMs);
    QVERIFY(!heard.isEmpty());
    const double volume = QEventAudioOutput::kVolume;
    // At 20 % volume the soft part reaches 0.02 and the loud part 0.06. The thresholds are 0.01,
    // which both pass, and 0.04, which only the loud part passes.
    const Heard all = Listen(heard, 2, 0, kRate, kSoft * volume / 2);
    const Heard loud = Listen(heard, 2, 0, kRate, (kLoud + kSoft) * volume / 2);
    QVERIFY2(all.first >= 0 && loud.first >= 0, "nothing heard");
    // The time from the last loud sample to the last sample heard at all is the length of the soft
    // end. It does not depend on when the recording began.
    const double end = double(all.last - loud.last) / kRate;
    qInfo("the soft end played %.3f s of %.3f s", end, kEndSeconds);
    QVERIFY2(qAbs(end - kEndSeconds) < 0.03, qPrintable(QString::number(end)));
}

// Starts two players on the same file 200 ms apart and checks that neither ends or replaces the
// other.
void tst_EventSound::soundsOverlap()
{
    // Long enough that the first still plays when the second starts, at any load.
    const QString path = WriteFile(m_dir, QStringLiteral("overlap.wav"), CTestTone::File(16, 1, 22050, 4, 0.3));
    QPointer<QEventAudioOutput> first = new QEventAudioOutput(QAudioDeviceInfo::defaultOutputDevice(), path);
    QPointer<QEventAudioOutput> second = new QEventAudioOutput(QAudioDeviceInfo::defaultOutputDevice(), path);
    first->playAndDestory();
    QTest::qWait(200);
    second->playAndDestory();
    QTest::qWait(200);
    // Both play at once, each on its own output.
    QVERIFY(!first.isNull() && !second.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull() && second.isNull(), 30000);
}

// A null byte array means that no file is written, whereas the empty but non-null one of "empty
// file" makes a file of no bytes.
void tst_EventSound::unplayableFilesMakeNoSound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("logged");
    QTest::newRow("empty path") << QString() << QByteArray() << false;
    QTest::newRow("missing file") << QStringLiteral("missing.wav") << QByteArray() << false;
    // QByteArray("") is empty without being null, and the test below relies on that difference.
    QTest::newRow("empty file") << QStringLiteral("empty.wav") << QByteArray("") << true;
    QTest::newRow("not PCM") << QStringLiteral("float.wav")
                             << CTestTone::Riff({{"fmt ", CTestTone::FormatBody(3, 1, 8000, 32)}, {"data", QByteArray(800, '\x40')}})
                             << true;
}

// The recording runs from before the player is constructed, so a click made at construction would
// be caught too.
void tst_EventSound::unplayableFilesMakeNoSound()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, logged);
    QString path;
    if (!name.isEmpty())
        path = bytes.isNull() ? m_dir.filePath(name) : WriteFile(m_dir, name, bytes);
    if (logged)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[CWaveFileInfo::GetWaveFileInfo\\] ERROR - "));
    QVERIFY(m_sink.StartRecording(8000, 1));
    QPointer<QEventAudioOutput> output = new QEventAudioOutput(QAudioDeviceInfo::defaultOutputDevice(), path);
    // Already known after construction: a file that cannot be played gets no output at all.
    QVERIFY(!output->HasOutput());
    // Must be called all the same. With nothing to play, the player still has to delete itself, or
    // it would stay for good.
    output->playAndDestory();
    QTRY_VERIFY(output.isNull());
    // Gives any stray sound time to reach the recording before it is stopped; the threshold of
    // 0.001 is far below the level of a test tone.
    QTest::qWait(200);
    const Heard sound = Listen(m_sink.StopRecording(), 1, 0, 8000, 0.001);
    QCOMPARE(sound.first, -1);
}

// Takes the sink away in the middle of a sound and expects the player to report the error and
// delete itself.
void tst_EventSound::outputThatFailsIsReleased()
{
    // 30 s is well beyond the 10 s waited below, so the player cannot pass by simply reaching the
    // end of its sound.
    const QString path = WriteFile(m_dir, QStringLiteral("long.wav"), CTestTone::File(16, 1, 8000, 30, 0.3));
    QPointer<QEventAudioOutput> output = new QEventAudioOutput(QAudioDeviceInfo::defaultOutputDevice(), path);
    output->playAndDestory();
    QTest::qWait(300);
    // Makes sure that the sound was still playing when the sink went; otherwise the failure path
    // would not be tested.
    QVERIFY(!output.isNull());
    m_sink.Stop();
    // Announced before the wait below, whose event loop lets the slot run. A player that goes
    // without this message fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[QEventAudioOutput::slotFinished\\] ERROR - "));
    QTRY_VERIFY_WITH_TIMEOUT(output.isNull(), 10000);
}

// Gives the test its main() with a Qt application, whose event loop the players need. The
// generated meta-object code follows because the class is declared in this .cpp file.
QTEST_MAIN(tst_EventSound)
#include "tst_EventSound.moc"
