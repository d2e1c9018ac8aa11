/*
 * Builds a fixed recorder scenario whose contents are laid out in wall-clock times and turned into
 * instants by the scenario's own clock. Make encodes the clips and passes them to Build, which
 * sets the zone, takes the clock and then fills the catalogue and the logs with it. Build can also
 * be called directly with clips from elsewhere, and the recordings and logs come out the same.
 */
#include "CRecorderDefaultScenario.h"

#include <QDir>

namespace {

// Counted from FirstDay, the third day is 29 October, the same as DstEndDay; a change to one of
// them has to keep the others in step.
constexpr int kDays = 3;
constexpr int kMotionEvents = 45;
constexpr int kPosRecords = 25;

struct WallSpan {
    int fromHour;
    int fromMinute;
    int toHour;
    int toMinute;
    int eventType;
};

// Per day and channel: a night span across the repeated hour, an event span, and the
// day split by a gap that differs per channel.
QVector<WallSpan> SpansOf(int channel)
{
    // The gap moves by one hour per channel: channel 0 records 9:00 to 12:00 and 13:00 to 23:30,
    // channel 3 records 9:00 to 15:00 and 16:00 to 23:30.
    return {{0, 0, 6, 0, 0}, {8, 0, 8, 30, 2}, {9, 0, 12 + channel, 0, 0}, {13 + channel, 0, 23, 30, 0}};
}

void AddRecordings(CRecorderScenario& scenario, const CRecorderClock& clock)
{
    for (int day = 0; day < kDays; ++day) {
        const QDate date = CRecorderDefaultScenario::FirstDay().addDays(day);
        for (int channel = 0; channel < CRecorderDefaultScenario::kChannels; ++channel) {
            for (const WallSpan& span : SpansOf(channel)) {
                CRecorderCatalogue::Recording recording;
                recording.channel = channel;
                // A start takes the first pass of a repeated hour and an end the later one, so a
                // span touching that hour covers both passes. On 29 October the span from 00:00 to
                // 06:00 runs from 22:00 UTC the day before to 05:00 UTC, seven hours. On the other
                // two days the flag changes nothing.
                recording.start = clock.Instant(QDateTime(date, QTime(span.fromHour, span.fromMinute), Qt::UTC), true);
                recording.end = clock.Instant(QDateTime(date, QTime(span.toHour, span.toMinute), Qt::UTC), false);
                recording.clip = -1;
                recording.eventType = span.eventType;
                scenario.catalogue.Add(recording);
            }
        }
    }
}

QDateTime At(const CRecorderClock& clock, const QDate& day, const QTime& time, bool firstSection = false)
{
    return clock.Instant(QDateTime(day, time, Qt::UTC), firstSection);
}

void AddLogs(CRecorderScenario& scenario, const CRecorderClock& clock)
{
    const QDate first = CRecorderDefaultScenario::FirstDay();
    const QDate second = first.addDays(1);
    // Event numbers: 2 panic, 3 motion, 4 alarm input, 5 video loss, 6 the fifth kind.
    for (int i = 0; i < kMotionEvents; ++i)
        scenario.events.append({0, 3, At(clock, second, QTime(10, 0).addSecs(600 * i))});
    scenario.events.append({1, 4, At(clock, first, QTime(8, 0, 5))});
    scenario.events.append({2, 5, At(clock, first, QTime(8, 10, 0))});
    scenario.events.append({3, 2, At(clock, first, QTime(8, 20, 30))});
    scenario.events.append({1, 6, At(clock, first, QTime(8, 25, 0))});
    // The same wall-clock time twice, once per pass: these two events lie at 00:30 and 01:30 UTC,
    // and only the flag tells them apart.
    scenario.events.append({0, 3, At(clock, CRecorderDefaultScenario::DstEndDay(), QTime(2, 30), true)});
    scenario.events.append({0, 3, At(clock, CRecorderDefaultScenario::DstEndDay(), QTime(2, 30), false)});
    // VA numbers 0..7; 7 among them for a type the plug-in interface reads as 38.
    const uint32_t va[] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 8; ++i)
        scenario.vaEvents.append({i % CRecorderDefaultScenario::kChannels, va[i], At(clock, first, QTime(9, i, 0))});
    // POS texts with the result text's separators in them.
    for (int i = 0; i < kPosRecords; ++i) {
        // Every fifth text, from record 0 on, carries a comma, a semicolon and a backslash. The 25
        // records alternate between channels 0 and 1, half an hour apart, from 00:00 to 12:00.
        const QByteArray text = i % 5 == 0 ? QByteArray("SALE 1,50; CASH\\OK") : QByteArray("ITEM %1").replace("%1", QByteArray::number(i));
        scenario.pos.append({i % 2, text, At(clock, first, QTime(0, 0).addSecs(1800 * i))});
    }
}

} // namespace

CRecorderScenario CRecorderDefaultScenario::Build(const QVector<CRecorderScenario::Channel>& channels)
{
    CRecorderScenario scenario;
    scenario.user = "admin";
    scenario.password = "secret";
    scenario.capabilities = "VER=3.1.2 CONFIG_TXT=Y LOG_SEARCH=Y S2_INTERFACE=Y SELVANTA_PLAY_PAUSE=Y "
                            "EVENT_SEARCH=Y POS_SEARCH=Y DUAL_RECORDING=Y SYNC_PLAYBACK=Y DST_END=10-29-03";
    // The zone has to be set before Clock() is called below, since the times of the recordings and
    // logs are computed with that clock.
    scenario.zone = "Europe/Berlin";
    // Channels beyond the fourth are dropped. With fewer than four, the recordings and logs still
    // name channels 0 to 3.
    scenario.channels = channels.mid(0, kChannels);
    const CRecorderClock clock = scenario.Clock();
    AddRecordings(scenario, clock);
    AddLogs(scenario, clock);
    return scenario;
}

bool CRecorderDefaultScenario::Make(const QString& clipDir, CRecorderScenario& scenario, QString& error)
{
    QVector<CRecorderScenario::Channel> channels;
    for (int i = 0; i < kChannels; ++i) {
        const CRecorderClip::Codec codec = i % 2 ? CRecorderClip::H265 : CRecorderClip::H264;
        const char* extension = i % 2 ? "h265" : "h264";
        CRecorderScenario::Channel channel;
        channel.clip = QSharedPointer<CRecorderClip>::create();
        channel.subClip = QSharedPointer<CRecorderClip>::create();
        const QString main = QDir(clipDir).filePath(QStringLiteral("default-%1.%2").arg(i).arg(extension));
        const QString sub = QDir(clipDir).filePath(QStringLiteral("default-%1-sub.%2").arg(i).arg(extension));
        // Each clip has 50 frames at 25 per second, two seconds of video, with a key frame at
        // least every 10 frames. The first failure ends the whole build.
        if (!channel.clip->Make(main, codec, 320, 240, 50, 25, 10) || !channel.subClip->Make(sub, codec, 160, 120, 50, 25, 10)) {
            error = QStringLiteral("ffmpeg could not make the clips of channel %1").arg(i);
            return false;
        }
        channels.append(channel);
    }
    // The caller's scenario is assigned only once all clips exist, so a failure leaves it as it
    // was.
    scenario = Build(channels);
    return true;
}
