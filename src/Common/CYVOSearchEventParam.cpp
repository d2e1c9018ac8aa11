#include "CYVOSearchEventParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {
const QString kRootName = QStringLiteral("EventInfo");
const QString kChannels = QStringLiteral("Channels");
const QString kChannel = QStringLiteral("Channel");
const QString kEventTypes = QStringLiteral("EventTypes");
const QString kEventType = QStringLiteral("EventType");
} // namespace

void CYVOSearchEventParam::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kRootName);
    YVOParamTree::SetMSecs(*keys, "StartTime", dtStartTime);
    YVOParamTree::SetMSecs(*keys, "EndTime", dtEndTime);
    keys->SetInt("OverlappedID", nOverlappedID);
    keys->SetInt("StartIndex", nStartIndex);
    keys->SetInt("EndIndex", nEndIndex);
    keys->SetInt("OverlapID", nOverlapID);
    keys->SetString("Filter", strFilter);
    keys->SetInt("MaxLimits", nMaxLimits);

    CSerializationInfo* cursor = keys;
    keys->SetList(kChannels, kChannel, &listChannels, &cursor);
    keys->SetList(kEventTypes, kEventType, &listEventTypes, &cursor);
}

void CYVOSearchEventParam::SetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::KeyNode(info, kRootName);
    if (!keys)
        return;
    dtStartTime = YVOParamTree::GetMSecsOrNow(*keys, "StartTime");
    dtEndTime = YVOParamTree::GetMSecsOrNow(*keys, "EndTime");
    nOverlappedID = keys->GetInt("OverlappedID", 0);
    nStartIndex = keys->GetInt("StartIndex", 0);
    nEndIndex = keys->GetInt("EndIndex", 0);
    nOverlapID = keys->GetInt("OverlapID", 0);
    strFilter = keys->GetString("Filter", QString());
    nMaxLimits = keys->GetInt("MaxLimits", 0);

    CSerializationInfo* cursor = keys;
    keys->GetList(kChannels, kChannel, &listChannels, &cursor);
    cursor = keys;
    keys->GetList(kEventTypes, kEventType, &listEventTypes, &cursor);
}
