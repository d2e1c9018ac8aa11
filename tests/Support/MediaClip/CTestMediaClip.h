#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// A media file made by the ffmpeg program in a folder of the caller, and what
// FFmpeg itself reads from it.
class CTestMediaClip
{
public:
    // Runs ffmpeg with the arguments and the output file; false when it fails.
    static bool Make(const QStringList& arguments, const QString& path);
    // The file's packets as the FFmpeg demuxer splits them (access units), with the
    // demuxer's key-frame flag of each when asked.
    static QVector<QByteArray> Packets(const QString& path, const QStringList& inputOptions = {},
                                       QVector<bool>* keyFlags = nullptr);
    // FFmpeg's own decode of the file, converted by the ffmpeg program.
    static QByteArray Decode(const QString& path, const QStringList& inputOptions, const QStringList& outputOptions);
    static double MeanAbsoluteDifference(const unsigned char* a, const unsigned char* b, int count);
};
