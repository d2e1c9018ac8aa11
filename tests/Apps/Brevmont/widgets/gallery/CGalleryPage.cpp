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

void SendLeftPress(QWidget* widget, const QPoint& point)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, point);
}

void SendFocusIn(QWidget* widget)
{
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(widget, &focus);
}
