#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One media file as the ffprobe and ffmpeg programs read it.
class CMp4Probe
{
public:
    struct Track {
        int index = -1;
        QString type;        // "video" or "audio"
        QString codec;
        QString profile;
        QString timeBase;
        int width = 0;
        int height = 0;
        int sampleRate = 0;
        int channels = 0;
        int readFrames = -1; // decoded frames
        double duration = 0; // seconds, as the container gives it
    };
    struct Packet {
        qint64 pts = 0;
        qint64 dts = 0;
        double ptsTime = 0;
        double durationTime = 0;
        bool key = false;
    };

    // Runs ffprobe on the file (tracks, packets, decoded frame counts); false when it fails.
    bool Load(const QString& path);
    // The first track of the type; an empty track (index -1) when there is none.
    Track TrackOf(const QString& type) const;
    QVector<Packet> PacketsOf(const QString& type) const;

    // "ffmpeg -xerror" decodes the whole file without an error.
    static bool DecodesCleanly(const QString& path);
    // The MD5 of every decoded video frame, in order (ffmpeg -f framemd5).
    static QStringList VideoFrameHashes(const QString& path, const QStringList& inputOptions = {});
    // Video frames that decode, errors tolerated (a file cut short).
    static int DecodableVideoFrames(const QString& path);
    // The audio decoded to signed 16-bit mono at the rate.
    static QVector<qint16> AudioSamples(const QString& path, int sampleRate);
    // The frequency, in steps of 10 Hz, where the samples have the most energy.
    static int PeakFrequency(const QVector<qint16>& samples, int sampleRate);

private:
    QVector<Track> m_tracks;
    QVector<QPair<int, Packet>> m_packets;
};
