#include "CTestMediaClip.h"

#include <QProcess>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdlib>

namespace {

bool RunFfmpeg(const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                              QStringLiteral("-nostdin"), QStringLiteral("-y")}
                      + arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("ffmpeg failed: %s", process.readAllStandardError().constData());
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

} // namespace

bool CTestMediaClip::Make(const QStringList& arguments, const QString& path)
{
    return RunFfmpeg(arguments + QStringList{path}, nullptr);
}

QVector<QByteArray> CTestMediaClip::Packets(const QString& path, const QStringList& inputOptions,
                                            QVector<bool>* keyFlags)
{
    QVector<QByteArray> packets;
    AVDictionary* options = nullptr;
    const AVInputFormat* format = nullptr;
    for (int i = 0; i + 1 < inputOptions.size(); i += 2) {
        if (inputOptions[i] == QLatin1String("-f"))
            format = av_find_input_format(inputOptions[i + 1].toUtf8().constData());
        else
            av_dict_set(&options, inputOptions[i].mid(1).toUtf8().constData(), inputOptions[i + 1].toUtf8().constData(), 0);
    }
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, path.toUtf8().constData(), format, &options) < 0) {
        av_dict_free(&options);
        return packets;
    }
    av_dict_free(&options);
    AVPacket* packet = av_packet_alloc();
    while (packet && av_read_frame(context, packet) >= 0) {
        packets.append(QByteArray(reinterpret_cast<const char*>(packet->data), packet->size));
        if (keyFlags)
            keyFlags->append((packet->flags & AV_PKT_FLAG_KEY) != 0);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&context);
    return packets;
}

QByteArray CTestMediaClip::Decode(const QString& path, const QStringList& inputOptions, const QStringList& outputOptions)
{
    QByteArray output;
    RunFfmpeg(inputOptions + QStringList{QStringLiteral("-i"), path} + outputOptions + QStringList{QStringLiteral("-")},
              &output);
    return output;
}

double CTestMediaClip::MeanAbsoluteDifference(const unsigned char* a, const unsigned char* b, int count)
{
    if (count <= 0)
        return 0;
    long long sum = 0;
    for (int i = 0; i < count; ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return double(sum) / count;
}
