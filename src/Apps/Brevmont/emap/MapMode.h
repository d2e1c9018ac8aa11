#pragma once

// The interaction mode of a map surface.
enum MapMode : int {
    MapModeFirst = 0,
    MapModeSelect = 0,
    MapModeLine = 1,
    MapModeEllipse = 2,
    MapModeRectangle = 3,
    MapModePolygon = 4,
    MapModeText = 5,
    MapModeRegion = 6,
    MapModeLast = 6,
};
