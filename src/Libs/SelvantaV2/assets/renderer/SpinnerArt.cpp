/*
 * Paints one frame of a spinner, with the position of the lit head worked out from the frame
 * number alone. Frame 1 has the head at the top, and higher frames move it clockwise.
 */
#include "SpinnerArt.h"

#include "SkinPalette.h"

#include <QPainter>
#include <QtMath>

void SpinnerArt::loading(QPainter& p, const ArtRequest& r)
{
    // eight two-by-two pixel dots on a ring, the head bright and a tail fading behind it
    static const int spots[8][2] = {{4, 0}, {7, 1}, {8, 4}, {7, 7}, {4, 8}, {1, 7}, {0, 4}, {1, 1}};
    p.setRenderHint(QPainter::Antialiasing, false);
    const int head = (r.frame + 7) % 8;
    for (int i = 0; i < 8; ++i) {
        // Age counts the steps behind the head; adding 8 keeps the remainder from going negative.
        const int age = (head - i + 8) % 8;
        QColor c = age == 0 ? SkinPalette::light() : SkinPalette::define(0);
        // The tail fades through 190, 150, 110 and 70, then stays at 50.
        c.setAlpha(age == 0 ? 255 : qMax(50, 230 - age * 40));
        p.fillRect(QRect(spots[i][0], spots[i][1], 2, 2), c);
    }
}

void SpinnerArt::progress(QPainter& p, const ArtRequest& r)
{
    const QRectF ring = QRectF(QPointF(0, 0), r.size).adjusted(3, 3, -3, -3);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(SkinPalette::skin(17), 3.0));
    p.drawEllipse(ring);
    // Qt measures angles anticlockwise from three o'clock, so subtracting turns the head
    // clockwise.
    const double start = 90.0 - ((r.frame + 7) % 8) * 45.0;
    for (int i = 0; i < 12; ++i) {
        QColor c = SkinPalette::define(0);
        c.setAlpha(255 - i * 20);
        p.setPen(QPen(c, 3.0, Qt::SolidLine, i == 0 ? Qt::RoundCap : Qt::FlatCap));
        // drawArc takes sixteenths of a degree. Each arc is 11 degrees long at steps of 10, so
        // neighbours overlap without a seam.
        p.drawArc(ring, int((start + i * 10.0) * 16), 11 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(SkinPalette::light());
    const double a = qDegreesToRadians(start);
    const QPointF c = ring.center();
    p.drawEllipse(QPointF(c.x() + ring.width() / 2 * qCos(a), c.y() - ring.height() / 2 * qSin(a)), 1.8, 1.8);
}
