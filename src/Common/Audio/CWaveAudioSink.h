#pragma once

#include "QAudioOutBuffer.h"

#include <QAudio>
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QRecursiveMutex>

class QAudioOutput;

// Plays raw PCM blocks (signed 16-bit by default) on an audio output device,
// with volume, mute and a change of sample format at run time. Without a
// device that supports the format, blocks are only queued.
class CWaveAudioSink : public QObject
{
    Q_OBJECT

public:
    // The default output device unless another (also a null one) is given.
    explicit CWaveAudioSink(const QAudioDeviceInfo& device = QAudioDeviceInfo::defaultOutputDevice());
    ~CWaveAudioSink() override;

    // Asks the sink's thread to switch to this format; the change is skipped
    // when the sample rate is the current one.
    bool ReCreateOutputDevice(int sampleRate, int channels, int sampleSize);
    bool BeginAudioRender(unsigned int, unsigned int, unsigned int);
    void EndAudioRender(bool unused = false);

    bool SetBuffer(const unsigned char* data, unsigned int length);
    void ClearBuffer();
    // Swaps the bytes of every complete pair in place.
    static void SwapAudioData(unsigned char* data, unsigned int length);
    void adjustVol(unsigned char* data, unsigned int length);

    void SetVolume(int percent);
    int GetVolume() const;
    void SetMute(bool muted);
    bool IsMuted() const;

    bool HasOutput() const;
    QAudioFormat Format() const;
    qint64 QueuedBytes() const;

signals:
    void audioStart();
    void signalCreateOutDevice(int sample_rate, int audio_ch, int sample_size);

public slots:
    void slotStateChanged(QAudio::State eState);
    void slotAudioStart();
    void slotCreateOutDevice(int sampleRate, int channels, int sampleSize);

private:
    static QAudioFormat PcmFormat(int sampleRate, int channels, int sampleSize);
    // Creates the output for m_format and starts it on the buffer.
    // The caller holds m_bufferLock (or constructs).
    void StartOutput();
    // The output's volume from the stored volume and mute; the caller holds m_bufferLock.
    void ApplyVolume();

    QAudioDeviceInfo m_device;
    QAudioOutput* m_output = nullptr;
    QAudioFormat m_format;
    QAudioOutBuffer m_buffer;
    QMutex m_renderLock;
    // Guards the output and the format; taken before the render lock.
    mutable QRecursiveMutex m_bufferLock;
    mutable QReadWriteLock m_settingsLock;
    int m_volume = 50;
    bool m_muted = false;
};
