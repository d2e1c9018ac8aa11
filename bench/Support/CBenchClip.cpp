/*
 * Builds ffmpeg's arguments for a test clip, runs ffmpeg as a child process and counts the packets
 * of the result before accepting it. Make works out the arguments and the frame count from the
 * options, and MakeChecked skips the encoding when the file at the path already holds enough.
 * Nothing is kept in memory between calls; the clip on disk is what carries over.
 */
#include "CBenchClip.h"

#include "CBenchOptions.h"
#include "CTestMediaClip.h"

#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace {

// About 6 Mbit/s for 1080p25, what cameras commonly send.
constexpr double kCameraBitsPerPixel = 0.12;

} // namespace

bool CBenchClip::MakeTold(const QString& path, const CBenchOptions& options, int seconds)
{
    std::printf("making a %d s clip, %s ...\n", seconds, qPrintable(options.ClipText()));
    std::fflush(stdout);
    if (Make(path, options, seconds))
        return true;
    std::fprintf(stderr, "ffmpeg could not make the clip\n");
    return false;
}

bool CBenchClip::Make(const QString& path, const CBenchOptions& options, int seconds)
{
    const QString size = QStringLiteral("%1x%2").arg(options.size.width()).arg(options.size.height());
    QStringList arguments = {"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=%1:rate=%2").arg(size).arg(kFramesPerSecond),
                             "-t", QString::number(seconds), "-pix_fmt", "yuv420p", "-c:v", "libx264", "-preset",
                             "veryfast", "-bf", "0", "-g", QString::number(kKeyFrameSeconds * kFramesPerSecond)};
    // Target rate, ceiling and buffer all get the same figure, 6220800 bit/s at 1920x1080, which
    // holds the hard-to-compress grain near a camera's rate.
    if (options.noise) {
        const QString rate = QString::number(CameraBitRate(options.size));
        arguments << "-vf" << "noise=alls=16:allf=t" << "-b:v" << rate << "-maxrate" << rate << "-bufsize" << rate;
    }
    return MakeChecked(arguments, path, seconds * kFramesPerSecond);
}

bool CBenchClip::MakeChecked(const QStringList& arguments, const QString& path, int frames,
                             const QStringList& inputOptions)
{
    // Only the frame count is compared, not picture size or grain, so a path must stand for one
    // set of arguments.
    if (QFileInfo::exists(path) && CTestMediaClip::Packets(path, inputOptions).size() >= frames)
        return true;
    if (!RunFfmpeg(arguments, path))
        return false;
    const int made = CTestMediaClip::Packets(path, inputOptions).size();
    if (made < frames)
        std::fprintf(stderr, "the clip %s holds %d frames, not %d\n", qPrintable(path), made, frames);
    return made >= frames;
}

bool CBenchClip::RunFfmpeg(const QStringList& arguments, const QString& path)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-nostdin", "-y"}
                                                + arguments + QStringList{path});
    // -1 waits without a time limit; an ffmpeg that could not be started gives false here too.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

int CBenchClip::CameraBitRate(const QSize& size)
{
    // The product starts with a double, so it is not worked out in int.
    return int(kCameraBitsPerPixel * size.width() * size.height() * kFramesPerSecond);
}

double CBenchClip::BitRate(const QString& path, int seconds)
{
    return seconds > 0 ? double(QFileInfo(path).size()) * 8 / seconds : 0;
}
