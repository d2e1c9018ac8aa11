#pragma once

#include <QAudio>
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QBuffer>
#include <QFile>
#include <QObject>
#include <QString>

class QAudioOutput;
class QTimer;

// Plays the samples of one PCM WAVE file once, at 20 % volume, on an output device; made
// per event sound. Samples in a format the device lacks are converted first.
class QEventAudioOutput : public QObject
{
    Q_OBJECT

public:
    static constexpr qreal kVolume = 0.2;
    // Files whose samples exceed this are refused.
    static constexpr qint64 kMaxDataBytes = 32 * 1024 * 1024;
    // Beyond the sound's own length: an output still not idle by then is released.
    static constexpr int kIdleGraceMs = 5000;
    // The output buffers up to this much of a sound ahead, so that a busy event loop leaves
    // no gap in it.
    static constexpr qint64 kBufferedUs = 4000000;

    // A path starting with "qrc" names the Qt resource that follows (qrc:/x is :/x).
    QEventAudioOutput(QAudioDeviceInfo device, QString path, QObject* parent = nullptr);
    ~QEventAudioOutput() override;

    // Starts the sound; the object deletes itself once played or failed, at once when it cannot play.
    void playAndDestory();
    // Starts the sound at full volume; the object stays.
    void play();

    bool HasOutput() const { return m_pOutput != nullptr; }
    QAudioFormat GetFormat() const { return m_format; }

private slots:
    void slotStateChanged(QAudio::State state);
    void slotNeverIdle();
    // Deletes the object once the output went idle with every sample handed to it.
    void slotIdle();

private:
    void Prepare();
    // The playing length of the samples in milliseconds.
    qint64 DurationMs() const;

    QFile m_file;
    QString m_strPath;
    QAudioFormat m_format;
    QAudioOutput* m_pOutput = nullptr;
    QAudioDeviceInfo m_device;
    QBuffer m_samples;
    QTimer* m_pIdleTimer = nullptr;
};
