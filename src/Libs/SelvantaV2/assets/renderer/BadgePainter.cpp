#include "BadgePainter.h"

#include "SkinPalette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
void cutOut(QImage& image, const QPainterPath& shape, int gap)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(QPen(Qt::black, 2.0 * gap, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawPath(shape);
}

void fill(QImage& image, const QPainterPath& shape, const QColor& colour)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(shape);
}
}

void BadgePainter::paint(QImage& image, const QString& badges, bool disabled)
{
    if (badges == "-")
        return;
    const QStringList list = badges.split('+');
    if (list.contains("rec"))
        recordDot(image, disabled);
    if (list.contains("reg"))
        tick(image, disabled);
    if (list.contains("event"))
        eventDot(image, disabled);
    if (list.contains("war"))
        warning(image, disabled);
}

int BadgePainter::unit(const QImage& image)
{
    return qMin(image.width(), image.height()) >= 16 ? 9 : 5;
}

void BadgePainter::pixels(QImage& image, const QPoint& origin, const char* const rows[], int height, const QColor& colour)
{
    // a one-pixel gap around the mark, then the mark itself
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (int y = 0; y < height; ++y)
        for (int x = 0; rows[y][x]; ++x)
            if (rows[y][x] == 'X')
                p.fillRect(QRect(origin + QPoint(x - 1, y - 1), QSize(3, 3)), Qt::black);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int y = 0; y < height; ++y)
        for (int x = 0; rows[y][x]; ++x)
            if (rows[y][x] == 'X')
                p.fillRect(QRect(origin + QPoint(x, y), QSize(1, 1)), colour);
}

void BadgePainter::tick(QImage& image, bool disabled)
{
    const int n = unit(image);
    if (n < 9) {
        static const char* const mark[] = {"...X", "..XX", "X.X.", "XX..", ".X.."};
        pixels(image, QPoint(image.width() - 4, image.height() - 5), mark, 5,
               disabled ? SkinPalette::define(4) : QColor(40, 200, 70));
        return;
    }
    const QRectF disc(image.width() - n, image.height() - n, n, n);
    QPainterPath shape;
    shape.addEllipse(disc);
    cutOut(image, shape, 1);
    fill(image, shape, disabled ? SkinPalette::define(4) : SkinPalette::ok());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(disabled ? SkinPalette::skin(2) : SkinPalette::light(), n >= 9 ? 1.5 : 1.0, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    const double s = n / 9.0;
    QPainterPath mark;
    mark.moveTo(disc.left() + 2.3 * s, disc.top() + 4.7 * s);
    mark.lineTo(disc.left() + 3.9 * s, disc.top() + 6.3 * s);
    mark.lineTo(disc.left() + 6.8 * s, disc.top() + 2.9 * s);
    p.drawPath(mark);
}

void BadgePainter::eventDot(QImage& image, bool disabled)
{
    const int n = unit(image) - 2;
    if (n < 7) {
        static const char* const dot[] = {"XXX", "XXX", "XXX"};
        pixels(image, QPoint(image.width() - 3, 0), dot, 3, disabled ? SkinPalette::define(4) : QColor(236, 52, 52));
        return;
    }
    QPainterPath shape;
    shape.addEllipse(QRectF(image.width() - n, 0, n, n));
    cutOut(image, shape, 1);
    fill(image, shape, disabled ? SkinPalette::define(4) : QColor(236, 52, 52));
}

void BadgePainter::recordDot(QImage& image, bool disabled)
{
    const int n = unit(image);
    const QRectF disc(0, image.height() - n, n, n);
    QPainterPath shape;
    shape.addEllipse(disc);
    cutOut(image, shape, 1);
    fill(image, shape, disabled ? SkinPalette::define(4) : SkinPalette::light());
    QPainterPath core;
    core.addEllipse(disc.adjusted(n / 4.5, n / 4.5, -n / 4.5, -n / 4.5));
    fill(image, core, disabled ? SkinPalette::skin(2) : QColor(226, 30, 30));
}

void BadgePainter::warning(QImage& image, bool disabled)
{
    const int n = unit(image) + 1;
    const double left = image.width() - n;
    QPainterPath shape;
    shape.moveTo(left + n / 2.0, 0);
    shape.lineTo(image.width(), n - 1);
    shape.lineTo(left, n - 1);
    shape.closeSubpath();
    cutOut(image, shape, 1);
    fill(image, shape, disabled ? SkinPalette::define(4) : SkinPalette::warn());
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(SkinPalette::skin(1));
    const int cx = int(left + n / 2.0);
    if (n >= 9) {
        p.drawRect(cx, 3, 1, 3);
        p.drawRect(cx, 7, 1, 1);
    }
}
