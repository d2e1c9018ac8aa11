#pragma once

#include "VistrelDefine.h"

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QString>

class CDecoderInterface;

namespace Vistrel {

// What a surface keeps for one view, changed on the GUI thread.
struct CViewState
{
    CDecoderInterface* pDecoder = nullptr;       // live decoder bound to the view
    CDecoderInterface* pPlaybackDecoder = nullptr;
    QString strCaption;
    QColor captionBgColor;
    bool bControl = false;                       // per-view controls on
    QMap<int, bool> mapLiveButtons;              // live control buttons shown or hidden
    bool bDrawDisconnect = false;
    int nEventState = DISP_EVENT_NONE;
    bool bEventChannel = false;
    bool bERecord = false;
    bool bMic = false;
    bool bPtz = false;
    bool bInstantPlay = false;
    bool bDigitalZoom = false;
    bool bAspectRatio = false;
    DISP_ASPECT_RATIO eAspectRatio = DISP_ASPECT_RATIO_SOURCE;
    bool bRotation = false;
    float fRotationAngle = 0.0f;
    bool bVARuleOverlay = false;
    bool bVAObjectOverlay = false;
    bool bAutoFocus = false;
    // Instant-playback time bar.
    QDateTime timeBarStart;
    QDateTime timeBarCurrent;
    int nForwardSpeed = 0;
    int nBackwardSpeed = 0;
    QMap<qint64, bool> mapRecordedMinutes;       // minute start (s since 1970 UTC) -> recorded
};

} // namespace Vistrel
