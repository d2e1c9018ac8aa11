#include "SurfaceTooltips.h"

#include "CVistrel.h"

#include <QObject>

namespace SurfaceTooltips {

namespace {

// The tooltips of the surface's own view buttons.
const struct
{
    int button;
    const char* text;
} kViewTooltips[] = {
    {7, QT_TRANSLATE_NOOP("QObject", "Mic")},
    {8, QT_TRANSLATE_NOOP("QObject", "Audio")},
    {9, QT_TRANSLATE_NOOP("QObject", "Snapshot")},
    {10, QT_TRANSLATE_NOOP("QObject", "Instant Playback")},
    {11, QT_TRANSLATE_NOOP("QObject", "Ptz")},
    {12, QT_TRANSLATE_NOOP("QObject", "Image Rotation")},
    {13, QT_TRANSLATE_NOOP("QObject", "Close Sequence Mode")},
    {14, QT_TRANSLATE_NOOP("QObject", "Digital Zoom")},
    {15, QT_TRANSLATE_NOOP("QObject", "Emergency Record")},
    {17, QT_TRANSLATE_NOOP("QObject", "Zoom In")},
    {18, QT_TRANSLATE_NOOP("QObject", "Zoom Out")},
    {19, QT_TRANSLATE_NOOP("QObject", "Iris Close")},
    {20, QT_TRANSLATE_NOOP("QObject", "Iris Open")},
    {21, QT_TRANSLATE_NOOP("QObject", "Focus Near")},
    {22, QT_TRANSLATE_NOOP("QObject", "Focus Far")},
    {23, QT_TRANSLATE_NOOP("QObject", "Smart Focus")},
    {24, QT_TRANSLATE_NOOP("QObject", "Auto Focus")},
    {25, QT_TRANSLATE_NOOP("QObject", "Manage")},
    {26, QT_TRANSLATE_NOOP("QObject", "Iris Close")},
    {27, QT_TRANSLATE_NOOP("QObject", "Iris Open")},
    {28, QT_TRANSLATE_NOOP("QObject", "Focus Near")},
    {29, QT_TRANSLATE_NOOP("QObject", "Focus Far")},
    {30, QT_TRANSLATE_NOOP("QObject", "Zoom In")},
    {31, QT_TRANSLATE_NOOP("QObject", "Zoom out")},
    {32, QT_TRANSLATE_NOOP("QObject", "Ptz")},
    {35, QT_TRANSLATE_NOOP("QObject", "Fast Backward Play")},
    {36, QT_TRANSLATE_NOOP("QObject", "Step Backward")},
    {37, QT_TRANSLATE_NOOP("QObject", "Play/Pause")},
    {38, QT_TRANSLATE_NOOP("QObject", "Step Forward")},
    {39, QT_TRANSLATE_NOOP("QObject", "Fast Forward Play")},
    {40, QT_TRANSLATE_NOOP("QObject", "Move Time")},
    {41, QT_TRANSLATE_NOOP("QObject", "Snapshot")},
    {42, QT_TRANSLATE_NOOP("QObject", "Export")},
};

} // namespace

void Apply(CVistrel* surface, int lastButton)
{
    for (const auto& each : kViewTooltips) {
        if (each.button <= lastButton)
            surface->SetTooltip(DisplayButtonType(each.button), QObject::tr(each.text));
    }
}

} // namespace SurfaceTooltips
