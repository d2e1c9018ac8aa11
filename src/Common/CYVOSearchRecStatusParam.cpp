#include "CYVOSearchRecStatusParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {
const QString kRootName = QStringLiteral("RecordStatus");
const QString kStatus = QStringLiteral("Status");
const QString kItem = QStringLiteral("Item");
} // namespace

void CYVOSearchRecStatusParam::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kRootName);
    keys->SetInt("Channel", nChannel);
    keys->SetInt("StatusUnit", nStatusUnit);
    YVOParamTree::SetSeconds32(*keys, "RequestTime", dtRequestTime);
    keys->SetInt("OverlapID", nOverlapID);
    keys->SetBool("Read", bRead);
    keys->SetInt("Range", nRange);

    CSerializationInfo* cursor = keys;
    keys->SetList(kStatus, kItem, &listStatus, &cursor);
}

void CYVOSearchRecStatusParam::SetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::KeyNode(info, kRootName);
    if (!keys)
        return;
    nChannel = keys->GetInt("Channel", 0);
    nStatusUnit = keys->GetInt("StatusUnit", 0);
    dtRequestTime = YVOParamTree::GetSeconds32(*keys, "RequestTime");
    nOverlapID = keys->GetInt("OverlapID", 0);
    bRead = keys->GetBool("Read", false);
    nRange = keys->GetInt("Range", 0);

    CSerializationInfo* cursor = keys;
    keys->GetList(kStatus, kItem, &listStatus, &cursor);
}

void CYVOSearchRecStatusParam::CopyFrom(const CYVOSearchRecStatusParam& other)
{
    *this = other;
}
