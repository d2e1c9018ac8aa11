#include "CYVOLiveRelayParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {
const QString kRootName = QStringLiteral("LiveRelayParam");
}

void CYVOLiveRelayParam::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kRootName);
    keys->SetInt("Channel", nChannel);
    keys->SetInt("Relay", nRelay);
    keys->SetBool("On", bOn);
}

void CYVOLiveRelayParam::SetObjectData(CSerializationInfo& info)
{
    const CSerializationInfo* keys = YVOParamTree::KeyNode(info, kRootName);
    if (!keys)
        return;
    nChannel = keys->GetInt("Channel", 0);
    nRelay = keys->GetInt("Relay", 0);
    bOn = keys->GetBool("On", false);
}
