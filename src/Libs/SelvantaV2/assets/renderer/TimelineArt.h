/*
 * Static painters without state of their own; each draws one picture to the request's size.
 */
#pragma once

#include "ArtRequest.h"

// Handles, pins, strips and event marks of the playback timeline.
class TimelineArt
{
public:
    static void playHandle(QPainter& p, const ArtRequest& r);
    // The param "over" draws the adding pin with a plus.
    static void bookmarkPin(QPainter& p, const ArtRequest& r);
    static void deviceStrip(QPainter& p, const ArtRequest& r);
    static void cropHandle(QPainter& p, const ArtRequest& r);
    static void eventStripClosed(QPainter& p, const ArtRequest& r);
    static void eventStripOpen(QPainter& p, const ArtRequest& r);
    static void eventDot(QPainter& p, const ArtRequest& r);
};
