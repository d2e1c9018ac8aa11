#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class CBenchOptions;

// The H.264 clip of the live benchmarks, made by the ffmpeg program: the moving test
// pattern at 25 frames/s without B-frames, a key frame every 2 s; with noise, fresh grain
// on every frame at a camera's bit rate.
class CBenchClip
{
public:
    static constexpr int kFramesPerSecond = 25;
    static constexpr int kKeyFrameSeconds = 2;

    // Makes a clip of that many seconds; the file name's extension picks the container
    // (".mkv", ".h264").
    static bool Make(const QString& path, const CBenchOptions& options, int seconds);
    // Make, saying so on the output, and naming the fault on the error output.
    static bool MakeTold(const QString& path, const CBenchOptions& options, int seconds);
    // Keeps a video clip at the path that holds at least that many frames and makes it with
    // ffmpeg's arguments otherwise; false when the clip made is short. inputOptions read it
    // (as "-f", "h264").
    static bool MakeChecked(const QStringList& arguments, const QString& path, int frames,
                            const QStringList& inputOptions = {});
    // Runs ffmpeg with the arguments and the output path to its end, however long a busy
    // machine takes; false when it failed.
    static bool RunFfmpeg(const QStringList& arguments, const QString& path);
    // Bits per second a camera spends on that picture size at 25 frames/s.
    static int CameraBitRate(const QSize& size);
    // The file's bits per second over that many seconds.
    static double BitRate(const QString& path, int seconds);
};
