#include "CGalleryPage.h"

#include "KitTestEvents.h"

#include <QColor>
#include <QWidget>

QList<CGalleryPage::Factory>& CGalleryPage::Registry()
{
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

void ArrangeStates(QWidget* hover, QWidget* pressed, QWidget* disabled, QWidget* selected)
{
    KitTestEvents::SendEnter(hover);
    KitTestEvents::SendLeftPress(pressed);
    disabled->setEnabled(false);
    KitTestEvents::SendLeftClick(selected);
}

void SetCanvasColour(QWidget* canvas, const QColor& colour)
{
    QPalette palette = canvas->palette();
    palette.setColor(QPalette::Window, colour);
    canvas->setPalette(palette);
}

void RepaintAll(QWidget* canvas)
{
    for (QWidget* widget : canvas->findChildren<QWidget*>())
        widget->update();
}
