#include "ScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

QRect PrimaryAvailableGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect AvailableGeometryOf(const QWidget* widget)
{
    const QWidget* window = widget ? widget->window() : nullptr;
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::screenAt(window ? window->geometry().center() : QPoint());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint CentredOnArea(const QRect& area, const QRect& window)
{
    return QPoint((area.left() + area.right()) / 2 - (window.right() - window.left()) / 2,
                  (area.top() + area.bottom()) / 2 - (window.bottom() - window.top()) / 2);
}

QPoint CentredInArea(const QRect& area, const QRect& window)
{
    return QPoint(area.left() + ((area.right() - area.left()) - (window.right() - window.left())) / 2,
                  area.top() + ((area.bottom() - area.top()) - (window.bottom() - window.top())) / 2);
}
