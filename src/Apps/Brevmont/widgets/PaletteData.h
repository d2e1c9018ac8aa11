#pragma once

#include <QColor>

class QFont;

// The colours and font of a combo box face or of its drop list. Each group of five is
// indexed normal, over, pressed, selected, disabled; an invalid colour is "not set".
struct PaletteData
{
    QFont* font = nullptr; // not owned
    int alignment = 0;
    QColor textColors[5];
    QColor backgroundColors[5];
    QColor borderColors[5];

    // Every background colour, every border colour and every text colour at once.
    void setColor(QColor background, QColor border, QColor text);
};
