/*
 * Gives the five states of each colour group one common value.
 */
#include "PaletteData.h"

void PaletteData::setColor(QColor background, QColor border, QColor text)
{
    for (int i = 0; i < 5; ++i) {
        backgroundColors[i] = background;
        borderColors[i] = border;
        textColors[i] = text;
    }
}
