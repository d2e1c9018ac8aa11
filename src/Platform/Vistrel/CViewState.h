#pragma once

#include "VistrelDefine.h"
#include "stVA_EVENT_META.h"

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QPointF>
#include <QSize>
#include <QString>

#include <memory>

class CDecoderInterface;

namespace Vistrel {

// What a surface keeps for one view. Guarded by the surface's state lock; the
// window paints from copies.
struct CViewState
{
    // What the view is doing, which decides its controls; the first that holds wins.
    enum Mode { Normal, InstantPlay, Ptz, DigitalZoom, Rotation };

    Mode ActiveMode() const
    {
        if (bInstantPlay)
            return InstantPlay;
        if (bPtz)
            return Ptz;
        if (bDigitalZoom)
            return DigitalZoom;
        if (bRotation)
            return Rotation;
        return Normal;
    }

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
    // Digital zoom: the factor and the point of the unzoomed view, as fractions of
    // its size, that shows at the view's centre.
    float fZoom = 1.0f;
    QPointF zoomCentre{0.5, 0.5};
    // Instant-playback time bar.
    QDateTime timeBarStart;
    QDateTime timeBarCurrent;
    int nForwardSpeed = 0;
    int nBackwardSpeed = 0;
    bool bBackward = false;                      // the speed last set was the backward one
    bool bPlaying = false;                       // play shows its pause face
    QMap<qint64, bool> mapRecordedMinutes;       // minute start (s since 1970 UTC) -> recorded
    // Analytics of the last picture, in the pixels of a frame of vaFrameSize.
    std::shared_ptr<const stVA_EVENT_META> vaMeta;
    QSize vaFrameSize;
};

} // namespace Vistrel
