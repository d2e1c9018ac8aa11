#pragma once

#include <QSize>
#include <QString>

class QPainter;

// What a painter of whole pictures is asked to draw.
struct ArtRequest
{
    QSize size;
    QString param;      // the row's tint column: state or variant
    int frame = 0;      // frame number taken from the end of the name, 0 when none
    QString sourceDir;  // where the SVG sources live
};

using ArtFunction = void (*)(QPainter&, const ArtRequest&);
