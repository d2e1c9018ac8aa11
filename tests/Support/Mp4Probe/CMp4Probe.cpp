/*
 * Turns the output of ffprobe and ffmpeg into tracks, packets, hashes and samples that can be
 * compared. Load must succeed before TrackOf and PacketsOf have anything to return; it stores the
 * packets of all streams in one list, tagged with their stream index. The static methods are
 * independent of Load and start ffmpeg anew for the path they get. Both kinds share one helper
 * that runs a program to its end and collects its standard output.
 */
#include "CMp4Probe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>

namespace {

// Runs the program; its standard output, or nothing when it fails and failure counts.
bool Run(const QString& program, const QStringList& arguments, QByteArray* output, bool mustSucceed = true)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return false;
    // Handed over before the exit code is looked at, so a caller that tolerates errors still gets
    // what the program wrote before it failed.
    if (output)
        *output = process.readAllStandardOutput();
    if (mustSucceed && process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().left(2000).constData());
        return false;
    }
    return true;
}

} // namespace

bool CMp4Probe::Load(const QString& path)
{
    QByteArray output;
    // With -count_frames ffprobe decodes the streams to count their frames, which fills
    // nb_read_frames but makes the run longer than a plain header read.
    if (!Run(QStringLiteral("ffprobe"),
             {"-v", "error", "-count_frames", "-show_streams", "-show_packets", "-of", "json", path}, &output))
        return false;
    const QJsonObject root = QJsonDocument::fromJson(output).object();
    // Cleared after ffprobe has succeeded, so a Load whose run fails leaves the results of the
    // previous one in place.
    m_tracks.clear();
    m_packets.clear();
    for (const QJsonValue& value : root.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        Track track;
        track.index = stream.value("index").toInt();
        track.type = stream.value("codec_type").toString();
        track.codec = stream.value("codec_name").toString();
        track.profile = stream.value("profile").toString();
        track.timeBase = stream.value("time_base").toString();
        track.width = stream.value("width").toInt();
        track.height = stream.value("height").toInt();
        // ffprobe writes the sample rate, the frame count and the duration as JSON strings but
        // width, height and channels as numbers. Calling toInt straight on a string value would
        // give 0, hence the step through toString.
        track.sampleRate = stream.value("sample_rate").toString().toInt();
        track.channels = stream.value("channels").toInt();
        track.readFrames = stream.value("nb_read_frames").toString().toInt();
        track.duration = stream.value("duration").toString().toDouble();
        m_tracks.append(track);
    }
    for (const QJsonValue& value : root.value("packets").toArray()) {
        const QJsonObject object = value.toObject();
        Packet packet;
        // Goes through a variant to get a 64-bit integer, since time stamps can exceed the range
        // of int. A packet without the field gets 0.
        packet.pts = object.value("pts").toVariant().toLongLong();
        packet.dts = object.value("dts").toVariant().toLongLong();
        packet.ptsTime = object.value("pts_time").toString().toDouble();
        packet.durationTime = object.value("duration_time").toString().toDouble();
        // The flags are a string such as "K__", with K in first place for a key frame.
        packet.key = object.value("flags").toString().startsWith('K');
        m_packets.append({object.value("stream_index").toInt(), packet});
    }
    return true;
}

CMp4Probe::Track CMp4Probe::TrackOf(const QString& type) const
{
    for (const Track& track : m_tracks) {
        if (track.type == type)
            return track;
    }
    return Track();
}

QVector<CMp4Probe::Packet> CMp4Probe::PacketsOf(const QString& type) const
{
    // With no track of the type the index is -1, which matches no stream, so the list comes back
    // empty. With two audio tracks, the packets of the first are returned.
    const int index = TrackOf(type).index;
    QVector<Packet> packets;
    for (const auto& entry : m_packets) {
        if (entry.first == index)
            packets.append(entry.second);
    }
    return packets;
}

bool CMp4Probe::DecodesCleanly(const QString& path)
{
    // The null output discards the decoded frames, so the exit status alone gives the answer.
    return Run(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-xerror", "-i", path, "-f", "null", "-"}, nullptr);
}

QStringList CMp4Probe::VideoFrameHashes(const QString& path, const QStringList& inputOptions)
{
    QByteArray output;
    if (!Run(QStringLiteral("ffmpeg"),
             QStringList{"-nostdin", "-v", "error"} + inputOptions
                 + QStringList{"-i", path, "-map", "0:v:0", "-f", "framemd5", "-"},
             &output))
        return {};
    QStringList hashes;
    // framemd5 writes header lines that start with '#', then one line per frame with
    // comma-separated columns, the hash last. A line "0, 0, 0, 1, 460800, ab12" yields "ab12" once
    // the leading space is trimmed.
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        hashes << QString::fromLatin1(line.split(',').last().trimmed());
    }
    return hashes;
}

int CMp4Probe::DecodableVideoFrames(const QString& path)
{
    QByteArray output;
    // The result of the run is ignored and a non-zero exit code accepted: the frames listed before
    // the error are what is counted. If the program cannot run, the output stays empty and the
    // count is 0.
    Run(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "quiet", "-i", path, "-map", "0:v:0", "-f", "framemd5", "-"},
        &output, false);
    int frames = 0;
    for (const QByteArray& line : output.split('\n'))
        frames += !line.isEmpty() && !line.startsWith('#') ? 1 : 0;
    return frames;
}

QVector<qint16> CMp4Probe::AudioSamples(const QString& path, int sampleRate)
{
    QByteArray output;
    if (!Run(QStringLiteral("ffmpeg"),
             {"-nostdin", "-v", "error", "-i", path, "-map", "0:a:0", "-f", "s16le", "-ac", "1", "-ar",
              QString::number(sampleRate), "-"},
             &output))
        return {};
    // Two bytes make a sample, and an odd last byte is dropped: 9 bytes give 4 samples.
    QVector<qint16> samples(output.size() / 2);
    memcpy(samples.data(), output.constData(), size_t(samples.size()) * 2);
    return samples;
}

int CMp4Probe::PeakFrequency(const QVector<qint16>& samples, int sampleRate)
{
    int best = 0;
    double bestPower = -1;
    // Tries frequencies from 50 Hz to just below half the sample rate, so at 48,000 Hz the last
    // one is 23,990. Every step passes over all the samples, so the cost grows with both the rate
    // and the length.
    for (int frequency = 50; frequency < sampleRate / 2; frequency += 10) {
        // Goertzel filter at the frequency.
        const double coefficient = 2 * std::cos(2 * M_PI * frequency / sampleRate);
        double previous = 0;
        double beforePrevious = 0;
        for (qint16 sample : samples) {
            // The filter carries just its last two values from sample to sample and resonates at
            // the frequency under test.
            const double current = sample + coefficient * previous - beforePrevious;
            beforePrevious = previous;
            previous = current;
        }
        // The squared magnitude follows from the last two filter values, without complex
        // arithmetic. It suits comparison between frequencies of one recording, as it is not
        // scaled by the number of samples.
        const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
        // A tie keeps the lower frequency. Silence gives power 0 everywhere, which beats the
        // initial -1 once, so the answer is then 50.
        if (power > bestPower) {
            bestPower = power;
            best = frequency;
        }
    }
    return best;
}
