#include "QEventAudioOutput.h"

#include "CPcmConverter.h"
#include "CWaveFileInfo.h"

#include <QAudioOutput>
#include <QCoreApplication>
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
    // Stopping the output runs a nested event loop: a deleteLater of this object still pending
    // there would delete it a second time, and the idle timer would post one anew.
    if (m_pIdleTimer)
        m_pIdleTimer->stop();
    QCoreApplication::removePostedEvents(this, QEvent::DeferredDelete);
    if (m_file.isOpen())
        m_file.close();
    if (m_pOutput) {
        m_pOutput->disconnect(this);
        m_pOutput->stop();
        delete m_pOutput;
    }
}

void QEventAudioOutput::Prepare()
{
    // Without a device there is nothing to play on (and no format to convert to).
    if (m_strPath.isEmpty() || m_device.isNull())
        return;
    QString path = m_strPath;
    if (path.startsWith(QLatin1String("qrc")))
        path.remove(0, 3);
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return;
    CWaveFileInfo reader(path.toStdString());
    const CWaveFileInfo::Header* header = reader.GetWaveFileInfo(path);
    if (!header)
        return;
    if (header->dataSize > kMaxDataBytes) {
        qWarning("[QEventAudioOutput::Prepare] ERROR - %s: %lld bytes of samples are too many", qUtf8Printable(path),
                 header->dataSize);
        return;
    }
    m_format = FormatOf(*header);
    QByteArray samples;
    if (!m_file.seek(header->dataOffset) || (samples = m_file.read(header->dataSize)).size() != header->dataSize) {
        qWarning("[QEventAudioOutput::Prepare] ERROR - %s: the samples cannot be read", qUtf8Printable(path));
        return;
    }
    if (!m_device.isFormatSupported(m_format)) {
        const QAudioFormat nearest = m_device.nearestFormat(m_format);
        QByteArray converted;
        if (!CPcmConverter::Convert(samples, m_format, nearest, converted))
            return;
        m_format = nearest;
        samples = converted;
    }
    m_samples.setData(samples);
    if (!m_samples.open(QIODevice::ReadOnly))
        return;
    m_pOutput = new QAudioOutput(m_device, m_format, this);
}

qint64 QEventAudioOutput::DurationMs() const
{
    return m_format.durationForBytes(int(m_samples.size())) / 1000;
}

void QEventAudioOutput::playAndDestory()
{
    if (!m_pOutput) {
        deleteLater();
        return;
    }
    m_pOutput->setVolume(kVolume);
    m_pOutput->setBufferSize(m_format.bytesForDuration(kBufferedUs));
    connect(m_pOutput, &QAudioOutput::stateChanged, this, &QEventAudioOutput::slotStateChanged, Qt::DirectConnection);
    m_pOutput->start(&m_samples);
    m_pIdleTimer = new QTimer(this);
    m_pIdleTimer->setSingleShot(true);
    connect(m_pIdleTimer, &QTimer::timeout, this, &QEventAudioOutput::slotNeverIdle);
    m_pIdleTimer->start(int(DurationMs() + kIdleGraceMs));
    // An output that failed at once reports no change of state.
    if (m_pOutput->state() == QAudio::StoppedState)
        slotStateChanged(QAudio::StoppedState);
}

void QEventAudioOutput::play()
{
    if (!m_pOutput)
        return;
    disconnect(m_pOutput, &QAudioOutput::stateChanged, this, &QEventAudioOutput::slotStateChanged);
    m_pOutput->start(&m_samples);
}

void QEventAudioOutput::slotStateChanged(QAudio::State state)
{
    // Reported on the audio thread too: the samples are looked at on this object's own.
    if (state == QAudio::IdleState) {
        QMetaObject::invokeMethod(this, &QEventAudioOutput::slotIdle, Qt::QueuedConnection);
        return;
    }
    if (state == QAudio::StoppedState && m_pOutput->error() != QAudio::NoError) {
        qWarning("[QEventAudioOutput::slotStateChanged] ERROR - %s: the output failed (%d)", qUtf8Printable(m_strPath),
                 int(m_pOutput->error()));
        deleteLater();
    }
}

void QEventAudioOutput::slotIdle()
{
    // Idle before the end is an underrun: the output goes on with the next samples.
    if (m_samples.atEnd() && m_pOutput->state() == QAudio::IdleState)
        deleteLater();
}

void QEventAudioOutput::slotNeverIdle()
{
    qWarning("[QEventAudioOutput::slotNeverIdle] ERROR - %s: the output never went idle", qUtf8Printable(m_strPath));
    deleteLater();
}
