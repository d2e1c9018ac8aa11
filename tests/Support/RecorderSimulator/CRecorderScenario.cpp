/*
 * Fills a scenario from a JSON description, making or loading the clips it names on the way.
 * Problems are reported through one error string, which the caller must pass in empty: channels
 * are read only while it is empty, the catalogue is skipped once it is set, and the result is
 * simply whether it stayed empty. Other sections are still read after an error, so a scenario that
 * failed to load is partly filled. Lists are appended to, so each description needs a fresh
 * object.
 */
#include "CRecorderScenario.h"

#include <QDir>
#include <QHostAddress>
#include <QJsonArray>

namespace {

// Takes a clip in one of three forms: absent or null gives no clip, a string is the path of a file
// to load, and anything else describes a clip to make. On failure it sets the error and still
// returns the clip object, so callers must check the error and not just the pointer.
QSharedPointer<CRecorderClip> ClipOf(const QJsonValue& value, const QString& clipDir, int index, QString& error)
{
    if (value.isUndefined() || value.isNull())
        return nullptr;
    auto clip = QSharedPointer<CRecorderClip>::create();
    if (value.isString()) {
        if (!clip->Load(value.toString()))
            error = QStringLiteral("cannot read the clip %1").arg(value.toString());
        return clip;
    }
    const QJsonObject make = value.toObject();
    const bool h265 = make.value("codec").toString() == QLatin1String("h265");
    // The index is part of the file name, so it has to differ between clips of one directory or
    // one would overwrite another.
    const QString path = QDir(clipDir).filePath(QStringLiteral("clip-%1.%2").arg(index).arg(h265 ? "h265" : "h264"));
    // With no settings given this makes 50 frames at 25 a second, two seconds of 320 x 240 video,
    // with a key frame interval of 25.
    if (!clip->Make(path, h265 ? CRecorderClip::H265 : CRecorderClip::H264, make.value("width").toInt(320),
                    make.value("height").toInt(240), make.value("frames").toInt(50),
                    make.value("frameRate").toInt(25), make.value("gop").toInt(25)))
        error = QStringLiteral("ffmpeg could not make clip %1").arg(index);
    return clip;
}

QVector<CRecorderScenario::LogRow> LogOf(const QJsonArray& rows)
{
    QVector<CRecorderScenario::LogRow> log;
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        // The time is kept as parsed, without the conversion to UTC that the event, VA and POS
        // entries get.
        log.append({QDateTime::fromString(row.value("time").toString(), Qt::ISODate), row.value("text").toString().toUtf8()});
    }
    return log;
}

CRecorderScenario::BadFrame BadFrameOf(const QString& name)
{
    using B = CRecorderScenario::BadFrame;
    if (name == QLatin1String("empty"))
        return B::Empty;
    if (name == QLatin1String("unknownCodec"))
        return B::UnknownCodec;
    if (name == QLatin1String("absurdLength"))
        return B::AbsurdLength;
    if (name == QLatin1String("absurdSize"))
        return B::AbsurdSize;
    if (name == QLatin1String("timeBack"))
        return B::TimeBack;
    // A missing or unknown name means no bad frames and is not reported as an error. RelayFaultOf
    // treats its names the same way.
    return B::None;
}

CRecorderScenario::RelayFault RelayFaultOf(const QString& name)
{
    using R = CRecorderScenario::RelayFault;
    if (name == QLatin1String("silent"))
        return R::Silent;
    if (name == QLatin1String("oversized"))
        return R::Oversized;
    if (name == QLatin1String("badMagic"))
        return R::BadMagic;
    if (name == QLatin1String("short"))
        return R::Short;
    return R::None;
}

QVector<CRecorderScenario::LogEntry> LogEntriesOf(const QJsonArray& entries)
{
    QVector<CRecorderScenario::LogEntry> log;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        log.append({entry.value("channel").toInt(), uint32_t(entry.value("number").toInt()),
                    QDateTime::fromString(entry.value("time").toString(), Qt::ISODate).toUTC()});
    }
    return log;
}

} // namespace

