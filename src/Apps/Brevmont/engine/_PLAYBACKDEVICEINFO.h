#pragma once

#include <QString>

// One device to show on a playback display channel (0-based view index).
struct _PLAYBACKDEVICEINFO
{
    int nDisplayChannel = 0;
    QString strGuid;
};
