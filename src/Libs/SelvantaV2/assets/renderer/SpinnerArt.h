#pragma once

#include "ArtRequest.h"

// Frames of the two busy spinners; frame n turns the lit head one eighth further.
class SpinnerArt
{
public:
    static void loading(QPainter& p, const ArtRequest& r);
    static void progress(QPainter& p, const ArtRequest& r);
};
