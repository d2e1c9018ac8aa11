#pragma once

#include "ArtRequest.h"

#include <QPainterPath>

// Mouse cursor pictures drawn on video: white hands with a dark rim and a soft shadow.
class CursorArt
{
public:
    static void hand(QPainter& p, const ArtRequest& r);
    static void finger(QPainter& p, const ArtRequest& r);

private:
    static QPainterPath openHand();
    static QPainterPath grabbingHand();
    static QPainterPath pointingHand(bool pressed);
    static void drawHand(QPainter& p, const QPainterPath& shape);
};
