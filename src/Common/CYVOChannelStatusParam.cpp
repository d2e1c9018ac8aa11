#include "CYVOChannelStatusParam.h"

#include "CSerializationInfo.h"
#include "YVOParamTree.h"

namespace {
const QString kRootName = QStringLiteral("ChannelStatusParam");
const QString kReqChannels = QStringLiteral("ReqChannels");
const QString kStatusItems = QStringLiteral("StatusItems");
const QString kStatusItem = QStringLiteral("StatusItem");
} // namespace

void CYVOChannelStatusParam::GetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::BeginWrite(info, kRootName);
    keys->SetInt("ChannelType", nChannelType);
    keys->SetInt("MaxChannel", nMaxChannel);
    keys->SetInt("StatusType", nStatusType);

    CSerializationInfo* cursor = keys;
    keys->SetList(kReqChannels, QStringLiteral("Channel"), &listReqChannels, &cursor);
    if (listStatusItems.empty())
        return;
    CSerializationInfo* listNode = YVOParamTree::AppendNode(&cursor, kStatusItems);
    CSerializationInfo* item = nullptr;
    for (CYVOChannelStatus& status : listStatusItems) {
        item = YVOParamTree::NextItem(*listNode, item);
        status.GetObjectData(*item);
    }
}

void CYVOChannelStatusParam::SetObjectData(CSerializationInfo& info)
{
    CSerializationInfo* keys = YVOParamTree::KeyNode(info, kRootName);
    if (!keys)
        return;
    nChannelType = keys->GetInt("ChannelType", 0);
    nMaxChannel = keys->GetInt("MaxChannel", 0);
    nStatusType = keys->GetInt("StatusType", 0);

    CSerializationInfo* cursor = keys;
    keys->GetList(kReqChannels, QStringLiteral("Channel"), &listReqChannels, &cursor);
    YVOParamTree::ForEachNamed(keys, kStatusItems,
                               [this](const CSerializationInfo& node) { ReadStatusItems(node); });
}

void CYVOChannelStatusParam::ReadStatusItems(const CSerializationInfo& listNode)
{
    listStatusItems.clear();
    for (CSerializationInfo* item = listNode.GetFirstChild(); item; item = item->GetNext()) {
        if (item->m_strName != kStatusItem)
            continue;
        CYVOChannelStatus status;
        status.SetObjectData(*item);
        listStatusItems.push_back(status);
    }
}
