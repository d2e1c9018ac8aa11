#pragma once

#include "CYVOChannelStatus.h"
#include "ISerializable.h"

#include <list>
#include <vector>

// Request and reply of a channel status query ("ChannelStatusParam"): the caller writes the
// request from the object and reads the plug-in's reply back into the same object.
class CYVOChannelStatusParam : public ISerializable
{
public:
    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;

    int nChannelType = 0;
    int nMaxChannel = 1;
    int nStatusType = 0;
    std::list<int> listReqChannels;
    std::vector<CYVOChannelStatus> listStatusItems;

private:
    void ReadStatusItems(const CSerializationInfo& listNode);
};
