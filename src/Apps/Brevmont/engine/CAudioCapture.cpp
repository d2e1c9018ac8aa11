/*
 * Captures PCM through QAudioInput in pull mode and cuts the byte stream into equal chunks for the
 * sink. Init() must succeed before Start(); from then on readyRead drives slotRecordCaptureData(),
 * which passes the ready byte count to ReadCaptured(). Volume and mute are static and guarded by
 * one mutex, while the input, the buffer and the remainder belong to each object.
 */
#include "CAudioCapture.h"

#include "_IAudioCapture.h"

#include <QAudioInput>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

// A percentage: 50 is applied to the input as 0.5.
int CAudioCapture::m_nVolume = 50;
bool CAudioCapture::m_bMute = false;
QMutex CAudioCapture::m_mtVolume;

CAudioCapture::CAudioCapture() : m_deviceInfo(QAudioDeviceInfo::defaultInputDevice()) {}

CAudioCapture::~CAudioCapture()
{
    if (m_pInput) {
        Stop();
        DeleteInput();
    }
    m_bInitialized = false;
    m_pSink = nullptr;
    m_pContext = nullptr;
}

bool CAudioCapture::Init(unsigned int sampleRate, unsigned int sampleSize, unsigned int channelCount,
                         unsigned int chunkSize, _IAudioCapture* sink, void* context)
{
    DeleteInput();
    m_bInitialized = false;
    m_pSink = nullptr;
    m_pContext = context;

    m_format.setSampleRate(static_cast<int>(sampleRate));
    m_format.setChannelCount(static_cast<int>(channelCount));
    m_format.setSampleSize(static_cast<int>(sampleSize));
    m_format.setSampleType(QAudioFormat::SignedInt);
    m_format.setByteOrder(QAudioFormat::LittleEndian);
    m_format.setCodec(QStringLiteral("audio/pcm"));

    m_deviceInfo = QAudioDeviceInfo::defaultInputDevice();
    // A chunk size of 0 would divide by zero in ReadCaptured(), and one above kBufferSize could
    // never be filled. After a refusal there is no input, so Start() returns false.
    if (chunkSize == 0 || chunkSize > kBufferSize || m_deviceInfo.isNull() || !m_deviceInfo.isFormatSupported(m_format)) {
        m_pContext = nullptr;
        return false;
    }
    if (m_pInputDevice)
        disconnect(m_pInputDevice, &QIODevice::readyRead, this, &CAudioCapture::slotRecordCaptureData);
    m_pInputDevice = nullptr;
    m_nChunkSize = chunkSize;
    m_pInput = new QAudioInput(m_deviceInfo, m_format, this);
    m_pSink = sink;
    m_bInitialized = true;
    // Bytes left over from an earlier format must not lead the first new chunk.
    m_nRemainder = 0;
    m_captureBuffer.resize(kBufferSize);
    return true;
}

bool CAudioCapture::Start()
{
    if (!m_pInput)
        return false;
    m_pInputDevice = m_pInput->start();
    if (!m_pInputDevice)
        return false;
    connect(m_pInputDevice, &QIODevice::readyRead, this, &CAudioCapture::slotRecordCaptureData);
    m_pInput->setVolume(static_cast<float>(GetVolume()) / 100.0f);
    return true;
}

void CAudioCapture::Stop()
{
    if (!m_pInput)
        return;
    // Disconnected before the input stops, so a late readyRead no longer reaches the slot.
    if (m_pInputDevice)
        disconnect(m_pInputDevice, &QIODevice::readyRead, this, &CAudioCapture::slotRecordCaptureData);
    m_pInputDevice = nullptr;
    m_pInput->stop();
}

void CAudioCapture::Destroy()
{
    DeleteInput();
    m_bInitialized = false;
    m_pSink = nullptr;
    m_pContext = nullptr;
}

void CAudioCapture::DeleteInput()
{
    // The device returned by start() belongs to the input and goes with it, so both pointers are
    // cleared together.
    delete m_pInput;
    m_pInput = nullptr;
    m_pInputDevice = nullptr;
}

bool CAudioCapture::IsMuted()
{
    QMutexLocker locker(&m_mtVolume);
    return m_bMute;
}

int CAudioCapture::GetVolume()
{
    QMutexLocker locker(&m_mtVolume);
    return m_nVolume;
}

void CAudioCapture::SetVolume(int volume)
{
    QMutexLocker locker(&m_mtVolume);
    m_nVolume = volume;
    ApplyVolume(volume, false);
}

void CAudioCapture::SetMute(bool mute)
{
    QMutexLocker locker(&m_mtVolume);
    m_bMute = mute;
    // Uses m_nVolume directly: GetVolume() would lock m_mtVolume a second time and deadlock. Only
    // this object's input changes at once; other captures notice the mute through IsMuted() at
    // their next read.
    ApplyVolume(m_nVolume, mute);
}

void CAudioCapture::ApplyVolume(int volume, bool mute)
{
    if (m_pInput)
        m_pInput->setVolume(mute ? 0.0f : static_cast<float>(volume) / 100.0f);
}

void CAudioCapture::slotRecordCaptureData()
{
    if (!m_pInput || !m_pInputDevice)
        return;
    ReadCaptured(m_pInputDevice, m_pInput->bytesReady());
}

void CAudioCapture::ReadCaptured(QIODevice* device, qint64 ready)
{
    if (!device || m_nChunkSize == 0)
        return;
    if (m_captureBuffer.size() < kBufferSize)
        m_captureBuffer.resize(kBufferSize);
    // The remainder is smaller than a chunk, and a chunk is at most 4096 bytes, so there is room
    // for at least one more byte.
    const qint64 wanted = std::min<qint64>(ready, kBufferSize - m_nRemainder);
    const qint64 read = wanted > 0 ? device->read(m_captureBuffer.data() + m_nRemainder, wanted) : 0;
    if (read < 0)
        return;
    const int total = m_nRemainder + static_cast<int>(read);
    // The device has been read by now, so muted input is dropped instead of piling up there.
    if (total == 0 || IsMuted())
        return;
    // With chunks of 1280 bytes, a remainder of 500 and 3000 new bytes, the total is 3500: two
    // chunks go out and 940 bytes stay.
    const int chunks = total / static_cast<int>(m_nChunkSize);
    m_nRemainder = total % static_cast<int>(m_nChunkSize);
    for (int i = 0; i < chunks; ++i) {
        if (m_pSink)
            m_pSink->GetCaptureAudio(m_captureBuffer.data() + i * static_cast<int>(m_nChunkSize), m_nChunkSize,
                                     m_pContext);
    }
    // Moves the remainder to the front, where the next read continues behind it. With no whole
    // chunk, source and destination are the same, which memmove allows.
    std::memmove(m_captureBuffer.data(), m_captureBuffer.data() + chunks * static_cast<int>(m_nChunkSize),
                 static_cast<size_t>(m_nRemainder));
}
