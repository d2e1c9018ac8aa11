#pragma once

#include <QSize>
#include <QString>

class CBenchOptions;

// The H.264 clip of the live benchmarks, made by the ffmpeg program: the moving test
// pattern at 25 frames/s without B-frames, a key frame every 2 s; with noise, fresh grain
// on every frame at a camera's bit rate.
class CBenchClip
{
public:
    static constexpr int kFramesPerSecond = 25;

    // Makes a clip of that many seconds; the file name's extension picks the container
    // (".mkv", ".h264").
    static bool Make(const QString& path, const CBenchOptions& options, int seconds);
    // Bits per second a camera spends on that picture size at 25 frames/s.
    static int CameraBitRate(const QSize& size);
    // The file's bits per second over that many seconds.
    static double BitRate(const QString& path, int seconds);
};
