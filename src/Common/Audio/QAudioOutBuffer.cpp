#include "QAudioOutBuffer.h"

#include <cstring>

namespace {
// Dropping whole 4-byte units keeps 16-bit mono and stereo frames aligned.
constexpr qint64 kDropUnit = 4;
}

QAudioOutBuffer::QAudioOutBuffer(qint64 maxQueued)
    : m_maxQueued(qMax(maxQueued, kDropUnit))
{
}

void QAudioOutBuffer::start()
{
    // Unbuffered: every read of the output reaches readData with its own size.
    open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void QAudioOutBuffer::stop()
{
    close();
}

void QAudioOutBuffer::clearBuffer()
{
    QWriteLocker locker(&m_lock);
    m_queue.clear();
}

bool QAudioOutBuffer::isSequential() const
{
    return true;
}

qint64 QAudioOutBuffer::bytesAvailable() const
{
    QReadLocker locker(&m_lock);
    return m_queue.size() + QIODevice::bytesAvailable();
}

qint64 QAudioOutBuffer::readData(char* data, qint64 maxSize)
{
    if (!data || maxSize <= 0)
        return 0;
    QWriteLocker locker(&m_lock);
    if (m_queue.size() > maxSize) {
        std::memcpy(data, m_queue.constData(), static_cast<size_t>(maxSize));
        m_queue.remove(0, static_cast<int>(maxSize));
    } else {
        std::memset(data, 0, static_cast<size_t>(maxSize));
    }
    return maxSize;
}

qint64 QAudioOutBuffer::writeData(const char* data, qint64 size)
{
    if (!data || size <= 0)
        return 0;
    QWriteLocker locker(&m_lock);
    if (size >= m_maxQueued) {
        // Only the newest audio of the block fits.
        const qint64 keep = m_maxQueued - m_maxQueued % kDropUnit;
        m_queue = QByteArray(data + size - keep, static_cast<int>(keep));
        return size;
    }
    m_queue.append(data, static_cast<int>(size));
    const qint64 excess = m_queue.size() - m_maxQueued;
    if (excess > 0)
        m_queue.remove(0, static_cast<int>((excess + kDropUnit - 1) / kDropUnit * kDropUnit));
    return size;
}
