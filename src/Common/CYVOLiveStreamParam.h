#pragma once

#include "ISerializable.h"

#include <QString>

// One live stream to open, close or test, handed to the plug-in as a "StreamInfo" document.
class CYVOLiveStreamParam : public ISerializable
{
public:
    CYVOLiveStreamParam();

    // Sets the two members, Port to 554, Protocol to "TCP" and the default stream paths.
    void Initialize(int streamDataType, int channel);

    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;

    int nStreamDataType = 0;
    int nChannel = -1;
    QString strProtocol;
    int nPort = 554;
    QString strURL1;
    QString strURL2;
};