CRecorderClock CRecorderScenario::Clock() const
{
    // Built from the zone name on each call, so a clock obtained before FromJson has read the zone
    // does not follow it.
    return CRecorderClock(QTimeZone(zone));
}

bool CRecorderScenario::FromJson(const QJsonObject& json, const QString& clipDir, QString& error)
{
    // The present value serves as the default, so a missing key leaves the user as it was. The
    // password, zone, scramble start and picture interval work the same way.
    user = json.value("user").toString(QString::fromLatin1(user)).toUtf8();
    password = json.value("password").toString(QString::fromLatin1(password)).toUtf8();
    capabilities = json.value("capabilities").toString().toUtf8();
    if (json.contains("startTime"))
        startTime = QDateTime::fromString(json.value("startTime").toString(), Qt::ISODate).toUTC();
    if (json.contains("loginExtras")) {
        // The key alone switches the extras on; masks or flags missing from the object are read as
        // 0.
        loginExtras = true;
        const QJsonObject extras = json.value("loginExtras").toObject();
        // Read as a double because a mask may use all 32 bits: 4294967295 does not fit an int, and
        // toInt would give 0 for it.
        for (int i = 0; i < 3; ++i)
            extrasMasks[i] = uint32_t(extras.value("masks").toArray().at(i).toDouble());
        for (int i = 0; i < 5; ++i)
            extrasFlags[i] = uint8_t(extras.value("flags").toArray().at(i).toInt());
    }
    const QJsonArray channelList = json.value("channels").toArray();
    for (int i = 0; i < channelList.size() && error.isEmpty(); ++i) {
        const QJsonObject entry = channelList.at(i).toObject();
        Channel channel;
        // Each channel reserves two clip indexes, so the file names never clash: channel 3 uses 6
        // for the main clip and 7 for the second.
        channel.clip = ClipOf(entry.value("clip"), clipDir, 2 * i, error);
        channel.subClip = ClipOf(entry.value("subClip"), clipDir, 2 * i + 1, error);
        channel.paced = entry.value("paced").toBool(true);
        channel.frameRate = entry.value("frameRate").toDouble(25);
        channel.audioType = uint32_t(entry.value("audio").toInt());
        // Only the main clip is required. The check of the error keeps a more exact message from
        // ClipOf.
        if (!channel.clip && error.isEmpty())
            error = QStringLiteral("channel %1 has no clip").arg(i);
        channels.append(channel);
    }
    // The status list is independent of the channel list; an entry's channel number is not checked
    // against the channels above.
    for (const QJsonValue& value : json.value("status").toArray()) {
        const QJsonObject e = value.toObject();
        StatusEntry entry;
        entry.connected = uint32_t(e.value("connected").toInt(1));
        entry.channel = uint32_t(e.value("channel").toInt(1));
        entry.text = e.value("text").toString().toUtf8();
        entry.frameRate = uint32_t(e.value("frameRate").toInt());
        entry.bitRate = uint32_t(e.value("bitRate").toInt());
        entry.resolution = e.value("resolution").toString().toUtf8();
        entry.codec = uint32_t(e.value("codec").toInt(3));
        entry.recording = uint32_t(e.value("recording").toInt());
        entry.extendedFlag = uint8_t(e.value("flag").toInt());
        entry.extendedValue = uint32_t(e.value("value").toInt());
        status.append(entry);
    }
    const QJsonObject configJson = json.value("configs").toObject();
    // JSON keys are strings, so the numeric key is parsed here. One that is not a number becomes
    // 0.
    for (auto it = configJson.begin(); it != configJson.end(); ++it)
        configs.insert(it.key().toInt(), it.value().toString().toUtf8());
    systemLog = LogOf(json.value("systemLog").toArray());
    eventLog = LogOf(json.value("eventLog").toArray());
    const QJsonObject relayJson = json.value("relay").toObject();
    scrambleStart = uint8_t(relayJson.value("scrambleStart").toInt(scrambleStart));
    for (const QJsonValue& value : relayJson.value("entries").toArray()) {
        const QJsonObject e = value.toObject();
        // Text that is not an IPv4 address gives 0 here, and so four zero bytes below, with no
        // error.
        const quint32 ip = QHostAddress(e.value("address").toString()).toIPv4Address();
        RelayEntry entry;
        entry.id = e.value("id").toString().toUtf8();
        entry.password = e.value("password").toString().toUtf8();
        entry.result = uint8_t(e.value("result").toInt());
        entry.address = QByteArray(4, '\0');
        // Stores the octets in the order they are written: i = 0 shifts by 24 and takes the first,
        // i = 3 shifts by 0 and takes the last.
        for (int i = 0; i < 4; ++i)
            entry.address[i] = char(ip >> (24 - 8 * i));
        relay.append(entry);
    }
    // Skipped after an earlier failure, so that the first cause stays in the error.
    if (error.isEmpty())
        catalogue.FromJson(json.value("recordings").toArray(), error);
    zone = json.value("zone").toString(QString::fromLatin1(zone)).toUtf8();
    // Checked here because Clock builds its time zone from this name without a check of its own.
    if (!QTimeZone(zone).isValid() && error.isEmpty())
        error = QStringLiteral("unknown time zone %1").arg(QString::fromUtf8(zone));
    events = LogEntriesOf(json.value("events").toArray());
    vaEvents = LogEntriesOf(json.value("vaEvents").toArray());
    for (const QJsonValue& value : json.value("pos").toArray()) {
        const QJsonObject entry = value.toObject();
        pos.append({entry.value("channel").toInt(), entry.value("text").toString().toUtf8(),
                    QDateTime::fromString(entry.value("time").toString(), Qt::ISODate).toUTC()});
    }
    const QJsonObject m = json.value("misbehaviour").toObject();
    misbehaviour.splitWrites = m.value("splitWrites").toBool();
    misbehaviour.garbageBytes = m.value("garbageBytes").toInt();
    misbehaviour.unknownTypes = m.value("unknownTypes").toBool();
    misbehaviour.refuseLogin = m.value("refuseLogin").toBool();
    misbehaviour.silentLogin = m.value("silentLogin").toBool();
    misbehaviour.finAfterLogin = m.value("finAfterLogin").toBool();
    misbehaviour.resetMidFrame = m.value("resetMidFrame").toBool();
    misbehaviour.badFrame = BadFrameOf(m.value("badFrame").toString());
    // Held at 1 or more, so an interval of 0 or below in the description means 1; a missing one
    // means 10.
    misbehaviour.badFrameEvery = std::max(1, m.value("badFrameEvery").toInt(10));
    misbehaviour.statusCount = uint32_t(m.value("statusCount").toInt());
    misbehaviour.oversizedText = m.value("oversizedText").toBool();
    misbehaviour.relay = RelayFaultOf(m.value("relay").toString());
    const QJsonObject e = json.value("export").toObject();
    exportJob.reset = e.value("reset").toBool();
    // Read as a double since a size may pass the int range: 3000000000 would otherwise fall back
    // to the default. Without the key the size is -1, which keeps it apart from a given size of 0.
    exportJob.size = qint64(e.value("size").toDouble(-1));
    exportJob.sizeWithHeaders = e.value("sizeWithHeaders").toBool();
    exportJob.sizePercent = e.value("sizePercent").toInt(100);
    exportJob.pictureEvery = e.value("pictureEvery").toInt(exportJob.pictureEvery);
    exportJob.withheldFrames = e.value("withheldFrames").toInt();
    exportJob.stallAfterFrames = e.value("stallAfterFrames").toInt();
    return error.isEmpty();
}
