#pragma once

#include "ISerializable.h"

#include <QDateTime>

// One playback command of a search session ("SearchPlayback"); the time to play from is
// written as its date and time parts in its own time zone.
class CYVOSearchPlaybackParam : public ISerializable
{
public:
    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;

    int nPlaybackType = 0;
    float fSpeed = 0;
    bool bUseTime = true;
    bool bIsStop = true;
    bool bIsResume = false;
    int nOverlapID = -1;
    int nStreamQuality = 0;
    QDateTime dtPlaybackTime;
};
