#pragma once

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>

class CPulsePlayback;
class QTimer;

// Plays the samples of one PCM WAVE file once, at 20 % volume, on an output device; made
// per event sound. The object ends once the device has played every sample, or failed.
class QEventAudioOutput : public QObject
{
    Q_OBJECT

public:
    static constexpr qreal kVolume = 0.2;
    // Beyond the sound's own length: an output that has not ended by then is released.
    static constexpr int kEndGraceMs = 5000;

    // A path starting with "qrc" names the Qt resource that follows (qrc:/x is :/x).
    QEventAudioOutput(QAudioDeviceInfo device, QString path, QObject* parent = nullptr);
    ~QEventAudioOutput() override;

    // Starts the sound; the object deletes itself once played or failed, at once when it cannot play.
    void playAndDestory();
    // Starts the sound at full volume; the object stays.
    void play();

    bool HasOutput() const { return !m_samples.isEmpty(); }
    // The format of the file's samples.
    QAudioFormat GetFormat() const { return m_format; }

private slots:
    void slotFinished(bool played, const QString& failure);
    void slotNeverEnded();

private:
    void Prepare();
    // Plays the samples as they are; false when the device takes none.
    bool Start();
    // The playing length of the samples in milliseconds.
    qint64 DurationMs() const;

    QString m_strPath;
    QAudioFormat m_format;
    QAudioDeviceInfo m_device;
    // The samples as 32-bit floats, at the file's rate and channels.
    QByteArray m_samples;
    CPulsePlayback* m_pPlayback = nullptr;
    QTimer* m_pEndTimer = nullptr;
    bool m_bDeleteWhenEnded = false;
};
