/*
 * Loads a WAVE file into memory at construction, converts it to float samples and plays them on
 * the given output device. Any failure while loading leaves the sample buffer empty, and starting
 * then fails without opening an output. A sound can be played repeatedly on an object its owner
 * keeps, or once on an object that deletes itself when playback ends, cannot start or overruns its
 * time.
 */
#include "QEventAudioOutput.h"

#include "CPcmConverter.h"
#include "CPulsePlayback.h"
#include "CWaveFileInfo.h"

#include <QFile>
#include <QTimer>

namespace {

QAudioFormat FormatOf(const CWaveFileInfo::Header& header)
{
    QAudioFormat format;
    format.setSampleRate(int(header.sampleRate));
    format.setChannelCount(header.channels);
    format.setSampleSize(header.bitsPerSample);
    // WAVE stores 8-bit samples unsigned, wider ones signed.
    format.setSampleType(header.bitsPerSample == 8 ? QAudioFormat::UnSignedInt : QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

// The samples the output plays: 32-bit float at the file's rate and channels.
QAudioFormat FloatOf(QAudioFormat format)
{
    format.setSampleSize(32);
    format.setSampleType(QAudioFormat::Float);
    return format;
}

// A moved-in array is changed in place; a shared one is detached by data(), so other holders keep
// their samples.
QByteArray Scaled(QByteArray samples, qreal volume)
{
    float* sample = reinterpret_cast<float*>(samples.data());
    for (int i = 0; i < samples.size() / int(sizeof(float)); ++i)
        sample[i] = float(sample[i] * volume);
    return samples;
}

} // namespace

QEventAudioOutput::QEventAudioOutput(QAudioDeviceInfo device, QString path, QObject* parent)
    : QObject(parent),
      m_strPath(std::move(path)),
      m_device(std::move(device))
{
    Prepare();
}

QEventAudioOutput::~QEventAudioOutput()
{
    delete m_pPlayback;
}

void QEventAudioOutput::Prepare()
{
    // Without a device there is nothing to play on.
    if (m_strPath.isEmpty() || m_device.isNull())
        return;
    QString path = m_strPath;
    // Turns a resource URL into the form QFile opens: "qrc:/a.wav" becomes ":/a.wav".
    if (path.startsWith(QLatin1String("qrc")))
        path.remove(0, 3);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    CWaveFileInfo reader(path.toStdString());
    const CWaveFileInfo::Header* header = reader.GetWaveFileInfo(path);
    if (!header)
        return;
    m_format = FormatOf(*header);
    QByteArray samples;
    // A short read counts as a failure too, so a truncated file is not played in part.
    if (!file.seek(header->dataOffset) || (samples = file.read(header->dataSize)).size() != header->dataSize) {
        qWarning("[QEventAudioOutput::Prepare] ERROR - %s: the samples cannot be read", qUtf8Printable(path));
        return;
    }
    CPcmConverter::Convert(samples, m_format, FloatOf(m_format), m_samples);
}

qint64 QEventAudioOutput::DurationMs() const
{
    // durationForBytes gives microseconds. At 48000 Hz in stereo a float frame takes 8 bytes, so
    // 384000 bytes are 1000000 µs, or 1000 ms.
    return FloatOf(m_format).durationForBytes(int(m_samples.size())) / 1000;
}

bool QEventAudioOutput::Start()
{
    // The earlier playback object is replaced, so another play() starts from the first sample.
    delete m_pPlayback;
    m_pPlayback = nullptr;
    if (m_samples.isEmpty())
        return false;
    m_pPlayback = new CPulsePlayback();
    // Connected before Start so that an early end is not missed.
    connect(m_pPlayback, &CPulsePlayback::finished, this, &QEventAudioOutput::slotFinished);
    if (m_pPlayback->Start(m_device.deviceName(), m_format.sampleRate(), m_format.channelCount(), m_samples))
        return true;
    qWarning("[QEventAudioOutput::Start] ERROR - %s: the output %s takes no sound", qUtf8Printable(m_strPath),
             qUtf8Printable(m_device.deviceName()));
    delete m_pPlayback;
    m_pPlayback = nullptr;
    return false;
}

// The object must be on the heap, and the caller must not rely on it afterwards. Call it once: the
// volume is applied to the stored samples themselves.
void QEventAudioOutput::playAndDestory()
{
    m_bDeleteWhenEnded = true;
    // The object goes once played, so its samples are scaled where they are.
    m_samples = Scaled(std::move(m_samples), kVolume);
    if (!Start()) {
        deleteLater();
        return;
    }
    m_pEndTimer = new QTimer(this);
    m_pEndTimer->setSingleShot(true);
    connect(m_pEndTimer, &QTimer::timeout, this, &QEventAudioOutput::slotNeverEnded);
    // Fallback for an output that never reports its end; the timer is a child and goes with the
    // object.
    m_pEndTimer->start(int(DurationMs() + kEndGraceMs));
}

void QEventAudioOutput::play()
{
    Start();
}

void QEventAudioOutput::slotFinished(bool played, const QString& failure)
{
    if (!played)
        qWarning("[QEventAudioOutput::slotFinished] ERROR - %s: the output failed (%s)", qUtf8Printable(m_strPath),
                 qUtf8Printable(failure));
    // Applies to failed playback as well; after play() the object stays for its owner.
    if (m_bDeleteWhenEnded)
        deleteLater();
}

void QEventAudioOutput::slotNeverEnded()
{
    qWarning("[QEventAudioOutput::slotNeverEnded] ERROR - %s: the output never ended", qUtf8Printable(m_strPath));
    deleteLater();
}
