/*
 * Makes and decodes clips by running the ffmpeg program, and lists a file's packets in process
 * through CTestPacketReader. Both program runs pass through one helper, which puts shared options
 * first and counts a time-out, a crash or a non-zero exit code as failure. Nothing is kept between
 * calls.
 */
#include "CTestMediaClip.h"

#include "CTestPacketReader.h"

#include <QProcess>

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
    // The reader reuses its packet on the next step, so the bytes are copied out here before the
    // loop moves on.
    for (CTestPacketReader reader(path, inputOptions); reader.Next();) {
        packets.append(QByteArray(reinterpret_cast<const char*>(reader.Data()), reader.Size()));
        if (keyFlags)
            keyFlags->append(reader.IsKey());
    }
    return packets;
}

QByteArray CTestMediaClip::Decode(const QString& path, const QStringList& inputOptions, const QStringList& outputOptions)
{
    QByteArray output;
    // The helper fills the output after a successful run, so a failure shows as an empty result.
    // The "-" sends the result to standard output.
    RunFfmpeg(inputOptions + QStringList{QStringLiteral("-i"), path} + outputOptions + QStringList{QStringLiteral("-")},
              &output);
    return output;
}

double CTestMediaClip::MeanAbsoluteDifference(const unsigned char* a, const unsigned char* b, int count)
{
    if (count <= 0)
        return 0;
    long long sum = 0;
    // Bytes 10 and 250 differ by 240 whichever comes first.
    for (int i = 0; i < count; ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return double(sum) / count;
}
