#include "CGalleryPage.h"

#include <QApplication>
#include <QColor>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QtTest>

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

void SendEnter(QWidget* widget)
{
    const QPoint inside(widget->width() / 2, widget->height() / 2);
    QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &enter);
}

void SendLeftPress(QWidget* widget)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void SendLeftClick(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void SendFocusIn(QWidget* widget)
{
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(widget, &focus);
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
