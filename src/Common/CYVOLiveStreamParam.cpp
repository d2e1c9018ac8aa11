#include "CYVOLiveStreamParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {
const QString kRootName = QStringLiteral("StreamInfo");
}

CYVOLiveStreamParam::CYVOLiveStreamParam()
{
    Initialize(0, -1);
}

void CYVOLiveStreamParam::Initialize(int streamDataType, int channel)
{
    nStreamDataType = streamDataType;
    nChannel = channel;
    nPort = 554;
    strProtocol = QStringLiteral("TCP");
    strURL1 = QStringLiteral("/1/stream1");
    strURL2 = QStringLiteral("/1/stream3");
}

void CYVOLiveStreamParam::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kRootName);
    keys->SetInt("StreamDataType", nStreamDataType);
    keys->SetInt("Channel", nChannel);
    keys->SetString("Protocol", strProtocol);
    keys->SetInt("Port", nPort);
    keys->SetString("URL1", strURL1);
    keys->SetString("URL2", strURL2);
}

void CYVOLiveStreamParam::SetObjectData(CSerializationInfo& info)
{
    const CSerializationInfo* keys = YVOParamTree::KeyNode(info, kRootName);
    if (!keys)
        return;
    nStreamDataType = keys->GetInt("StreamDataType", 0);
    nChannel = keys->GetInt("Channel", 0);
    strProtocol = keys->GetString("Protocol", QString());
    nPort = keys->GetInt("Port", 0);
    strURL1 = keys->GetString("URL1", QString());
    strURL2 = keys->GetString("URL2", QString());
}
