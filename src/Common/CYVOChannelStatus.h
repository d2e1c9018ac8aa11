#pragma once

#include "ISerializable.h"

#include <QString>

// One channel status value: a "StatusItem" document of its own and the item of a status reply.
class CYVOChannelStatus : public ISerializable
{
public:
    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;
    virtual void CopyFrom(const CYVOChannelStatus& other);

    // Value becomes the decimal text of the number.
    void SetValue(int value);

    int nChannel = 0;
    int nStatusType = 0;
    QString strValue;
};
