#pragma once

#include <QString>

namespace Vistrel {

// Settings that hold for every view of a surface.
struct CSurfaceSettings
{
    int nMicVolume = 50;
    int nAudioVolume = 50;
    bool bMicMute = false;
    bool bAudioMute = false;
    bool bLocked = false;
    QString strDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    bool bShowRecordStatus = true;
    bool bShowChannelName = true;
    bool bShowDateTime = true;
    QString strDisconnectMessage = QStringLiteral("Disconnected");
};

} // namespace Vistrel
