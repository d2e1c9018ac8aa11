#include "CYVOChannelStatus.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {
const QString kRootName = QStringLiteral("StatusItem");
}

void CYVOChannelStatus::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kRootName);
    keys->SetInt("Channel", nChannel);
    keys->SetInt("StatusType", nStatusType);
    keys->SetString("Value", strValue);
}

void CYVOChannelStatus::SetObjectData(CSerializationInfo& info)
{
    const CSerializationInfo* keys = YVOParamTree::KeyNode(info, kRootName);
    if (!keys)
        return;
    nChannel = keys->GetInt("Channel", 0);
    nStatusType = keys->GetInt("StatusType", 0);
    strValue = keys->GetString("Value", QString());
}

void CYVOChannelStatus::CopyFrom(const CYVOChannelStatus& other)
{
    *this = other;
}

void CYVOChannelStatus::SetValue(int value)
{
    strValue = QString::number(value);
}
