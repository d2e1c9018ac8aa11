/*
 * Fills a clip with coded access units, read from an existing elementary stream or from one that
 * ffmpeg encodes first. Make only produces the file and then hands it to Load, so both ways end in
 * the same demuxing loop and the same checks. A failed load leaves the clip without units.
 */
#include "CRecorderClip.h"

#include <QProcess>

extern "C" {
#include <libavformat/avformat.h>
}

bool CRecorderClip::Load(const QString& path)
{
    m_units.clear();
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return false;
    bool ok = avformat_find_stream_info(context, nullptr) >= 0 && context->nb_streams > 0;
    if (ok) {
        const AVCodecParameters* parameters = context->streams[0]->codecpar;
        // Any other codec makes ok false: the read loop is skipped and the load fails, though
        // codec and picture size are overwritten all the same.
        ok = parameters->codec_id == AV_CODEC_ID_H264 || parameters->codec_id == AV_CODEC_ID_HEVC;
        m_codec = parameters->codec_id == AV_CODEC_ID_HEVC ? H265 : H264;
        m_width = parameters->width;
        m_height = parameters->height;
    }
    AVPacket* packet = av_packet_alloc();
    while (ok && packet && av_read_frame(context, packet) >= 0) {
        m_units.append({QByteArray(reinterpret_cast<const char*>(packet->data), packet->size),
                        (packet->flags & AV_PKT_FLAG_KEY) != 0});
        // The bytes were copied into the unit above, so the packet's buffer has to be released
        // here, before the next read reuses the packet.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&context);
    return ok && !m_units.isEmpty();
}

bool CRecorderClip::Make(const QString& path, Codec codec, int width, int height, int frames, int frameRate, int gop)
{
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    QStringList arguments{"-hide_banner", "-loglevel", "error", "-nostdin", "-y",
                          "-f", "lavfi", "-i", QStringLiteral("testsrc2=size=%1:rate=%2").arg(size).arg(frameRate),
                          "-frames:v", QString::number(frames), "-bf", "0", "-g", QString::number(gop),
                          "-pix_fmt", "yuv420p"};
    if (codec == H264)
        arguments << "-c:v" << "libx264" << "-preset" << "veryfast" << "-f" << "h264";
    else
        arguments << "-c:v" << "libx265" << "-preset" << "veryfast" << "-x265-params" << "log-level=error:bframes=0"
                  << "-f" << "hevc";
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments << path);
    // waitForFinished also returns false when ffmpeg cannot be started, so a machine without the
    // program ends here, as does a run of over 120 seconds.
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        qWarning("ffmpeg failed: %s", ffmpeg.readAllStandardError().constData());
        return false;
    }
    return Load(path);
}
