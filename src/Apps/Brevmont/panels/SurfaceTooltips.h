#pragma once

class CVistrel;

// The tooltips of a display surface's own view buttons, in the QObject context.
namespace SurfaceTooltips {

// The view buttons of a playback surface end here; a live surface has them all.
constexpr int kLastPlaybackButton = 25;
constexpr int kLastButton = 42;

// Sets the tooltips of the buttons up to the last one.
void Apply(CVistrel* surface, int lastButton);

} // namespace SurfaceTooltips
