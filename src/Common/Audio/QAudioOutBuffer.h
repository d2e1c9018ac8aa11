#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QReadWriteLock>

// The queue an audio output pulls from: every read is answered in full, with
// queued audio once more than one read's worth is queued, else with silence.
// The queue is bounded: the oldest audio is dropped beyond the bound.
class QAudioOutBuffer : public QIODevice
{
public:
    // About two seconds of 48 kHz stereo 16-bit audio.
    static constexpr qint64 kDefaultMaxQueued = 384000;

    explicit QAudioOutBuffer(qint64 maxQueued = kDefaultMaxQueued);

    void start();
    void stop();
    void clearBuffer();

    bool isSequential() const override;
    qint64 bytesAvailable() const override;
    qint64 readData(char* data, qint64 maxSize) override;
    // Appends the block once; callable while the device is closed.
    qint64 writeData(const char* data, qint64 size) override;

private:
    const qint64 m_maxQueued;
    QByteArray m_queue;
    mutable QReadWriteLock m_lock;
};
