#pragma once

#include "ArtRequest.h"

// Pictures drawn over video: the PTZ pad, the rotation box and the camera thumbnails.
class VideoArt
{
public:
    static void ptzPad(QPainter& p, const ArtRequest& r);
    static void ptzCentre(QPainter& p, const ArtRequest& r);
    static void ptzArrow(QPainter& p, const ArtRequest& r);
    static void rotationInfo(QPainter& p, const ArtRequest& r);
    static void thumbnailConnecting(QPainter& p, const ArtRequest& r);
    static void thumbnailNone(QPainter& p, const ArtRequest& r);

private:
    static void thumbnailFrame(QPainter& p, const QSize& size);
};
