#pragma once

#include <QColor>
#include <QRgb>

// Colour choices of e-map items, listed by position; names and colours are parallel.
namespace MapPalette {
enum Position { Red, Green, Blue, Magenta, Yellow, Cyan, Gray, Black, White, Custom, Count };

constexpr const char* Names[Count] = {"Red",  "Green", "Blue",  "Magenta", "Yellow",
                                      "Cyan", "Gray",  "Black", "White",   "Custom"};

constexpr QRgb Colors[Count] = {
    qRgb(184, 0, 8),     qRgb(8, 184, 0),     qRgb(0, 72, 184),  qRgb(248, 0, 184),
    qRgb(248, 184, 0),   qRgb(0, 184, 248),   qRgb(184, 184, 184), qRgb(8, 8, 8),
    qRgb(250, 250, 250), qRgb(255, 255, 255)};

inline QColor Color(Position position)
{
    return QColor(Colors[position]);
}
} // namespace MapPalette
