/*
 * Holds the page registry and the helpers that pages use to arrange widget states and compare
 * grabbed pixels.
 */
#include "CGalleryPage.h"

#include "KitTestEvents.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

QList<CGalleryPage::Factory>& CGalleryPage::Registry()
{
    // A function-local static exists from the first call on, so registrations from other source
    // files work whatever their initialisation order.
    static QList<Factory> registry;
    return registry;
}

QString ColourName(QRgb colour)
{
    return QColor(colour).name();
}

QString PixelAt(const QImage& grab, const QPoint& point)
{
    if (!grab.rect().contains(point))
        return QStringLiteral("outside");
    return ColourName(grab.pixel(point));
}

int DifferingPixels(const QImage& grab, const QPoint& at, const QPixmap& picture, const QColor& fill)
{
    // The whole picture area has to lie inside the grab, as its pixels are read without a bounds
    // check.
    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(fill);
    QPainter(&expected).drawPixmap(0, 0, picture);
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            differing += grab.pixel(at + QPoint(x, y)) != expected.pixel(x, y) ? 1 : 0;
    }
    return differing;
}

void ArrangeStates(QWidget* hover, QWidget* pressed, QWidget* disabled, QWidget* selected)
{
    KitTestEvents::SendEnter(hover);
    // The press has no release, so the widget stays down for the grab.
    KitTestEvents::SendLeftPress(pressed);
    disabled->setEnabled(false);
    KitTestEvents::SendLeftClick(selected);
}

void SetCanvasColour(QWidget* canvas, const QColor& colour)
{
    // The colour shows because the canvas fills its background from the Window role.
    QPalette palette = canvas->palette();
    palette.setColor(QPalette::Window, colour);
    canvas->setPalette(palette);
}

void RepaintAll(QWidget* canvas)
{
    // The search is recursive, but the canvas itself is not among its own children.
    for (QWidget* widget : canvas->findChildren<QWidget*>())
        widget->update();
}
