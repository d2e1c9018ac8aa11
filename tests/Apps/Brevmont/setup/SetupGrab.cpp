/*
 * Compares grabbed images pixel by pixel. Changed and Drawn hand their own test to one shared
 * scan, while Shows paints the expected result and compares whole images.
 */
#include "SetupGrab.h"

#include <QPainter>
#include <QPixmap>

namespace SetupGrab {

namespace {

template <typename Differs>
QRect Bounding(const QRect& area, Differs differs)
{
    QRect box;
    // QRect's bottom and right are inclusive: a height of 2 from top 0 scans rows 0 and 1. Without
    // a match the box stays null.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (differs(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

QRect Changed(const QImage& before, const QImage& after, const QRect& area)
{
    return Bounding(area, [&](int x, int y) { return before.pixel(x, y) != after.pixel(x, y); });
}

QRect Drawn(const QImage& grab, const QRect& area, const QColor& background)
{
    const QRgb fill = background.rgb();
    return Bounding(area, [&](int x, int y) { return grab.pixel(x, y) != fill; });
}

bool Shows(const QImage& grab, const QPoint& topLeft, const QPixmap& picture, const QColor& background)
{
    // Having no alpha, this format holds transparent parts blended with the background; both
    // images need it to compare equal.
    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(background);
    QPainter(&expected).drawPixmap(0, 0, picture);
    const QImage shown = grab.copy(QRect(topLeft, picture.size())).convertToFormat(QImage::Format_RGB32);
    return shown == expected;
}

} // namespace SetupGrab
