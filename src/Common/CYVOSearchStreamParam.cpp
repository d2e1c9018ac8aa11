#include "CYVOSearchStreamParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {
const QString kRootName = QStringLiteral("StreamInfo");
}

void CYVOSearchStreamParam::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kRootName);
    keys->SetInt("StreamDataType", nStreamDataType);
    keys->SetInt("Channel", nChannel);
    keys->SetInt64("PlaybackTime", nPlaybackTime);
    keys->SetString("Protocol", strProtocol);
}

void CYVOSearchStreamParam::SetObjectData(CSerializationInfo& info)
{
    const CSerializationInfo* keys = YVOParamTree::KeyNode(info, kRootName);
    if (!keys)
        return;
    nStreamDataType = keys->GetInt("StreamDataType", 0);
    nChannel = keys->GetInt("Channel", 0);
    nPlaybackTime = keys->GetInt64("PlaybackTime", 0);
    strProtocol = keys->GetString("Protocol", QString());
}
