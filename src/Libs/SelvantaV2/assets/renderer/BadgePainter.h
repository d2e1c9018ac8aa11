#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

class QImage;

// Corner badges of tree icons: tick "reg" bottom right, red dot "event" top right,
// record dot "rec" bottom left, amber triangle "war" top right. Each badge is cut
// out of the glyph with a one-pixel gap so it reads on any background.
class BadgePainter
{
public:
    static void paint(QImage& image, const QString& badges, bool disabled);

private:
    static void tick(QImage& image, bool disabled);
    static void eventDot(QImage& image, bool disabled);
    static void recordDot(QImage& image, bool disabled);
    static void warning(QImage& image, bool disabled);
    static int unit(const QImage& image);
    static void pixels(QImage& image, const QPoint& origin, const char* const rows[], int height, const QColor& colour);
};
