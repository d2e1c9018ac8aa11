#include "CWaveAudioSink.h"

#include <QAudioOutput>
#include <QDebug>

CWaveAudioSink::CWaveAudioSink(const QAudioDeviceInfo& device)
    : m_device(device)
    , m_format(PcmFormat(8000, 1, 16))
{
    if (m_device.isNull() || !m_device.isFormatSupported(m_format)) {
        qDebug("[CWaveAudioSink::CWaveAudioSink] ERROR - no output device for 8000 Hz mono 16-bit PCM");
        return;
    }
    connect(this, &CWaveAudioSink::audioStart, this, &CWaveAudioSink::slotAudioStart);
    connect(this, &CWaveAudioSink::signalCreateOutDevice, this, &CWaveAudioSink::slotCreateOutDevice,
            Qt::QueuedConnection);
    StartOutput();
}

CWaveAudioSink::~CWaveAudioSink()
{
    EndAudioRender();
}

bool CWaveAudioSink::ReCreateOutputDevice(int sampleRate, int channels, int sampleSize)
{
    emit signalCreateOutDevice(sampleRate, channels, sampleSize);
    return true;
}

bool CWaveAudioSink::BeginAudioRender(unsigned int, unsigned int, unsigned int)
{
    return true;
}

void CWaveAudioSink::EndAudioRender(bool)
{
    {
        QMutexLocker buffer(&m_bufferLock);
        QMutexLocker locker(&m_renderLock);
        if (m_output) {
            m_output->stop();
            delete m_output;
            m_output = nullptr;
        }
        m_buffer.stop();
    }
    m_buffer.clearBuffer();
}

bool CWaveAudioSink::SetBuffer(const unsigned char* data, unsigned int length)
{
    QMutexLocker locker(&m_bufferLock);
    m_buffer.writeData(reinterpret_cast<const char*>(data), length);
    if (m_output && m_output->state() != QAudio::ActiveState)
        emit audioStart();
    return true;
}

void CWaveAudioSink::ClearBuffer()
{
    m_buffer.clearBuffer();
}

void CWaveAudioSink::SwapAudioData(unsigned char* data, unsigned int length)
{
    if (!data)
        return;
    for (unsigned int i = 0; i + 1 < length; i += 2)
        std::swap(data[i], data[i + 1]);
}

void CWaveAudioSink::adjustVol(unsigned char*, unsigned int)
{
}

void CWaveAudioSink::SetVolume(int percent)
{
    {
        QWriteLocker locker(&m_settingsLock);
        m_volume = percent;
    }
    QMutexLocker locker(&m_bufferLock);
    ApplyVolume();
}

int CWaveAudioSink::GetVolume() const
{
    QReadLocker locker(&m_settingsLock);
    return m_volume;
}

void CWaveAudioSink::SetMute(bool muted)
{
    {
        QWriteLocker locker(&m_settingsLock);
        m_muted = muted;
    }
    QMutexLocker locker(&m_bufferLock);
    ApplyVolume();
}

bool CWaveAudioSink::IsMuted() const
{
    QReadLocker locker(&m_settingsLock);
    return m_muted;
}

bool CWaveAudioSink::HasOutput() const
{
    QMutexLocker locker(&m_bufferLock);
    return m_output != nullptr;
}

QAudioFormat CWaveAudioSink::Format() const
{
    QMutexLocker locker(&m_bufferLock);
    return m_format;
}

qint64 CWaveAudioSink::QueuedBytes() const
{
    return m_buffer.bytesAvailable();
}

void CWaveAudioSink::slotStateChanged(QAudio::State eState)
{
    qDebug() << "[CWaveAudioSink::slotStateChanged] INFO - state" << eState;
}

void CWaveAudioSink::slotAudioStart()
{
    QMutexLocker locker(&m_bufferLock);
    if (!m_output)
        return;
    m_output->reset();
    m_output->start(&m_buffer);
}

void CWaveAudioSink::slotCreateOutDevice(int sampleRate, int channels, int sampleSize)
{
    QMutexLocker locker(&m_bufferLock);
    if (m_output && m_output->format().sampleRate() == sampleRate)
        return;
    const QAudioFormat format = PcmFormat(sampleRate, channels, sampleSize);
    if (!m_device.isFormatSupported(format)) {
        qDebug("[CWaveAudioSink::slotCreateOutDevice] ERROR - %d Hz, %d channels, %d bits not supported", sampleRate,
               channels, sampleSize);
        return;
    }
    m_format = format;
    if (m_output)
        EndAudioRender();
    StartOutput();
}

QAudioFormat CWaveAudioSink::PcmFormat(int sampleRate, int channels, int sampleSize)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleSize(sampleSize);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

void CWaveAudioSink::StartOutput()
{
    m_output = new QAudioOutput(m_device, m_format);
    connect(m_output, &QAudioOutput::stateChanged, this, &CWaveAudioSink::slotStateChanged);
    ApplyVolume();
    m_buffer.start();
    m_output->start(&m_buffer);
}

void CWaveAudioSink::ApplyVolume()
{
    QReadLocker locker(&m_settingsLock);
    if (m_output)
        m_output->setVolume(m_muted ? 0.0 : m_volume / 100.0);
}
