#include "CYVOSearchPlaybackParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {

const QString kRootName = QStringLiteral("SearchPlayback");
const QString kPlaybackTime = QStringLiteral("PlaybackTime");

void WriteTimeParts(CSerializationInfo& parts, const QDateTime& time)
{
    const bool valid = time.isValid();
    const QDate date = time.date();
    const QTime clock = time.time();
    parts.SetInt("Year", valid ? date.year() : 0);
    parts.SetInt("Month", valid ? date.month() : 0);
    parts.SetInt("Day", valid ? date.day() : 0);
    parts.SetInt("Hour", valid ? clock.hour() : -1);
    parts.SetInt("Minute", valid ? clock.minute() : -1);
    parts.SetInt("Second", valid ? clock.second() : -1);
    parts.SetInt("MSecond", valid ? clock.msec() : -1);
}

// An impossible date or time gives an invalid date-time.
QDateTime ReadTimeParts(const CSerializationInfo& parts)
{
    const QDate date(parts.GetInt("Year", 0), parts.GetInt("Month", 0), parts.GetInt("Day", 0));
    const QTime clock(parts.GetInt("Hour", 0), parts.GetInt("Minute", 0), parts.GetInt("Second", 0),
                      parts.GetInt("MSecond", 0));
    return date.isValid() && clock.isValid() ? QDateTime(date, clock) : QDateTime();
}

} // namespace

void CYVOSearchPlaybackParam::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kRootName);
    keys->SetInt("PlaybackType", nPlaybackType);
    keys->SetFloat("Speed", fSpeed);
    keys->SetBool("UseTime", bUseTime);
    keys->SetBool("IsStop", bIsStop);
    keys->SetBool("IsResume", bIsResume);
    keys->SetInt("OverlapID", nOverlapID);
    keys->SetInt("StreamQuality", nStreamQuality);

    CSerializationInfo* cursor = keys;
    WriteTimeParts(*YVOParamTree::AppendNode(&cursor, kPlaybackTime)->GetOrAddChild(), dtPlaybackTime);
}

void CYVOSearchPlaybackParam::SetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::KeyNode(info, kRootName);
    if (!keys)
        return;
    nPlaybackType = keys->GetInt("PlaybackType", 0);
    fSpeed = keys->GetFloat("Speed", 0);
    bUseTime = keys->GetBool("UseTime", false);
    bIsStop = keys->GetBool("IsStop", false);
    bIsResume = keys->GetBool("IsResume", false);
    nOverlapID = keys->GetInt("OverlapID", 0);
    nStreamQuality = keys->GetInt("StreamQuality", 0);

    YVOParamTree::ForEachNamed(keys, kPlaybackTime, [this](const CSerializationInfo& node) {
        if (const CSerializationInfo* parts = node.GetFirstChild())
            dtPlaybackTime = ReadTimeParts(*parts);
    });
}
