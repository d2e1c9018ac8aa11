#pragma once

#include <QString>

// How the pictures of one family are built: one stroke weight, one glyph scale,
// one kind of plate behind the glyph.
struct FamilyStyle
{
    enum class Backing {
        None,       // glyph only; state shown by colour
        Plate,      // rounded plate for hover, pressed and selected
        Tool,       // plate, and a faint frame in the other states (map tool bar)
        Title,      // full-height plate of a title bar button
        Video,      // translucent dark backing on video
        Pad,        // round plate on the PTZ pad
        Field,      // framed body of a button beside an input field
        Marker      // translucent dark disc under a status marker
    };

    double strokePx = 1.5;     // stroke weight of drawn glyphs, in pixels
    double glyphScale = 0.75;  // glyph box against the shorter picture side
    Backing backing = Backing::None;

    static bool isKnown(const QString& family);
    static FamilyStyle of(const QString& family);
};
