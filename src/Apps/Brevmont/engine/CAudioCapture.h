#pragma once

#include "CMessageSender.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QByteArray>
#include <QMutex>
#include <QObject>

class QAudioInput;
class QIODevice;
class _IAudioCapture;

// Reads signed 16-bit PCM from the default audio input and hands it to a sink
// in chunks of a fixed size. Volume and mute are shared by every capture object.
class CAudioCapture : public QObject, public CMessageSender
{
    Q_OBJECT

public:
    CAudioCapture();
    ~CAudioCapture() override;

    // False when the default input device does not support the format.
    bool Init(unsigned int sampleRate, unsigned int sampleSize, unsigned int channelCount, unsigned int chunkSize,
              _IAudioCapture* sink, void* context);
    bool Start();
    void Stop();
    void Destroy();

    static bool IsMuted();
    static int GetVolume();
    void SetVolume(int volume);
    void SetMute(bool mute);

public slots:
    void slotRecordCaptureData();

protected:
    // Reads what the device has ready behind the remainder and hands every whole
    // chunk to the sink; the bytes that make no whole chunk wait for the next read.
    void ReadCaptured(QIODevice* device, qint64 ready);

    unsigned int m_nChunkSize = 0;
    void* m_pContext = nullptr;
    _IAudioCapture* m_pSink = nullptr;

private:
    static constexpr int kBufferSize = 4096;

    void DeleteInput();
    void ApplyVolume(int volume, bool mute);

    QAudioFormat m_format;
    QIODevice* m_pInputDevice = nullptr;
    QAudioInput* m_pInput = nullptr;
    QAudioDeviceInfo m_deviceInfo;
    QByteArray m_captureBuffer;
    bool m_bInitialized = false;
    int m_nRemainder = 0;

    static int m_nVolume;
    static bool m_bMute;
    static QMutex m_mtVolume;
};
